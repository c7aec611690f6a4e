/*
 * Runs a zoom through an eye: striped rings, a forest, a sky and a field of stars, behind a lid
 * that can be pulled open. setZoom() passes the zoom to the panes, step() moves the spins, the lid
 * and the drag of the view, and render() turns the result into one tilt shared by the panes. Panes
 * are drawn from the stars outward, stopping at the first that fills the screen. The lid and
 * background touch handlers are made in setStripePointsAndEyeRad(), which has to run before the
 * eye can be opened by touch.
 */
#include "letters/z/zoom/zoom_eye_handler.h"

#include "data/palette.h"
#include "letters/z/zebra/eyelid_form.h"
#include "letters/z/zoom/zoom_pane_forest.h"
#include "letters/z/zoom/zoom_pane_sky.h"
#include "letters/z/zoom/zoom_pane_stars.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

/// Where each pane starts, with one entry past the last: its depth runs to the next one's.
constexpr int STRIPES_INDEX = 0, FOREST_INDEX = 1, SKY_INDEX = 2, STARS_INDEX = 3;
constexpr double TOTAL_ZOOM_DIST = 20000;
constexpr double PERSPECTIVE = 2000;
constexpr double LID_DEPTH = 10000;
constexpr double MAX_LID_SCALE = 50;

constexpr double SKY_DISC_RADIUS = 800;
constexpr double STAR_DISC_RADIUS = 950;
constexpr double FOREST_TICK_STEP = 0.1;
constexpr double SKY_TICK_STEP = 0.2;
constexpr double STAR_HOLD_SPIN = 0.001;

constexpr double LID_PULL = 0.1;
// Scales a sine that is zero at half open: a shut lid gets about -0.0106 per step, a fully open
// one +0.0106, and one at exactly 0.5 with no speed stays where it is.
constexpr double LID_FALL = 0.015;
constexpr double LID_DRAG = 0.8;
// The kick for a tap on the shut lid. Against LID_FALL and LID_DRAG it lifts the lid to about
// 0.064 in the first step and about 0.14 at most; that is below half open, so it falls shut again.
constexpr double LID_POP = 0.075;
// Below this the lid counts as shut, both for the opening sound and for the tap.
constexpr double LID_OPENING = 0.001;

constexpr double LOOK_DISTANCE = 300;
constexpr double MIN_TILT_SHARE = 0.1;

constexpr double DRAG_SPRING = 0.025;
constexpr double DRAG_DAMPING = 0.8;

} // namespace

void EyeTrackPointCircular::step(double throttle) {
    _radVelOsc += 0.0003;
    // Curve values of 0, 0.5 and 1 change the angle by -0.001, 0 and 0.001 of a turn, so the point
    // drifts one way, slows and drifts back.
    _trackOsc += curveScurve(_radVelOsc) * 0.002 - 0.001;
    _radOsc += 0.0033;
    const double radius = blendNumbers(75, 150, curveScurve(_radOsc));
    // Covers half the remaining way per step: from 0 towards 1 it goes 0.5, 0.75, 0.875. The
    // oscillators run on even at zero throttle, so the path resumes at a later phase, not where it
    // stopped.
    _throttle = blendNumbers(_throttle, throttle, 0.5);
    trackPos = polarToPoint(radius, _trackOsc * TWO_PI) * curveEaseIn(_throttle);
}

