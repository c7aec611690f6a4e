#pragma once

#include "geometry/pairs.h"
#include "letters/m/march/march_model.h"
#include "runtime/object.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_m {

/// The whole letter rolling on its lowest heel, as a tip angle and the offset that keeps that heel on the
/// ground without slipping.
class TumbleModel {
public:
    /// At strength 1 the heel's torque drives the tip; at 0 the tip springs back upright.
    PointAnglePair step(const PointArray& heels, double timeStep, Point2d center, double strength);

private:
    PointArray _turned;
    double currTip = 0;
    double currTipVel = 0;
    Point2d currOffset{};
};

/// Turns one finger into a march: held, the first leg rises and the letter wobbles on the other; let go, it
/// marches six strides on the spot and puts the leg down again.
class MarchBehavior : public Object {
public:
    static constexpr int NUM_STEP_PER_CYCLE = 6;

    MarchBehavior();

    void step(bool engaged);
    void setThickness(double thickness) { marchModel.updateThickness(thickness / 2); }
    void updateLegLength(double length) { marchModel.updateLength(length); }

    std::array<double, 2> getLegAngles() const {
        return {marchModel.getLegAngle(0), marchModel.getLegAngle(1)};
    }
    double getLeanAngle() const { return _leanAngle; }
    const PointAnglePair& getTumbleOffset() const { return _offsetAngAndPos; }

    /// The highest the first leg has been lifted, from 0 to 1.
    double getInitialLegLiftProg() const { return _initialLegLiftProg; }
    int numWalkCyclesBegun() const { return _cycleCount; }
    bool isStill() const { return !_firstStepTaken && _legLiftCounter.getCount() == 0; }

private:
    void stepStrides();
    void stepLifting(bool engaged);
    void standOnOneLeg();
    void stepTumble();
    void stepLean();

    MarchModel marchModel;
    TumbleModel tumbleModel;
    Ref<BezierPath> marchProgCurve; ///< From (0, 0) to (1, 1): how the strides speed up and slow down.

    SoftCounter _legLiftCounter{30, 0.15, 0.9};
    ProgCounter _tumbleStrengthCounter{90};
    ProgCounter _walkPaceStrength{500}; ///< The length of a march.
    ProgCounter _legAngleCounter{120};  ///< Raises the strides over the first march, and stays full.

    PointAnglePair _offsetAngAndPos{};
    double _walkProg = 0;
    double _leanAngle = HALF_PI;
    double _initialLegLiftProg = 0;
    int _cycleCount = 0;
    bool _isMarching = false;
    bool _firstStepTaken = false;
    bool _isEndingStride = false;
};

} // namespace quillory::letter_m
