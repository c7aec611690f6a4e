// The story, and its cast.
#include "letters/w/letter_w.h"

#include "display/frame_bounds.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_w {

namespace {

constexpr int WATER_ROWS = 15;
constexpr int HIDDEN_WATER_ROWS = 5;
constexpr double SPECK_RADIUS = 10;
constexpr double SPECK_RANGE = 1000;
constexpr double WAGON_WORD_DELAY = 60;
constexpr double WAVES_WORD_DELAY = 480;
constexpr double WALRUS_WORD_PAUSE = 70;

} // namespace

/// The spacing of the water's rows, which also sets how far out the wheels stand: more on wide screens.
double LetterW::rowSpacing() {
    // The small margin above 1 keeps a rounding error from counting as a wide screen.
    return FrameBounds::horizontalOverflowFactor > 1.001 ? 90 : 80;
}

void LetterW::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    activateLetterTouch();
    // Phases are registered before the wagon and walrus exist. That works because only bound
    // methods are stored here, to be called once an act runs.
    initPhases();

    const Point2d walrusWord = _labelManager.getLabelBasePos("walrus");
    // The x is kept without its sign because placeWalrusLabel chooses the side itself.
    WALRUS_LABEL_OFFSET_X = std::abs(walrusWord.x);
    WALRUS_LABEL_OFFSET_Y = walrusWord.y;
    // Both the wagon and the walrus tail are built with this thickness, so it must be set before
    // them.
    _letterThickness = _poseData.thickness;

    // The water comes first, because buildWagon hands its model to the wagon.
    buildWater();
    buildWagon();
    buildWalrus();
    // These ranges are only starting values; initWagon replaces them with ranges scaled to the
    // stage.
    _viewTracker = DualBufferViewTracker({.innerRange = 200,
                                          .outerRange = 1000,
                                          .transitionFrames = 90,
                                          .accelFactor = 0.003,
                                          .dragFactor = 0.975});
    _floorSpecks =
        make<ThreeDeeFloorSpecklesSlideX>(_contentAnchorPoint, SPECK_RADIUS, SPECK_RANGE, getColor("speck"));
    offsetX = 0;
}

void LetterW::buildWater() {
    const double spacing = rowSpacing();
    // Dividing by the zoom of the waves pose makes the water fill the frame once that pose is
    // reached: a zoom of 0.5 needs twice the frame's width. At a spacing of 80, the 15 rows are
    // 1200 deep.
    _waveHillHandler = make<WaveHillsHandler>(
        _contentAnchorPoint, WaveHillsHandler::Options{.width = FrameBounds::width / getPose("waves").zoom,
                                                       .depth = WATER_ROWS * spacing,
                                                       .rows = WATER_ROWS,
                                                       .hiddenRows = HIDDEN_WATER_ROWS,
                                                       .colorA = getColor("wave.stripe.a"),
                                                       .colorB = getColor("wave.stripe.b")});
}

void LetterW::buildWagon() {
    const Ref<Palette> wheelColors = getPalette("wheel");
    // The wheels stand one and a half rows out, less half the combined thickness of rim and
    // letter. With a spacing of 80 and a combined thickness of 40, that is 120 - 20 = 100.
    const double wheelOffset = 1.5 * rowSpacing() - (WagonWheel::rimThickness + _letterThickness) / 2;
    _wagonHandler = make<WagonHandler>(_contentAnchorPoint, *_letter,
                                       WagonHandler::Options{.letterThickness = _letterThickness,
                                                             .wheelOffset = wheelOffset,
                                                             .wheelColors = wheelColors.get(),
                                                             .shadowColor = getColor("letter.side")},
                                       _waveHillHandler->getModel());

    const DisplayLetterSection& main = *_letter->getSection("main");
    // The foot's width is read from fixed points of the letter's outline, so a redrawn W must keep
    // indices 1 and 5 at the ends of its base.
    const double baseWidth = main.getFrontPointBySourceIndex(5)->x - main.getFrontPointBySourceIndex(1)->x;
    _letterShadow = make<LetterShadow>(_contentAnchorPoint, baseWidth, getColor("shadow"),
                                       bind(&LetterW::hillShadowZFunc));
    // The shadow is as deep as the wagon is wide, which can be asked only after the wagon is
    // built. The wagon's intro sets it again as the wheels grow.
    _letterShadow->setThickness(_wagonHandler->getWidthBetweenOuterRims());
    // Made from the letter's front points, this later limits the wheels' shadows to the letter's
    // face.
    _wagonWheelShadowMask = make<ThreeDeeLooseShape>(main.getFrontPoints());
}