ZoomEyeHandler::ZoomEyeHandler(double width, double height, const Palette& palette)
    : stripesLayer(make<ZoomPaneStripes>()), forestLayer(make<ZoomPaneForest>(ZoomPaneForest::Colors{
                                                 .sky = palette.getColor("forest.sky"),
                                                 .skyLight = palette.getColor("forest.skyLight"),
                                                 .hills = palette.getColor("forest.hills"),
                                                 .treeLight = palette.getColor("forest.tree.light"),
                                                 .treeDark = palette.getColor("forest.tree.dark"),
                                                 .border = palette.getColor("border"),
                                             })),
      skyLayer(make<ZoomPaneSky>(ZoomPaneSky::Colors{
          .disc = palette.getColor("skyLayer.bgLight"),
          .gradient = palette.getColor("skyLayer.bg"),
          .cloudLight = palette.getColor("skyLayer.cloud.light"),
          .cloudDark = palette.getColor("skyLayer.cloud.dark"),
          .petal = palette.getColor("petal"),
      })),
      starLayer(make<ZoomPaneStars>(palette.getColor("starLayer.bg"), palette.getColor("starLayer.star"),
                                    palette.getPalette("end.letter"), width, height)),
      eyeLidAnchor(make<ThreeDeePoint>(nullptr, 0, LID_DEPTH, 0)), _bgColor(palette.getColor("forest.sky")) {
    _panes = {forestLayer, skyLayer, stripesLayer, starLayer};
    // Indexed by the constants above and shared by the panes: the forest starts at 2000 and runs
    // to the sky's 9000.
    const FloatArray depths{2000, 2000, 9000, 25000, 20000};
    stripesLayer->configZoomAndBuild(depths, STRIPES_INDEX, TOTAL_ZOOM_DIST, PERSPECTIVE);
    forestLayer->configZoomAndBuild(depths, FOREST_INDEX, TOTAL_ZOOM_DIST, PERSPECTIVE);
    skyLayer->configZoomAndBuild(depths, SKY_INDEX, TOTAL_ZOOM_DIST, PERSPECTIVE);
    starLayer->configZoomAndBuild(depths, STARS_INDEX, TOTAL_ZOOM_DIST, PERSPECTIVE);
    for (const Ref<ZoomPane>& pane : _panes)
        pane->updateScreenBounds(-width / 2, -height / 2, width / 2, height / 2);

    eyeLidAnchor->perspex = LID_DEPTH;
    eyeLidAnchor->locate();
    _eyeLid = make<EyelidForm>(eyeLidAnchor, _eyeLidContentContainer);
    addChild(forestLayer);
    addChild(stripesLayer);
    addChild(skyLayer);
    addChild(starLayer);
    addChild(_eyeLid);
    skyLayer->setFrontPane(starLayer.get());

    // Has no callbacks because step() polls whether it is engaged.
    _starDiscTouchHandler =
        make<TouchHandler>(*this, TouchInterface::fromDispObj(*starLayer->getDiscForm()),
                           TouchHandler::Callback(), TouchHandler::Callback(), "starDisc");
    _starDiscTouchHandler->setReserve(false);
}

ZoomEyeHandler::~ZoomEyeHandler() = default;

void ZoomEyeHandler::setStripePointsAndEyeRad(const StripeSetup& setup) {
    const double r = setup.eyeRad;
    PointSets stripes;
    for (const Ref<PointSet>& stripe : setup.stripes)
        stripes.push(stripe->copy());
    stripesLayer->setStripePointSets(std::move(stripes), setup.midIndex, r, setup.eyeCenter,
                                     {.faceWhite = setup.faceWhite,
                                      .faceBlack = setup.faceBlack,
                                      .sideWhite = setup.sideWhite,
                                      .sideBlack = setup.sideBlack,
                                      .background = setup.background});
    forestLayer->configDisc(r, r);
    skyLayer->configDisc(SKY_DISC_RADIUS, r);
    starLayer->configDisc(STAR_DISC_RADIUS, r);
    forestLayer->setTickEventName("zoom.eye.spin.tick.0", FOREST_TICK_STEP);
    skyLayer->setTickEventName("zoom.eye.spin.tick.1", SKY_TICK_STEP);

    _lidTilt = setup.eyeAngle;
    _eyeRad = r;
    _eyeLid->config(r, *setup.lidPalette, setup.lidColor, setup.zoom);

    // Accepts touches anywhere; onTouch() then decides by position which pane gets them.
    _eyeDragTouchHandler =
        make<TouchHandler>(*this, TouchInterface::makeGlobalYes(false), bind(&ZoomEyeHandler::onTouch),
                           bind(&ZoomEyeHandler::endTouch), "zoomBg");
    _eyeDragTouchHandler->setReserve(false);
    _dragTracker = SimpleSpringTracker2d({}, {}, DRAG_SPRING, DRAG_DAMPING);
    _lidTouchHandler = make<TouchHandler>(
        *this,
        TouchInterface::fromDisplayObjectSet({_eyeLid->topLidBackShape, _eyeLid->btmLidBackShape}, *_eyeLid),
        bind(&ZoomEyeHandler::onLidPress), bind(&ZoomEyeHandler::onLidRelease), "zoomLid");
    _lidTouchHandler->setPickup(true);
}

void ZoomEyeHandler::setTouchActive(bool on) {
    // These two handlers are null until setStripePointsAndEyeRad() has run, while the star disc's
    // exists from construction.
    if (_lidTouchHandler) _lidTouchHandler->setActive(on, true);
    if (_eyeDragTouchHandler) _eyeDragTouchHandler->setActive(on);
    _starDiscTouchHandler->setActive(on);
}

