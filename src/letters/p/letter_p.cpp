/*
 * Sets up P's scene as a run of named phases and moves it along from frame to frame. A press on
 * the letter leaves the first phase, the paper intro runs for a fixed 20 steps, and the static
 * phases last until their own code advances them. The paper wheel, pinwheel and parade are built
 * at the start, since the phase callbacks use them without building them.
 */
#include "letters/p/letter_p.h"

#include "letters/p/paper/paper_handler.h"

namespace quillory::letter_p {

void LetterP::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();
    _letter->disableTouches(true);
    buildPaperWheel();
    buildPinwheel();
    buildParade();
}

void LetterP::initPhases() {
    addStaticPhase("letter");
    addPhase("paperIntro", 20,
             {.init = bind(&LetterP::initPaperIntro), .step = bind(&LetterP::stepPaperIntro)});
    addStaticPhase("paper", {.init = bind(&LetterP::initPaper),
                             .step = bind(&LetterP::stepPaper),
                             .end = bind(&LetterP::endPaper)});
    addStaticPhase("pinwheel", {.init = bind(&LetterP::initPinwheel), .step = bind(&LetterP::stepPinwheel)});
    addStaticPhase("paradeIntro",
                   {.init = bind(&LetterP::initParadeIntro), .step = bind(&LetterP::stepParadeIntro)});
    addStaticPhase("parade", {.step = bind(&LetterP::stepParade)});
}

void LetterP::step() {
    stepTouchViewSphere();
    stepPhase();
    // Tested after stepPhase, so a phase entered during this step already counts. The paper intro
    // steps the letter itself and must not get a second step here.
    if (isPhase("letter")) stepLetter();
}

void LetterP::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

void LetterP::initBookmarks() {
    for (const auto name : {"pinwheel", "paradeIntro", "parade"})
        addBookmark({name});
}

/// The scene is done a while after the parade's word has shown.
bool LetterP::stepModuleComplete() {
    // The counter is not touched until the label has shown, so the 240 steps are counted from
    // then.
    return labelShown("parade") && stepCounterToComplete("moduleEnd", 240);
}

} // namespace quillory::letter_p
