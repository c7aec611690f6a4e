// The lizard grows out of the letter, and perches on the log.
#include "letters/l/letter_l.h"

#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int PERCH_LENGTH = 60;

} // namespace

/// Moves the loop, still unseen, so that its first rung lies on the log.
void LetterL::initLogOffset() {
    const Point2d log = _logHandler->getLog().motion().getPos();
    _loopAnchorPoint->setRestPose(standUpright(log) - _loop->getRungPos(0));
}

/// The loop slides home, and takes the log and the letter with it.
void LetterL::blendOutLogOffset(double t) {
    _loopAnchorPoint->setPos(_loopAnchorPoint->iPoint() * (1 - t));
    _offsetPoint->setPos(_loopAnchorPoint->iPoint() * -t);
}

void LetterL::beginLizardIntro() {
    _defaultContent->addFgClip(_loop);
    _lizardBezierHandler->setBlend(1);
    _loop->configLizards(*_lizardBezierHandler);
    firstLizard().blendFormForWalkIntro(0);
    firstLizard().setSoundProg(1);

    deactivateLabel("lazy");
    _defaultContent->addFgClip(getLabelManager().removeLabelObject("lizard"));
    firstLizard().addToContainer(*_defaultContent->addFgClip(_foreLizardContainer));
}

void LetterL::stepLizardIntro(double prog) {
    _lizardBezierHandler->setBlend(curveScurve(prog));
    firstLizard().updateFormOnEmerge(*_lizardBezierHandler);
    doLoopStep();
    _loop->renderFirstLizardOnly(_finalViewTransform);
    _foreLizardContainer->updateDepths();

    _logHandler->setShadowFadeIn(1 - prog);
    _logHandler->setMarkingsFade(1 - prog);
    _logHandler->updateRender(_finalViewTransform);
}

void LetterL::initLizard() {
    activateLabel("lizard");
    _loop->setTouchActive(true);
}

void LetterL::stepLizard() {
    if (stepCounterToComplete("lizardAdvance", PERCH_LENGTH)) advancePhase({.force = true, .runStart = true});
    stepLizardIntro(1);
    firstLizard().setTouchActive(true);
}

} // namespace quillory::letter_l