void ZoomEyeHandler::setZoom(double zoom) {
    for (const Ref<ZoomPane>& pane : _panes)
        pane->setZoom(zoom);
    const double scale = stripesLayer->getCurrScale();
    const bool showLid = scale > 0 && scale < MAX_LID_SCALE;
    _eyeLid->setVisible(showLid);
    if (showLid) _eyeLid->setScaleXY(scale);
}

double ZoomEyeHandler::getCurrAbsSpinVel() const {
    // Absolute values keep opposite spins from cancelling: +0.001 and -0.001 count as 0.002, not
    // 0.
    return std::abs(forestLayer->getSpinVel()) + std::abs(skyLayer->getSpinVel());
}

void ZoomEyeHandler::addSpaceObject(Ref<DisplayObject> object) {
    starLayer->addForegroundObject(std::move(object));
}

const Ref<ThreeDeePoint>& ZoomEyeHandler::getStarAnchor() const {
    return starLayer->getStarAnchor();
}

void ZoomEyeHandler::step(double tickVolume) {
    if (_starDiscTouchHandler->isEngaged()) {
        skyLayer->addSpinVel(STAR_HOLD_SPIN);
        forestLayer->addSpinVel(-STAR_HOLD_SPIN);
    }
    forestLayer->stepSpin(tickVolume);
    skyLayer->stepSpin(tickVolume);
    // The lid moves before the drag, so the throttle and the sounds below use this step's opening.
    // A shut lid gives a throttle of 0, which lets the idle sway die away.
    stepEyelid();
    stepEyeDrag(_viewThrottle * _lidOpenFrac);
    sustainSound("zoom.eye.open.rolling", _lidOpenVel * 10);
    sustainSound("zoom.eye.bg", _lidOpenFrac);
}

void ZoomEyeHandler::stepEyelid() {
    if (_lidLockedOpen) return;
    if (_lidTouchHandler && _lidTouchHandler->isEngaged()) {
        // Distance counts in any direction. From shut, a steady pull of half LID_DRAG_LENGTH aims
        // at 0.5: the first step opens the lid to 0.05, the second to 0.135. A longer pull may aim
        // past 1, which the clamp below catches.
        const double pulled = pointLength(_lidTouchHandler->getRelativeCoords()) / LID_DRAG_LENGTH;
        _lidOpenVel += (_initTouchLidOpenProg + pulled - _lidOpenFrac) * LID_PULL;
    } else {
        // Below half open the lid falls shut; above it, it springs open.
        _lidOpenVel += std::sin(_lidOpenFrac * HALF_PI - PI / 4) * LID_FALL;
    }
    const double before = _lidOpenFrac;
    _lidOpenFrac += _lidOpenVel;
    _lidOpenVel *= LID_DRAG;
    _lidOpenFrac = clampToUnit(_lidOpenFrac);
    // Stops the lid dead at either end; otherwise the fall would keep feeding speed into a lid
    // that is already shut.
    if (_lidOpenFrac == 0 || _lidOpenFrac == 1) _lidOpenVel = 0;
    if (before < LID_OPENING && _lidOpenFrac >= LID_OPENING) fireSound("zoom.eye.open");
    _eyeLid->setOpen(curveScurve(_lidOpenFrac));
    if (_lidOpenFrac == 1) {
        _lidLockedOpen = true;
        swapStackingToOpenEye();
        _lidTouchHandler->setActive(false, true);
    }
}

void ZoomEyeHandler::swapStackingToOpenEye() {
    // The lid was added last, above everything. With all five children present, index 2 puts it
    // over the forest and the stripes but under the sky and the stars. The minimum keeps the index
    // valid after render() has removed layers.
    if (contains(*_eyeLid)) setChildIndex(*_eyeLid, std::min(2, numChildren() - 1));
}

void ZoomEyeHandler::onLidPress(const Ref<TouchTracker>&) {
    // The pull is added to this opening, so grabbing a lid at 0.3 starts from 0.3 and does not
    // jerk it towards shut.
    _initTouchLidOpenProg = _lidOpenFrac;
}

void ZoomEyeHandler::onLidRelease(const Ref<TouchTracker>&) {
    if (_lidOpenFrac < LID_OPENING && _lidTouchHandler->numTouches() <= 1) _lidOpenVel = LID_POP;
}

