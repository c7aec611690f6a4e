/*
 * Simulates a bendable neck under a letter and draws it as a tapered sleeve with a bow tie at its
 * middle. step() turns touch and nod state into chain bends and spring targets, advances them,
 * then lays the sleeve's rings along a curve through the chain. updateRender() relies on those
 * rings: it projects them, draws the sides and the seam into one shared layer and places the tie.
 * Points pass between two frames, the chain's and the model's, which differ by _totalOffset.
 * Growth starts at 0, where nothing is drawn.
 */
#include "letters/n/neck/neck_handler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/n/nose/nose_handler.h"
#include "motion/webs/node_system.h"
#include "runtime/journal.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

/// A base and three joints, one for each bend of a nod.
constexpr int SPINE_POINTS = 4;
constexpr double SPINE_SCALE = 1.2;
constexpr double SLEEVE_LENGTH = 100;
constexpr double WIDTH_SCALE = 1.035;
constexpr double RING_SPACING = 1.0 / NeckHandler::NUM_SEGS;

constexpr int FACE_SIDES[] = {0, 2};
constexpr int SIDE_SIDES[] = {1, 3};
constexpr int HIDDEN_SIDE = 0;
constexpr int TWO_SIDED = 2;
constexpr int DRAW_ORDER[] = {3, 1, 2};

/// The band under the bow tie covers this ring's segment and its two neighbours; the tie's plane runs from
/// three rings below it to three above.
constexpr int BAND_MIDDLE = NeckHandler::NUM_SEGS / 2;
constexpr int TIE_SPAN = 3;

constexpr double MAX_TWIST = PI / 4;
// A pull of 500 units asks for half of MAX_TWIST, and 1000 units or more for all of it.
constexpr double TWIST_PER_UNIT = 0.001;
constexpr double BEND_PER_UNIT = 0.002;
constexpr double HEAD_SWING = -0.25;
constexpr double HEAD_DROOP = -0.001;
constexpr double LOWEST_BEND = -0.6;

constexpr double CREAK_GAIN = 30;
constexpr double CREAK_FROM = 0.01;
constexpr double KIDS_FROM = 0.25;

constexpr double SEAM = 0.5;

} // namespace

