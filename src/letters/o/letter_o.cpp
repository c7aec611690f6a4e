/*
 * Sets up the O and runs it through its phases, from plain letter to orange, solar system and
 * ostrich. initBehaviors builds the handlers that the phase callbacks later drive. A press starts
 * the first change; after that, the timed phases link the ones that wait for play to finish.
 */
#include "letters/o/letter_o.h"

#include "letters/o/orange/orange_intro_handler.h"
#include "threedee/forms/three_dee_surface_spot_util.h"

namespace quillory::letter_o {
namespace {

constexpr double INTRO_ORANGE_LENGTH = 60;
constexpr double OUTRO_ORANGE_LENGTH = 20;
constexpr double INTRO_ORBIT_LENGTH = 180;
constexpr double LABEL_DELAY = 60;
constexpr int COMPLETION_DELAY = 600;

} // namespace

void LetterO::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    activateLetterTouch();
    _letterTouchHandler->setPickup(false);
    initPhases();

    // Must come before setupOrange and setupOrbit: both use these specks, so the orange keeps its
    // pores when it becomes mars.
    _orbSpeckleData = ThreeDeeSurfaceSpotUtil::generateSpeckData(NUM_SPECKS);
    // The two halves meet inside the O: their cut edges never show.
    _letter->knockoutSide("left", 0);
    _letter->knockoutSide("left", 3);
    _letter->knockoutSide("right", 1);
    _letter->knockoutSide("right", 4);
    _rightFrontLayer = _letter->getFrontLayerByLabel("right");

    setupOrange();
    setupOrbit();
    setupOstrich();
}

void LetterO::initPhases() {
    addStaticPhase("letter");
    addPhase("introOrange", INTRO_ORANGE_LENGTH,
             {.init = bind(&LetterO::initIntroOrange),
              .step = bind(&LetterO::stepIntroOrange),
              .end = bind(&LetterO::endIntroOrange)});
    addStaticPhase("orange", {.step = bind(&LetterO::stepOrange)});
    addPhase("outroOrange", OUTRO_ORANGE_LENGTH, {.step = bind(&LetterO::phaseOutOrange)});
    addPhase("introOrbit", INTRO_ORBIT_LENGTH,
             {.init = bind(&LetterO::initIntroOrbit),
              .step = bind(&LetterO::stepIntroOrbit),
              .end = bind(&LetterO::endIntroOrbit)});
    addStaticPhase("orbit", {.init = bind(&LetterO::initOrbit), .step = bind(&LetterO::stepOrbit)});
    addStaticPhase("ostrich", {.init = bind(&LetterO::initOstrich), .step = bind(&LetterO::stepOstrich)});
}

void LetterO::step() {
    stepTouchViewSphere();
    stepPhase();
    // The orange and introOrbit phases update the letter from their own callbacks, so stepLetter
    // is kept to the first phase.
    if (isPhase("letter")) stepLetter();
}

void LetterO::onLetterPress(const Ref<TouchTracker>& tracker) {
    LetterModule::onLetterPress(tracker);
    // Without this test, a press in a later phase would skip ahead.
    if (isPhase("letter")) advancePhase();
}

void LetterO::initBookmarks() {
    LetterModule::initBookmarks();
    // initIntroOrbit reads the orange's position and velocity, so a jump there has to bring the
    // orange out first.
    addBookmark({"introOrbit", bind(&LetterO::bringOutOrange)});
    addBookmark({"ostrich", {}, bind(&LetterO::putOrbitOutOfReach)});
}

// A label becomes due while the phase of the same name runs, unless already activated; the
// ostrich's is never granted here.
LabelCondition LetterO::getLabelCondition(std::string_view key, bool activated) {
    if (key == "ostrich") return {};
    if (getPhaseName() == key && !activated) return LabelCondition::yesWithDelay(LABEL_DELAY);
    return {};
}

bool LetterO::stepModuleComplete() {
    // The count towards completion does not start until the ostrich's label has shown.
    if (!labelShown("ostrich")) return false;
    return stepCounterToComplete("moduleComplete", COMPLETION_DELAY);
}

} // namespace quillory::letter_o
