// The story, and its words.
#include "letters/y/letter_y.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/y/mouths/y_handler.h"
#include "letters/y/yesterday/yesterday_handler.h"
#include "letters/y/yoyo/yoyo_handler.h"
#include "runtime/system_config.h"

namespace quillory::letter_y {
namespace {

/// On the phones the letter stands a little higher, in the middle of the shorter stage.
constexpr double PHONE_LIFT = 45;

} // namespace

void LetterY::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    if (SystemConfig::isPhoneOrPod) getPose("default").offY -= PHONE_LIFT;
    initPhases();
    buildMouths();
    buildYesterday();
    buildYoYo();
}

void LetterY::initPhases() {
    addStaticPhase("letter",
                   {.init = bind(&LetterY::activateLetterTouch), .step = bind(&LetterY::stepLetter)});
    addStaticPhase("mouths", {.init = bind(&LetterY::initMouths),
                              .step = bind(&LetterY::stepMouths),
                              .end = bind(&LetterY::endMouths)});
    addStaticPhase("yesterday", {.init = bind(&LetterY::initYesterdays),
                                 .step = bind(&LetterY::stepYesterdays),
                                 .end = bind(&LetterY::endYesterdays)});
    addStaticPhase("yoyo", {.init = bind(&LetterY::initYoYo), .step = bind(&LetterY::stepYoYo)});
}

void LetterY::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({.bookmarkName = "yesterday"});
    addBookmark({.bookmarkName = "yoyo", .preInitFunction = bind(&LetterY::skipToYoyo)});
}

void LetterY::step() {
    stepTouchViewSphere();
    stepPhase();
}

/// The letter goes by itself, a frame after it has landed. The mirror comes once the child is done with the
/// mouths: both opened fully and their words gone, and no arm held.
bool LetterY::checkPhaseAdvance(std::string_view phase, int) {
    if (phase == "letter") return true;
    if (phase == "mouths" && readyForYesterday()) advancePhase();
    return phase == "yesterday" && counterComplete("yesterdayZoom");
}

void LetterY::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

void LetterY::modifyLetterDistro(BezierGroup& shape) {
    if (SystemConfig::iPadEquivalentAtLeast(6)) shape.roundDistroToScale(2);
}

void LetterY::modifyLetterSkeleton() {
    if (!_mouthsActive) return;
    _yHandler->modifyLetterSkeleton(*_letter, _poseData.thickness);
    _letter->forceUpdate();
}

/// While the mouths open the letter's inner sides show, and as the young letter glides in it turns: both
/// need its pieces sorted again.
void LetterY::renderLetter(const ThreeDeeTransform& transform) {
    LetterModule::renderLetter(transform);
    if (_mouthsActive || (isPhase("yoyo") && !counterComplete("yoyoIntro"))) _letter->forceDepthSorting();
}

} // namespace quillory::letter_y
