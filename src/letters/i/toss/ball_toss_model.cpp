#include "letters/i/toss/ball_toss_model.h"

#include "runtime/random.h"
#include "runtime/system_config.h"

namespace quillory::letter_i {

namespace {

constexpr double STEP_RATE = 0.02;
/// The oldest phones drop frames in this scene.
constexpr double SLOW_DEVICE_STEP_RATE = 0.03;
constexpr double BOUNCE_PROG = 0.5;
constexpr double CATCH_LENGTH = 0.25;
constexpr double LEAST_SPIN = PI / 64;

} // namespace

BallTossModel::BallTossModel(double ballRadius)
    : _ballRadius(ballRadius), _stepRate(SystemConfig::isPhoneBelow(3) ? SLOW_DEVICE_STEP_RATE : STEP_RATE) {}

bool BallTossModel::step() {
    bool bounced = false;
    if (_mode == TOSS)
        bounced = stepFlight();
    else
        stepCatch();
    _pos = scalePointX(_mode == TOSS ? getPosInFlight() : getPosInHands(), _tossDir);
    return bounced;
}

bool BallTossModel::stepFlight() {
    const double before = std::exchange(_tossProg, _tossProg + _stepRate);
    if (_tossProg > 1) {
        _mode = CATCH;
        _spinRate = 0;
        _catchProg = _tossProg - 1;
    }
    return before < BOUNCE_PROG && _tossProg >= BOUNCE_PROG;
}

void BallTossModel::stepCatch() {
    _catchProg += _stepRate;
    if (_catchProg <= CATCH_LENGTH) return;
    _mode = TOSS;
    _tossDir = -_tossDir;
    _spinRate = -(1 + randomFraction()) * LEAST_SPIN * _tossDir;
    _tossProg = _catchProg - CATCH_LENGTH;
}

/// Two halves of a parabola: level at the hands, and meeting on the floor.
Point2d BallTossModel::getPosInFlight() const {
    const double fall = 1 - std::abs(_tossProg / BOUNCE_PROG - 1);
    return {TOSS_DIST_X * _tossProg - CATCH_POS.x, blendNumbers(CATCH_POS.y, _ballRadius, fall * fall)};
}

/// The ball carries on at the speed it came with, is braked evenly, and comes back.
Point2d BallTossModel::getPosInHands() const {
    return CATCH_POS + Point2d{TOSS_DIST_X * _catchProg * (1 - _catchProg / CATCH_LENGTH), 0};
}

double BallTossModel::getCushionProg(int dir) const {
    return _mode == CATCH && dir == _tossDir ? 1 - _catchProg / CATCH_LENGTH : 0;
}

} // namespace quillory::letter_i
