// Building a scene, its frame, its phases and its words.

#include "letters/framework/letter_module.h"

namespace quillory {
namespace {

constexpr double TEST_PHASE_LENGTH = 3;

} // namespace

void LetterModule::initLetter(Ref<Palette> palette, Ref<LetterData> letterData,
                              Ref<BezierDisplayData> menuLetter, Ref<BezierPath> bounceCurve) {
    setPalette(std::move(palette));
    _letterData = std::move(letterData);
    _simpleLetterDisplayData = std::move(menuLetter);
    _poseDataHash = _letterData->getPoseHash();

    // The order matters: the colours need the palette set above, and the letter hangs on the rig's
    // content anchor, so buildRig comes before buildLetter.
    paintGround();
    buildRig();
    buildLetter();
    for (const auto& word : _letterData->getLabelHash().getAllObjects())
        _labelManager.addLabel(*word);

    _letterBounceCurve = std::move(bounceCurve);
    // The curve must start at the origin before its last point can serve as the scale: an end at
    // (200, 50) is scaled by 1/200 and 1/50 to reach (1, 1). It must therefore differ from the
    // start in both x and y.
    _letterBounceCurve->zeroPoints();
    _letterBounceCurve->scalePointsX(1 / _letterBounceCurve->getLastPoint()->x);
    _letterBounceCurve->scalePointsY(1 / _letterBounceCurve->getLastPoint()->y);
}

void LetterModule::paintGround() {
    // The colour value doubles as the alignment ID. The ID is static, so each scene that is built
    // replaces the one before.
    BG_TEXALIGN_ID = _bgColor = getColor("bg");
    _bg->graphics().setTextureAlignID(BG_TEXALIGN_ID);
    drawBg(_bgColor);
}

void LetterModule::buildLetter() {
    const int faceColor = LETTER_FACE_TEXALIGN_ID = getColor("letter.face");
    const int sideColor = LETTER_SIDE_TEXALIGN_ID = getColor("letter.side");

    _letter = make<DisplayLetter>(_contentAnchorPoint);
    _defaultContent->addPart(_letter);
    // The working shape is a clone because forms and sample counts are changed in it, while the
    // registry's own must stay as it is.
    _letterBezierGroup = getLetterShape("default")->clone();
    // Must come before addSection, since a section's skeleton fixes its number of samples when it
    // is made.
    modifyLetterDistro(*_letterBezierGroup);
    for (const auto& path : _letterBezierGroup->getPaths())
        _letter->addSection(path->label, *path);
    _letter->setFaceColor(faceColor);
    _letter->setSideColor(sideColor);
}

void LetterModule::initMain() {
    setCurrPose(getPose("default"));
    // The simple update is used because the scene's parts are made only later, in initBehaviors,
    // and its overrides might need them.
    updateLetterSimple();
}

// Makes both handlers but activates neither. An override must call this before it activates a
// letter touch, as the pointers are null until then. The callbacks are virtual, so a scene's own
// versions are the ones called.
void LetterModule::initBehaviors() {
    _letterTouchHandler = makeLetterTouch(_letter->getTouchInterface(), bind(&LetterModule::onLetterPress),
                                          bind(&LetterModule::onLetterRelease), "letter");
    _letterFaceTouchHandler =
        makeLetterTouch(_letter->getFaceTouchInterface(), bind(&LetterModule::onLetterFacePress),
                        bind(&LetterModule::onLetterFaceRelease), "letterFaceTouch");
}

Ref<TouchHandler> LetterModule::makeLetterTouch(TouchInterface target, TouchHandler::Callback onPress,
                                                TouchHandler::Callback onRelease, std::string_view name) {
    auto handler = make<TouchHandler>(*_defaultContent, std::move(target), std::move(onPress),
                                      std::move(onRelease), name);
    handler->setReserve(false);
    handler->setPickup(true);
    // Asked once, here; a different answer later on does not reach the handler.
    handler->setSticky(isLetterTouchSticky());
    return handler;
}

void LetterModule::metaStep() {
    // While the pop runs, neither the scene's step nor its words move on.
    if (_doingLetterPop) {
        stepLetterPop();
        poseLetterPop();
        return;
    }
    step();
    stepLabels();
}

bool LetterModule::stepModuleComplete() {
    // The time-out counter is stepped only once the phases are complete, because && stops at the
    // first false.
    return phasesComplete() && stepCounterToComplete("moduleCompleteTimeOut", getModuleCompleteTimeOut());
}

void LetterModule::setFade(double amount, int color) {
    AlphabetModule::setFade(amount, color);
    _bg->setTint(color, amount);
}

void LetterModule::updateLetter() {
    _letter->stepTouchImpressions();
    // The outline is rebuilt only when flagged, but modifyLetterSkeleton runs on each call and
    // comes after, so it works on the new outline. Everything that moves points must precede
    // customLocate, and needsRender is asked last, when the letter's place is known.
    if (_letterFormUpdateFlag) updateLetterSkeleton();
    modifyLetterSkeleton();
    updatePedestal();
    _letter->setLocalTransform(getLetterLocalTransform());
    _letter->customLocate(_finalViewTransform);
    _letterWasUpdated = _letter->needsRender();
    if (_letterWasUpdated) renderLetter(_finalViewTransform);
}

// Leaves _letterFormUpdateFlag and _letterWasUpdated alone, so a pending change of form waits for
// the next updateLetter.
void LetterModule::updateLetterSimple() {
    updatePedestal();
    _letter->setLocalTransform({});
    _letter->customLocate(_finalViewTransform);
    if (_letter->needsRender()) _letter->customRender(_finalViewTransform);
}

void LetterModule::updateLetterSkeleton() {
    _letter->updateSkeletonWithGroup(*_letterBezierGroup);
    _letterFormUpdateFlag = false;
}

void LetterModule::addPhase(std::string_view name, double length, PhaseActions actions) {
    _phaseHandler.addPhase(make<Phase>(name, TEST_MODE ? TEST_PHASE_LENGTH : length, std::move(actions)));
}

void LetterModule::addStaticPhase(std::string_view name, StaticPhaseActions actions) {
    _phaseHandler.addPhase(make<StaticPhase>(name, std::move(actions)));
}

void LetterModule::stepPhase() {
    // The name is emptied before the jump runs, so a gotoPhasePending made during the jump is kept
    // for the next call. The phase jumped to is then checked and stepped in this same call.
    if (!_pendingPhaseAdvance.empty()) gotoPhase(std::exchange(_pendingPhaseAdvance, {}));
    _phaseHandler.checkAdvance(_checkPhaseAdvance);
    _phaseHandler.step();
}

void LetterModule::stepLabels() {
    for (const std::string& key : _labelManager.getLabelNames()) {
        // The condition is told whether the word is already activated. An answer other than
        // SwitchOn or SendAway leaves the word as it is.
        const LabelCondition condition = getLabelCondition(key, _labelManager.labelActivated(key));
        if (condition.turnOn == LabelCondition::SwitchOn)
            _labelManager.activateLabel(key, condition.activationDelay, condition.fadeDelay);
        else if (condition.turnOn == LabelCondition::SendAway)
            _labelManager.fadeOutLabel(key);
    }
    // Stepping and placing come after the switching, so a word switched on above already takes
    // part in this frame.
    _labelManager.step();
    _labelManager.updateStagePos();
}

void LetterModule::activateLabel(std::string_view key, double delay, double fadeDelay) {
    // A bookmark jump runs through phases whose actions may switch words on; those requests are
    // dropped.
    if (!_bookmarking) _labelManager.activateLabel(key, delay, fadeDelay);
}

void LetterModule::activateLabelOnce(std::string_view key, double delay, double fadeDelay) {
    // The manager is not asked at all during a jump, so the jump does not use up a word's single
    // showing.
    if (!_bookmarking) _labelManager.activateLabelOnce(key, delay, fadeDelay);
}

void LetterModule::setLabelPosition(std::string_view key, Point2d onStage) {
    _labelManager.setLabelScreenPosition(key, _labelLayer->globalToLocal(onStage));
}

} // namespace quillory
