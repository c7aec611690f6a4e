/*
 * Lays a capped sleeve along a path blended between two forms, and colours it segment by segment.
 * `setFormShift` settles the path; `updatePositionAndSpine` then measures it, spreads the rings
 * along it and has the sleeve ask for each ring's place through `_placeRing`. `setArmPalette`
 * reads the spine that this leaves, so the shade fits the arm only after an update.
 */
#include "letters/j/arm/arm_handler.h"

namespace quillory::letter_j {

namespace {

// Stands only until `updatePositionAndSpine` gives the sleeve the path's own length.
constexpr double NOMINAL_LENGTH = 100;

} // namespace

ArmHandler::ArmHandler(const Ref<ThreeDeePoint>& anchor, const ArmForm& from, const ArmForm& to,
                       double armOffset, int numSegs)
    : _armSleeve(make<ThreeDeeBezierSleeve>(anchor, numSegs, NOMINAL_LENGTH, SleeveFacets::Triangles, true)),
      _bezierBlender(make<BezierPathBlended>(from.path, to.path)),
      _thickness(from.thickness), _thicknesses{from.thickness, to.thickness},
      _pointAnglePairBatch(numSegs + 1, true) {
    addChild(_armSleeve);
    _armSleeve->makeEndCap();
    _armSleeve->makeBaseCap();
    _armSleeve->setAY(armOffset);
}

void ArmHandler::setFormShift(double fraction) {
    _bezierBlender->setProg(fraction);
    _bezierBlender->initNormalize();
}

void ArmHandler::updatePositionAndSpine(const ThreeDeeTransform& view) {
    updateArmThickness();
    _armSleeve->customLocate(view);
    _armSleeve->updateLength(_bezierBlender->totalDist());

    _armSleeve->fillFracArrayForSpineUpdate(_progFracs);
    // With half the arm revealed, rings at 0, 0.5 and 1 go to 0, 0.25 and 0.5. The whole sleeve is
    // packed into the revealed part, still in the ascending order that the batch needs.
    for (double& fraction : _progFracs)
        fraction *= _armRevealFrac;
    _pointAnglePairBatch.processNormalizedPointsAndAnglesWithAscendingProgs(*_bezierBlender, _progFracs);
    _armSleeve->updateSpine(_placeRing, view);
}

Point3d ArmHandler::getPosAndConfigTransform(int ring, double fraction, double,
                                             ThreeDeeTransform& ringTurn) const {
    const PointAnglePair place = getRingPlace(ring, fraction);
    ringTurn.insertRotation(rote3dAboutY(place.ang));
    return standUpright(place.pt);
}

void ArmHandler::setArmPalette(const Palette& palette, int bgColor, const ArmShade& shade, double amount) {
    const ArmColors colors = ArmColors::fromPalette(palette);
    const auto colorsAt = [&](int ring) {
        return colors.fadedTo(bgColor, shade(_armSleeve->getSpinePoint(ring)->x) * amount);
    };
    // There is one ring more than there are segments. A segment takes the shade at its first ring,
    // and the end cap the shade at the last.
    const int numSegs = _armSleeve->numSegs();
    _armSleeve->baseCap->setColor(colorsAt(0).inner);
    _armSleeve->endCap->setColor(colorsAt(numSegs).inner);
    for (int segment = 0; segment < numSegs; ++segment)
        colorsAt(segment).paintSegment(*_armSleeve, segment);
}

} // namespace quillory::letter_j
