/*
 * Six thick letters fly in, answer touches, fly out and lend their outline to shadows. Each
 * ZoomLetter keeps its place in flight as one number, currSlideProg, from which stepPathSlide
 * works out position, depth and turn. SpaceTheEnd lays the letters out and owns the frame:
 * stepAndRender moves the fly-in on, sets the mask, then steps, locates and draws each letter. The
 * faces' screen points come out of customRender, so the silhouette and bounds must be read after
 * it. A letter that starts to leave calls back to its owner, which moves it to a lower layer.
 */
#include "letters/z/space/space_the_end.h"

#include "data/data_manager.h"
#include "data/letter_data.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "geometry/bezier/bezier_display_data.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_group.h"
#include "runtime/system_config.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double PATH_SCALE = 2;
/// The letter turns to face forward over the last tenth of its path.
constexpr double FACE_FORWARD_FROM = 0.9;
/// Past this the letter no longer banks into its move.
constexpr double BANK_UNTIL = 0.98;
constexpr double SWAY_RATE = 0.01;
constexpr double SPIN_RATE = 0.7;
constexpr double SWAY_RANGE = PI / 24;
// The drag that leans a letter by 45 degrees, atan2(100, 100). A drag of 300 gives about 72, and
// none reaches 90.
constexpr double LEAN_REACH = 100;
constexpr double LEAN_MIN = 0.001;
constexpr double SWELL_SIZE = 0.1;

/// Each letter flies for three quarters of the fly-in, a twentieth of it after the one before.
constexpr double INTRO_STAGGER = 0.05;
// With six letters the last flies from 5 * 0.05 = 0.25 to 1, closing with the counter. A larger
// share or stagger, or a seventh letter, would stop short of its rest.
constexpr double INTRO_SHARE = 0.75;

/// Half the thickness in front of the anchor: where the front faces lie.
constexpr double SHADOW_PLANE_Y = -ZoomLetter::THICKNESS / 2;

double easeOutThrice(double x) {
    return curveEaseOut(curveEaseOut(curveEaseOut(x)));
}

double letterScaleForDevice() {
    if (SystemConfig::isClassicPhoneSize) return 1.45;
    return SystemConfig::isPhoneOrPod ? 1.5 : 1.25;
}

} // namespace

// The slide point moves relative to the anchor and the slabs sit relative to the slide point, so
// moving that one point carries the whole letter. build.path is cloned because it is reshaped
// here.
ZoomLetter::ZoomLetter(const Ref<ThreeDeePoint>& anchor, const Build& build,
                       Invoker<void(ZoomLetter&)> onOutroBegin)
    : ThreeDeePart(anchor), _rote(build.rotation), _osc(build.swayPhase), _introPath(build.path->clone()),
      _slidePoint(make<ThreeDeePoint>(anchorPoint)), _side(build.side), _sideColor(build.sideColor),
      _fadeColor(build.fadeColor), _onOutroBegin(std::move(onOutroBegin)), _outroTimeOut(build.timeOut) {
    // With its end at the origin the flight finishes on the anchor; y is flipped because screen y
    // runs down and space z runs up. For an end of (300, 200), the point (100, 50) becomes (-200,
    // -150), then (-200, 150), then (-400, 300).
    const Point2d end = *_introPath->getLastPoint();
    _introPath->shiftPoints(-end.x, -end.y);
    _introPath->scalePointsY(-1);
    _introPath->scalePoints(PATH_SCALE);
    _introPath->initNormalize();

    buildForms(build.menuLetterKey, build.scale);
    for (const Ref<ThreeDeeThickShape>& form : _forms)
        form->setColors(build.faceColor, build.sideColor);
    for (const Ref<ThreeDeeThickShape>& form : _forms)
        form->back->setColor(blendColors(build.sideColor, build.faceColor, 0.5));

    // Added from the bottom up: the faces hide the inner half of the rim, and the front covers the
    // rest.
    addChild(_rimLayer);
    addChild(_backLayer);
    addChild(_sideLayer);
    addChild(_frontLayer);

    _touchHandler =
        make<TouchHandler>(*this, TouchInterface::makeFromDispObjWithTopDepth(*this),
                           bind(&ZoomLetter::onTouch), bind(&ZoomLetter::onRelease), build.touchName);
    _touchHandler->setPickup(true);
    _touchHandler->setSticky(true);
    _touchHandler->setReserve(false);
}

