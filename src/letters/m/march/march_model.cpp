/*
 * Computes the angle and length of two legs from one walk progress, and from these the sole
 * corners that the letter rolls on. Each leg swings out, swings back and then pivots on its
 * planted foot. The pickup and contact angles carry over from one stage to the next, so the init
 * methods only set where the coming stages start and end.
 */
#include "letters/m/march/march_model.h"

#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {

void MarchModelLeg::updateLength(double length) {
    _adjustedLegLength = _straightLegLength = length;
    _distToToe = hypotenuse(_straightLegLength, _heelWidth);
}

void MarchModelLeg::updateThickness(double heelWidth) {
    _heelWidth = heelWidth;
    _distToToe = hypotenuse(_straightLegLength, _heelWidth);
}

void MarchModelLeg::setExtendAngleProg(double prog) {
    extendAngle = HALF_PI + blendNumbers(0.4 * PI, 4 * PI / 7, curveScurve(prog));
}

// The first swing and the first pivot start from straight down. stepPivot and stepSwingBack then
// overwrite the two "last" angles, so later strides run between π/3 and 2π/3.
void MarchModelLeg::initFromStanding() {
    lastPickupAngle = HALF_PI;
    destPickupAngle = PI / 3;
    destContactAngle = 2 * PI / 3;
    lastContactAngle = HALF_PI;
}

void MarchModelLeg::initReturnToStanding() {
    lastPickupAngle = destPickupAngle = destContactAngle = lastContactAngle = HALF_PI;
}

void MarchModelLeg::initNormalStride() {
    lastPickupAngle = destPickupAngle = PI / 3;
    destContactAngle = lastContactAngle = 2 * PI / 3;
}

void MarchModelLeg::step(double phase) {
    if (phase >= SWING_MODE_CUTOFF) {
        stepPivot((phase - SWING_MODE_CUTOFF) / (1 - SWING_MODE_CUTOFF));
        return;
    }
    // A phase of 0.3 gives a swing of 0.6, which is 0.2 of the way through the swing back.
    const double swing = phase / SWING_MODE_CUTOFF;
    if (swing < SWING_BACK_CUTOFF)
        stepSwingOut(swing / SWING_BACK_CUTOFF);
    else
        stepSwingBack((swing - SWING_BACK_CUTOFF) / (1 - SWING_BACK_CUTOFF));
}

/// The foot is planted and the body passes over it. The foot's x is measured with the leg's length and
/// turned back into an angle through the corner of the sole, so the pivot starts a little nearer upright.
void MarchModelLeg::stepPivot(double prog) {
    _adjustedLegLength = _straightLegLength;
    const double contactX = footXForAngle(lastContactAngle);
    const double pickupX = footXForAngle(destPickupAngle);
    // With a length of 100 the foot goes from x = -50 to 50 and is at 0, straight down, halfway.
    // The distance to the corner is at least the leg's length, which keeps the acos argument
    // within -1 to 1.
    currAngle = angleForFootX(contactX + prog * std::abs(pickupX - contactX));
    lastPickupAngle = destPickupAngle;
}

void MarchModelLeg::stepSwingOut(double prog) {
    _adjustedLegLength = shortenedLength(prog);
    const double eased = curveScurve(prog);
    const double lift = (Curves::quadEaseOut(eased) + Curves::zenoEaseOut(eased)) / 2;
    currAngle = lastPickupAngle + (extendAngle - lastPickupAngle) * lift;
}

void MarchModelLeg::stepSwingBack(double prog) {
    _adjustedLegLength = shortenedLength(prog);
    currAngle = extendAngle + (destContactAngle - extendAngle) * Curves::quadEaseIn(prog);
    // The next pivot starts from the angle at which this swing lands.
    lastContactAngle = destContactAngle;
}

/// The knee gives a little in the middle of each swing.
double MarchModelLeg::shortenedLength(double prog) const {
    // The inner term is 0 at both ends and 1 at prog 0.5, so the length is full again where one
    // stage meets the next.
    return _straightLegLength * (1 - 0.1 * curveEaseOut(1 - std::abs(2 * prog - 1)));
}

Point2d MarchModelLeg::getHeelPoint(int corner) const {
    const double across = corner == 0 ? -_heelWidth : _heelWidth;
    // The leg is laid along x and then turned: at π/2, a length of 100 and a half width of 20 put
    // corner 0 at (20, 100) and corner 1 at (-20, 100).
    return rotatePoint({_adjustedLegLength, across}, currAngle);
}

MarchModel::MarchModel() {
    // getAllToePoints writes by index, so the four places must exist beforehand.
    toePointSet.setLength(4);
    for (MarchModelLeg& leg : _legs)
        leg.initFromStanding();
}

void MarchModel::initFromStanding() {
    for (MarchModelLeg& leg : _legs)
        leg.initFromStanding();
}

void MarchModel::initReturnToStanding() {
    for (MarchModelLeg& leg : _legs)
        leg.initReturnToStanding();
}

void MarchModel::updateLength(double length) {
    for (MarchModelLeg& leg : _legs)
        leg.updateLength(length);
}

void MarchModel::updateThickness(double heelWidth) {
    for (MarchModelLeg& leg : _legs)
        leg.updateThickness(heelWidth);
}

void MarchModel::setLegAngleProg(double prog) {
    for (MarchModelLeg& leg : _legs)
        leg.setExtendAngleProg(prog);
}

void MarchModel::step(double walkProg) {
    _currOsc = walkProg;
    _legs[0].step(std::fmod(walkProg, 1));
    // Half a cycle apart, one leg is planted while the other swings: at 0.25 the first is at the
    // top of its swing and the second halfway through its pivot.
    _legs[1].step(std::fmod(walkProg + 0.5, 1));
}

const PointArray& MarchModel::getAllToePoints() {
    for (int leg = 0; leg < 2; ++leg) {
        toePointSet[2 * leg] = _legs[leg].getHeelPoint(0);
        toePointSet[2 * leg + 1] = _legs[leg].getHeelPoint(1);
    }
    return toePointSet;
}

} // namespace quillory::letter_m
