// The story, and its words.
#include "letters/k/letter_k.h"

#include "letters/k/kaleidoscope/kaleidoscope.h"
#include "letters/k/knight/knight_handler.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_k {
namespace {

constexpr double KALEIDOSCOPE_WORD_DELAY = 120;

} // namespace

// The phase callbacks reach through the handlers and the blend layer, so the builders have to run
// before any phase is stepped.
void LetterK::initBehaviors() {
    LetterModule::initBehaviors();
    buildKettle();
    buildKettleKnightShape();
    buildKnight();
    buildKaleidoscope();
    initTouchViewSphere();
    initPhases();
    activateLetterTouch();
}

// The timed steps hand the pose on from one to the next: default, kettleShiftIn, kettle,
// kettleShiftOut, knightShiftIn, knight, knightShiftOut. A changed end pose needs the same change
// at the next start, or the picture jumps. The waiting phases end otherwise: "letter" on a
// release, "kettle" and "knight" through checkPhaseAdvance.
void LetterK::initPhases() {
    addStaticPhase("letter");
    addPhase("kettleBlend", 60,
             {.init = [] { fireSound("kettle.transform"); }, .step = bind(&LetterK::stepKettleBlend)});
    addPhase("kettleFadeSwap", 13,
             {.init = bind(&LetterK::initKettleFadeSwap),
              .step = bind(&LetterK::stepKettleFadeSwap),
              .end = bind(&LetterK::hideLetter)});
    addPhase("kettleIntro", 90,
             {.init = bind(&LetterK::initKettleIntro), .step = bind(&LetterK::stepKettleIntro)});
    addStaticPhase("kettle", {.step = bind(&LetterK::stepKettle)});
    addPhase("kettleOutro", 90,
             {.init = bind(&LetterK::initKettleOutro),
              .step = bind(&LetterK::stepKettleOutro),
              .end = bind(&LetterK::endKettleOutro)});

    // The outline stands in while neither figure is on stage: endKettleOutro has removed the
    // kettle, and initKnightIntro has yet to add the knight.
    addPhase("kettleKnightBlend", 70,
             {.init = bind([this] { _blendLayer->setVisible(true); }),
              .step = bind(&LetterK::stepKettleKnightBlend),
              .end = bind([this] { _blendLayer->setVisible(false); })});

    addPhase("knightIntro", 90,
             {.init = bind(&LetterK::initKnightIntro),
              .step = bind(&LetterK::stepKnightIntro),
              .end = bind([this] { _knightHandler->endIntro(); })});
    addStaticPhase("knight", {.init = bind([this] { _knightHandler->setTouchActive(true); }),
                              .step = bind(&LetterK::stepKnight)});
    addPhase("knightOutro", 90,
             {.init = bind([this] { _knightHandler->initOutro(); }),
              .step = bind(&LetterK::stepKnightOutro),
              .end = bind(&LetterK::endKnightOutro)});

    addPhase("kaleidoscopeIntro", 160,
             {.init = bind(&LetterK::initKaleidoscopeIntro), .step = bind(&LetterK::stepKaleidoscopeIntro)});
    addStaticPhase("kaleidoscope", {.step = bind(&LetterK::stepKaleidoscope)});
}

void LetterK::step() {
    stepTouchViewSphere();
    stepPhase();
    // The letter is still stepped through the fade and the kettle's intro, as the switch waits for
    // "kettle" itself.
    if (atOrBeyondPhase("kettle"))
        updatePedestal();
    else
        stepLetter();
}

void LetterK::onLetterRelease(const Ref<TouchTracker>&) {
    // A finger may lift after the story has moved on; without this test that release would skip a
    // phase.
    if (isPhase("letter")) advancePhase();
}

bool LetterK::checkPhaseAdvance(std::string_view phase, int age) {
    // Asking about the kettle also steps its attention domain, so the question is kept to the
    // kettle's own phase.
    if (phase == "kettle") return childIsDoneWithKettle(age);
    return phase == "knight" && _knightHandler->isReadyToTransform();
}

/// Each word belongs to the phase of its name.
LabelCondition LetterK::getLabelCondition(std::string_view key, bool activated) {
    if (!isPhase(key)) return {};
    // This word depends on dragging, the others just on not having been activated yet.
    if (key == "kaleidoscope")
        return LabelCondition::when(_kaleidoscope->isDragging(), KALEIDOSCOPE_WORD_DELAY);
    return LabelCondition::when(!activated);
}

bool LetterK::stepModuleComplete() {
    // The closing zoom starts after the kaleidoscope's word is complete, so the module can't
    // finish before that.
    return _closingZoom.isComplete();
}

} // namespace quillory::letter_k