/// The menu letter's outline, centred, one slab a path, lying square to the viewer.
void ZoomLetter::buildForms(std::string_view menuLetterKey, double scale) {
    const Ref<LetterData> letter = DataManager::getMenuLetterDataForKey(menuLetterKey);
    const Ref<BezierDisplayData> display = letter ? letter->getDisplayData("default", "menu") : nullptr;
    if (!display) return;
    const Ref<BezierGroup> outline = display->getBezierClone();
    const Point2d center = outline->getBounds().getCenterPoint();
    outline->shiftPoints(-center.x, -center.y);
    outline->scalePoints(scale);
    outline->scalePointsY(-1);
    const Ref<PointGroup> points = PointGroup::makeFromWeightedBezierGroup(*outline, false, true);
    for (const Ref<PointSet>& source : points->getSets()) {
        const Ref<PointSet> set = source->copy();
        // Each slab is centred on its own middle, which then goes back in as its coordinates. A
        // part spanning x 10 to 30 gets points from -10 to 10 and sits at x = 20.
        const Point2d middle = set->determineBounds().getCenterPoint();
        set->shift(-middle.x, -middle.y);
        const auto form = make<ThreeDeeThickShape>(_slidePoint, *set, THICKNESS, Vector3D::X_AXIS,
                                                   Vector3D::Z_AXIS, Vector3D::Y_AXIS);
        form->setSideFlip(-1);
        form->setCoords(middle.x, 0, middle.y);
        form->removePart(form->front);
        form->removePart(form->back);
        _forms.push(form);
    }
}

// Puts the letter at x along its flight, 0 at the far end and 1 at rest. dir picks the side of the
// anchor it flies on: 1 for the front, at negative y, and -1 for the back, at positive y.
void ZoomLetter::stepPathSlide(double x, int dir) {
    // A repeated x has no movement to measure, and the bank below would come out as atan2(0, 0) +
    // HALF_PI, a quarter turn.
    if (x == currSlideProg) return;
    currSlideProg = x;
    const double c = easeOutThrice(x);
    const PointAnglePair at = _introPath->getNormalizedPointAndAngleAtFrac(c);
    _pos = at.pt;
    // A path on side -1 ends heading left, at PI. Blending to PI and adding PI makes a full turn,
    // so the letter faces front; on side 1 both terms end at 0.
    const double rest = _side == -1 ? PI : 0;
    _pathAng = rest + blendAngle(at.ang, rest, curveEaseOut(fractionBetween(FACE_FORWARD_FROM, 1, c)));

    const Point3d before = _slidePoint->toPoint3d();
    // At an eased value of 0.8 this is 1200 - 1500 = -300 coming in and +300 going out; at 1 both
    // are 0.
    const double depth = (curveEaseOut(curveEaseOut(x)) * FLY_DEPTH - FLY_DEPTH) * dir;
    _slidePoint->setCoords(at.pt.x, depth, at.pt.y);
    // In both flights y grows, so a move straight in depth gives -HALF_PI + HALF_PI = 0. One of 10
    // sideways and 10 in depth gives 45 degrees.
    _zRote = x <= BANK_UNTIL ? std::atan2(before.y - depth, at.pt.x - before.x) + HALF_PI : 0;
}

void ZoomLetter::stepIntro(double x) {
    stepPathSlide(x, 1);
}

// Runs the path backwards but into the distance. At x = 1 the slide progress is 0, so isActive()
// turns false and customRender draws nothing.
void ZoomLetter::stepOutro(double x) {
    stepPathSlide(1 - x, -1);
    setTint(_fadeColor, curveEaseIn(curveEaseIn(x)));
}

