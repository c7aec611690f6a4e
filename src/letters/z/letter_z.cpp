#include "letters/z/letter_z.h"

#include "letters/z/zipper/zee_stack.h"

namespace quillory::letter_z {

namespace {

constexpr double VIEW_THROTTLE = 0.25;

} // namespace

void LetterZ::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();
    buildZippers(getPose("default").thickness);
    throttleTouchViewSphere(VIEW_THROTTLE);
}

void LetterZ::initPhases() {
    addStaticPhase("letter");
    addStaticPhase("zipper", {.init = bind(&LetterZ::initZipper),
                              .step = bind(&LetterZ::stepZipper),
                              .end = bind(&LetterZ::endZipper)});
}

void LetterZ::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({.bookmarkName = "zipper"});
}

void LetterZ::step() {
    if (isPhase("zipper")) stepTouchViewSphere();
    stepPhase();
}

void LetterZ::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

} // namespace quillory::letter_z