void ZoomEyeHandler::onTouch(const Ref<TouchTracker>& touch) {
    // Starts from where the spring is now, so a new drag picks up a view still swinging back
    // without a jump. It comes before the return below because a touch on the star disc drags the
    // view too.
    eyeDragInitTouchCoords = _dragTracker.getPos();
    const Point2d at = touch->getGlobalCoords();
    if (starLayer->getDiscForm()->hitTestPoint(at.x, at.y, true)) return;
    if (skyLayer->getDiscForm()->hitTestPoint(at.x, at.y, true) ||
        skyLayer->getPetals()->hitTestPoint(at.x, at.y, true))
        skyLayer->beginTouch(touch);
    else
        forestLayer->beginTouch(touch);
}

void ZoomEyeHandler::endTouch(const Ref<TouchTracker>& touch) {
    // Which pane took the touch is not recorded, so both are told. The empty target lets the view
    // spring back to the centre; if another finger is still down, stepEyeDrag() sets the target
    // again on the next step.
    forestLayer->endTouch(touch);
    skyLayer->endTouch(touch);
    _dragTracker.setTarget({});
}

void ZoomEyeHandler::stepEyeDrag(double throttle) {
    if (_eyeDragTouchHandler && _eyeDragTouchHandler->isEngaged())
        _dragTracker.setTarget(eyeDragInitTouchCoords + _eyeDragTouchHandler->getRelativeCoords());
    _dragTracker.step();
    _lookTrackPoint.step(throttle);
}

void ZoomEyeHandler::render() {
    const double share = blendNumbers(MIN_TILT_SHARE, 1, _viewThrottle);
    const Point2d drag = _dragTracker.getPos();
    const Point2d look = _lookTrackPoint.trackPos + Point2d{drag.x, -drag.y};
    // A look 300 long gives 45 degrees at full share and 4.5 degrees when `_viewThrottle` is 0.
    const double tilt = std::atan2(pointLength(look), LOOK_DISTANCE) * share;
    const double dir = std::atan2(look.y, look.x);
    // Turning by -dir, tilting and turning back by dir leans the scene towards the look direction
    // without spinning it. With no look at all the tilt is 0 and the two turns cancel.
    _baseTransform.reset({rote3dAboutY(-dir), rote3dAboutZ(tilt), rote3dAboutY(dir)});

    starLayer->updateRender(_baseTransform);
    // What lies behind a full pane cannot be seen, so it is taken off and the rest of the drawing
    // skipped. The contains() check is needed because this branch runs again on later frames.
    if (starLayer->fillsScreen()) {
        if (contains(*skyLayer)) removeChild(*skyLayer);
        return;
    }
    // Set before the sky draws, and based on the lid as last located, since renderEyelid() runs at
    // the end.
    skyLayer->setCoveredCircle(shutLidRim());
    skyLayer->updateRender(_baseTransform);
    if (skyLayer->fillsScreen()) {
        if (contains(*forestLayer)) removeChild(*forestLayer);
        return;
    }
    forestLayer->updateRender(_baseTransform);
    if (stripesLayer->holeFillsScreen()) {
        if (contains(*stripesLayer)) removeChild(*stripesLayer);
        if (contains(*_eyeLid)) removeChild(*_eyeLid);
        return;
    }
    stripesLayer->updateRender(_baseTransform);
    renderEyelid();
}

/// While the lid is shut it covers the eye out to its rim, drawn as a polygon within that circle.
EyeCircle ZoomEyeHandler::shutLidRim() const {
    if (!eyeIsFullyClosed() || !contains(*_eyeLid) || !_eyeLid->visible()) return {};
    const Point2d center = skyLayer->globalToLocal(_eyeLid->localToGlobal(_eyeLid->anchorPoint->vPoint()));
    // A polygon's edges cut inside the circle through its corners, nearest at radius * cos(PI /
    // n): with 12 points that is about 0.966 of the radius. Using the full radius would count
    // slivers beyond the edges as covered.
    const double radius = _eyeRad * _eyeLid->scaleX() * std::cos(PI / _eyeLid->numEyelidPoints());
    return {center, radius};
}

void ZoomEyeHandler::renderEyelid() {
    // The lid has a turn of its own and ignores the shared tilt, so it holds still while the view
    // sways. Locating it first refreshes the depth that decides whether it shows.
    const ThreeDeeTransform lidTurn{rote3dAboutZ(PI), rote3dAboutY(-_lidTilt)};
    _eyeLid->customLocate(lidTurn);
    const double depth = _eyeLid->anchorPoint->depth();
    const bool show = depth > 0 && depth < MAX_LID_SCALE;
    _eyeLid->setVisible(show);
    // Once the lids are folded back their rims would only cross the view.
    if (show) _eyeLid->customRender(lidTurn, !_lidLockedOpen);
}

} // namespace quillory::letter_z
