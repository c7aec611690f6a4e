// The orange that comes out of the O's right half.
#include "data/palette.h"
#include "letters/o/letter_o.h"
#include "letters/o/orange/orange.h"
#include "letters/o/orange/orange_intro_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_o {
namespace {

constexpr double FLOOR_Y = 0;
constexpr double DRAG_PLANE_DEPTH = -400;
constexpr double PORE_RADIUS = 2.5;
constexpr double STEM_RADIUS = 5;
constexpr double STEM_ALPHA = 0.5;
/// The orange's size follows the depth of the pose that frames it: 105 at an infinite distance.
constexpr double ORANGE_SIZE = 105;
constexpr double ORANGE_SIZE_DEPTH_OFFSET = 400;
/// How far the O's right half bulges as the orange pushes out of it.
constexpr double DILATE_PEAK = 0.75;
/// From here on the orange falls, and can be caught.
constexpr double CATCHABLE_PROG = 0.25;
constexpr int POSE_SHIFT_LENGTH = 120;

/// The same palette, with every colour the background's.
Ref<Palette> makeFadedPalette(const Palette& palette, int color) {
    Ref<Palette> faded = palette.copy();
    for (const std::string& path : faded->getAllPathsWithin())
        faded->getColorEntry(path)->color = color;
    return faded;
}

} // namespace

void LetterO::setupOrange() {
    const double depth = getPose("orange").yShift;
    _orangeRad = ORANGE_SIZE * (depth - ORANGE_SIZE_DEPTH_OFFSET) / depth;

    const Ref<Palette> colors = getPalette("orange");
    auto orange =
        make<Orange>(_contentAnchorPoint, _orangeRad, _orbSpeckleData, PORE_RADIUS, STEM_RADIUS, STEM_ALPHA);
    _orangeHandler = make<OrangeIntroAndRollHandler>(orange,
                                                     OrangeRollSetup{.anchor = _contentAnchorPoint,
                                                                     .dragPlaneDepth = DRAG_PLANE_DEPTH,
                                                                     .dragSpace = _defaultContent.get(),
                                                                     .startPos = _centerPt,
                                                                     .radius = _orangeRad,
                                                                     .floorY = FLOOR_Y,
                                                                     .shadowColor = getColor("shadow"),
                                                                     .touchName = "orange"},
                                                     makeFadedPalette(*colors, _bgColor), colors,
                                                     bind(&LetterO::onOrangeTouch));
    _orangeHandler->setViz(false);
    _orangeHandler->setTouchActive(false);
}

/// A jump to the solar system turns the orange into mars where the orange sits once it is out of the O.
void LetterO::bringOutOrange() {
    _orangeHandler->setIntroBlend(1, true);
    stepOrange();
}

void LetterO::initIntroOrange() {
    deactivateLetterTouch();
    _orangeHandler->setViz(true);
    _orangeHandler->setPhysicsActive(true);
    // Until it is out, the orange shows behind the right half's face and in front of the rest of the O.
    _letter->fgLayer->removeChild(*_rightFrontLayer);
    _defaultContent->addFgClip(_rightFrontLayer);
    updateLetterPose();
    updateLetter();
    _letter->disableTouches(true);
    fireSound("orange.emerge");
}

void LetterO::stepIntroOrange(double prog) {
    const bool catchable = prog > CATCHABLE_PROG;
    if (catchable) {
        swapLetterStacking();
        _orangeHandler->setTouchActive(true);
    }
    _orangeHandler->setIntroBlend(prog, catchable);
    // The bulge rises while the orange pushes through, and settles again as it comes free.
    setLetterFormBlend(DILATE_PEAK * Curves::scurve(2 * Curves::easeOut(prog)), "default", "dilate");
    stepOrange();
    throttleTouchViewSphere(1 - prog);
}

void LetterO::endIntroOrange() {
    swapLetterStacking();
}

void LetterO::swapLetterStacking() {
    if (_rightFrontLayer->parent() != _defaultContent.get()) return;
    _defaultContent->removeChild(*_rightFrontLayer);
    _letter->fgLayer->addFgClip(_rightFrontLayer);
}

void LetterO::stepOrange() {
    shiftPoseTowardOrange();
    _orangeHandler->step(_finalViewTransform, 1, 1);
    _orangeHandler->customRender(_finalViewTransform);
}

void LetterO::shiftPoseTowardOrange() {
    setPoseBlend(Curves::scurve(stepCounter("orangePoseShift", POSE_SHIFT_LENGTH)), "default", "orangeIntro");
    updateLetterPose();
    updateLetter();
}

void LetterO::onOrangeTouch(bool touching) {
    if (!touching && checkOrangeToOrbitPhaseAdvance()) advancePhase();
}

/// Once the word has shown, the third release in all lets the orange go; once it has faded, any release.
bool LetterO::checkOrangeToOrbitPhaseAdvance() const {
    if (!isPhase("orange") || !_orangeHandler->isRunningPhysics()) return false;
    const int releases = _orangeHandler->releaseCount();
    if (releases > 2 && labelShown("orange")) return true;
    if (releases > 0) return labelComplete("orange");
    return false;
}

void LetterO::phaseOutOrange(double prog) {
    _orangeHandler->setOutroProg(Curves::scurve(prog));
    _orangeHandler->limitSquash(Curves::scurve(prog));
    stepOrange();
}

} // namespace quillory::letter_o
