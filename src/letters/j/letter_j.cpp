// The story, and its words.
#include "letters/j/letter_j.h"

namespace quillory::letter_j {

namespace {

// In frames. The test is age > 60, so the phase moves on at 61.
constexpr int ONE_BALL_LENGTH = 60;
constexpr int COMPLETE_DELAY = 600;

constexpr double JIGGLE_WORD_DELAY = 90;
constexpr double JUGGLE_WORD_DELAY = 30;
constexpr double JELLYFISH_WORD_DELAY = 120;

} // namespace

// The order matters. buildArms copies the shape of the right arm that buildJuggler adds, and
// initPhases binds methods of the jiggle letter and the juggling act, so both must exist by then.
void LetterJ::initBehaviors() {
    LetterModule::initBehaviors();
    buildPalettes();
    buildJuggler();
    buildArms();
    buildJellyfish();
    initPhases();
    activateLetterTouch();
}

void LetterJ::initPhases() {
    // Has no length and no test in checkPhaseAdvance. A press on the letter ends it.
    addStaticPhase("letter", {.step = bind(&LetterJ::stepLetter)});
    addPhase("jiggleIntro", 5,
             {.step = bind(&LetterJ::onJiggleIntroStep),
              .end = bind([this] { _defaultContent->removePart(_letter); })});
    addStaticPhase("jiggle", {.init = bind(&LetterJ::onJiggleBegin), .step = bind(&LetterJ::onJiggleStep)});
    addPhase("jiggleOutro", 90, {.step = bind(&LetterJ::onJiggleOutroStep)});
    // The jelly stays on stage from "jiggle" to the end of this phase, which waits for it to be
    // still. The juggler then takes its place in "oneBall", so a jump between the two arms would
    // show here.
    addStaticPhase("jiggleTwo", {.init = _jiggleLetter->bind(&ArmHandlerJiggle::setToAggressiveDampeningMode),
                                 .step = bind(&LetterJ::onJiggleWaitStep),
                                 .end = bind([this] { _defaultContent->removePart(_jiggleLetter); })});

    addStaticPhase("oneBall",
                   {.init = bind(&LetterJ::onFirstBallBegin), .step = bind(&LetterJ::stepJuggler)});
    addPhase("leftArmIntro", 80,
             {.init = bind(&LetterJ::onLeftArmIntroBegin),
              .step = bind(&LetterJ::onLeftArmIntroStep),
              .end = bind(&LetterJ::onLeftArmIntroEnd)});
    addStaticPhase("juggle", {.init = bind(&LetterJ::onJuggleBegin),
                              .step = bind(&LetterJ::onJuggleStep),
                              .end = bind(&LetterJ::onJuggleEnd)});
    // The act goes on stage as "oneBall" begins and comes off here, four phases later.
    addStaticPhase("juggleWithdrawal", {.init = bind(&LetterJ::onJuggleWithdrawalBegin),
                                        .step = bind(&LetterJ::onJuggleWithdrawalStep),
                                        .end = _jugglePhase->bind(&JugglePhase::removeFromStage)});

    addPhase("jellyfishIntro", 120,
             {.init = bind(&LetterJ::onJellyFishIntroBegin), .step = bind(&LetterJ::onJellyFishIntroStep)});
    addStaticPhase("jellyfish", {.step = bind(&LetterJ::stepJellyfish, 1.0)});
}

void LetterJ::step() {
    // The jelly, the introductory left arm and the juggler hang from this point, so it is located
    // before the phase draws them.
    _systemRegPoint->locate();
    stepPhase();
}

// False leaves a phase to its own length or to a touch: "letter" ends in onLetterPress, and
// "juggle" in onArmHandlerTouch.
bool LetterJ::checkPhaseAdvance(std::string_view phase, int age) {
    if (phase == "jiggle") return hasJiggledEnough(age);
    if (phase == "jiggleTwo") return _jiggleLetter->isStill();
    if (phase == "oneBall") return age > ONE_BALL_LENGTH;
    if (phase == "juggleWithdrawal") return hasWithdrawn();
    return false;
}

LabelCondition LetterJ::getLabelCondition(std::string_view key, bool activated) {
    if (key == "juggle")
        return LabelCondition::when(isPhase("juggle") && _jugglePhase->isJuggling(), JUGGLE_WORD_DELAY);
    if (key == "jellyfish")
        return LabelCondition::when(isPhase("jellyfish") && _jellyfishPhase->allJellyfishActive(),
                                    JELLYFISH_WORD_DELAY);
    // Once the jiggle word is activated, its condition is no longer worked out here, so letting go
    // of the jelly does not send it away.
    if (key != "jiggle" || activated) return {};

    // One snap is enough, or a second touch without one. The jelly must also be under a tug at
    // that moment.
    const bool hasCaughtOn = _jiggleLetter->numSnapCounts() >= 1 || _jiggleLetter->numTimesTouched() >= 2;
    const bool isDue = isPhase("jiggle") && hasCaughtOn && _jiggleLetter->isTugged();
    return isDue ? LabelCondition::yesWithDelay(JIGGLE_WORD_DELAY) : LabelCondition::sendAway();
}

bool LetterJ::stepModuleComplete() {
    // The counter is not stepped until the jellyfish are all active, so its 600 steps start from
    // there.
    return _jellyfishPhase->allJellyfishActive() && stepCounterToComplete("moduleComplete", COMPLETE_DELAY);
}

} // namespace quillory::letter_j