void ZoomLetter::step() {
    // The count starts with the first step(), so it takes in the fly-in. Once complete it asks for
    // the outro every frame, which beginOutro ignores after the first.
    _outroTimeOut.step();
    if (_outroTimeOut.isComplete()) beginOutro();
    if (_doOutro) {
        _outroCounter.step();
        stepOutro(_outroCounter.getProg());
    }

    double swellTarget = 0;
    if (_touchHandler->isEngaged()) {
        const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
        // Counting from the lean at the moment of touch keeps a grab from making the letter jump:
        // caught at (10, 0) and dragged by (5, 0), it aims for (15, 0).
        _dragTracker.setTarget(_initDragTrackPos + tracker->getRelativeCoords());
        swellTarget = isFingerNearRestingPlace(tracker->getCoords()) ? 1 : 0;
    }
    _swellCounter.stepToTarget(swellTarget);
    _dragTracker.step();

    _osc += SWAY_RATE;
    _oscTilt = curveScurve(_osc) * SWAY_RANGE - SWAY_RANGE / 2;
    _oscSpin = curveScurve(SPIN_RATE * _osc) * SWAY_RANGE - SWAY_RANGE / 2;
}

/// Measured on screen from the letter's own place in the row, not from where its flight has taken it, so that
/// a letter flying in or out under a still finger does not swell after the finger or away from it.
bool ZoomLetter::isFingerNearRestingPlace(Point2d touchCoords) const {
    // Undoes the swell that customRender gave the letter. Swollen by 1.1 about 400, x() is -40, so
    // a touch at 200 lies at 220 - 40 = 180. scaleX() serves both axes because the scale is even.
    const Point2d onScreen = touchCoords * scaleX() + Point2d{x(), y()};
    return pointDistance(onScreen, anchorOnScreen()) < SWELL_REACH;
}

void ZoomLetter::onTouch(const Ref<TouchTracker>&) {
    _initDragTrackPos = _dragTracker.getPos();
    ++_touchCount;
    if (!_doOutro && _touchCount >= TOUCHES_TO_LEAVE) beginOutro();
}

void ZoomLetter::onRelease(const Ref<TouchTracker>&) {
    _dragTracker.setTarget({});
    ++releaseCount;
}

void ZoomLetter::beginOutro() {
    if (_doOutro) return;
    _doOutro = true;
    _onOutroBegin(*this);
}

void ZoomLetter::setTouchActive(bool on) {
    _touchHandler->setActive(on, true);
}

bool ZoomLetter::hitTestPoint(double px, double py, bool) const {
    return ThreeDeePart::hitTestPoint(px, py, false);
}

void ZoomLetter::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<Shape>& layer : {_frontLayer, _backLayer, _sideLayer, _rimLayer})
        layer->graphics().clear();
    if (currSlideProg <= 0) return;

    _slidePoint->locate();
    const Point2d lean = _dragTracker.getPos();
    _finalTrans = transform;
    _finalTrans.insertRotation(rote3dAboutY(_pathAng + _rote))
        .insertRotation(rote3dAboutX(_oscTilt))
        .insertRotation(rote3dAboutZ(_zRote + _oscSpin));
    const double leanAngle = std::atan2(pointLength(lean), LEAN_REACH);
    if (std::abs(leanAngle) > LEAN_MIN) {
        // Turning the lean's direction onto one axis, tilting and turning back leans the letter
        // toward the drag without spinning it.
        const double toward = std::atan2(lean.y, lean.x);
        _finalTrans.insertRotation(rote3dAboutY(-toward))
            .insertRotation(rote3dAboutZ(leanAngle))
            .insertRotation(rote3dAboutY(toward));
    }
    for (const Ref<ThreeDeeThickShape>& form : _forms) {
        form->customLocate(_finalTrans);
        form->drawSidesToTarget(_finalTrans, _sideLayer->graphics(), _frontLayer->graphics(),
                                _backLayer->graphics());
    }
    drawRim();
    // Reset first, so that the swell is taken from the unscaled letter and not from the last
    // frame's.
    setPosition({});
    setScaleXY(1);
    ShortCuts::scaleDisplayObjectFromPoint(*this, anchorOnScreen(), 1 + SWELL_SIZE * _swellCounter.getProg());
}

