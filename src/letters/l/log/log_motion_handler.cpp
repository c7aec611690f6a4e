/*
 * Supplies what the log motions share, a bounce sound that grows with speed and the height at
 * which a rolled log touches the floor, and brings a log in from the side. That entrance is not
 * driven by step(), which does nothing here: the caller passes the progress to setBounceIntro, and
 * one call also advances the bounce by one step, so it should come once a frame.
 */
#include "letters/l/log/log_motion_handler.h"

#include "display/frame_bounds.h"
#include "letters/l/log/rolling_log.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr double BOUNCE_VOLUME_PER_SPEED = 0.05;
constexpr double QUIETEST_BOUNCE = 0.15;

constexpr double TOSS_FROM_LEFT = -900;
constexpr double TOSS_FROM_RIGHT = 500;
constexpr double TOSS_HEIGHT = 200;
constexpr double TOSS_GRAVITY = -0.5;
constexpr double TOSS_BOUNCE_DECAY = 0.3;

} // namespace

void fireLogBounceSound(double speed) {
    // A speed of 10 gives a volume of 0.5, and 20 or more gives 1; the threshold of 0.15 lies at a
    // speed of 3.
    fireSoundAboveThreshold("log.bounce", clampToUnit(std::abs(speed) * BOUNCE_VOLUME_PER_SPEED),
                            QUIETEST_BOUNCE);
}

double LogMotionHandler::restingHeight() const {
    // The outline is stored unrolled, so the roll is taken off the downward direction to find
    // which part of it now faces the floor.
    return _log.getRadAtAngle(-HALF_PI - _roll);
}

LogMotionHandlerToss::LogMotionHandlerToss(RollingLog& log, int direction)
    : LogMotionHandler(log, {}, {}, 0), _bounce(TOSS_HEIGHT, 0, TOSS_GRAVITY, 1, TOSS_BOUNCE_DECAY),
      _startOffset(FrameBounds::horizontalOverflowFactor *
                   (direction < 0 ? TOSS_FROM_LEFT : TOSS_FROM_RIGHT)) {}

void LogMotionHandlerToss::setBounceIntro(double prog, Point2d destination) {
    const double eased = curveEaseOut(prog);
    const bool bounced = _bounce.step();
    _roll = -_startOffset * (1 + eased) / _log.radius();
    _baseHeight = destination.y;
    _pos = destination + Point2d{_startOffset * (1 - eased), _bounce.getPos()};
    if (bounced) fireLogBounceSound(_bounce.getVel());
}

} // namespace quillory::letter_l
