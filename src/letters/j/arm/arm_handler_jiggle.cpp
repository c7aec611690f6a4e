#include "letters/j/arm/arm_handler_jiggle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/color_tools.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

// The jiggle's strength runs from 0 to 1.
constexpr double STRENGTH_PER_TOUCH = 0.3;
constexpr double STRENGTH_PER_BOOST_FRAME = 0.05;
constexpr double STRENGTH_PER_SPEED = 0.002;
constexpr double STRENGTH_KEPT = 0.98;
constexpr double STRENGTH_KEPT_SETTLING = 0.9;
constexpr double STILL_STRENGTH = 0.25;

constexpr double RIPPLE_RATE = 0.015; ///< Arm lengths a frame.
constexpr double RIPPLE_RADIANS = 38; ///< Of wave along the whole arm.
constexpr double RIPPLE_TILT = PI / 16;
constexpr double RIPPLE_SWING = 6;

/// A tug's point lies this many times as far out as its finger, and the arm follows a share of the way.
constexpr double TUG_EXAGGERATION = 10;
constexpr double TUG_PULL = 0.1;
constexpr double SNAP_DIST = 3000;
constexpr double SNAP_VOLUME_PER_DIST = 0.001;
constexpr double VIBRATION_PER_SPEED = 0.05;

// Reaches are shares of the arm's length, to either side of the finger.
constexpr double STRETCH_REACH = 0.75;
constexpr double STRETCH_THINNING = 0.6;
constexpr double SWELL_REACH = 0.2;
constexpr double SWELLING = 0.2;

// The shine: a long oval streak down the stem, toward its outer side, in a lighter tone of the face.
constexpr double GLOSS_LINE = 0.7;   ///< Across the face, where the streak runs.
constexpr double GLOSS_WIDTH = 0.24; ///< Of the face's width, at the streak's widest.
constexpr double GLOSS_START = 0.07; ///< Of the arm's length, from the top of its stem.
constexpr double GLOSS_END = 0.45;
constexpr double GLOSS_TINT = 0.5; ///< How far the streak goes from the face's colour to white.
constexpr int GLOSS_LIGHT = 0xFFFFFF;
constexpr double GLOSS_CHANGE = 1.0 / 24; ///< A frame, at the most.
constexpr int FRONT = 2;

/// Calls `visit(ring, weight)` for the rings near a place, with a weight that peaks at 1 on that place.
template <class Visit>
void visitBell(int numSegs, double center, double reach, Visit visit) {
    const int first = floorToInt((center - reach) * numSegs);
    const int last = ceilToInt((center + reach) * numSegs);
    if (first == last) return;
    for (int ring = std::max(first, 0); ring <= std::min(last, numSegs); ++ring)
        visit(ring, curveBell(ratio(ring - first, last - first)));
}

Point2d pulledBy(const TugTracker& tug, Point2d point, double fraction) {
    const double away = std::abs(tug.frac - fraction) / (tug.distFactor / 2);
    const double grip = 1 - curveEaseOut(curveScurve(away));
    return blendPoint2d(point, tug.modelSpacePoint, TUG_PULL * tug.distFactor * grip);
}

} // namespace

ArmHandlerJiggle::ArmHandlerJiggle(const Ref<ThreeDeePoint>& anchor, const ArmForm& from, const ArmForm& to)
    : ArmHandler(anchor, from, to, 0, NUM_SEGS),
      _touchHandler(*this, TouchInterface::fromDispObj(*_armSleeve), bind(&ArmHandlerJiggle::onTouch),
                    bind(&ArmHandlerJiggle::onTouchRelease), "jelly") {
    layerFacets();
    _touchHandler.setReserve(false);
    _touchHandler.setPickup(true);
}

/// It is only ever seen from the front, so its face goes over everything else and it needs no back.
void ArmHandlerJiggle::layerFacets() {
    constexpr int BACK = 0;
    for (int segment = 0; segment < NUM_SEGS; ++segment) {
        for (const int side : {1, 3}) {
            for (const int half : {0, 1})
                _armSleeve->addBgClip(_armSleeve->getSide(segment, side, half), 0);
        }
        for (const int half : {0, 1})
            _armSleeve->removeSide(segment, BACK, half);
    }
    _armSleeve->addBgClip(_armSleeve->endCap);
    _armSleeve->addBgClip(_armSleeve->baseCap);
}

void ArmHandlerJiggle::updateRender() {
    _gloss = std::clamp(_glossTarget, _gloss - GLOSS_CHANGE, _gloss + GLOSS_CHANGE);
    ArmHandler::updateRender();
    drawGloss();
}

/// Each segment's piece of the streak goes into the last drawn half of its face, so that where the jelly
/// folds over itself the streak stays under the fold with the face it lies on.
void ArmHandlerJiggle::drawGloss() {
    if (_gloss <= 0) return;
    const int numSegs = _armSleeve->numSegs();
    const auto across = [&](int ring, double fraction) {
        const ThreeDeePointList& points = _armSleeve->getSegmentPoints(ring);
        return blendPoint2d(points[FRONT]->vPoint(), points[(FRONT + 1) % 4]->vPoint(), fraction);
    };
    const auto widthAt = [&](int ring) {
        const double along = fractionBetween(GLOSS_START, GLOSS_END, ratio(ring, numSegs));
        return GLOSS_WIDTH * std::sqrt(std::max(0.0, 1 - std::pow(2 * along - 1, 2)));
    };
    for (int segment = 0; segment < numSegs; ++segment) {
        const double nearWidth = widthAt(segment);
        const double farWidth = widthAt(segment + 1);
        if (nearWidth <= 0 && farWidth <= 0) continue;
        const auto& face = _armSleeve->getSide(segment, FRONT, 1);
        if (!face->visible()) continue;
        Graphics& pen = face->graphics();
        pen.beginFill(blendColors(face->getColor(0), GLOSS_LIGHT, GLOSS_TINT * _gloss));
        pen.moveTo(across(segment, GLOSS_LINE + nearWidth / 2));
        pen.lineTo(across(segment + 1, GLOSS_LINE + farWidth / 2));
        pen.lineTo(across(segment + 1, GLOSS_LINE - farWidth / 2));
        pen.lineTo(across(segment, GLOSS_LINE - nearWidth / 2));
        pen.endFill();
    }
}

