#pragma once

#include "runtime/object.h"
#include "runtime/points.h"
#include "timing/prog_counter.h"

namespace quillory {

class BezierPath;
class ThreeDeePoint;
class ThreeDeeTransform;
class TouchTracker;

/// One finger's pull on the nearest point of an outline inside a 3-D part. The pulled point follows the
/// finger, exaggerated, and springs back after release. Its owner updates it every frame and drops it once
/// complete.
class TugTracker : public Object {
public:
    /// The outline lies on the plane y = 0 of `spacePoint`.
    TugTracker(Ref<TouchTracker> touch, Ref<ThreeDeePoint> spacePoint, Ref<BezierPath> outline,
               double stretchDistortFactor);

    void update(const ThreeDeeTransform& transform);
    void releaseTouch() { isTouching = false; }
    bool isComplete() const;

    /// Springs back more stiffly, and with less wobble.
    void setAgressiveDampening();

    /// The share of the outline's length at which it comes nearest a screen point.
    double getClosestFrac(const ThreeDeeTransform& transform, Point2d screenPoint) const;

    double getVelMag() const { return pointLength(_vel); }
    double getSnapDist() const { return pointDistance(nearestBezierPoint, modelSpacePoint); }

    /// Rises to 1 over the first frames of the touch, and falls back after it.
    double touchTimeFrac() const { return _touchTimeCounter.getProg(); }

    Ref<TouchTracker> touchTracker;
    bool isTouching = true;
    double frac = 0;            ///< Where the outline is held, as a share of its length.
    Point2d nearestBezierPoint; ///< That place on the outline.
    Point2d touchSpacePoint;    ///< The finger, less its offset from the outline when it came down.
    Point2d modelSpacePoint;    ///< The pulled point.
    double offsetDist = 0;      ///< How far out it is.
    double distFactor = 0;      ///< The same from 0 to 1, rising steeply at first.
    double stretchFactor = 0;   ///< The same from 0 to 1, rising evenly and far more slowly.

private:
    static constexpr double TOUCH_FADE_FRAMES = 5;

    Point2d toModelSpace(const ThreeDeeTransform& transform, Point2d screenPoint) const;
    void takeHold(Point2d finger, double closestFrac);
    void followFinger(Point2d finger, double closestFrac);
    void springBack();

    Ref<ThreeDeePoint> _spacePoint;
    Ref<BezierPath> _bezierPath;
    double _stretchDistortFactor = 1;
    double _velDrag = 0.92;
    double _snapAccelFactor = 0.08;
    bool _hasBegun = false;
    Point2d _vel;
    Point2d _touchOffset;
    ProgCounter _touchTimeCounter{TOUCH_FADE_FRAMES};
};

} // namespace quillory
