/*
 * Paints the shade of a ball as one closed outline: down the half rim, then back along the
 * terminator, which is the same half circle squished by the normal's tilt. The normal is located
 * first, since both rotation and squish derive from it.
 */
#include "threedee/forms/three_dee_semi_shade_disc.h"

#include "threedee/forms/disc_outline.h"

#include <array>

namespace quillory {
namespace {

constexpr int NUM_POINTS = 64;

/// Half of the unit circle, from (0, 1) through (1, 0).
const auto HALF_CIRCLE = [] {
    std::array<Point2d, NUM_POINTS> points;
    // Dividing by one less than the count includes both ends, (0, 1) and (0, -1).
    for (int i = 0; i < NUM_POINTS; ++i)
        points[i] = polarToPoint(1, HALF_PI - PI * ratio(i, NUM_POINTS - 1));
    return points;
}();

} // namespace

void ThreeDeeSemiShadeDisc::customRender(const ThreeDeeTransform& transform) {
    _normal.customLocate(transform);
    _rote = roteOfDisc(*anchorPoint, _normal);
    const DiscOutline rim(*anchorPoint, _radius, 1, _rote);
    const DiscOutline terminator(*anchorPoint, _radius, squishOfDisc(*anchorPoint, _normal), _rote);

    graphics().clearAndFill(_color);
    for (int i = 0; i < NUM_POINTS; ++i)
        graphics().moveOrLineTo(rim.getPoint(HALF_CIRCLE[i]), i == 0);
    // Running backwards starts this curve at the end where the rim stopped, so the outline does
    // not cross itself.
    for (int i = NUM_POINTS - 1; i >= 0; --i)
        graphics().lineTo(terminator.getPoint(HALF_CIRCLE[i]));
}

} // namespace quillory