/// Under the letter, round both its faces, a band of the night's colour, so that a kid behind the letter
/// shows clearly behind it rather than running into its edge.
void ZoomLetter::drawRim() {
    Graphics& graphics = _rimLayer->graphics();
    // The line straddles the outline and its inner half lies under the faces, hence the doubling:
    // at depth 0.5 it is 7 wide and shows 3.5.
    graphics.lineStyle(2 * RIM_WIDTH * _slidePoint->depth(), _fadeColor);
    for (const Ref<ThreeDeeThickShape>& form : _forms)
        for (const ThreeDeePointSet* face : {form->frontPoints.get(), form->backPoints.get()}) {
            if (face->count() == 0) continue;
            graphics.moveTo(face->getVx(0), face->getVy(0));
            for (int i = 1; i < face->count(); ++i)
                graphics.lineTo(face->getVx(i), face->getVy(i));
            graphics.lineTo(face->getVx(0), face->getVy(0));
        }
    graphics.lineStyle();
}

void ZoomLetter::renderFaceToShadowGraphics(Graphics& graphics) const {
    for (const Ref<ThreeDeeThickShape>& form : _forms) {
        const ThreeDeePointSet& front = *form->frontPoints;
        if (front.count() == 0) continue;
        graphics.beginFill(_sideColor);
        graphics.moveTo(front.getVx(0), front.getVy(0));
        for (int i = 1; i < front.count(); ++i)
            graphics.lineTo(front.getVx(i), front.getVy(i));
        graphics.endFill();
    }
}

void ZoomLetter::updateVizBounds() {
    _vizBounds.clear();
    for (const Ref<ThreeDeeThickShape>& form : _forms)
        for (const ThreeDeePointSet* face : {form->frontPoints.get(), form->backPoints.get()})
            for (int i = 0; i < face->count(); ++i)
                _vizBounds.integrateCoords(face->getVx(i), face->getVy(i));
}

// _xTracker and _xSpread are worked out from _letterScale, so it must stay declared ahead of them.
SpaceTheEnd::SpaceTheEnd(const Ref<ThreeDeePoint>& anchor, Ref<Palette> palette, int fadeColor)
    : ThreeDeePart(anchor), _letterPalette(std::move(palette)), _letterScale(letterScaleForDevice()),
      _xTracker(-202.5 * _letterScale), _xSpread(0.8 * _letterScale),
      _endLetterPaths(DataManager::getBezierGroup("Zoom_endLetterPaths")), _fadeColor(fadeColor) {
    addChild(_outroLayer);
    addChild(_foreLayer);

    // Order matters, as each spacing is the gap from the letter before. At scale 1.25 T stands at
    // -253.125, H at -148.125 and D at 261.875. Time-outs lie 15 frames apart, so untouched
    // letters leave one by one.
    for (const LetterLayout& layout : {LetterLayout{"T", "T", "a", 1, 0, 0, 1200, "endT"},
                                       LetterLayout{"H", "H", "b", 1, 105, 0.3, 1215, "endH"},
                                       LetterLayout{"E", "E_0", "c", 1, 95, 0.7, 1230, "endE0"},
                                       LetterLayout{"E", "E_1", "d", -1, 120, 1.1, 1245, "endE1"},
                                       LetterLayout{"N", "N", "e", -1, 90, 1.5, 1260, "endN"},
                                       LetterLayout{"D", "D", "f", -1, 105, 1.9, 1275, "endD"}})
        addLetter(layout);
    for (const std::string_view key : {"T", "H", "E_0", "E_1", "N", "D"})
        addToStage(key);
    // This order, not the reading order, sets who flies first: E_0 leads and D comes last.
    for (const std::string_view key : {"E_0", "E_1", "H", "N", "T", "D"})
        addIntroSequence(key);

    _shadowPlanePoint = make<ThreeDeePoint>(anchorPoint, 0, SHADOW_PLANE_Y, 0);
}

void SpaceTheEnd::addLetter(const LetterLayout& layout) {
    const Ref<BezierPath> path = _endLetterPaths->getPath(layout.pathKey);
    const Ref<Palette> colors = _letterPalette->getPalette(layout.paletteKey);
    const ZoomLetter::Build build{.menuLetterKey = layout.menuLetter,
                                  .path = path.get(),
                                  .side = layout.side,
                                  .scale = _letterScale,
                                  .rotation = 0,
                                  .faceColor = colors->getColor("face"),
                                  .sideColor = colors->getColor("side"),
                                  .fadeColor = _fadeColor,
                                  .swayPhase = layout.swayPhase,
                                  .timeOut = layout.timeOut,
                                  .touchName = layout.touchName};
    const auto letter = make<ZoomLetter>(anchorPoint, build, bind(&SpaceTheEnd::onLetterOutro));
    _xTracker += _xSpread * layout.spacing;
    letter->setCoords(_xTracker, 0, 0);
    _letters.addObject(layout.pathKey, letter);
}

