/*
 * Turns a held or released finger into a walk progress and tips the whole letter to match. Each
 * frame moves that progress and poses the march model first, then rolls the letter on the model's
 * sole corners, then works out the lean, so the later stages see the new pose. The progress rises
 * to 0.25 as the leg is lifted, runs on to 6.25 during the march and sinks from 0.25 to 0
 * afterwards. _firstStepTaken and _isMarching choose the stage, and _isEndingStride marks the
 * sinking after a march.
 */
#include "letters/m/march/march_behavior.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_path.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr int TUMBLE_SUBSTEPS = 10;
constexpr double TUMBLE_TIME_STEP = 0.1;
constexpr Point2d TUMBLE_CENTER{0, 180};

/// The graph of the strides' progress against time, from (0, 0) to (1, 1).
Ref<BezierPath> loadMarchProgCurve() {
    Ref<BezierPath> curve = DataManager::getBezierPath("M_marchWalk", "walkProg");
    curve->zeroPoints();
    const Point2d last = curve->getLastPoint()->toPoint();
    if (last.x != 0) curve->scalePointsX(1 / last.x);
    if (last.y != 0) curve->scalePointsY(1 / last.y);
    return curve;
}

/// The lowest point on screen: the one with the largest y, the first of equal ones.
int lowestPoint(const PointArray& points) {
    // Needs at least one point, since index 0 is returned even when the loop has nothing to
    // compare.
    int lowest = 0;
    for (int i = 1; i < points.count(); ++i)
        if (points[i].y > points[lowest].y) lowest = i;
    return lowest;
}

void rotateAll(PointArray& points, double angle) {
    for (Point2d& point : points)
        point = rotatePoint(point, angle);
}

} // namespace

PointAnglePair TumbleModel::step(const PointArray& heels, double timeStep, Point2d center, double strength) {
    _turned.setLength(heels.count());
    for (int i = 0; i < heels.count(); ++i)
        _turned[i] = rotatePoint(heels[i], currTip);
    const int lowest = lowestPoint(_turned);
    const Point2d heel = _turned[lowest];

    // Zero when the centre is straight above the heel; otherwise its sign pushes toward the side
    // on which the centre overhangs.
    const double torque = std::cos(vectorAngle(center - heel));
    // This is 0.95 to the power of timeStep, so ten substeps of 0.1 damp as much as one of 1.
    const double damping = std::exp2(timeStep * std::log2(0.95));
    // At strength 0 only -currTip is left, so a time step of 0.1 takes a tip of 0.2 to 0.18.
    const double vel =
        strength * damping * (currTipVel + 0.005 * timeStep * strength * torque) + (strength - 1) * currTip;
    currTip += vel * timeStep;
    currTipVel = vel;

    rotateAll(_turned, vel * timeStep);
    const Point2d rolled = _turned[lowest];
    // The same corner is measured before and after the turn: if it went from x = 10 to 12, the
    // letter shifts by -2, and its height is brought back to 0.
    currOffset = {currOffset.x - (rolled.x - heel.x), -rolled.y};
    return {currOffset, currTip};
}

MarchBehavior::MarchBehavior() : marchProgCurve(loadMarchProgCurve()) {}

void MarchBehavior::step(bool engaged) {
    const double walkBefore = _walkProg;
    // Tested before the finger is, so a march under way runs to its end even when touched.
    if (_firstStepTaken && _isMarching) {
        stepStrides();
    } else if (_firstStepTaken && engaged) {
        marchModel.step(walkBefore);
        _tumbleStrengthCounter.setProg(1);
    } else if (_firstStepTaken) {
        _isMarching = true;
        ++_cycleCount;
        marchModel.step(_walkProg);
        _tumbleStrengthCounter.step(-1);
    } else {
        stepLifting(engaged);
    }

    stepTumble();
    stepLean();
    // The fraction wraps at each half of progress, where a foot lands: 0.49 to 0.51 gives 0.98,
    // then 0.02. A sinking leg lowers it too, which the flags below keep silent.
    const bool footfall = std::fmod(2 * _walkProg, 1) < std::fmod(2 * walkBefore, 1);
    if (footfall && !_isEndingStride && _firstStepTaken) fireSoundAtVolume("march.step", 1);
}

void MarchBehavior::stepStrides() {
    _legAngleCounter.step(1);
    marchModel.setLegAngleProg(_legAngleCounter.getProg());
    _walkPaceStrength.step(1);
    // Runs from 0.25 to 6.25. Both ends put the first leg at the top of its swing, so the march
    // joins the lifted pose before it and the sinking one after it.
    _walkProg = marchProgCurve->getYForX(_walkPaceStrength.getProg()) * NUM_STEP_PER_CYCLE + 0.25;
    if (_walkPaceStrength.isComplete()) {
        _firstStepTaken = false;
        _isEndingStride = true;
        marchModel.initReturnToStanding();
    }
    marchModel.step(_walkProg);
    _tumbleStrengthCounter.step(-1);
}

/// The leg follows the finger up, and sinks back once it lets go, or once the march is over.
void MarchBehavior::stepLifting(bool engaged) {
    _legLiftCounter.step(engaged && !_isEndingStride ? 1 : -0.5);
    const double lift = _legLiftCounter.getProg();
    _initialLegLiftProg = std::min(std::max(_initialLegLiftProg, lift), 1.0);
    _walkProg = 0.25 * curveScurve(_isEndingStride ? lift : curveEaseOut(lift));

    if (_legLiftCounter.isComplete() && engaged) {
        standOnOneLeg();
    } else {
        sustainSound("march.leg.raising", _isEndingStride ? 0 : lift);
        if (_legLiftCounter.getCount() == 0) {
            marchModel.initFromStanding();
            _isEndingStride = false;
        } else if (_isEndingStride) {
            marchModel.step(_walkProg);
            // Returning here lets the tumble fade while the leg is still up; the code below would
            // set it back to full.
            _tumbleStrengthCounter.step(-1);
            return;
        }
    }
    marchModel.step(_walkProg);
    if (_legLiftCounter.getCount() > 0)
        _tumbleStrengthCounter.setProg(1);
    else
        _tumbleStrengthCounter.step(-1);
}

void MarchBehavior::standOnOneLeg() {
    sustainSound("march.leg.raising", 0);
    _firstStepTaken = true;
    _legLiftCounter.reset();
    // Left full throughout the march, so the leg can sink from the top afterwards and the lean
    // keeps its full sway.
    _legLiftCounter.setProg(1);
    _isMarching = false;
    _walkPaceStrength.reset();
    fireSoundAtVolume("march.leg.raised", 1);
}

void MarchBehavior::stepTumble() {
    const double strength = Curves::zenoEaseOut(std::sqrt(_tumbleStrengthCounter.getProg()));
    const PointArray& heels = marchModel.getAllToePoints();
    for (int i = 0; i < TUMBLE_SUBSTEPS; ++i)
        _offsetAngAndPos = tumbleModel.step(heels, TUMBLE_TIME_STEP, TUMBLE_CENTER, strength);
}

/// The body sways once a step, the more the higher the leg has been lifted.
void MarchBehavior::stepLean() {
    const double sway = curveEaseOut(curveScurve(4 * marchModel.getOsc() + 0.25));
    _leanAngle = HALF_PI + (PI / 8) * sway * curveScurve(std::min(2 * _legLiftCounter.getProg(), 1.0));
}

} // namespace quillory::letter_m