void ArmHandlerJiggle::beginTouchResponse(const ThreeDeeTransform& view) {
    _currTrans = view;
    _armSleeve->customLocate(view);
    _touchHandler.activate();
}

void ArmHandlerJiggle::setToAggressiveDampeningMode() {
    _aggressiveDampen = true;
    for (const auto& tug : _tugTrackers)
        tug->setAgressiveDampening();
}

bool ArmHandlerJiggle::isStill() const {
    return _jiggleStrength < STILL_STRENGTH && !isTugged();
}

void ArmHandlerJiggle::onTouch(const Ref<TouchTracker>& touch) {
    TugTracker& tug = *_tugTrackers.push(
        make<TugTracker>(touch, _armSleeve->anchorPoint, _bezierBlender, TUG_EXAGGERATION));
    if (_aggressiveDampen) tug.setAgressiveDampening();
    tug.update(_currTrans);
    _jiggleStrength += STRENGTH_PER_TOUCH;
    _isTouchJiggling = true;
    ++_touchCount;
}

void ArmHandlerJiggle::onTouchRelease(const Ref<TouchTracker>& touch) {
    for (const auto& tug : _tugTrackers) {
        if (tug->touchTracker != touch) continue;
        tug->releaseTouch();
        fireSoundAtVolume("jiggle.snap", std::sqrt(clampToUnit(tug->getSnapDist() * SNAP_VOLUME_PER_DIST)));
        if (tug->offsetDist > SNAP_DIST) ++_snapCount;
    }
}

void ArmHandlerJiggle::stepJiggle() {
    _jiggleOsc += RIPPLE_RATE;
    stepTugs();
    stepTouchBoost();
    _jiggleStrength =
        std::min(_jiggleStrength, 1.0) * (_aggressiveDampen ? STRENGTH_KEPT_SETTLING : STRENGTH_KEPT);
    _rippleAmount = curveEaseIn(_jiggleStrength);
}

void ArmHandlerJiggle::stepTugs() {
    double fastest = 0;
    for (const auto& tug : _tugTrackers) {
        tug->update(_currTrans);
        _jiggleStrength += tug->getVelMag() * STRENGTH_PER_SPEED;
        fastest = std::max(fastest, tug->getVelMag());
    }
    _tugTrackers.removeIf([](const auto& tug) { return tug->isComplete(); });
    if (fastest > 0) sustainSound("jiggle.vibrate", clampToUnit(fastest * VIBRATION_PER_SPEED));
}

void ArmHandlerJiggle::stepTouchBoost() {
    if (!_isTouchJiggling) return;
    _jiggleStrength += STRENGTH_PER_BOOST_FRAME;
    if (_jiggleTouchCounter.stepAndRepeat()) _isTouchJiggling = false;
}

PointAnglePair ArmHandlerJiggle::getRingPlace(int, double fraction) const {
    const double wave = (_jiggleOsc + fraction) * RIPPLE_RADIANS;
    PointAnglePair place = getPointAndAngleAtFrac(fraction);
    place.ang -= RIPPLE_TILT * _rippleAmount * std::sin(wave);
    place.pt += polarToPoint(RIPPLE_SWING * _rippleAmount * std::cos(wave), place.ang + HALF_PI);
    return place;
}

/// The path as the tugs have bent it. Its direction is taken from a second point just ahead.
PointAnglePair ArmHandlerJiggle::getPointAndAngleAtFrac(double fraction) const {
    constexpr double PROBE = 0.001;
    const double hereFrac = (1 - PROBE) * fraction;
    const double aheadFrac = hereFrac + PROBE;
    Point2d here = _bezierBlender->getNormalizedPointAtFrac(hereFrac);
    Point2d ahead = _bezierBlender->getNormalizedPointAtFrac(aheadFrac);
    for (const auto& tug : _tugTrackers) {
        if (std::abs(tug->frac - fraction) >= tug->distFactor / 2) continue;
        here = pulledBy(*tug, here, hereFrac);
        ahead = pulledBy(*tug, ahead, aheadFrac);
    }
    return {here, angleBetweenPoints(ahead, here)};
}

void ArmHandlerJiggle::updateArmThickness() {
    std::array<double, NUM_SEGS + 1> factors;
    factors.fill(1);
    for (const auto& tug : _tugTrackers) {
        const double thinnest = 1 - STRETCH_THINNING * tug->stretchFactor;
        visitBell(NUM_SEGS, tug->frac, STRETCH_REACH * tug->stretchFactor, [&](int ring, double weight) {
            factors[ring] = std::min(factors[ring], blendNumbers(1, thinnest, weight));
        });
        const double thickest = 1 + SWELLING * tug->touchTimeFrac();
        visitBell(NUM_SEGS, tug->frac, SWELL_REACH,
                  [&](int ring, double weight) { factors[ring] *= blendNumbers(1, thickest, weight); });
    }
    for (int ring = 0; ring <= NUM_SEGS; ++ring)
        _armSleeve->setSegmentThickness(ring, _thickness.x * factors[ring], _thickness.y * factors[ring]);
}

} // namespace quillory::letter_j
