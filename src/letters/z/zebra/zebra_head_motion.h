#pragma once

#include "letters/z/zebra/zebra_crest.h"
#include "runtime/points.h"

namespace quillory {
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

/// The head's turn, fading out along the neck: whole up to `firstIndex`, none past `lastIndex`, easing
/// between. The turn is about the upright line through the belly node at `firstIndex`.
class HeadTwistProfile : public HeadTwistSource {
public:
    /// The head turns at most this far either way.
    static constexpr double MAX_TWIST = 0.6981317007977318;

    HeadTwistProfile(int firstIndex, int lastIndex) : _firstIndex(firstIndex), _lastIndex(lastIndex) {}

    /// The belly's inner nodes, read afresh each time the body reshapes.
    void setBellyNodes(const PointSet* nodes) { _bellyNodes = nodes; }
    /// From a twist position in [0, 1], its middle straight ahead; `throttle` 0 holds the head straight.
    void setTwistPosition(double position, double throttle);

    double getHeadTwist() const { return _maxHeadTwist; }
    double getHeadTwistCenterX() const;
    double getTwistAtIndex(int node) const override;
    double getTwistXAtIndex(int node) const override;
    int firstIndex() const { return _firstIndex; }
    int lastIndex() const { return _lastIndex; }

private:
    int _firstIndex;
    int _lastIndex;
    double _maxHeadTwist = 0;
    const PointSet* _bellyNodes = nullptr;
};

/// Where in the row of tilt poses (head down, base, head up) a bend of the head away from its rest angle
/// lands: 0.5 at rest, an end pose at a twelfth of a turn either way. `throttle` 0 holds the base pose.
double tiltProgressForHeadBend(double bend, double throttle);

/// How far along the head, from the neck joint towards the nose, a touch lies: sliding a finger along the
/// head twists it.
double distanceAlongHead(Point2d neckJoint, Point2d nose, Point2d touch);

/// Counts tugs on the ears: one for each time their motion rises over the threshold, and only once they
/// have been let go since the last counted tug, so that one long tug counts once.
class EarTugCounter {
public:
    static constexpr double THRESHOLD = 0.05;

    /// `velocity` is what the ears pass on to the neck this frame; `held` whether a finger holds an ear.
    void step(double velocity, bool held);
    int count() const { return _count; }

private:
    bool _tuggingEnough = false;
    bool _releasedSinceLastTug = true;
    int _count = 0;
};

} // namespace quillory::letter_z
