/*
 * Samples a pair of outline curves into rings of fraction, radius and sideways offset, and stands
 * such rings on a path.
 */
#include "letters/s/socks/tube_outline.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/tubes/hollow_tube.h"
#include "timing/curve_handler.h"

namespace quillory::letter_s {

Point3d S_Util::ringBetween(const BezierPath& top, const BezierPath& btm, double x) {
    // With y at 10 on one path and -30 on the other, the radius is 40 and the offset -10.
    const double yTop = top.getYForXFrac(x);
    const double yBtm = btm.getYForXFrac(x);
    // The whole gap is the radius, so the tube is twice as thick as the outline is drawn.
    return {x, std::abs(yBtm - yTop), (yBtm + yTop) / 2};
}

TubeOutline S_Util::getShapeOutlineData(int count, BezierPath& top, BezierPath& btm,
                                        const CurveHandler& curve, double yScale) {
    // The scaling stays on the paths, so a second call with the same ones would compound it.
    top.scalePointsY(yScale);
    btm.scalePointsY(yScale);
    TubeOutline outline;
    for (int i = 0; i <= count; ++i)
        outline.push(ringBetween(top, btm, curve.getVal(ratio(i, count))));
    return outline;
}

void S_Util::updateShapeOutlineData(TubeOutline& outline, int count, const BezierPath& top,
                                    const BezierPath& btm, RingSpacing spacing, double blend) {
    // Slots are overwritten, not added, so the outline must already hold count + 1 rings. With
    // count 4, the first sample lands in slot 4.
    for (int i = 0; i <= count; ++i)
        outline[count - i] = ringBetween(top, btm, spacing(ratio(i, count), blend));
}

void S_Util::placeRing(ThreeDeeCurvableSleeveHollowTube& tube, int index, const PointAnglePair& place,
                       Point3d ring, ThreeDeeVirtualDiscFixedArc* endDisc) {
    const auto [point, angle] = place;
    // The offset runs at right angles to the path: at angle 0 it moves the ring along z alone.
    const Point3d position{point.x - std::sin(angle) * ring.z, 0, point.y + std::cos(angle) * ring.z};
    const Vector3D direction{std::cos(angle), 0, std::sin(angle)};
    tube.setSegRad(index, ring.y);
    tube.setSegPos(index, position.x, position.y, position.z);
    tube.setSegOrient(index, direction);
    if (!endDisc) return;
    endDisc->setRad(ring.y);
    endDisc->setPos(position.x, position.y, position.z);
    endDisc->setOrientation(direction);
}

} // namespace quillory::letter_s
