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

// The jelly's shine: bands laid along its face that follow it as it bends and ripples. Each fades from the
// face's colour at its edges to its light down its middle, so that it reads as light in and on the jelly
// and not as a patch painted over it. Places across the face run from its left edge, 0, to its right, 1;
// places along it are shares of the arm's length from the top of the stem.
struct GlossBand {
    double line;      ///< Across the face, where the band's middle runs.
    double halfWidth; ///< Across the face, at its widest.
    double start;     ///< Along the arm.
    double end;
    int light;
    double tint; ///< How far its middle goes from the face's colour to its light.
};

constexpr std::array GLOSS_BANDS{
    // Light that comes through the jelly and gathers toward its far, shaded side.
    GlossBand{.line = 0.76, .halfWidth = 0.2, .start = 0.0, .end = 1.0, .light = 0xFFB4A0, .tint = 0.4},
    // A broad soft sheen on its rounded near side, and on it the bright glint of the light on the wet
    // surface: a long stroke down the stem, a short one after a gap, and a last small one in the hook.
    GlossBand{.line = 0.28, .halfWidth = 0.24, .start = 0.0, .end = 0.6, .light = 0xFFFFFF, .tint = 0.16},
    GlossBand{.line = 0.22, .halfWidth = 0.1, .start = 0.03, .end = 0.38, .light = 0xFFFFFF, .tint = 0.9},
    GlossBand{.line = 0.22, .halfWidth = 0.09, .start = 0.43, .end = 0.5, .light = 0xFFFFFF, .tint = 0.85},
    GlossBand{.line = 0.24, .halfWidth = 0.07, .start = 0.72, .end = 0.79, .light = 0xFFFFFF, .tint = 0.6},
};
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

/// Two strips side by side, each shading from the face's colour at the band's edge to its light in the
/// middle; the band narrows and dims to nothing at its ends.
void drawGlossBand(ThreeDeeBezierSleeve& sleeve, const GlossBand& band, double gloss) {
    const int numSegs = sleeve.numSegs();
    const auto across = [&](int ring, double fraction) {
        const ThreeDeePointList& points = sleeve.getSegmentPoints(ring);
        return blendPoint2d(points[FRONT]->vPoint(), points[(FRONT + 1) % 4]->vPoint(), fraction);
    };
    const auto swellAt = [&](int ring) {
        const double along = fractionBetween(band.start, band.end, ratio(ring, numSegs));
        return std::sqrt(std::max(0.0, 1 - std::pow(2 * along - 1, 2)));
    };
    for (int segment = 0; segment < numSegs; ++segment) {
        const double nearSwell = swellAt(segment);
        const double farSwell = swellAt(segment + 1);
        if (nearSwell <= 0 && farSwell <= 0) continue;
        const auto& face = sleeve.getSide(segment, FRONT, 1);
        if (!face->visible()) continue;
        const int faceColor = face->getColor(0);
        const auto lightAt = [&](double swell) {
            return blendColors(faceColor, band.light, band.tint * gloss * std::sqrt(swell));
        };
        Graphics& pen = face->graphics();
        for (const int side : {-1, 1}) {
            pen.beginFill(faceColor);
            pen.moveTo(across(segment, band.line));
            pen.lineTo(across(segment + 1, band.line));
            pen.lineTo(across(segment + 1, band.line + side * band.halfWidth * farSwell));
            pen.lineTo(across(segment, band.line + side * band.halfWidth * nearSwell));
            pen.setVertexColor(0, lightAt(nearSwell));
            pen.setVertexColor(1, lightAt(farSwell));
            pen.setVertexColor(2, faceColor);
            pen.setVertexColor(3, faceColor);
            pen.endFill();
        }
    }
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

/// Each segment's piece of a band goes into the last drawn half of its face, so that where the jelly folds
/// over itself the shine stays under the fold with the face it lies on.
void ArmHandlerJiggle::drawGloss() {
    if (_gloss <= 0) return;
    for (const GlossBand& band : GLOSS_BANDS)
        drawGlossBand(*_armSleeve, band, _gloss);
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