// Adding a child again moves it to the top, so E_1 ends up above the others. Letters in the outro
// layer are passed over, or they would be pulled back in front.
void SpaceTheEnd::setFinalStacking() {
    for (const std::string_view key : {"T", "D", "H", "N", "E_0", "E_1"}) {
        const Ref<ZoomLetter> letter = _letters.getObject(key);
        if (letter->parent() == _foreLayer.get()) _foreLayer->addChild(letter);
    }
}

void SpaceTheEnd::setTouchActive(bool on) {
    for (const Ref<ZoomLetter>& letter : _lettersInSequence)
        letter->setTouchActive(on);
}

bool SpaceTheEnd::anyLettersPresent() const {
    for (const Ref<ZoomLetter>& letter : _lettersInSequence)
        if (letter->isActive()) return true;
    return false;
}

int SpaceTheEnd::numLettersReleased() const {
    int count = 0;
    for (const Ref<ZoomLetter>& letter : _lettersInSequence)
        count += letter->releaseCount > 0;
    return count;
}

void SpaceTheEnd::onLetterOutro(ZoomLetter& letter) {
    for (const Ref<ZoomLetter>& each : _lettersInSequence)
        if (each.get() == &letter) _outroLayer->addChild(each);
}

double SpaceTheEnd::getShadowPlaneDepth() const {
    return _shadowPlanePoint->depth();
}

// The mask is tied once both shapes are children, and untied before they are taken out. The early
// return keeps this to real changes.
void SpaceTheEnd::setMaskState(bool on) {
    if (on == _isMasking) return;
    _isMasking = on;
    if (on) {
        addChild(_maskedShadowShape);
        addChild(_shadowMask);
        MaskBridge::setTextureMask(*_maskedShadowShape, *_shadowMask);
    } else {
        MaskBridge::clearMask(*_maskedShadowShape);
        removeChild(*_maskedShadowShape);
        removeChild(*_shadowMask);
    }
}

void SpaceTheEnd::stepAndRender() {
    _introCounter.step();
    if (!_introCounter.isComplete()) {
        const double p = _introCounter.getProg();
        for (int i = 0; i < _lettersInSequence.count(); ++i)
            _lettersInSequence[i]->stepIntro(
                fractionBetween(INTRO_STAGGER * i, INTRO_STAGGER * i + INTRO_SHARE, p));
    }
    setMaskState(anyLettersPresent());
    Graphics& shadow = _maskedShadowShape->graphics();
    if (_isMasking) shadow.clear();
    for (const Ref<ZoomLetter>& letter : _lettersInSequence) {
        // Keep this order: step() sets sway, lean and swell, locate() places the letter,
        // customRender projects the faces, and the silhouette reuses them.
        letter->step();
        letter->locate();
        letter->customRender(ThreeDeeTransform::nullTransform());
        // Only letters in flight or on show: one that is gone, or not yet come, casts nothing.
        if (_isMasking && letter->isActive()) letter->renderFaceToShadowGraphics(shadow);
    }
    _shadowPlanePoint->locate();
    _boundsUpdated = false;
}

bool SpaceTheEnd::checkBoundsHit(const Bounds& bounds) {
    // Worked out at most once between two calls of stepAndRender, however many boxes are tested,
    // and only for letters on show.
    if (!_boundsUpdated) {
        for (const Ref<ZoomLetter>& letter : _lettersInSequence)
            if (letter->isActive()) letter->updateVizBounds();
        _boundsUpdated = true;
    }
    for (const Ref<ZoomLetter>& letter : _lettersInSequence)
        if (letter->isActive() && letter->getVizBounds().doesOverlap(bounds)) return true;
    return false;
}

} // namespace quillory::letter_z
