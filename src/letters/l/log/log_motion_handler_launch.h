#pragma once

#include "geometry/pairs.h"
#include "letters/l/log/log_motion_handler.h"
#include "timing/prog_counter.h"

namespace quillory {
class DepthContainer;
} // namespace quillory

namespace quillory::letter_l {

/// Slides a log out of the hatch, end first, and lets it fall and bounce until it settles.
class LogMotionHandlerLaunch : public LogMotionHandler {
public:
    /// The log moves into `fallLayer` at the top of its flight.
    LogMotionHandlerLaunch(RollingLog& log, DepthContainer& fallLayer, int delay);

    void step() override;

    /// Where the hatch is, and which way it points.
    void updateLaunchPosAndAngle(const PointAnglePair& muzzle) { _muzzle = muzzle; }

    bool isEjected() const { return _ejectCounter.isComplete(); }
    bool isSettled() const { return _isSettled; }

private:
    static constexpr double LIE_DOWN_LENGTH = 90;

    void stepEjection();
    void stepFlight();
    void bounce(double restHeight);

    DepthContainer& _fallLayer;
    double _length = 0;
    ProgCounter _delayCounter;
    ProgCounter _ejectCounter;
    ProgCounter _tiltCounter{LIE_DOWN_LENGTH};
    PointAnglePair _muzzle;
    double _launchTilt = 0;
    double _rollRate = 0.125;
    bool _isFalling = false;
    bool _isSettled = false;
};

} // namespace quillory::letter_l
