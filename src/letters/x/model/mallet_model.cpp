/*
 * Carries one mallet from bone to rest and through its strikes. setBoneFormProg blends the bone's
 * figure and place into the mallet's; later setTarget turns stepXylophone from returning to
 * striking, and the landing turns it back. Both ways add a fading velocity to the current pose and
 * then pull it towards a goal, so each move starts from wherever the mallet happens to be. Place
 * and turn run on separate counters, which are reset together at each switch.
 */
#include "letters/x/model/mallet_model.h"

#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_x {
namespace {

/// How far the mallet is held back from its bone, along the bone, at the start of the intro.
constexpr double INTRO_PULL_BACK = 65;

constexpr double REBOUND = -0.5;
constexpr double REBOUND_LIFT_MIN = 1.25;
constexpr double REBOUND_FLIP_MIN = 0.125;
constexpr double MOMENTUM_DECAY = 0.7;
constexpr double RETURN_STEP = 0.5;

constexpr double BOB_RATE = 0.003;
constexpr double BOB_TILT = PI / 120;
constexpr double BOB_RISE = 5;

} // namespace

double CurveHandlerMalletRetract::getVal(double x) const {
    return (curveScurve(x) + curveEaseOut(curveScurve(x))) / 2;
}

// The left mallet starts its bob at 0 and the right one at 0.5, half a cycle apart.
MalletModel::MalletModel(int side, double baseRote, double boneLength, int stemColor, int tipColor)
    : PartModel(baseRote), baseToTipDist(boneLength), stemColor(stemColor), tipColor(tipColor),
      bobOsc((side + 1) * 0.25), _side(side) {}

void MalletModel::configStates(double boneX, double boneY, Point3d restPos, double restYRote) {
    const double rote = _baseOscRote;
    boneState = {.pos = {boneX, boneY, 0}, .zRote = rote};
    xyloRestIntro = {
        .pos = {boneX - INTRO_PULL_BACK * std::cos(rote), boneY - INTRO_PULL_BACK * std::sin(rote), 0},
        .zRote = rote,
        .yRote = restYRote};
    xyloRestFinal = {.pos = restPos, .zRote = rote, .yRote = restYRote};
    xyloRestState = xyloRestFinal;
}

void MalletModel::setBoneFormProg(double f, double t) {
    const double length = baseToTipDist;
    // The stem's radius comes first because the base and guide radii below blend towards it. With
    // both fractions at 1 the stem is 8 thick in radius and 200 long, and the grip is shifted by
    // 60.
    stemRad = blendNumbers(10, 8, t);
    baseRadA = baseRadB = blendNumbers(16, stemRad, f);
    baseRadGuide = blendNumbers(12, stemRad, f);
    tipRadGuide = blendNumbers(14, stemRad, f);
    tipRadA = blendNumbers(22, tipRad, f);
    tipRadB = blendNumbers(20, tipRad, f);
    tipOffset = blendNumbers(10, 0, f);
    baseOffset = blendNumbers(5, 0, f);

    const double stemLength = blendNumbers(140, endStemLength, t);
    tipControlExt = blendNumbers(0.35 * length, 0.5 * stemLength + 7.5 - tipRad, f);
    baseControlExt = blendNumbers(-0.4 * length, -0.4 * stemLength, f);
    totalLength = blendNumbers(length, stemLength, f);
    gripOffset = blendNumbers(0, 60, f);

    xyloRestState = PartState::blend(xyloRestIntro, xyloRestFinal, t);
    currState = PartState::blend(boneState, xyloRestState, f);
}

void MalletModel::setTarget(Point3d pos, int barIndex) {
    hasTarget = true;
    targetIndex = barIndex;
    targetPos = pos;
    xyloProgCounter.reset();
    xyloSwingCounter.reset();
    bounceVelHandoff = bounceVel;
}

// The head points inwards from the mallet's own side. With a stem of 200 and a grip shift of 60,
// the left mallet's middle lies 160 left of the bar at turn 0, and the right one's 160 to its
// right at half a turn, so either head meets the bar's x.
PartState MalletModel::getContactState(Point3d barPos) const {
    return {.pos = {barPos.x + _side * (endStemLength / 2 + gripOffset), barPos.y, barPos.z + tipRad},
            .yRote = _side * HALF_PI + HALF_PI};
}

Point3d MalletModel::getTipPos() const {
    const PartState& c = currState;
    const double reach = endStemLength / 2 + gripOffset;
    return {c.pos.x + std::cos(c.yRote) * reach, c.pos.y, c.pos.z + std::sin(c.yRote) * reach + tipRad};
}

void MalletModel::stepXylophone() {
    if (hasTarget)
        stepStrike();
    else
        stepReturn();
}

/// The head swings down onto the bar, and bounces up off it.
void MalletModel::stepStrike() {
    const double along = xyloProgCounter.stepAndApproachValue(1, 0, 1, *CurveHandler::easeInHandler());
    const double swing = xyloSwingCounter.stepAndApproachValue(1, 0, 1, *CurveHandler::easeInZenoHandler());
    const PartState prev = currState;
    // What is left of the earlier movement fades quickly: after five frames about 17 percent
    // remains.
    bounceVelHandoff.scale(MOMENTUM_DECAY);
    currState = PartState::add(currState, bounceVelHandoff);
    currState = PartState::blend(currState, getContactState(targetPos), along, swing);
    bounceVel = PartState::subtract(currState, prev);
    if (!xyloProgCounter.isComplete()) return;

    hitFlag = true;
    hasTarget = false;
    // Both counters go back to the start so that the return begins afresh in the next frame.
    xyloProgCounter.reset();
    xyloSwingCounter.reset();
    // The speed is turned round and halved, but kept above a minimum so that a soft strike still
    // lifts off. Coming down at 4 gives a rise of 2; coming down at 2 would give 1, which is
    // raised to 1.25.
    bounceVel.scale(REBOUND);
    if (bounceVel.pos.z < REBOUND_LIFT_MIN) bounceVel.pos.z = REBOUND_LIFT_MIN;
    if (-(bounceVel.yRote * _side) < REBOUND_FLIP_MIN) bounceVel.yRote = -REBOUND_FLIP_MIN * _side;
}

/// Back beside the xylophone, where it bobs gently.
void MalletModel::stepReturn() {
    const double along = xyloProgCounter.stepAndApproachValue(RETURN_STEP, 0, 1, _retractCurve);
    const double swing = xyloSwingCounter.stepAndApproachValue(RETURN_STEP, 0, 1, _retractCurve);
    const PartState prev = currState;
    bounceVel.scale(MOMENTUM_DECAY);
    currState = PartState::add(currState, bounceVel);

    // The bob is put on a copy, so the rest state itself does not drift. One cycle takes about 333
    // frames, and the rise follows the tilt by an eighth of a cycle.
    PartState rest = xyloRestState;
    bobOsc += BOB_RATE;
    rest.yRote += std::cos(TWO_PI * bobOsc) * BOB_TILT;
    rest.pos.z += BOB_RISE * std::cos(TWO_PI * bobOsc - PI / 4);
    currState = PartState::blend(currState, rest, along, swing);
    bounceVelHandoff = PartState::subtract(currState, prev);
}

} // namespace quillory::letter_x
