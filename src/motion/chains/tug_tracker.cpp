/*
 * Turns a finger on the screen into a pull on an outline. Each update brings the finger into the
 * outline's plane and then takes hold, follows or, after release, springs back; the distances come
 * last because they measure the point just moved. Following records the finger's motion as the
 * velocity, and the spring starts from that.
 */
#include "motion/chains/tug_tracker.h"

#include "geometry/bezier/bezier_util.h"
#include "threedee/three_dee_util.h"
#include "touch/touch_tracker.h"

namespace quillory {
namespace {

constexpr ClosestFracSearch SEARCH{.coarseSamples = 7, .refinements = 7, .normalized = true};
constexpr double SLIDE_RATE = 0.05;
constexpr double FOLLOW_RATE = 0.25;
constexpr double FULL_DIST = 500;
constexpr double FULL_STRETCH = 3000;
constexpr double REST_SPEED = 0.5;
constexpr double REST_DIST = 1;

} // namespace

TugTracker::TugTracker(Ref<TouchTracker> touch, Ref<ThreeDeePoint> spacePoint, Ref<BezierPath> outline,
                       double stretchDistortFactor)
    : touchTracker(std::move(touch)), _spacePoint(std::move(spacePoint)), _bezierPath(std::move(outline)),
      _stretchDistortFactor(stretchDistortFactor) {}

void TugTracker::setAgressiveDampening() {
    _velDrag = 0.8;
    _snapAccelFactor = 0.15;
}

void TugTracker::update(const ThreeDeeTransform& transform) {
    _touchTimeCounter.booStep(isTouching);
    if (isTouching) {
        const Point2d screenPoint = touchTracker->getCoords();
        const Point2d finger = toModelSpace(transform, screenPoint);
        const double closestFrac = getClosestFrac(transform, screenPoint);
        if (std::exchange(_hasBegun, true))
            followFinger(finger, closestFrac);
        else
            takeHold(finger, closestFrac);
    } else {
        springBack();
    }
    offsetDist = getSnapDist();
    // At an offset of 125 this is sqrt(0.25) = 0.5, while stretchFactor is only about 0.04.
    distFactor = std::sqrt(clampToUnit(offsetDist / FULL_DIST));
    stretchFactor = clampToUnit(offsetDist / FULL_STRETCH);
}

// Goes straight to the closest place and remembers the finger's distance from it, so the pull
// starts at zero however far from the outline the touch lands.
void TugTracker::takeHold(Point2d finger, double closestFrac) {
    frac = closestFrac;
    modelSpacePoint = touchSpacePoint = nearestBezierPoint = _bezierPath->getNormalizedPointAtFrac(frac);
    _touchOffset = finger - nearestBezierPoint;
}

void TugTracker::followFinger(Point2d finger, double closestFrac) {
    frac = blendNumbers(frac, closestFrac, SLIDE_RATE);
    nearestBezierPoint = _bezierPath->getNormalizedPointAtFrac(frac);
    // Must come before touchSpacePoint is overwritten: it is the finger's movement since the last
    // update.
    _vel = finger - _touchOffset - touchSpacePoint;
    touchSpacePoint = finger - _touchOffset;
    const Point2d exaggerated = blendPoint2d(nearestBezierPoint, touchSpacePoint, _stretchDistortFactor);
    modelSpacePoint = blendPoint2d(modelSpacePoint, exaggerated, FOLLOW_RATE);
}

void TugTracker::springBack() {
    // From rest at a distance of 100, the first step is 100 * 0.08 * 0.92 = 7.36; after
    // setAgressiveDampening it is 100 * 0.15 * 0.8 = 12.
    _vel = (_vel + (nearestBezierPoint - modelSpacePoint) * _snapAccelFactor) * _velDrag;
    modelSpacePoint += _vel;
}

// Speed and distance must both be small: the spring passes its resting place at speed, and almost
// stands still at the far end of a swing.
bool TugTracker::isComplete() const {
    return !isTouching && _touchTimeCounter.getCount() == 0 && getVelMag() < REST_SPEED &&
           getSnapDist() < REST_DIST;
}

Point2d TugTracker::toModelSpace(const ThreeDeeTransform& transform, Point2d screenPoint) const {
    return ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(_spacePoint, transform, screenPoint);
}

double TugTracker::getClosestFrac(const ThreeDeeTransform& transform, Point2d screenPoint) const {
    return BezierUtil::getClosestFracToCoords(*_bezierPath, toModelSpace(transform, screenPoint), SEARCH);
}

} // namespace quillory
