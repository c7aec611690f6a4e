// The kettle, and the outline that rounds it into a helmet.
#include "letters/k/letter_k.h"

#include "display/bezier_shapes.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_util.h"
#include "letters/framework/attention.h"
#include "letters/k/kettle/kettle_handler.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_k {
namespace {

// Shared by the kettle and by its outline in buildKettleKnightShape, so that the two agree in
// size.
constexpr double KETTLE_SCALE = 1.22;
constexpr int LEAST_KETTLE_TOUCHES = 4;
constexpr int LEAST_KETTLE_FRAMES = 180;
constexpr int OUTLINE_POINTS_PER_SEGMENT = 20;

// The shift comes after the mirroring, since an offset applied to the half would be mirrored with
// it.
Ref<BezierPath> completeOutline(const BezierPath& half, const LetterPose& pose) {
    const Ref<BezierPath> whole = BezierUtil::mirrorPathX(half);
    whole->shiftPoints(pose.offX, pose.offY);
    return whole;
}

} // namespace

void LetterK::buildKettle() {
    _kettleHandler = make<KettleHandler>(_contentAnchorPoint, KETTLE_SCALE, _bgColor);
    _kettleHandler->setPalette(getPalette("kettle"));

    _kettleDomain = AttentionManager::makeDomain("kettle");
    _kettleDomain->registerEvent("lidDrag");
    _kettleDomain->registerEvent("bodyTouch");
    _kettleDomain->registerEvent("spoutTouch");
}

void LetterK::stepKettleBlend(double prog) {
    const double eased = curveScurve(curveEaseOut(prog));
    // The throttle reaches 0 as the blend ends and rises again in stepKettleIntro, so the swap
    // from letter to kettle takes place with the view at rest.
    throttleTouchViewSphere(1 - prog);
    setLetterFormBlend(eased, "default", "kettle");
    setPoseBlend(eased, "default", "kettleShiftIn");
    _letter->setFaceColor(blendColors(getColor("letter.face"), getColor("kettle.base"), prog));
}

void LetterK::initKettleFadeSwap() {
    _defaultContent->addBgClip(_kettleHandler->getKettle());
    _kettleHandler->setIntro(0);
    // The fade's own step sets alphas and nothing more, so this one call poses and draws the
    // kettle for the whole fade. It has to follow setIntro(0).
    stepKettle();
}

/// The kettle turns solid behind the letter before that fades, so the ground never shows through.
void LetterK::stepKettleFadeSwap(double prog) {
    // The fades take turns: at progress 0.25 the kettle is at 0.5 and the letter still at 1; at
    // 0.75 the kettle is at 1 and the letter at 0.5.
    _kettleHandler->getKettle()->setAlpha(fractionBetween(0, 0.5, prog));
    _letter->setAlpha(1 - fractionBetween(0.5, 1, prog));
}

void LetterK::initKettleIntro() {
    _kettleHandler->setTouchActive(true);
}

void LetterK::stepKettleIntro(double prog) {
    setPoseBlend(curveScurve(prog), "kettleShiftIn", "kettle");
    _kettleHandler->setIntro(prog);
    stepKettle();
    throttleTouchViewSphere(prog);
}

void LetterK::stepKettle() {
    _kettleHandler->stepAndRender(_finalViewTransform);
}

bool LetterK::childIsDoneWithKettle(int age) {
    // The domain is stepped ahead of the tests, because the && chain stops at the first that fails
    // and would skip it.
    _kettleDomain->step();
    // Readiness, touches and time must all agree: three events are too few, and an age of 180 is
    // still too young, 181 being the first to pass.
    return _kettleHandler->isReadyToTransform() && _kettleDomain->getEventCount() >= LEAST_KETTLE_TOUCHES &&
           age > LEAST_KETTLE_FRAMES;
}

void LetterK::initKettleOutro() {
    _kettleHandler->beginOutro();
    _kettleHandler->setTouchActive(false);
    fireSound("knight.transform");
}

void LetterK::stepKettleOutro(double prog) {
    setPoseBlend(curveScurve(prog), "kettle", "kettleShiftOut");
    _kettleHandler->setOutro(prog);
    stepKettle();
    throttleTouchViewSphere(1 - prog);
}

void LetterK::endKettleOutro() {
    _defaultContent->removePart(_kettleHandler->getKettle());
}

// The blend layer does not follow the pose, so the pose's zoom and offset are worked into the
// kettle's points here. Scaling comes before the shift in completeOutline; the other way round,
// the offset would be scaled too.
void LetterK::buildKettleKnightShape() {
    const LetterPose& kettlePose = getPose("kettleShiftOut");
    const Ref<BezierGroup> halves = getBezierGroup("K_kettleKnightBlend");
    halves->scalePoints(KETTLE_SCALE);
    halves->getPath("kettle")->scalePoints(kettlePose.zoom);
    _kettleKnightPath =
        make<BezierPathBlended>(completeOutline(*halves->getPath("kettle"), kettlePose),
                                completeOutline(*halves->getPath("knight"), getPose("knightShiftIn")));

    _blendLayer = addContentLayer();
    _blendLayer->setVisible(false);
    _kettleKnightShape =
        _blendLayer->addChild(make<BezierPathRender>(_kettleKnightPath, OUTLINE_POINTS_PER_SEGMENT));
}

void LetterK::stepKettleKnightBlend(double prog) {
    // The outline ignores this pose, but the knight's intro starts from where it ends.
    setPoseBlend(curveScurve(prog), "kettleShiftOut", "knightShiftIn");
    // The path has to take its new progress before updateRender draws it.
    _kettleKnightPath->setProg(curveScurve(prog));
    _kettleKnightShape->setColor(blendColors(getColor("kettle.base"), getColor("knight.base"), prog));
    _kettleKnightShape->updateRender();
}

} // namespace quillory::letter_k