void LetterW::buildWalrus() {
    const Ref<DisplayLetterSection> main = _letter->getSection("main");
    const Ref<Palette> walrusColors = getPalette("walrus");
    _walrusHeadHandler = make<WalrusHeadHandler>(_contentAnchorPoint, main, *walrusColors);
    _walrusTailHandler = make<WalrusTailHandler>(_contentAnchorPoint, main, _letterThickness, *walrusColors);
}

// The order here is the order of the story, since advancePhase moves from one act to the next. The
// first act has no step of its own; step() looks after the letter there.
void LetterW::initPhases() {
    addStaticPhase("letter");
    addStaticPhase("wagon", {.init = bind(&LetterW::initWagon), .step = bind(&LetterW::stepWagon)});
    addStaticPhase("walrus", {.init = bind(&LetterW::initWalrus),
                              .step = bind(&LetterW::stepWalrus),
                              .end = bind(&LetterW::endWalrus)});
    addStaticPhase("waves", {.init = bind(&LetterW::initWaves), .step = bind(&LetterW::stepWaves)});
}

void LetterW::step() {
    stepTouchViewSphere();
    stepPhase();
    // Later acts step the letter through stepViewAndLetter, after shifting it, so doing it here as
    // well would step it twice.
    if (isPhase("letter")) stepLetter();
}

void LetterW::onLetterPress(const Ref<TouchTracker>&) {
    // The press starts the wagon; in later acts it must not skip ahead.
    if (isPhase("letter")) advancePhase();
}

/// The wagon leaves once it has stood long enough, the view has caught up with it, and it is on the ground.
bool LetterW::checkPhaseAdvance(std::string_view phase, int) {
    if (phase != "wagon") return false;
    // The timeout counter starts running only after the wagon has been released and has landed.
    // All three conditions must hold at the same check, so a wagon thrown up just as the time ends
    // delays the walrus until it comes down.
    return counterComplete("wagonTimeout") && !_viewTracker.isCentering() && _wagonHandler->onGround();
}

/// Each word belongs to the act of its name.
LabelCondition LetterW::getLabelCondition(std::string_view key, bool activated) {
    // An empty answer is given for another act's word and for one already activated.
    if (key != getPhaseName() || activated) return {};
    if (key == "walrus") return placeWalrusLabel();
    if (key == "waves") return LabelCondition::yesWithDelay(WAVES_WORD_DELAY);
    return LabelCondition::yesWithDelay(WAGON_WORD_DELAY);
}

/// After a pause, on the side away from where the view still has to travel.
LabelCondition LetterW::placeWalrusLabel() {
    // Each call moves the counter on, so the pause is measured in calls made during the walrus
    // act.
    if (stepCounter("walrusLabelPause", WALRUS_WORD_PAUSE) < 1) return {};
    // A positive difference puts the word on the left, and zero or less on the right. With a frame
    // 1000 wide and an offset of 300, that is x 200 or 800.
    const double side = _viewTracker.getDiffToTarget() > 0 ? -1 : 1;
    _labelManager.setLabelScreenPosition("walrus", {FrameBounds::width / 2 + side * WALRUS_LABEL_OFFSET_X,
                                                    FrameBounds::height / 2 + WALRUS_LABEL_OFFSET_Y});
    return LabelCondition::yes();
}

/// The letter tilts with the wagon.
ThreeDeeTransform LetterW::getLetterLocalTransform() {
    ThreeDeeTransform tilt;
    // Until the wagon is built there is no tilt to follow, so the letter stays upright.
    if (!_wagonHandler) return tilt;
    tilt.insertRotation(rote3dAboutY(_wagonHandler->getLetterPosAng().ang));
    return tilt;
}

// Every act after the letter.

