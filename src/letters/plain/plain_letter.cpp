/*
 * Sets up and steps a letter with one static phase; the base set-up comes first.
 */
#include "letters/plain/plain_letter.h"

namespace quillory {

void PlainLetter::initBehaviors() {
    LetterModule::initBehaviors();
    initPhases();
    activateLetterTouch();
    initTouchViewSphere();
}

void PlainLetter::step() {
    stepPhase();
    stepTouchViewSphere();
    stepLetter();
}

} // namespace quillory