NeckHandler::NeckHandler(const Config& config)
    : _frontCheckPoints(config.outline.copy()),
      _noseRef(config.nose ? config.nose->getForm().get() : nullptr), _noseHandler(config.nose),
      _onNodCallback(config.onNod) {
    const Ref<BezierPath> spinePath = DataManager::getBezierPath("N_neck", "spine");
    if (spinePath->numPoints() != SPINE_POINTS) reportMissing("path", "N_neck/spine of four points");
    spinePath->scalePointsY(-1);
    spinePath->scalePoints(SPINE_SCALE);
    _spine = InKinChain::initFromBezierPath(*spinePath);
    _spine->initMomentumDrag(0.2, 0.95, 0);
    _spine->motionDrag = 0.99;
    _spine->gravMag = 0;

    // A copy, because stepNod() overwrites the chain's bend angles every step and needs the
    // resting ones to return to.
    _initNeckBendAngles = _spine->getBendAngles().copy();
    // The nod keeps the first resting bend, adds 7.5 degrees to the second and sets the third to
    // -15 degrees outright. A resting bend that is missing counts as 0.
    _nodBendAngles = {_initNeckBendAngles.count() > 0 ? _initNeckBendAngles[0] : 0,
                      (_initNeckBendAngles.count() > 1 ? _initNeckBendAngles[1] : 0) + PI / 24, -PI / 12};

    // Taking this off a chain point gives a model point, so the resting tip lands at tip -
    // (alignmentOffset + tip), which is minus alignmentOffset. It has to be read while the chain
    // is still at rest.
    _totalOffset = config.alignmentOffset + _spine->updatePositionNodes().last()->toPoint();
    _spine->lockNode(0);

    _bezierPath = NodeSystem::getEmptyBezierPathForNumNodes(_spine->numNodes() + 1);
    NodeSystem::updateBezierPathFromNodeArray(*_bezierPath, _spine->getPositionNodesIncludingBase());
    _bezierPath->initNormalize();
    _bezierFracs = FloatArray::filled(NUM_RINGS, 0.0);

    _neck = make<ThreeDeeQuadSleeve>(config.anchor, NUM_SEGS, SLEEVE_LENGTH, SleeveFacets::Quads);
    for (const int side : FACE_SIDES)
        _neck->setSideColor(side, config.faceColor);
    for (const int side : SIDE_SIDES)
        _neck->setSideColor(side, config.sideColor);
    // _baseSideColr holds the face colour and _baseFrontColr the side colour; setBowtieFade() and
    // drawSeam() count on this pairing.
    _baseSideColr = config.faceColor;
    _baseFrontColr = config.sideColor;

    _neckWidthPathBtm = DataManager::getBezierPath("N_neck", "widthBottom");
    _neckWidthPathBtm->scalePointsY(WIDTH_SCALE);
    _neckWidthPathTop = DataManager::getBezierPath("N_neck", "widthTop");
    _neckWidthPathTop->scalePointsY(-WIDTH_SCALE);
    _neckThicknessPath = DataManager::getBezierPath("N_neck", "thickness");
    // Makes the neck as thick as the letter where they meet. With a letter thickness of 40 and an
    // end value of 10 the factor is 40 / 2 / 10 = 2, which gives 20 on either side of the middle.
    // An end value of 0 cannot be divided by, so that profile stays unscaled.
    const double endThickness = _neckThicknessPath->getYForXFrac(1);
    if (endThickness != 0) _neckThicknessPath->scalePointsY(config.letterThickness / 2 / endThickness);
    setNeckWidths(1);

    // The sleeve draws nothing of its own, but gives touches its place.
    _container->addBgClip(_neck);
    _container->addBgClip(_drawLayer);
    for (int seg = 0; seg < NUM_SEGS; ++seg) {
        _neck->getSide(seg, TWO_SIDED)->setOneSided(false);
        _neck->removeSide(seg, HIDDEN_SIDE);
        for (int side = 0; side < ThreeDeeQuadSleeve::NUM_SIDES; ++side)
            _neck->getSide(seg, side)->setDrawTarget(_drawLayer->graphics());
    }

    _bowtieBandColorFront = config.bowtiePalette->getColor("band.front");
    _bowtieBandColorSide = config.bowtiePalette->getColor("band.side");
    _bowtie = make<BowTie>(_neck->anchorPoint, *config.bowtiePalette, bind(&NeckHandler::onBowtieTouch));
    _bowtieZ = _neckWidthPathBtm->getYForXFrac(0.5);
    _container->addFgClip(_bowtie);

    TouchInterface::DisplayObjects touchable{_drawLayer};
    if (config.letter) touchable.push(refTo(*config.letter));
    if (config.nose) touchable.push(config.nose->getForm());
    _touchHandler =
        make<TouchHandler>(*_neck, TouchInterface::fromDisplayObjectSet(std::move(touchable), *_neck),
                           bind(&NeckHandler::onTouch), bind(&NeckHandler::onTouchRelease), "neck");
    _touchHandler->setReserve(false);
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(_neck->anchorPoint);
    _touchHandler->setTranslator(_touchTranslator);
    setNeckGrow(0);
}

void NeckHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
    _bowtie->setTouchActive(active);
}

/// A shorter neck takes the top end of the profiles, so that it always meets the letter alike.
void NeckHandler::setNeckWidths(double share) {
    for (int ring = 0; ring < NUM_RINGS; ++ring) {
        // The last ring reads the profiles at 1 and the first at 1 - share. With a share of 0.5,
        // ring 0 reads at 0.5, ring 5 at 0.6 and ring 25 at 1.
        const double frac = (1 - share) + ring * share / NUM_SEGS;
        const double zTop = _neckWidthPathTop->getYForXFrac(frac);
        const double zBottom = -_neckWidthPathBtm->getYForXFrac(frac);
        const double t = _neckThicknessPath->getYForXFrac(frac);
        // Corners 1 and 2 form the bottom edge. placeBowtie() and drawSeam() pick them by index,
        // so this order must hold.
        const ThreeDeePointList& corners = _neck->getSegmentPoints(ring);
        corners[0]->setRestPose({0, t, zTop});
        corners[1]->setRestPose({0, t, zBottom});
        corners[2]->setRestPose({0, -t, zBottom});
        corners[3]->setRestPose({0, -t, zTop});
    }
}

