#pragma once

#include "motion/walks/leg_mode.h"
#include "runtime/points.h"
#include "timing/prog_counter.h"

#include <array>

namespace quillory {

/// The shape of a side-view stride.
struct Gait {
    double groundDist = 1; ///< How far the body moves while a foot is planted.
    double liftHeight = 0;
    double airStrideRatio = 1;         ///< The length of the swing, as a share of the ground distance.
    double residualMomentumFactor = 0; ///< How much of the ground's motion a lifted foot carries on.
};

/// One leg seen from the side. Its cycle is driven by the distance walked, not by time, so the foot never
/// skates.
class LegModel2D {
public:
    LegModel2D(const Gait& gait, double phase);

    /// A negative distance walks backward.
    void step(double distance);

    void setStrideFactor(double factor);
    void setMaxLiftZ(double height) { _gait.liftHeight = height; }
    void setAirCoords(double airProg);

    /// The phase of the cycle, 0 to 1: first the ground, then the air.
    double getOsc() const { return _osc; }
    void setOsc(double phase) { _osc = phase; }

    double getAirProg() const { return isLifted() ? progSinceLiftOff() : 0; }
    double getGroundProg() const { return isLifted() ? 0 : _steppedOsc / groundShare(); }
    double getGroundDist() const { return _gait.groundDist * _strideFactor; }

    double footX = 0;         ///< Along the walk, from the hip.
    double footZ = 0;         ///< 0 on the ground, negative above it.
    double footTip = 0;       ///< One sine wave over the swing.
    double iFootX = 0;        ///< Where the swing started.
    int walkDir = 0;          ///< +1 forward, -1 backward, 0 before the first step.
    bool newStepFlag = false; ///< Raised at each touch-down.

private:
    static constexpr double RESIDUAL_FRAMES = 30;

    double groundShare() const { return 1 / (1 + _gait.airStrideRatio); }
    bool isLifted() const { return _steppedOsc >= groundShare(); }
    double progSinceLiftOff() const { return (_steppedOsc - groundShare()) / (1 - groundShare()); }

    void reverseSwing(int direction);
    void stepInAir();
    void stepOnGround(double distance);

    Gait _gait;
    LegMode _mode = LegMode::Unstepped;
    double _osc = 0;
    double _steppedOsc = 0; ///< The phase at which the foot was last placed.
    double _strideFactor = 1;
    double _residualMomentum = 0;
    double _residualOffset = 0;
    ProgCounter _residualVelCounter{RESIDUAL_FRAMES};
};

/// Two side-view legs, half a cycle apart.
class WalkModel2D {
public:
    /// The gait's two lengths are in units of `size`.
    WalkModel2D(double size, double phase, const Gait& gait);

    /// Answers whether a foot came down.
    bool step(double distance);

    void setOscillation(double phase);
    void setStrideFactor(double factor);

    LegModel2D& getLegModel(int leg) { return _legs[leg]; }
    const LegModel2D& getLegModel(int leg) const { return _legs[leg]; }
    Point2d getFootCoords(int leg) const { return {_legs[leg].footX, _legs[leg].footZ}; }
    double getFootTip(int leg) const { return _legs[leg].footTip; }
    double getAirProg(int leg) const { return _legs[leg].getAirProg(); }
    double getGroundProg(int leg) const { return _legs[leg].getGroundProg(); }
    double getOsc() const { return _legs[0].getOsc(); }

    /// The body bobs twice in a cycle and sways once.
    double getBobOsc(double phaseOffset = 0.5) const {
        return std::sin(2 * TWO_PI * (getOsc() + phaseOffset));
    }
    double getYSwayOsc() const { return std::cos(TWO_PI * getOsc()); }

private:
    std::array<LegModel2D, 2> _legs;
};

} // namespace quillory
