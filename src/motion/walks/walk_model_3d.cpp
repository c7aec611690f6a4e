/*
 * Walks two feet under a body that may turn, with foot places kept relative to the body. The walk
 * model turns a change of facing into a turn for both legs and sets their stride from the speed
 * before stepping them. Each leg then advances its phase and either drags its planted foot back or
 * places it on the swing arc.
 */
#include "motion/walks/walk_model_3d.h"

#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double FIRST_STRIDE_FACTOR = 1.2;
constexpr double MIN_STRIDE_FACTOR = 0.000001;
constexpr double MIN_FOOTFALL_SPEED = 1;
constexpr double GROUND_ARC = 5 * PI / 4;

LegModel3D::Track trackOnSide(const WalkMetrics& metrics, int side) {
    return {side * metrics.hipD, metrics.legStride, GROUND_ARC, metrics.legLiftFactor};
}

} // namespace

LegModel3D::LegModel3D(const Track& track, double phase, Invoker<void()> onHit)
    : _track(track), _onHit(std::move(onHit)), _osc(phase) {
    setStrideFactor(FIRST_STRIDE_FACTOR);
    reset();
}

void LegModel3D::reset() {
    _liftOff = {_strideOffsetX, _track.offsetY};
    footX = _liftOff.x;
    footY = _liftOff.y;
    footZ = _residualOffset = 0;
}

void LegModel3D::setStrideFactor(double factor) {
    // The floor keeps the radius, and with it the cycle length that step divides by, from
    // shrinking to 0 at a standstill.
    _swingRadius = _track.swingRadius * std::fmax(factor, MIN_STRIDE_FACTOR);
}

void LegModel3D::step(double distance, double turn, double carry) {
    const double swingLength = _swingRadius * swingArcRad();
    // With a ground arc of 225 degrees and radius R, the ground is about 1.85 R long and the swing
    // 2.36 R, so the foot is planted for some 44% of the cycle.
    const double cycleLength = groundLength() + swingLength;
    _osc = std::fmod(_osc + distance / cycleLength, 1);

    const double sinceLiftOff = _osc * cycleLength - groundLength();
    if (sinceLiftOff < 0) {
        stepOnGround(distance, turn, carry);
        return;
    }
    if (std::exchange(_mode, LegMode::Air) == LegMode::Ground) _liftOff = {footX, footY};
    footAirProg = sinceLiftOff / swingLength;
    setAirCoords(footAirProg, carry);
}

void LegModel3D::stepOnGround(double distance, double turn, double carry) {
    if (std::exchange(_mode, LegMode::Ground) == LegMode::Air) {
        // Puts the foot exactly on its landing point, before this step's turn and distance move
        // it.
        setAirCoords(1, carry);
        if (distance > MIN_FOOTFALL_SPEED) _onHit();
    }
    // The foot stays put in the scene, so seen from the body it turns the opposite way.
    const Point2d planted = rotatePoint({footX, footY}, -turn);
    footX = planted.x - distance;
    footY = planted.y;
    footZ = footAirProg = _residualOffset = 0;
    _residualMomentum = -distance;
}

void LegModel3D::setAirCoords(double airProg, double carry) {
    const Point2d landing{groundLength() / 2 + _strideOffsetX, _track.offsetY};
    const Point2d swung = blendPoint2d(_liftOff, landing, Curves::scurve(airProg));
    // The second cosine makes the height 0 at both ends of the swing: for a ground arc of 225
    // degrees it is 0.383 - 0.383 there and 1 - 0.383 halfway.
    const double height = std::cos((0.5 - airProg) * swingArcRad()) + std::cos(_track.groundArcRad / 2);

    // Grows at every call, so a second call in one step would carry the foot further.
    _residualOffset += _residualMomentum;
    footX = swung.x + (1 - airProg) * (1 - airProg) * carry * _residualOffset;
    footY = swung.y;
    footZ = -_swingRadius * height * _track.liftFactor;
}

WalkModel3D::WalkModel3D(const WalkMetrics& metrics, double phase, Invoker<void(double, double)> onProg,
                         const Invoker<void()>& onHit)
    : _metrics(metrics), _legs{LegModel3D(trackOnSide(metrics, -1), phase, onHit),
                               LegModel3D(trackOnSide(metrics, 1), oppositePhase(phase), onHit)},
      _onProg(std::move(onProg)) {}

void WalkModel3D::step(double facing, double distance, double speed) {
    // The facing starts at 0, so call reset first if the body faces elsewhere, or the first step
    // swings planted feet round by the whole angle.
    const double turn = facing - std::exchange(_facing, facing);
    speedFactor = speed;
    for (LegModel3D& leg : _legs) {
        const double phaseBefore = leg.getOsc();
        leg.setStrideFactor(speed);
        leg.step(distance, turn, speed);
        _onProg(phaseBefore, leg.getOsc());
    }
}

void WalkModel3D::reset(double facing) {
    _facing = facing;
    for (LegModel3D& leg : _legs)
        leg.reset();
}

void WalkModel3D::setStrideOffsetX(double x) {
    for (LegModel3D& leg : _legs)
        leg.setStrideOffsetX(x);
}

} // namespace quillory