// Growth uncovers the curve from its tip back towards its base. At 0.5 the rings run from 0.5 to 1
// in steps of 0.02, and at 0 they all sit at 1, where the sleeve is hidden and keeps its last
// widths.
void NeckHandler::setNeckGrow(double growth) {
    _neck->setVisible(growth > 0);
    _drawLayer->setVisible(growth > 0);
    _growProg = growth;
    if (growth > 0) setNeckWidths(growth);
    for (int ring = 0; ring < NUM_RINGS; ++ring)
        _bezierFracs[ring] = (1 - growth) + RING_SPACING * ring * growth;
}

void NeckHandler::setBowtieGrow(double growth) {
    _bowtie->setGrowth(growth);
    if (growth > 0) setBowtieFade(growth);
    _bowtie->forceFlap(0.01);
}

/// A band of the tie's colours round the neck under it.
void NeckHandler::setBowtieFade(double fade) {
    const int around = blendColors(_baseSideColr, _bowtieBandColorSide, fade);
    const int onSides = blendColors(_baseFrontColr, _bowtieBandColorFront, fade);
    for (int seg = BAND_MIDDLE - 1; seg <= BAND_MIDDLE + 1; ++seg) {
        for (int side = 0; side < ThreeDeeQuadSleeve::NUM_SIDES; ++side)
            _neck->setSideColors(seg, side, around, around);
        for (const int side : SIDE_SIDES)
            _neck->setSideColors(seg, side, onSides, onSides);
    }
}

double NeckHandler::getNeckTipAngle() const {
    return _bezierPath->getAngleAtFrac(1) - PI / 2;
}

// The spring's position is doubled around 0.5, then faded out by the nod. A position of 0.1 gives
// 0.7 without a nod and 0 at the end of one; the lowest position, -0.6, gives -0.7.
double NeckHandler::getLetterBend() const {
    return (2 * _letterBendOscillator.getPos() + 0.5) * (1 - curveScurve(_nodCounter.getProg()));
}

// The ease makes the turn build up towards the tip, and the clamp caps it at an eighth of a turn
// even if the spring runs past its target.
double NeckHandler::getTwistAtFrac(double frac) const {
    return std::clamp(curveEaseIn(frac) * _twistOscillatorX.getPos(), -MAX_TWIST, MAX_TWIST);
}

double NeckHandler::getBendAtFrac(double frac) const {
    return std::clamp(curveEaseIn(frac) * _twistOscillatorZ.getPos(), -MAX_TWIST, MAX_TWIST);
}

// The order matters. The translator needs this step's transform before touch coordinates are read,
// and the rings can be laid only after the chain and springs have moved. The swing is read before
// the chain moves, so the head and the sounds answer to the speed it had on entering the step.
void NeckHandler::step(const ThreeDeeTransform& transform, bool inNeckPhase) {
    stepNod();
    _touchTranslator->updateTransform(transform);
    const double swing = _spine->getNodeAngleVel(1);
    double letterBendTarget = 0;
    stepDrag(letterBendTarget);
    stepSprings(letterBendTarget, swing, inNeckPhase);
    layRings();
    sustainSounds(swing);
}

/// A nod bends the top of the neck forward for as long as the tie is held, and at least through the count.
void NeckHandler::stepNod() {
    _nodCounter.booStep(_nodding || _nodInProgress);
    if (curveScurve(_nodCounter.getProg()) >= 1) {
        _nodInProgress = false;
        _onNodCallback();
    }
    const FloatArray& bends = _nodInProgress ? _nodBendAngles : _initNeckBendAngles;
    for (int i = 0; i < std::min(_initNeckBendAngles.count(), _spine->numNodes()); ++i)
        _spine->setBendAngle(i, bends[std::min(i, bends.count() - 1)]);
}

