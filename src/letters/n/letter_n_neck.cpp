/*
 * Grows the neck under the letter and then keeps the letter riding on its tip. One timed progress
 * value drives the letter's form, the neck, the bow tie and the camera pose. Each step ends in a
 * shared routine that moves the neck first, puts the letter on the tip, and only then places the
 * windows and the nose by the letter's new transform.
 */
#include "data/obj_pos_set.h"
#include "letters/n/letter_n.h"
#include "letters/n/neck/neck_handler.h"
#include "letters/n/neighbors/neighbors_handler.h"
#include "letters/n/nose/nose_handler.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_n {
namespace {

/// The foot of the left stem stands on the neck.
constexpr int FOOT_SIDE = 5;
constexpr int OUTLINE_POINTS = 5;

/// The letter takes its neck form first, then the neck grows, and the bow tie comes last.
constexpr double FORM_SHARE = 0.3;
// The spans meet end to end: the neck runs from 0.3 to 0.85, where the tie starts, and the tie
// ends at 1. At progress 0.6 the form is complete, the neck is at 0.3 / 0.55, about 0.55 before
// easing, and the tie is still at 0.
constexpr double NECK_START = 0.3;
constexpr double NECK_SHARE = 0.55;
constexpr double TIE_START = 0.85;
constexpr double TIE_SHARE = 0.15;
constexpr double GROW_THROTTLE = 0.4;

} // namespace

void LetterN::setupNeck() {
    ThreeDeePointList outline;
    for (int i = 0; i < OUTLINE_POINTS; ++i)
        outline.push(mainSection()->getFrontPointBySourceIndex(i));
    _neckHandler = make<NeckHandler>(NeckHandler::Config{
        .anchor = _contentAnchorPoint,
        .letterThickness = getPose("default").thickness,
        .faceColor = getColor("letter.face"),
        .sideColor = getColor("letter.side"),
        .bowtiePalette = getPalette("bowtie"),
        .alignmentOffset = _neckAlignmentOffset,
        .letter = _letter.get(),
        .nose = _noseHandler.get(),
        .outline = std::move(outline),
        .onNod = bind(&LetterN::onNod),
    });
    _defaultContent->addBgClip(_neckHandler->getForm());
}

void LetterN::initNeckGrow() {
    _letter->knockoutSide("main", FOOT_SIDE);
    _letter->adjustCenterCoords(_neckAlignmentOffset.x, 0, _neckAlignmentOffset.y);
    fireSound("neck.intro");
    deactivateLabel("neighbors");
}

void LetterN::stepNeckGrow(double prog) {
    setLetterFormBlend(curveScurve(clampToUnit(prog / FORM_SHARE)), "default", "neck");
    const double neck = curveEaseIn(clampToUnit((prog - NECK_START) / NECK_SHARE));
    const double tie = curveEaseOut(clampToUnit((prog - TIE_START) / TIE_SHARE));
    if (prog > TIE_START && passFlag("bowTieSound")) fireSound("neck.tie.expand");
    throttleTouchViewSphere(GROW_THROTTLE * (1 - prog));
    // The blend starts from the pose that shiftViewToNeighbors() last stored, so the camera moves
    // on from there without a jump.
    setPoseBlend(curveScurve(prog), _neighborFinalPose, getPose("neck"));
    _neckHandler->setNeckGrow(neck);
    _neckHandler->setBowtieGrow(tie);
    stepNeighborsAndNoseAndNeck();
}

void LetterN::endNeckGrow() {
    _neckHandler->setTouchActive(true);
}

void LetterN::stepNeighborsAndNoseAndNeck() {
    _neckHandler->step(_finalViewTransform, isPhase("neck"));
    // While the neck grows, stepNeckGrow() has already set the form blend for this step, and
    // bending here would overwrite it.
    if (!isPhase("neckGrow")) bendLetterWithNeck();
    _neighbors->step();
    const Point3d tip = _neckHandler->getNeckTipPoint();
    // The comparison has to come before setCoords(), or the tip would already match and the move
    // would go unnoticed.
    if (tip != _letter->getCoords()) _letter->forceUpdate();
    _letter->setCoords(tip);
    stepLetter();
    _neckHandler->updateRender(_finalViewTransform);

    const ThreeDeeTransform letterTransform = getLetterTotalTransform();
    _neighbors->customLocate(letterTransform);
    _neighbors->customRender(letterTransform, _neckHandler->getNeckTipAngle());
    _noseHandler->step();
    _noseHandler->updateRender(letterTransform);
    stepNeighborsDepth();
}

/// The head bends down toward 0 and up toward 1, and the windows go with it.
void LetterN::bendLetterWithNeck() {
    // A bend of 0.25 gives an even mix of neckDown and neck. At 0.5 both branches come to the
    // plain neck form, so the letter passes through the middle without a jump.
    const double bend = _neckHandler->getLetterBend();
    if (bend < 0.5)
        setLetterFormBlend(2 * bend, "neckDown", "neck");
    else
        setLetterFormBlend(2 * bend - 1, "neck", "neckUp");
    _blendedWindowPositions->setProg(bend);
    _neighbors->updateWindowPositions(*_blendedWindowPositions, _topNeighborUpdatePoints);
}

} // namespace quillory::letter_n
