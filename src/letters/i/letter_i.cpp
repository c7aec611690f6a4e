// The story, and its words.
#include "letters/i/letter_i.h"

namespace quillory::letter_i {

namespace {

constexpr double ICEBERG_WORD_DELAY = 30;
constexpr int INSIDE_WORD_DELAY = 30;
constexpr int COMPLETE_DELAY = 120;

} // namespace

// The order matters: the small igloo hangs on the iceberg's surface anchor, and the ball toss on
// the large igloo's anchor, so each must be made after what it hangs on.
void LetterI::initBehaviors() {
    LetterModule::initBehaviors();
    initPhases();
    makeIceberg();
    makeSmallIgloo();
    makeLargeIgloo();
    makeBallToss();
    activateLetterTouch();

    // These two words may come up while the view is close, and must not be covered.
    bringLabelToFront("iceberg");
    bringLabelToFront("inflate");
}

// Steps of phases with a length take a progress, the others none. A letter press leaves "letter",
// letting go of the iceberg leaves "icebergWait", and a touch on the small igloo leaves "iceberg".
void LetterI::initPhases() {
    addStaticPhase("letter", {.step = bind(&LetterI::stepLetter)});
    addPhase("icebergIntro", 120,
             {.init = bind(&LetterI::initIcebergIntro), .step = bind(&LetterI::stepIcebergIntro)});
    addStaticPhase("icebergWait", {.step = bind(&LetterI::stepIcebergWait)});
    addPhase("icebergZoom", 1200,
             {.init = bind(&LetterI::initIcebergZoom), .step = bind(&LetterI::stepIcebergZoom)});
    addStaticPhase("iceberg", {.step = bind(&LetterI::stepIcebergPause)});
    addPhase("iglooZoom", 60,
             {.init = bind(&LetterI::initIglooZoom),
              .step = bind(&LetterI::stepIglooZoom),
              .end = bind(&LetterI::initTouchViewSphere)});
    addStaticPhase("igloo", {.init = bind(&LetterI::initIglooPause), .step = bind(&LetterI::stepIglooPause)});
}

void LetterI::step() {
    // The sphere is set up by the end of "iglooZoom", so it is not stepped before "igloo".
    if (atOrBeyondPhase("igloo")) stepTouchViewSphere();
    stepPhase();
}

void LetterI::onLetterPress(const Ref<TouchTracker>&) {
    if (!isPhase("letter")) return;
    advancePhase();
    deactivateLetterTouch();
}

LabelCondition LetterI::getLabelCondition(std::string_view key, bool) {
    if (key == "iceberg") return LabelCondition::when(isPhase("icebergWait"), ICEBERG_WORD_DELAY);
    if (key == "igloo") return LabelCondition::when(isPhase("igloo") && !iglooIsOpened());
    // The counter is reached only while the igloo is open, because && stops before it otherwise.
    // "inflate" has no line here, as stepInflate activates it.
    if (key == "inside")
        return LabelCondition::when(iglooIsOpened() && stepCounterToComplete("iglooOpen", INSIDE_WORD_DELAY));
    return {};
}

bool LetterI::stepModuleComplete() {
    // The count is asked for only once the word has been shown and the ball is let go.
    return labelShown("inflate") && !_ballIsHeld && stepCounterToComplete("moduleComplete", COMPLETE_DELAY);
}

} // namespace quillory::letter_i
