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
}

void LetterP::initPhases() {
    addStaticPhase("letter");
    addPhase("paperIntro", 20,
             {.init = bind(&LetterP::initPaperIntro), .step = bind(&LetterP::stepPaperIntro)});
    addStaticPhase("paper", {.init = bind(&LetterP::initPaper),
                             .step = bind(&LetterP::stepPaper),
                             .end = bind(&LetterP::endPaper)});
}

void LetterP::step() {
    stepTouchViewSphere();
    stepPhase();
    if (isPhase("letter")) stepLetter();
}

void LetterP::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

bool LetterP::stepModuleComplete() {
    return false;
}

} // namespace quillory::letter_p
