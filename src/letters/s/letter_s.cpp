/*
 * Leads the letter S from a touchable stem through two socks to a snake and then its shadow. Socks
 * and snakes are built once at the start, and the phase hooks show them, switch their touch on and
 * step them. Each stage takes its shape from the one before: the regular snake starts from the
 * sock handler's node chain and the shadow from the regular snake's. A press ends the first phase,
 * and tests made during the steps end the later ones. A finger held across the change from socks
 * to snake is stored and passed on in a later step.
 */
#include "letters/s/letter_s.h"

#include "display/color_tools.h"
#include "letters/s/snake/multi_snake_handler.h"
#include "letters/s/socks/sock_handler.h"
#include "runtime/system_config.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory::letter_s {

namespace {

constexpr double BLEND_TO_SOCK_LENGTH = 10;

constexpr double INIT_SOCK_LENGTH = 450;
constexpr double FINAL_SOCK_LENGTH = 640;
constexpr int SOCK_STRIPES = 25;
constexpr int POINTS_PER_RING = 16;
constexpr double SOCK_LABEL_DELAY = 90;

constexpr double SNAKE_LENGTH = 1280;
constexpr int SNAKE_STRIPES = 50;
constexpr double SNAKE_BLEND_LENGTH = 120;
constexpr int SNAKE_LABEL_LENGTH = 120;
constexpr double SNAKE_ADVANCE_LENGTH = 600;

constexpr int SHADOW_SPLIT_LENGTH = 400;
constexpr double SHADOW_RISE_LENGTH = 30;
constexpr double SHADOW_FADE_IN_LENGTH = 90;
constexpr double SHADOW_LABEL_DELAY = 90;
constexpr int COMPLETE_LENGTH = 360;

/// The shadow starts wholly beneath the snake, and below it again once it splits off.
constexpr double SHADOW_DEPTH = -1.1;
constexpr double SPLIT_DEPTH = -2;
constexpr Point2d SHADOW_OFFSET{35, -75};

IntArray reversed(IntArray colors) {
    colors.reverse();
    return colors;
}

} // namespace

void LetterS::initBehaviors() {
    LetterModule::initBehaviors();
    // Set before the builders, which both read it. Each sock gets half the count, 200 or 100, so
    // the two together have as many segments as the snake.
    _numSegs = SystemConfig::iPadEquivalentAtLeast(6) ? 400 : 200;
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();

    const LetterPose pose = getCurrentCompositePose();
    _centerPoint = {-pose.offX, pose.offY};
    buildSocks();
    buildSnakes();
    _labelManager.keepUpdatedForBoundsCheck("snake");
    _labelManager.keepUpdatedForBoundsCheck("shadow");
}

void LetterS::buildSocks() {
    const SockHandlerLook look{
        .initSockLength = INIT_SOCK_LENGTH,
        .finalSockLength = FINAL_SOCK_LENGTH,
        .sock = {.numSegs = _numSegs / 2,
                 .pointsPerRing = POINTS_PER_RING,
                 .numStripes = SOCK_STRIPES,
                 .stripeOffset = 0,
                 .innerColor = getColor("socks.inner")},
        .stripeColors = getPalette("socks.stripes")->getAllColorsWithin(true),
        .stemWidth = getPose("default").thickness,
        .stemFaceColor = getColor("letter.face"),
        .stemSideColor = getColor("letter.side"),
    };
    _sockHandler = make<SockHandler>(_contentAnchorPoint, look);
}

void LetterS::buildSnakes() {
    _snakeHandler =
        make<MultiSnakeHandler>(_contentAnchorPoint, SNAKE_LENGTH, _numSegs, POINTS_PER_RING, SNAKE_STRIPES);
    _regularSnake = _snakeHandler->addSnake("regular", true);
    _snakeHandler->getRenderFormForSnake("regular")->setPalette(
        reversed(getPalette("socks.stripes")->getAllColorsWithin(true)), *getPalette("socks.mouth"),
        *getPalette("socks.eye"), getColor("shadow"));

    _shadowSnake = _snakeHandler->addSnake("shadow", false);
    _shadowSource = getPalette("shadowB");
    _shadowWork = _shadowSource->copy();
    _shadowPaths = _shadowSource->getAllPathsWithin();
    if (const Ref<Palette> stripes = _shadowSource->getPalette("stripes"))
        for (const std::string& path : stripes->getAllPathsWithin())
            _shadowStripePaths.push("stripes." + path);
    // Full fade-in with no rise paints every part in the plain shadow colour. It needs the path
    // lists above filled and the shadow snake already added, because it looks up that snake's
    // render form.
    updateShadowColors(1, 0);
    _shadowSnake->setDepthOffset(SHADOW_DEPTH);
    _shadowSnake->initShadowing(*_regularSnake);
    _shadowSnake->setShadowOffset(SHADOW_OFFSET);
}

