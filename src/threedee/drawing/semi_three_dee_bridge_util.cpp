/*
 * Traces the outline of a neck between two balls as two cubic curves, one along each side, and
 * leaves the result on the caller's Graphics. A control fraction and spread place a handle off the
 * line between the centres, and the tangent from that handle to the ball decides where the side
 * leaves the outline. Circles and ovals share one tracer, which differs only in the function that
 * finds the points on A.
 */
#include "threedee/drawing/semi_three_dee_bridge_util.h"

#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory::SemiThreeDeeBridgeUtil {
namespace {

template <class Form, class FindPoints>
void traceBridge(Graphics& graphics, const Form& a, FindPoints pointsOnA, const ThreeDeeElement& b,
                 const BridgeProfile& profile) {
    const Point2d centerA = a.anchorPoint->vPoint();
    const Point2d centerB = b.anchorPoint->vPoint();
    // Sides are counted from the ball that looks toward the other, so side 1 at A and side -1 at B
    // lie along the same edge of the neck. That is why a positive control on A is paired with a
    // negative one on B.
    const PointPair leavingA = pointsOnA(a, centerB, profile.aPositive, 1);
    const PointPair reachingB = getBridgePointsForCircle(b, centerA, profile.bNegative, -1);
    const PointPair leavingB = getBridgePointsForCircle(b, centerA, profile.bPositive, 1);
    const PointPair reachingA = pointsOnA(a, centerB, profile.aNegative, -1);

    graphics.moveTo(leavingA.pointA);
    graphics.cubicCurveTo(leavingA.pointB, reachingB.pointB, reachingB.pointA);
    // Crosses B between its two tangent points, so both sides belong to one contour. The matching
    // chord across A is not drawn here and is left to the closing of the fill.
    graphics.lineTo(leavingB.pointA);
    graphics.cubicCurveTo(leavingB.pointB, reachingA.pointB, reachingA.pointA);
}

} // namespace

PointPair getBridgePointsForCircleData(Point2d center, double radius, double depth, Point2d target,
                                       BridgeControl control, int side) {
    const Point2d onAxis = blendPoint2d(center, target, control.fraction);
    const double outward = angleBetweenPoints(onAxis, center) - side * HALF_PI;
    // The spread is scaled by depth, as the radius is below: a spread of 10 at depth 0.5 puts the
    // handle 5 from the axis. Changing `side` turns the offset by half a circle, to the other side
    // of the axis.
    const Point2d handle = onAxis + polarToPoint(control.spread * depth, outward);
    return {ThreeDeeMaths::getTangentPointToCircle(handle, center, radius * depth, side), handle};
}

PointPair getBridgePointsForCircle(const ThreeDeeElement& circle, Point2d target, BridgeControl control,
                                   int side) {
    return getBridgePointsForCircleData(circle.anchorPoint->vPoint(), circle.r, circle.depth(), target,
                                        control, side);
}

PointPair getBridgePointsForOval(const ThreeDeeDisc& oval, Point2d target, BridgeControl control, int side) {
    const ThreeDeePoint& anchor = *oval.anchorPoint;
    const auto stretched = [&](Point2d point, double factor) {
        return anchor.vPoint() +
               ThreeDeeBridgeUtil::squashAndRotePoint(point - anchor.vPoint(), oval.rote, factor, true);
    };
    // Stretching along `rote` by 1 / squish turns the oval into a circle, so the target has to be
    // stretched with it. With a squish of 0.5, a target 10 away along that direction is treated as
    // 20 away. A squish of 0 skips the division.
    const Point2d roundTarget = oval.squish == 0 ? target : stretched(target, 1 / oval.squish);
    const PointPair round =
        getBridgePointsForCircleData(anchor.vPoint(), oval.r, anchor.depth(), roundTarget, control, side);
    // Squashing the point and its handle by the same factor keeps the line between them tangent to
    // the oval.
    return {stretched(round.pointA, oval.squish), stretched(round.pointB, oval.squish)};
}

void bridgeCircleToCircle(Graphics& graphics, const ThreeDeeElement& a, const ThreeDeeElement& b,
                          const BridgeProfile& profile) {
    traceBridge(graphics, a, getBridgePointsForCircle, b, profile);
}

void bridgeOvalToCircle(Graphics& graphics, const ThreeDeeDisc& a, const ThreeDeeElement& b,
                        const BridgeProfile& profile) {
    traceBridge(graphics, a, getBridgePointsForOval, b, profile);
}

} // namespace quillory::SemiThreeDeeBridgeUtil
