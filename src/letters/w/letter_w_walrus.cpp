// A walrus grows out of the W's strokes.
#include "display/color_tools.h"
#include "letters/w/letter_w.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_w {

namespace {

constexpr double INTRO_LENGTH = 60;
constexpr double HEAD_SHARE = 0.7;    ///< The head comes out over the first 42 frames...
constexpr double FLIPPER_DELAY = 0.3; ///< ...and the flippers from frame 18.
constexpr double TIMEOUT_LENGTH = 300;
constexpr double VIEW_SHIFT_LENGTH = 150;
constexpr double FLIPPER_BASE = -40 - WagonHandler::rotationOffsetZ;

} // namespace

void LetterW::initWalrus() {
    showLetter();
    _floorSpecks->setAlpha(1);
    _walrusHeadHandler->onFormUpdate();
    _walrusTailHandler->onFormUpdate(FLIPPER_BASE);
    _wagonHandler->setModelWheelRad(WagonWheel::outerR);

    Array<Ref<DisplayObject>> forms = _walrusHeadHandler->getHitForms().copy();
    forms.push(_letter);
    forms.concat(_walrusTailHandler->getHitForms());
    _wagonHandler->replaceTouchForms(std::move(forms), *_letter);

    moveSidesBehindWalrus("upperLeftOuter", "upperLeftInner", letterHeadSides, _walrusHeadHandler);
    moveSidesBehindWalrus("upperRightInner", "upperRightOuter", letterTailSides, _walrusTailHandler);
    _letter->forceDepthSorting();
    _defaultContent->addFgClip(_walrusHeadHandler->getOuterShell());
    updateViewTrackerRangeToStage(0.8, 0.25);
    fireSound("walrus.intro");
}

/// The top of a stroke, where a part comes out, goes behind that part.
void LetterW::moveSidesBehindWalrus(std::string_view from, std::string_view to,
                                    Array<Ref<ThreeDeeLooseShape>>& sides, const Ref<DisplayObject>& part) {
    sides = _letter->getSection("main")->getSideShapesBetweenPointsByLabel(from, to);
    for (const auto& side : sides)
        _letter->addBgClip(side);
    _letter->addBgClip(part);
}

void LetterW::stepWalrus() {
    if (!counterComplete("walrusIntro"))
        stepWalrusIntro(stepCounter("walrusIntro", INTRO_LENGTH) / HEAD_SHARE);
    if (stepCounter("walrusTimeOut", TIMEOUT_LENGTH) == 1 && stepViewShiftToWaves()) {
        advancePhase();
        return;
    }
    _wagonHandler->step();
    const PointAnglePair posAng = _wagonHandler->getLetterPosAng();
    stepViewAndLetter(posAng);
    renderWagon(posAng);
    stepWalrusHeadAndTail(posAng);
    stepAndRenderSpecks();
}

/// The head first, then the flippers; the tops of the strokes darken into the holes they come out of.
void LetterW::stepWalrusIntro(double prog) {
    const double head = clampToUnit(prog);
    const double flippers = clampToUnit(prog - FLIPPER_DELAY / HEAD_SHARE);
    _walrusHeadHandler->setIntroProg(Curves::easeOut(head));
    _walrusTailHandler->setIntroProg(Curves::easeOut(flippers));
    fadeStrokeTops(letterHeadSides, head);
    fadeStrokeTops(letterTailSides, flippers);
    setLetterFormBlend(Curves::easeOut(head), "default", "walrus");
}

void LetterW::fadeStrokeTops(const Array<Ref<ThreeDeeLooseShape>>& sides, double prog) {
    const int color = blendColors(getColor("letter.side"), getColor("letterHole"), prog);
    for (const auto& side : sides)
        side->setColor(color);
}

/// The pose turns toward the water and the floor's specks fade; answers whether the turn is over.
bool LetterW::stepViewShiftToWaves() {
    const double shift = stepCounter("walrusToWaveViewShift", VIEW_SHIFT_LENGTH);
    setPoseBlend(curveScurve(shift), "walrus", "waves");
    throttleTouchViewSphere(1 - shift);
    _floorSpecks->setAlpha(1 - clampToUnit(4 * shift - 3));
    updateViewTrackerRangeToStage(0.8 + 0.2 * shift, 0.25);
    return counterComplete("walrusToWaveViewShift");
}

void LetterW::endWalrus() {
    _defaultContent->removePart(*_floorSpecks);
}

} // namespace quillory::letter_w