// Phases follow one another in the order they are added. Only the blend has a length; the static
// ones wait for advancePhase, called on a press, on finished socks or on a clear place for the
// shadow's word.
void LetterS::initPhases() {
    addStaticPhase("letter");
    addPhase("blendToSock", BLEND_TO_SOCK_LENGTH, {.step = bind(&LetterS::blendToSocks)});
    addStaticPhase("socks", {.init = bind(&LetterS::initSocks),
                             .step = bind(&LetterS::stepSocks),
                             .end = bind(&LetterS::endSocks)});
    addStaticPhase("snake", {.init = bind(&LetterS::initSnake), .step = bind(&LetterS::stepSnake)});
    addStaticPhase("shadow", {.init = bind(&LetterS::initShadow), .step = bind(&LetterS::stepShadow)});
}

void LetterS::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"snake"});
    addBookmark({"shadow"});
}

// Only the coordinates are kept, for the end of the next step, when the sock handler can be
// brought up to date. Presses in later phases do nothing here.
void LetterS::onLetterPress(const Ref<TouchTracker>& tracker) {
    if (!isPhase("letter")) return;
    _savedLetterTouchCoords = tracker->getCoords();
    advancePhase();
}

void LetterS::step() {
    handOverPendingTouch();
    if (isPhase("socks") && _sockHandler->bothSocksComplete()) advancePhase();
    if (!atOrBeyondPhase("socks")) stepTouchViewSphere();
    stepPhase();
    if (isPhase("letter") || isPhase("blendToSock"))
        stepLetter();
    else
        updatePedestal();
    releaseSockUnderLetterPress();
}

/// The finger that held the stem as the socks met goes on to drag the snake, unless it has lifted.
void LetterS::handOverPendingTouch() {
    if (!_pendingTouchTransfer) return;
    if (TouchManager::touchIsValid(_pendingTouchTransfer))
        TouchManager::transferTouch(_pendingTouchTransfer, _pendingTouchTarget);
    // Cleared even when the finger has lifted, so an old touch is not tried again.
    _pendingTouchTransfer = nullptr;
    _pendingTouchTarget = nullptr;
}

/// The press that starts the scene also frees the sock at the end of the stem nearer the finger.
void LetterS::releaseSockUnderLetterPress() {
    if (pointIsUnset(_savedLetterTouchCoords)) return;
    // The sock handler is not stepped until the socks phase, so its spine and touch transform are
    // refreshed here before the coordinates are matched to a sock.
    _sockHandler->forceUpdateBezierSpineAndTouchTransform(_finalViewTransform);
    _sockHandler->forceActivateSockWithScreenCoords(_savedLetterTouchCoords);
    _savedLetterTouchCoords = UNSET_POINT;
}

void LetterS::blendToSocks(double prog) {
    setLetterFormBlend(curveScurve(prog), "default", "preSock");
}

void LetterS::initSocks() {
    hideLetter();
    _defaultContent->addFgClip(_sockHandler);
    _sockHandler->setTouchActive(true, &_finalViewTransform);
    activateLabel("sock", SOCK_LABEL_DELAY);
}

void LetterS::stepSocks() {
    _sockHandler->step();
    _sockHandler->updateRender(_finalViewTransform);
    // The further sock sets the limit: at 0.25 complete the view sphere gets 0.75, and at full
    // completion 0.
    throttleTouchViewSphere(1 - _sockHandler->getMaxCompleteProg());
}

void LetterS::endSocks() {
    _defaultContent->removePart(*_sockHandler);
    // The touch is fetched before the sock handler's touch is switched off below. The snake's
    // touch response becomes its target, but the transfer itself waits for handOverPendingTouch.
    if (Ref<TouchVector> touch = _sockHandler->getCurrTouch()) {
        _pendingTouchTransfer = std::move(touch);
        _pendingTouchTarget = _snakeHandler->getTouchResponse();
    }
    _sockHandler->setTouchActive(false);
}

void LetterS::initSnake() {
    hideLetter();
    _defaultContent->addFgClip(_snakeHandler);
    _snakeHandler->setTouchActive(true);
    _snakeHandler->activate(_finalViewTransform);
    _snakeHandler->activateSnake("regular", *_sockHandler->getNodeChain(), _centerPoint);
}

