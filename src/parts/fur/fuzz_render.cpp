/*
 * Turns a pose into a tapering filled outline, in one of two ways. The simple renderer rebuilds
 * four quadratic curves on every call. The Bezier renderer keeps a path between calls, skips
 * drawing when pose, scale and growth are unchanged within its tolerances, and samples the same
 * path to find finger contacts. Contacts therefore refer to the path left by the last render, not
 * to a newer pose.
 */
#include "parts/fur/fuzz_render.h"

#include "display/draw_util.h"
#include "geometry/bezier/bezier_path.h"
#include "motion/path_fitting.h"

namespace quillory {
namespace {

constexpr int CURVE_PIECES = 3;
constexpr int HALF_DISC_PIECES = 11;
constexpr double MOVE_TOLERANCE = 0.1;
constexpr double TURN_TOLERANCE = 0.01;
constexpr double TOUCHABLE_FROM = 0.4;
constexpr int TOUCH_SAMPLES = 10;

// Offsets at a right angle to the direction: for angle 0 and width 5 this is (0, -5). Adding and
// subtracting it gives the two edges of the strand.
Point2d sideways(double angle, double width) {
    return polarToPoint(width, angle - HALF_PI);
}

bool standsAt(const BezierPathPoint& point, const PointAnglePair& pose) {
    return point.distanceFrom(pose.pt) <= MOVE_TOLERANCE &&
           std::abs(angleDifference(pose.ang, point.getHandleAngle(1))) <= TURN_TOLERANCE;
}

} // namespace

FuzzRenderSimple::FuzzRenderSimple(double radius, int color, bool hasBase, bool semiCircleBase)
    : FuzzRender(radius, color, hasBase), _semiCircleBase(semiCircleBase) {
    graphics().setNumCurvePoints(CURVE_PIECES);
}

void FuzzRenderSimple::render(const FuzzPose& pose) {
    graphics().clear();
    // Tested after the clear, so a negative growth also wipes what was drawn before.
    if (pose.growProg < 0) return;

    const double grown = Curves::scurve(pose.growProg);
    const double width = _r * pose.scale * grown;
    const Point2d base = pose.base.pt;
    const Point2d tip = blendPoint2d(base, pose.tip.pt, grown);
    const Point2d lowBend = base + polarToPoint(pose.baseHandle * grown / 2, pose.base.ang);
    const Point2d highBend = tip - polarToPoint(pose.tipHandle * grown / 2, pose.tip.ang);
    // The joint lies midway between the two control points, so the centre line passes through it
    // without a kink.
    const Point2d middle = blendPoint2d(lowBend, highBend, 0.5);

    const double middleAngle = blendAngle(pose.tip.ang, pose.base.ang, 0.5);
    const Point2d baseSide = sideways(pose.base.ang, width);
    // The half width tapers by control point: for a width of 7 it is 7 at the base, 6 at the low
    // bend, 3.5 in the middle, 1 at the high bend and 0 at the tip.
    const Point2d lowSide = sideways(blendAngle(middleAngle, pose.base.ang, 0.5), width * 6 / 7);
    const Point2d middleSide = sideways(middleAngle, width / 2);
    const Point2d highSide = sideways(blendAngle(middleAngle, pose.tip.ang, 0.5), width / 7);

    if (_hasBase) drawBase(pose.base, width);
    graphics().beginFill(fillColor);
    // The outline runs up one edge to the tip and back down the other, so the signs of the side
    // offsets flip after the tip.
    graphics().moveTo(base + baseSide);
    graphics().curveTo(lowBend + lowSide, middle + middleSide);
    graphics().curveTo(highBend + highSide, tip);
    graphics().curveTo(highBend - highSide, middle - middleSide);
    graphics().curveTo(lowBend - lowSide, base - baseSide);
}

void FuzzRenderSimple::drawBase(const PointAnglePair& base, double width) {
    graphics().beginFill(fillColor);
    if (!_semiCircleBase) return graphics().drawCircle(base.pt.x, base.pt.y, width);
    // Twelve points sweep half a turn behind the root, from one base corner to the other, so the
    // arc meets the strand's edges.
    for (int i = 0; i <= HALF_DISC_PIECES; ++i)
        graphics().moveOrLineTo(base.pt + sideways(base.ang - PI * ratio(i, HALF_DISC_PIECES), width),
                                i == 0);
}

FuzzRenderBezier::FuzzRenderBezier(double radius, int color, int samples, bool normalized, bool hasBase)
    : FuzzRender(radius, color, hasBase), _path(BezierPath::makeWithNumPoints(2)),
      _upperEdge(PointArray::filled(samples)), _lowerEdge(PointArray::filled(samples)),
      _drawNormalized(normalized) {
    // Widths are worked out once at full size and scaled when drawn. Five samples with a radius of
    // 4 give 4, 3, 2, 1, 0.
    for (int i = 0; i < samples; ++i)
        _widths.push(_thickness.getVal(ratio(i, samples - 1)));
    if (normalized) _path->initNormalize();
}

bool FuzzRenderBezier::updateBezierPath(const FuzzPose& pose) {
    BezierPathPoint& base = *_path->getFirstPoint();
    BezierPathPoint& tip = *_path->getLastPoint();
    // The comparison is with the pose last placed on the path, not with the last frame, so slow
    // drift adds up: at 0.04 a step, the third step reaches 0.12 and rebuilds. Handle lengths are
    // not compared; FuzzModel fixes them at construction.
    if (standsAt(base, pose.base) && standsAt(tip, pose.tip)) return false;

    placeSmoothPoint(base, pose.base.pt, pose.base.ang, pose.baseHandle, pose.baseHandle);
    placeSmoothPoint(tip, pose.tip.pt, pose.tip.ang, pose.tipHandle, pose.tipHandle);
    _path->rebuild();
    // The spacing by length belongs to the old curve, so it has to be prepared again after each
    // rebuild.
    if (_drawNormalized) _path->initNormalize();
    return true;
}

void FuzzRenderBezier::render(const FuzzPose& pose) {
    // Has to run before the early return, since it also brings the path up to date. A new
    // fillColor does not count as a change and shows only at the next redraw.
    const bool hasMoved = updateBezierPath(pose);
    if (!hasMoved && pose.scale == _lastRenderScale && pose.growProg == _lastGrowProg) return;
    _lastRenderScale = pose.scale;
    _lastGrowProg = pose.growProg;

    graphics().clear();
    if (pose.growProg < 0) return;

    const double widthScale = pose.growProg * pose.scale;
    if (_hasBase) {
        graphics().beginFill(fillColor);
        graphics().drawCircle(pose.base.pt.x, pose.base.pt.y, _r * widthScale);
    }
    graphics().beginFill(fillColor);
    if (_drawNormalized)
        DrawUtil::drawThickNormalizedBezArr(graphics(), *_path, _widths.count(), _thickness,
                                            Curves::easeOut(pose.growProg));
    else
        DrawUtil::drawThickBezSegmentWithPointArraysAndPrecachedWidths(
            graphics(), widthScale, _path->getRawSegment(0), _widths.count(), _upperEdge, _lowerEdge, _widths,
            pose.growProg);
}

PointAnglePair FuzzRenderBezier::sampleAt(double frac) const {
    return _drawNormalized ? _path->getNormalizedPointAndAngleAtFrac(frac)
                           : _path->getPointAndAngleAtFrac(frac);
}

std::optional<FuzzTouchResult> FuzzRenderBezier::checkInteraction(Point2d finger, double radius) const {
    const Bounds fingerBox = Bounds::cleared().integratePointWithRadius(finger, radius);
    // A cheap rejection before sampling. The box spans only the point at 0.4 and the tip, so a
    // bulge of the curve beyond those two does not widen it.
    const Bounds strandBox =
        Bounds::cleared().integratePoint(sampleAt(TOUCHABLE_FROM).pt).integratePoint(*_path->getLastPoint());
    if (!strandBox.doesOverlap(fingerBox)) return {};

    FuzzTouchResult nearest;
    for (int i = 0; i < TOUCH_SAMPLES; ++i) {
        // Ten samples cover 0.4 to 1 in steps of about 0.067, so the contact is the nearest sample
        // rather than the exact nearest point.
        const PointAnglePair sample = sampleAt(blendNumbers(TOUCHABLE_FROM, 1, ratio(i, TOUCH_SAMPLES - 1)));
        const double dist = pointDistance(sample.pt, finger);
        if (dist < nearest.dist) nearest = {sample, dist};
    }
    // The strict comparison means a radius of 0 never touches, so FuzzModel can divide by the
    // radius after a hit.
    return nearest.dist < radius ? std::optional(nearest) : std::nullopt;
}

} // namespace quillory
