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
    addStaticPhase("zebra", {.init = bind(&LetterZ::initZebra),
                             .step = bind(&LetterZ::stepZebra),
                             .end = bind(&LetterZ::endZebra)});
    addStaticPhase("zoom", {.init = bind(&LetterZ::initZoom), .step = bind(&LetterZ::stepZoom)});
}

void LetterZ::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({.bookmarkName = "zipper"});
    addBookmark({.bookmarkName = "zebraSkip",
                 .preInitFunction = bind(&LetterZ::skipToZebra),
                 .postInitFunction = bind([this] { _bookmarkTarget.clear(); }),
                 .autoAdvance = false});
    addBookmark({.bookmarkName = "zoom",
                 .preInitFunction = bind([this] { _bookmarkTarget = "zoom"; }),
                 .postInitFunction = bind([this] { _bookmarkTarget.clear(); })});
    addBookmark({.bookmarkName = "stars",
                 .preInitFunction = bind([this] { _bookmarkTarget = "stars"; }),
                 .postInitFunction = bind([this] {
                     initSkipToStars();
                     _bookmarkTarget.clear();
                 }),
                 .autoAdvance = false});
}

/// A jump to the zebra or beyond starts with the zebra as the outer unit.
bool LetterZ::skippingPastZipper() const {
    return isBookmarking() && !_bookmarkTarget.empty();
}

void LetterZ::step() {
    // The tunnel behind the eye and space are built in the second and third frames, so that the switch into
    // the Z and each frame after it fit in a frame.
    ++_framesStepped;
    if (_framesStepped == 2) buildTunnel();
    if (_framesStepped == 3) buildSpace();
    if (isPhase("zipper") || isPhase("zebra")) stepTouchViewSphere();
    stepPhase();
}

void LetterZ::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

} // namespace quillory::letter_z