void LetterS::stepSnake() {
    // Doubling completes the blend halfway through the counter: a quarter of the way gives 0.5,
    // and from half on the value is held at 1.
    _snakeHandler->setModelBlendProg(std::min(2 * stepCounter("snakeBlend", SNAKE_BLEND_LENGTH), 1.0));
    _snakeHandler->step();
    _snakeHandler->updateRender(_finalViewTransform);
    // The shadow phase also runs this method to keep both snakes moving. Without the test it would
    // go on counting towards another phase change.
    if (isPhase("snake")) stepSnakeLabels();
}

/// The word comes a while after the snake is whole; the shadow waits until the snake has left its word's
/// place.
void LetterS::stepSnakeLabels() {
    if (_snakeHandler->isTransformed() && tripCounter("snakeLabel", SNAKE_LABEL_LENGTH))
        activateLabel("snake");
    // The order of the tests matters: the advance counter does not run until the word is shown. If
    // the shadow's word has no bounds, the phase moves on without waiting for the snake to clear
    // them.
    if (!labelShown("snake") || !stepCounterToComplete("snakeAdvance", SNAKE_ADVANCE_LENGTH)) return;
    const std::optional<Bounds> shadowPlace = getLabelScreenBounds("shadow");
    if (!shadowPlace || _snakeHandler->getRenderFormForSnake("regular")->boundsAreClear(*shadowPlace))
        advancePhase();
}

void LetterS::initShadow() {
    _snakeHandler->activateSnake("shadow", _regularSnake->getNodeChain(), _centerPoint);
    _defaultContent->addFgClip(_labelManager.removeLabelObject("shadow"));
    activateLabel("shadow", SHADOW_LABEL_DELAY);
}

void LetterS::stepShadow() {
    // The shadow splits off when the count ends or as soon as it is dragged. During a drag this
    // repeats on each step and merely sets the same state again.
    if (tripCounter("shadowSplit", SHADOW_SPLIT_LENGTH) || _shadowSnake->isDragging()) splitShadow();

    double rise = 0;
    if (counterComplete("shadowSplit")) {
        rise = stepCounter("shadowRise", SHADOW_RISE_LENGTH, _snakeHandler->getMaxVelFactor());
        // Splitting drops the shadow to -2 at first, clear of the snake; halfway through the rise
        // it is at -1, and at the end level at 0.
        _shadowSnake->setDepthOffset(blendNumbers(SPLIT_DEPTH, 0, rise));
    }
    // The two counters run independently. An early drag can finish the rise while the fade-in is
    // still going, so the colours are updated while either is incomplete.
    if (!counterComplete("shadowFadeIn") || !counterComplete("shadowRise"))
        updateShadowColors(stepCounter("shadowFadeIn", SHADOW_FADE_IN_LENGTH), rise);
    stepSnake();
}

void LetterS::splitShadow() {
    // A drag can come before the count is over. Completing the counter by hand lets the rise in
    // stepShadow begin in that case too.
    setCounterComplete("shadowSplit");
    _shadowSnake->setIsShadowing(false);
    _shadowSnake->setFollowMode(SnakeModel::TRACK_MIRROR);
}

// Two blends in a row: fadeIn takes the background to the shadow colour, then rise takes that
// result to each part's own colour. The fade colour goes the other way, back to the background.
void LetterS::updateShadowColors(double fadeIn, double rise) {
    const int base = blendColors(_bgColor, getColor("shadow"), fadeIn);
    // Targets are read from the source palette and written to the working copy, so one step's
    // blend does not become the next step's target.
    for (const std::string& path : _shadowPaths)
        _shadowWork->replaceColor(path, blendColors(base, _shadowSource->getColor(path), rise));
    const int fade = blendColors(base, _bgColor, rise);

    _shadowStripes.clear();
    for (const std::string& path : _shadowStripePaths)
        _shadowStripes.push(_shadowWork->getColor(path));
    SnakeRender& render = *_snakeHandler->getRenderFormForSnake("shadow");
    render.setPalette(_shadowStripes, *_shadowWork->getPalette("mouth"), *_shadowWork->getPalette("eye"),
                      fade);
    render.setTransform(1, true);
}

// The pause is counted only once the shadow phase is reached, because the phase test comes first.
bool LetterS::stepModuleComplete() {
    return isPhase("shadow") && stepCounterToComplete("pauseForComplete", COMPLETE_LENGTH);
}

} // namespace quillory::letter_s
