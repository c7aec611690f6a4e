#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/pairs.h"
#include "timing/prog_counter.h"

namespace quillory::letter_q {

/// One duck's way along its path on the ground: in to the point labelled "stop", and on to the end.
class DuckNav {
public:
    static constexpr double SPEED = 5;
    static constexpr double SLOW_DOWN_THRESH = 20;
    static constexpr double STARTUP_LENGTH = 30;
    /// Closer than this to its target, a duck is there.
    static constexpr double ARRIVAL = 0.01;

    explicit DuckNav(Ref<BezierPath> path);

    void setTargetToGather();

    /// Runs off twice as fast, after a speed-up. A second call changes nothing.
    void setTargetToDisperse();
    void step();

    double getSpeed() const { return _currDist - _lastDist; }

    /// 1 at full speed.
    double getSpeedProg() const { return getSpeed() / (_speedFactor * SPEED); }
    double getFacing() const { return _currPos.ang; }
    const PointAnglePair& getCurrPosAng() const { return _currPos; }
    bool isPaused() const { return _currDist == _targetDist; }
    bool isDispersing() const { return _dispersing; }
    double getProg() const { return _currDist / _maxDist; }

private:
    Ref<BezierPath> _motionPath;
    PointAnglePair _currPos;
    double _currDist = 0;
    double _lastDist = 0;
    double _maxDist = 0;
    double _pauseDist = 0;
    double _targetDist = 0;
    double _speedFactor = 1;
    bool _dispersing = false;
    ProgCounter _startupCounter{STARTUP_LENGTH};
};

} // namespace quillory::letter_q
