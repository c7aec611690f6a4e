/*
 * Moves two feet through a cycle of ground and air, driven by the distance walked. A step advances
 * the leg's phase first and picks the part from it: on the ground the foot slides back under the
 * hip, in the air it is placed between lift-off and landing. The ground part hands its last place
 * and motion to the swing.
 */
#include "motion/walks/walk_model_2d.h"

#include "timing/curves.h"

#include <utility>

namespace quillory {
namespace {

/// A phase brought into [0, 1] by whole cycles; both ends stand.
double wrapPhase(double phase) {
    // A whole number above 1 becomes 1 and not 0, so that a swing can reach its very end: 1.25
    // gives 0.25, but 2 gives 1.
    return phase > 1 ? phase - std::ceil(phase - 1) : phase < 0 ? wrapToUnit(phase) : phase;
}

Gait scaled(Gait gait, double size) {
    gait.groundDist *= size;
    gait.liftHeight *= size;
    return gait;
}

} // namespace

LegModel2D::LegModel2D(const Gait& gait, double phase) : _gait(gait), _osc(phase), _steppedOsc(phase) {
    if (isLifted()) {
        iFootX = -getGroundDist() / 2;
        setAirCoords(getAirProg());
    } else {
        footX = getGroundDist() * (0.5 - getGroundProg());
    }
}

void LegModel2D::step(double distance) {
    const double cycleLength = getGroundDist() / groundShare();
    // With a ground distance of 10 and an air ratio of 1 the cycle is 20 long, so a step of 5 adds
    // 0.25.
    if (cycleLength != 0) _osc += distance / cycleLength;
    _steppedOsc = _osc = wrapPhase(_osc);

    const int direction = signFromBool(distance >= 0);
    if (direction != walkDir && _mode == LegMode::Air) reverseSwing(direction);
    walkDir = direction;

    if (isLifted())
        stepInAir();
    else
        stepOnGround(distance);
}

/// Moves the swing's start so that the foot turns back from where it is, without a jump.
void LegModel2D::reverseSwing(int direction) {
    const double landingX = direction * getGroundDist() / 2;
    const double eased = Curves::scurve(progSinceLiftOff());
    const double wayLeft = direction > 0 ? 1 - eased : eased;
    // Solves the blend in setAirCoords for its start, given the present foot; the guard avoids
    // dividing by 0 at an end of the swing.
    iFootX = wayLeft == 0 ? footX : (footX - landingX) / wayLeft + landingX;
}

void LegModel2D::stepInAir() {
    if (std::exchange(_mode, LegMode::Air) == LegMode::Ground) {
        iFootX = footX;
        _residualVelCounter.reset();
    }
    const double airProg = progSinceLiftOff();
    setAirCoords(airProg);
    footTip = std::sin(TWO_PI * airProg);

    _residualVelCounter.step();
    if (_gait.residualMomentumFactor <= 0) return;
    _residualOffset += _strideFactor * _residualMomentum * _gait.residualMomentumFactor;
    _residualOffset *= 1 - _residualVelCounter.getProg();
    footX += _residualOffset;
}

void LegModel2D::stepOnGround(double distance) {
    if (std::exchange(_mode, LegMode::Ground) == LegMode::Air) {
        setAirCoords(walkDir > 0 ? 1 : 0);
        _residualOffset = footZ = footTip = 0;
        newStepFlag = true;
    }
    footX -= distance;
    _residualMomentum = -distance;
}

void LegModel2D::setStrideFactor(double factor) {
    _strideFactor = factor;
    // A phase given to setOsc reaches the progress getters only here or at the next step.
    _steppedOsc = _osc;
}

void LegModel2D::setAirCoords(double airProg) {
    const double reach = getGroundDist() / 2;
    const double eased = Curves::scurve(airProg);
    // Walking backward runs the progress from 1 down to 0, so the lift-off belongs at the 1 end
    // and the landing at 0.
    footX = walkDir > 0 ? blendNumbers(iFootX, reach, eased) : blendNumbers(-reach, iFootX, eased);
    footZ = -_gait.liftHeight * _strideFactor * std::sin(PI * std::abs(airProg));
}

WalkModel2D::WalkModel2D(double size, double phase, const Gait& gait)
    : _legs{LegModel2D(scaled(gait, size), phase), LegModel2D(scaled(gait, size), oppositePhase(phase))} {}

bool WalkModel2D::step(double distance) {
    bool cameDown = false;
    for (LegModel2D& leg : _legs) {
        leg.step(distance);
        // Clearing the flag reports each touch-down once.
        cameDown |= std::exchange(leg.newStepFlag, false);
    }
    return cameDown;
}

void WalkModel2D::setOscillation(double phase) {
    _legs[0].setOsc(phase);
    _legs[1].setOsc(oppositePhase(phase));
}

void WalkModel2D::setStrideFactor(double factor) {
    for (LegModel2D& leg : _legs)
        leg.setStrideFactor(factor);
}

} // namespace quillory
