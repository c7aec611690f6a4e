/*
 * Moves a log by a spring while it is held or locked, and by gravity and drift otherwise. In a
 * step, a target is chosen, the velocity is changed, the log is moved against the floor, and the
 * barrier and the letter's back then correct the result; the roll comes last because it needs the
 * final velocity and floor contact. Two positions are kept: the spring and the floor work on
 * _dragPos, while collisions and the other classes see _pos, which is derived from it.
 */
#include "letters/l/log/log_motion_handler_drag.h"

#include "letters/l/log/rolling_log.h"
#include "sound/sound_shortcuts.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr double SPRING = 0.1;
constexpr double SPRING_DRAG = 0.6;
constexpr double MAX_SPEED = 20;
constexpr double DRIFT_ACCELERATION = 0.2;
constexpr double AUDIBLE_DROP = 1.5;
constexpr double AIR_SPIN_DRAG = 0.97;
constexpr double ROLL_VOLUME_PER_SPEED = 0.1;
constexpr double QUIETEST_ROLL = 0.01;

/// The floor can undo a push, and a push can be nothing, so the rounds have to be counted.
constexpr int MAX_PUSH_ROUNDS = 16;

// The log comes within the letter's reach at the first x, and leaves it at the second.
constexpr double LAZY_RANGE_ENTRY = -200;
constexpr double LAZY_RANGE_EXIT = -350;
constexpr double LAZY_RANGE_DRAG = 0.9;

} // namespace

// The barrier is kept by reference, so it has to outlive this motion, and changes to its points
// count from the next step on.
LogMotionHandlerDrag::LogMotionHandlerDrag(RollingLog& log, const LogMotionHandler& before,
                                           const LogDragSetting& setting)
    : LogMotionHandler(log, before.getPos(), before.getVel(), before.getRoll()),
      _touchHandler(log, {}, bind(&LogMotionHandlerDrag::onTouch), {}, "log"), _barrier(setting.barrier),
      _dragPos(_pos), _lockX(setting.lockX) {
    _touchHandler.setTranslator(setting.translator);
    _touchHandler.activate(true);
}

void LogMotionHandlerDrag::onTouch(const Ref<TouchTracker>& tracker) {
    // The finger takes hold of _dragPos and not of _pos, because pullToward measures the finger's
    // place against _dragPos.
    tracker->grabAt(_dragPos);
    _doRollSound = true;
}

void LogMotionHandlerDrag::restartDrift() {
    _driftCounter.reset();
    _doDrift = true;
}

/// A log that reaches over the letter's top would ride down on it, and never get underneath.
void LogMotionHandlerDrag::lock() {
    // Only the first call decides whether the log drops through the letter. Deciding again later
    // could switch collisions on or off while the log is on its way.
    if (std::exchange(_isLocking, true)) return;
    _dropsThroughLetter = _pos.y + _log.radius() > _barrier.first().y;
}

void LogMotionHandlerDrag::step() {
    const Point2d lastPos = _pos;
    const double restHeight = restingHeight();
    const std::optional<Point2d> target = stepTarget(restHeight);
    if (target)
        pullToward(*target);
    else
        fallAndDrift();

    bool onFloor = move(restHeight);
    if (!_dropsThroughLetter) onFloor |= pushOutOfBarrier(lastPos, restHeight);
    // The place a locked log heads for is under the letter, so the stop at the letter's back has
    // to be lifted by then.
    if (!_isLocking) stayBehindLetter();
    updateLazyRange();
    stepRoll(onFloor, restHeight);
}

std::optional<Point2d> LogMotionHandlerDrag::stepTarget(double restHeight) {
    if (_isLocking) {
        // The target starts at the log's own place and shifts to the final one as the share grows
        // from 0 to 1, so the pull sets in gently.
        const double share = _lockCounter.stepAndApproachValue(1, 0, 1, *CurveHandler::sCurveHandler());
        return blendPoint2d(_dragPos, {_lockX, restHeight}, share);
    }
    if (isBeingDragged()) return _touchHandler.getCoords();
    return std::nullopt;
}

void LogMotionHandlerDrag::pullToward(Point2d target) {
    // From rest and 100 away from the target, the first speed is (0 + 10) * 0.6 = 6. The drag also
    // takes its part of the spring's new push.
    _vel = (_vel + (target - _dragPos) * SPRING) * SPRING_DRAG;
    if (pointLength(_vel) > MAX_SPEED) _vel = scalePointToLength(_vel, MAX_SPEED);
}

void LogMotionHandlerDrag::fallAndDrift() {
    _vel.y -= GRAVITY;
    if (!_doDrift) return;
    // Runs only in frames without a target, so the drift stops building up while the log is held
    // and goes on from there.
    _driftCounter.step();
    _vel.x += DRIFT_ACCELERATION * curveEaseIn(_driftCounter.getProg());
}