void LetterW::updateViewTrackerRangeToStage(double outer, double inner) {
    // Half the frame's width is turned into content units at the current depth: 1000 at a depth of
    // 2 gives 250, and an outer share of 0.3 then gives 75. The ranges do not follow later changes
    // of depth by themselves.
    const double halfStage = 0.5 * FrameBounds::width / _contentAnchorPoint->depth();
    _viewTracker.setOuterRange(outer * halfStage);
    _viewTracker.setInnerRange(inner * halfStage);
}

/// The view follows the wagon sideways, but does not recentre while a finger holds it.
void LetterW::stepViewAndLetter(const PointAnglePair& posAng) {
    _viewTracker.step(posAng.pt.x, !_wagonHandler->isDragging());
    // The content slides opposite to the view. With the wagon at 300 and the view at 250, offsetX
    // is -250 and the letter is drawn at 50.
    offsetX = -_viewTracker.getPos();
    // The wagon's position is a flat pair, so its y is the letter's height.
    _letter->shiftZ(posAng.pt.y);
    _letter->shiftX(posAng.pt.x + offsetX);
    stepLetter();
}

void LetterW::renderWagon(const PointAnglePair& posAng) {
    _wagonHandler->setAX(offsetX);
    const double footReach = WagonHandler::rotationOffsetZ + WagonWheel::outerR + 40;
    // The tilt swings the foot sideways, and the shadow goes with it: at 30 degrees by half of
    // footReach, and upright not at all. The view's offset is left out here because updateRender
    // receives it separately.
    _letterShadow->setAX(posAng.pt.x + footReach * std::sin(posAng.ang));
    _wagonHandler->customLocate(_finalViewTransform);
    // The wagon is rendered with the letter's total transform, so stepViewAndLetter must have run
    // first in the same frame.
    _wagonHandler->updateRender(_finalViewTransform, _letter->getTotalTransform());
    _letterShadow->customLocate(_finalViewTransform);
    _letterShadow->updateRender(_finalViewTransform, std::cos(posAng.ang), offsetX);
    _wagonWheelShadowMask->drawShape(true);
}

/// The walrus is touched through the wagon's fingers, once it is out.
void LetterW::stepWalrusHeadAndTail(const PointAnglePair& posAng) {
    if (counterComplete("walrusIntro")) {
        const auto& fingers = _wagonHandler->getTouchHandler()->getAllTrackers();
        _walrusHeadHandler->checkTouch(fingers);
        _walrusTailHandler->checkTouch(fingers);
    }
    // The head rides with the letter, while the tail is given just the view's offset and learns
    // the wagon's position in its step. Both are placed, then stepped, then rendered, so that they
    // are drawn where the wagon is now.
    _walrusHeadHandler->setCoords(offsetX + posAng.pt.x, 0, posAng.pt.y);
    _walrusTailHandler->setAX(offsetX);
    _walrusHeadHandler->step(posAng);
    _walrusTailHandler->step(posAng);
    _walrusHeadHandler->locateAndRender(_finalViewTransform);
    _walrusTailHandler->locateAndRender(_finalViewTransform);
}

void LetterW::stepAndRenderSpecks() {
    _floorSpecks->step(offsetX);
    _floorSpecks->updateRender(_finalViewTransform);
}

// Bookmarks.

void LetterW::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"wagon"});
    addBookmark({"walrus", bind(&LetterW::initWalrusBookmark)});
    addBookmark({"waves", bind(&LetterW::initWavesBookmark)});
}

void LetterW::initWalrusBookmark() {
    setCurrPose(getPose("walrus"));
    setLetterForm(*getLetterShape("walrus"));
    // Starting here skips the growing of the wheels, so they are set to full size and made
    // touchable at once.
    _wagonHandler->setIntroProg(1);
    _wagonHandler->setTouchActive(true);
    showLetter();
}

void LetterW::initWavesBookmark() {
    // The walrus setup runs first and the waves pose then replaces its pose; the other way round,
    // the walrus pose would win.
    initWalrusBookmark();
    setCurrPose(getPose("waves"));
    _walrusHeadHandler->setIntroProg(1);
    _walrusTailHandler->setIntroProg(1);
    showLetter();
}

} // namespace quillory::letter_w
