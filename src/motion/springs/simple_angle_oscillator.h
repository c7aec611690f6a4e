#pragma once

#include "motion/springs/simple_oscillator.h"

namespace quillory {

/// A swinging arm on a spring that pulls the short way round, and that the motion of its carrier can push.
class SimpleAngleOscillator : public SimpleOscillator {
public:
    using SimpleOscillator::SimpleOscillator;

    void step() override;

    /// Whether the angle is kept within [-pi, pi], as it is at first.
    void setLooping(bool doLoop) { _doLoop = doLoop; }

    /// Keeps the swing between two angles; with no bounce a wall stops it dead.
    void runWalls(double min, double max, double bounce = 0);

    /// Pushes the tip of the arm.
    void addLinearVel(double vel) { add2dVel({vel, 0}); }
    void add2dVel(Point2d vel) { addVel(dot(vel, polarToPoint(1, _pos))); }

    /// Pushes the swing by how far `point` has moved since the last call, along one axis of a turned frame.
    void stepMotionTrackingX(Point2d point, double frameAngle, double factor);
    void stepMotionTrackingY(Point2d point, double frameAngle, double factor);

private:
    Point2d takeMotion(Point2d point, double frameAngle);

    Point2d _trackPoint = UNSET_POINT;
    bool _doLoop = true;
};

} // namespace quillory