bool LogMotionHandlerDrag::move(double restHeight) {
    // Measured before the move, so a log that lies still and is only pressed down by gravity makes
    // no sound.
    const double drop = std::abs(_dragPos.y - restHeight);
    _dragPos += _vel;
    const bool onFloor = _dragPos.y < restHeight;
    if (onFloor) {
        _vel = {_vel.x * FLOOR_FRICTION, -_vel.y * BOUNCE_DECAY};
        if (drop >= AUDIBLE_DROP) fireLogBounceSound(_vel.y);
        const bool staysDown = std::abs(_vel.y) < SETTLING_SPEED || isBeingDragged();
        if (staysDown) _vel.y = 0;
        // A bouncing log is mirrored at the floor: with a resting height of 30, a point at 26 goes
        // to 34. A held or slow one is set on the floor, which ends the bouncing.
        _dragPos.y = staysDown ? restHeight : 2 * restHeight - _dragPos.y;
    }
    // With a resting height of 30, a drag point at 130 puts the log at 80.
    _pos = {_dragPos.x, (_dragPos.y + restHeight) / 2};
    return onFloor;
}

bool LogMotionHandlerDrag::pushOutOfBarrier(Point2d lastPos, double restHeight) {
    bool onFloor = false;
    for (int round = 0; round < MAX_PUSH_ROUNDS; ++round) {
        const std::optional<Point2d> pushed = checkCollision();
        if (!pushed) break;
        _pos = *pushed;
        _dragPos.x = _pos.x;
        if (_pos.x > LAZY_RANGE_ENTRY) _hasBumpedLetter = true;
        // The velocity is rebuilt from the way the log really went in this frame, and taken before
        // the floor below mirrors the height.
        _vel = _pos - lastPos - Point2d{0, GRAVITY};
        if (_pos.y < restHeight) {
            _pos.y = 2 * restHeight - _pos.y;
            onFloor = true;
        }
    }
    return onFloor;
}

/// Where the log must go to be clear of the middle of the barrier's points that are inside it, if any are.
std::optional<Point2d> LogMotionHandlerDrag::checkCollision() {
    // The log's outline is matched afresh, then rolled about its own centre, and only then shifted
    // into place; rolling after the shift would swing it around the origin.
    _collisionOutline.match(_log.outline());
    _collisionOutline.rotate(_roll);
    _collisionOutline.shift(_pos.x, _pos.y);
    const Bounds bounds = _collisionOutline.determineBounds();

    Point2d sum;
    int count = 0;
    for (const Point2d point : _barrier) {
        // Only the barrier's points are tested, not the lines between them. The bounds come first
        // as the cheaper test.
        if (!bounds.pointIsWithin(point) || !_collisionOutline.pointIsWithin(point)) continue;
        sum += point;
        ++count;
    }
    if (count == 0) return std::nullopt;

    const Point2d toContact = sum / count - _pos;
    // With the centre at (0, 50), a contact at (20, 50) and a reach of 30 that way, the overlap is
    // 10 and the log goes to (-10, 50).
    const double overlap = _log.getRadAtAngle(vectorAngle(toContact) - _roll) - pointLength(toContact);
    return _pos - scalePointToLength(toContact, std::abs(overlap));
}

/// A log that got over the letter would drift away for good, so the letter's back stops it at any height.
void LogMotionHandlerDrag::stayBehindLetter() {
    const double back = _barrier.last().x;
    if (_pos.x <= back) return;
    _dragPos.x = _pos.x = back;
    _vel.x = 0;
    _hasBumpedLetter = true;
}

void LogMotionHandlerDrag::updateLazyRange() {
    // After a bump the range is wider on the way out than on the way in: at -300 a log coming from
    // the letter is still inside, while one that approaches is not.
    _inLazyRange = _inLazyRange ? _hasBumpedLetter && _pos.x > LAZY_RANGE_EXIT : _pos.x > LAZY_RANGE_ENTRY;
    if (_inLazyRange) _vel.x *= LAZY_RANGE_DRAG;
}

void LogMotionHandlerDrag::stepRoll(bool onFloor, double restHeight) {
    // On the floor the log turns as far as it travels, with the resting height as its radius: a
    // speed of 10 at a height of 40 turns it by -0.25. In the air the last spin fades.
    _rollVel = onFloor ? -_vel.x / restHeight : _rollVel * AIR_SPIN_DRAG;
    _roll += _rollVel;
    if (onFloor && _doRollSound)
        sustainSoundAboveThreshold("log.roll", std::abs(_vel.x) * ROLL_VOLUME_PER_SPEED, QUIETEST_ROLL);
}

} // namespace quillory::letter_l
