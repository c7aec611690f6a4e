#include "letters/y/yoyo/yoyo_model.h"

#include "runtime/random.h"
#include "runtime/short_cuts.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_y {
namespace {

constexpr double STRING_STIFFNESS = 0.025;
constexpr double GRAVITY = -0.25;
constexpr double AIR_DRAG = 0.99;
constexpr double DRAG_SHARE = 0.5;
constexpr double HELD_SPIN_DRAG = 0.8;
constexpr double HELD_WOBBLE_DRAG = 0.8;
constexpr double SPIN_PER_SPEED = 0.05;

} // namespace

YoYoModel::YoYoModel(Point2d top) : _headPos(top), _rootPosAng{top, 0} {}

void YoYoModel::dragHeadPos(Point2d point) {
    _isDragging = true;
    _headVel = (point - _headPos) * DRAG_SHARE;
}

void YoYoModel::step() {
    const Point2d fromTop = _headPos - _rootPosAng.pt;
    const double length = pointLength(fromTop);
    _tugAngle = std::atan2(fromTop.y, fromTop.x);
    pullOnString(fromTop, length);
    spinAlongString();

    _headVel += ShortCuts::getReasonableDeviceGravity(GRAVITY, 0);
    _headVel *= AIR_DRAG;
    _headPos += _headVel;
    tickSpin();

    loosenOscillators(length);
    _twistOscillator.step();
    _tiltOscillator.step();
    _roteYOscillator.step();
    _isDragging = false;
    sustainSound("yoyo.spin", std::abs(_headSpinVel));
}

/// Past its length the string pulls back like elastic, and sets the yo-yo twisting.
void YoYoModel::pullOnString(Point2d fromTop, double length) {
    if (length <= STRING_LENGTH) {
        _tiltOscillator.addVel(randomPlusMinus(0.001));
        _residualTugForce = 0;
        return;
    }
    _headVel += fromTop * ((length - STRING_LENGTH) / length * -STRING_STIFFNESS);
    _twistOscillator.addVel(randomPlusMinus(pointLength(_headVel)) * 0.0005);
    _tiltOscillator.addVel(-0.1 * _tiltOscillator.getPos());
    _tiltOscillator.setVel(_tiltOscillator.getVel() * 0.95);
    _residualTugForce = length - STRING_LENGTH;
}

/// Running fast along the string sets the yo-yo spinning with it; a hand stops it.
void YoYoModel::spinAlongString() {
    const double alongString = rotatePoint(_headVel, -_tugAngle).x;
    const double grip = clampToUnit(std::abs(alongString) * 0.1);
    if (_isDragging)
        _headSpinVel *= HELD_SPIN_DRAG;
    else
        _headSpinVel = blendNumbers(_headSpinVel, alongString * SPIN_PER_SPEED, grip * grip * 0.5);
}

/// A tick for every whole turn of a radian, louder the faster it spins.
void YoYoModel::tickSpin() {
    _headSpin += _headSpinVel;
    const double whole = std::floor(_headSpin);
    if (whole == _lastTickSpin) return;
    _lastTickSpin = whole;
    fireSoundAtVolume("yoyo.tick", clampToUnit(std::abs(_headSpinVel)));
}

/// A taut string lets it twist freely and turns it quickly toward the pull; a slack one springs the twist
/// back and makes the turn lazy.
void YoYoModel::loosenOscillators(double length) {
    const double taut = std::sqrt(clampToUnit(length / STRING_LENGTH));
    _twistOscillator.setSpringK(blendNumbers(0, 0.001, 1 - taut));
    _twistOscillator.setDrag(_isDragging ? HELD_WOBBLE_DRAG : blendNumbers(0.995, 1, taut));
    _tiltOscillator.setDrag(_isDragging ? HELD_WOBBLE_DRAG : 0.99);
    _roteYOscillator.setSpringK(blendNumbers(0.01, 0.1, taut));
    _roteYOscillator.setTarget(_tugAngle);
}

} // namespace quillory::letter_y
