/*
 * Grows, moves and tests boxes by their lowest and highest corners, with the three axes kept
 * independent.
 */
#include "threedee/three_dee_bounds.h"

#include "geometry/bounds.h"

#include <algorithm>

namespace quillory {

ThreeDeeBounds& ThreeDeeBounds::scale(double factor) {
    // Scales about the origin, so the box's distance from it changes too. The factor should not be
    // negative, as each minimum would then pass its maximum.
    return *this = {xMin * factor, yMin * factor, zMin * factor, xMax * factor, yMax * factor, zMax * factor};
}

void ThreeDeeBounds::translate(double dx, double dy, double dz) {
    *this = {xMin + dx, yMin + dy, zMin + dz, xMax + dx, yMax + dy, zMax + dz};
}

ThreeDeeBounds& ThreeDeeBounds::integratePoint(Point3d point) {
    // A point counts as a box of no size. After a reset, the first point becomes both corners.
    return integrateBounds({point.x, point.y, point.z, point.x, point.y, point.z});
}

ThreeDeeBounds& ThreeDeeBounds::integrateBounds(const ThreeDeeBounds& other) {
    return *this = {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::min(zMin, other.zMin),
                    std::max(xMax, other.xMax), std::max(yMax, other.yMax), std::max(zMax, other.zMax)};
}

bool ThreeDeeBounds::pointIsWithin(Point3d point) const {
    return xMin < point.x && point.x < xMax && yMin < point.y && point.y < yMax && zMin < point.z &&
           point.z < zMax;
}

bool ThreeDeeBounds::doesOverlap(const ThreeDeeBounds& other) const {
    const auto fromAbove = [](const ThreeDeeBounds& box) {
        return Bounds{box.xMin, box.yMin, box.xMax, box.yMax};
    };
    const auto fromFront = [](const ThreeDeeBounds& box) {
        return Bounds{box.xMin, box.zMin, box.xMax, box.zMax};
    };
    // Overlap in the xy view and in the xz view together covers all three axes, with x simply
    // tested twice.
    return fromAbove(*this).doesOverlap(fromAbove(other)) && fromFront(*this).doesOverlap(fromFront(other));
}

} // namespace quillory