// Turns the gap between the finger and the held chain point into spring targets. letterBendTarget
// is written only while a touch is engaged, so the caller must start it at 0.
void NeckHandler::stepDrag(double& letterBendTarget) {
    if (!_touchHandler->isEngaged()) {
        _twistOscillatorX.setTarget(0);
        _twistOscillatorZ.setTarget(0);
        return;
    }
    const Point2d finger = toChainCoords(_touchHandler->getCoords());
    // Measured before the chain is told of the new finger position, so the gap shows how far the
    // chain lags behind.
    const Point2d held = _spine->updatePositionNodes()[_spine->dragNodeIndex]->toPoint() + _spine->dragOffset;
    const Point2d pull = finger - held;
    _spine->updateDragCoords(finger);
    // Turned into the tip's own frame, so x runs across the neck and y along it. The tip angle
    // comes from the curve as last laid.
    const Point2d across = rotatePoint(pull, -getNeckTipAngle());
    _twistOscillatorX.setTarget(MAX_TWIST * std::clamp(TWIST_PER_UNIT * across.x, -1.0, 1.0));
    _twistOscillatorZ.setTarget(MAX_TWIST * std::clamp(TWIST_PER_UNIT * across.y, -1.0, 1.0));
    letterBendTarget = BEND_PER_UNIT * across.y;
}

void NeckHandler::stepSprings(double letterBendTarget, double swing, bool inNeckPhase) {
    // While the head is being bent, only the drag steers it. Otherwise a swing of 0.1 in the neck
    // phase adds -0.25 * 0.1 - 0.001 = -0.026 to its speed.
    if (_doingLetterBend) {
        _letterBendOscillator.setTarget(std::clamp(letterBendTarget, -1.0, 1.0));
    } else {
        _letterBendOscillator.setTarget(0);
        // The head swings against the neck, and droops a little.
        if (inNeckPhase) _letterBendOscillator.addVel(HEAD_SWING * swing + HEAD_DROOP);
    }
    _spine->step();
    _twistOscillatorX.step();
    _twistOscillatorZ.step();
    _letterBendOscillator.step();
    // A hard stop. The speed is cleared as well, or it would go on driving the head down from the
    // limit.
    if (_letterBendOscillator.getPos() < LOWEST_BEND) {
        _letterBendOscillator.setPos(LOWEST_BEND, false);
        _letterBendOscillator.clearVel();
    }
}

/// Each ring sits at its share of the path, turned along it, twisted and bent by the springs.
void NeckHandler::layRings() {
    NodeSystem::updateBezierPathFromNodeArray(*_bezierPath, _spine->getPositionNodesIncludingBase());
    _bezierPath->initNormalize();
    // The shares must be in rising order, which setNeckGrow() provides for a growth between 0 and
    // 1.
    const PointAnglePairs& samples =
        _bezierPointBatch.processNormalizedPointsAndAnglesWithAscendingProgs(*_bezierPath, _bezierFracs);
    ThreeDeeTransform turn;
    for (int ring = 0; ring < NUM_RINGS; ++ring) {
        const double frac = _bezierFracs[ring];
        const PointAnglePair& sample = samples[ring];
        turn.reset();
        turn.insertRotation(rote3dAboutY(getTipAdjustForFrac(frac) + sample.ang));
        turn.insertRotation(rote3dAboutX(getTwistAtFrac(frac)));
        turn.insertRotation(rote3dAboutZ(getBendAtFrac(frac)));
        _neck->setPosAndApplyLocalTransformToSeg(
            ring, {sample.pt.x - _totalOffset.x, 0, sample.pt.y - _totalOffset.y}, turn);
        if (ring == NUM_SEGS) _tipTransform = ThreeDeeTransform(turn).insertRotation(rote3dAboutY(-PI / 2));
    }
}

void NeckHandler::sustainSounds(double swing) {
    // A swing of 0.01 gives a loudness of 0.3, above both thresholds, and full loudness comes at 1
    // / 30. The direction of the swing picks the channel.
    const double loudness = clampToUnit(CREAK_GAIN * std::abs(swing));
    const int channel = swing > 0 ? 1 : -1;
    sustainSoundOnChannelAboveThreshold("neck.creak", channel, loudness, CREAK_FROM);
    sustainSoundOnChannelAboveThreshold("neck.kids", channel, loudness, KIDS_FROM);
}

void NeckHandler::updateRender(const ThreeDeeTransform& transform) {
    _neck->customLocate(transform);
    if (_growProg == 0) return;
    _neck->customLocateLattice(transform);
    // The sides share this layer, so it is cleared once here and not in renderSide(). The seam
    // comes last, to lie over the sides, and needs the corner positions located above.
    _drawLayer->graphics().clear();
    for (const int side : DRAW_ORDER)
        renderSide(side);
    placeBowtie(transform);
    drawSeam();
}

void NeckHandler::renderSide(int side) {
    for (int seg = 0; seg < NUM_SEGS; ++seg) {
        _neck->getSide(seg, side)->drawShape(false);
    }
}

/// The tie stands off the middle of the neck, on its throat, and turns with the neck there.
void NeckHandler::placeBowtie(const ThreeDeeTransform& transform) {
    const PointAnglePair middle = _bezierPath->getNormalizedPointAndAngleAtFrac(0.5);
    const double angle = middle.ang + getTipAdjustForFrac(0.5);
    const double twist = getTwistAtFrac(0.5);
    const double bend = getBendAtFrac(0.5);
    // _bowtieZ pushes the tie off the curve at right angles to it, and the twist then carries that
    // distance round into depth. Without twist the depth is 0.
    const double out = _bowtieZ * std::sin(angle) + middle.pt.x - _totalOffset.x;
    _bowtie->setCoords(out * std::cos(twist), -out * std::sin(twist),
                       middle.pt.y - (_bowtieZ * std::cos(angle) + _totalOffset.y));

    const auto throatAt = [this](int ring) {
        return _neck->getSegmentPoints(ring)[1]->toPoint3d() + _neck->getSpinePoint(ring)->toPoint3d();
    };
    const Point3d below = throatAt(BAND_MIDDLE - TIE_SPAN);
    const Point3d above = throatAt(BAND_MIDDLE + TIE_SPAN);
    const ThreeDeeTransform tieTurn =
        ThreeDeeTransform(transform)
            .insertRotation(rote3dAboutY(std::atan2(above.z - below.z, above.x - below.x)))
            .insertRotation(rote3dAboutX(twist))
            .insertRotation(rote3dAboutZ(bend));
    _bowtie->customLocate(transform);
    _bowtie->step(tieTurn);
    _bowtie->customRender(tieTurn);
}

/// A hairline of the face colour closes the gap between the neck's top and the letter.
void NeckHandler::drawSeam() {
    const ThreeDeePointList& top = _neck->getSegmentPoints(NUM_SEGS);
    const Point2d a = top[1]->vPoint();
    const Point2d b = top[2]->vPoint();
    Graphics& layer = _drawLayer->graphics();
    layer.beginFill(_baseSideColr);
    layer.tracePolygon({a, b, b + Point2d{0, -SEAM}, a + Point2d{0, -SEAM}});
    layer.endFill();
}

void NeckHandler::onTouch(const Ref<TouchTracker>& tracker) {
    _spine->initDrag(toChainCoords(tracker->getCoords()), 1, true);
    const Point2d global = tracker->getGlobalCoords();
    // _noseRef is a watch and may have gone empty, hence the test. _noseHandler is a plain
    // pointer, so the nose must outlive the touches handled here.
    const bool onNose = _noseHandler && (_noseHandler->isInflating() ||
                                         (_noseRef && _noseRef->hitTestPoint(global.x, global.y, true)));
    // Decided when a finger lands, so a drag that wanders off the letter still bends the head. The
    // chain is dragged in either case.
    _doingLetterBend =
        onNose || ThreeDeeUtil::pnpolyVizPoints(_frontCheckPoints, tracker->getLocalCoords(*_neck));
}

void NeckHandler::onTouchRelease(const Ref<TouchTracker>&) {
    _spine->endDrag();
    if (_touchHandler->numTouches() == 0) _doingLetterBend = false;
}

// Letting go clears only _nodding. A short tap still plays through, because _nodInProgress keeps
// the counter running until stepNod() finds it full.
void NeckHandler::onBowtieTouch(bool down) {
    _nodding = down;
    if (down) _nodInProgress = true;
}

} // namespace quillory::letter_n
