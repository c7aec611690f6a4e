/*
 * Runs the letter N as a chain of phases: the neighbors come out, the nose emerges and is played
 * with, then the neck grows and is played with. Setup builds the three handlers, and the callbacks
 * registered in initPhases() drive them after the touch view has been stepped. A phase without a
 * length is left through advancePhase(), called from a letter press, a nose release or the
 * neighbors' own step. The module completes a while after the nod's label has shown.
 */
#include "letters/n/letter_n.h"

#include "letters/n/neck/neck_handler.h"
#include "letters/n/neighbors/neighbors_handler.h"
#include "letters/n/nose/nose_handler.h"
#include "runtime/delayed_event.h"
#include "threedee/input/touch_view_sphere_zx.h"

namespace quillory::letter_n {
namespace {

constexpr double VIEW_THROTTLE = 0.5;
constexpr double VIEW_X_FLOOR = -PI / 16;

constexpr double NOSE_EMERGE_LENGTH = 60;
constexpr double NECK_GROW_LENGTH = 60;

constexpr double NEIGHBORS_LABEL_DELAY = 120;
constexpr double NOSE_LABEL_DELAY = 45;
constexpr double NECK_LABEL_DELAY = 30;
constexpr double NOD_LABEL_DELAY = 90;
constexpr int COMPLETION_DELAY = 240;

} // namespace

void LetterN::initBehaviors() {
    LetterModule::initBehaviors();
    // The section has to be fetched before the setup calls, which read it; setupNeck() also hands
    // _noseHandler to the neck, so it must follow setupNose().
    _mainSection = _letter->getSection("main");
    _topEdgeStrip = _mainSection->getSideShapesBetweenPointsByIndex(0, 1).first();
    _noseFaceStrips = _mainSection->getSideShapesBetweenPointsByIndex(1, 2);
    addColorOnce(*_palette, "window.face", getColor("letter.face"));
    addColorOnce(*_palette, "topWindow.face", getColor("letter.side"));
    setupNeighbors();
    setupNose();
    setupNeck();
    initTouchViewSphere();
    _letterFaceTouchHandler->setReserve(false);
    _letterFaceTouchHandler->setPickup(false);
    activateLetterFaceTouch();
    activateLetterTouch();
    initPhases();
    _onAttentionJolt = bind([this] { _neighbors->onAttentionJolt(); });
    throttleTouchViewSphere(VIEW_THROTTLE);
    if (TouchViewSphereZX* view = getTouchViewSphereZX()) view->setXRoteFloor(VIEW_X_FLOOR);
}

/// A colour is added only on the first visit: the palette is shared, and the first entry wins anyway.
void LetterN::addColorOnce(Palette& palette, std::string_view path, int color) {
    if (!palette.getColorEntry(path)) palette.addColor(path, color);
}

void LetterN::initPhases() {
    addStaticPhase("neighbors",
                   {.init = bind(&LetterN::initNeighbors), .step = bind(&LetterN::stepNeighbors)});
    addPhase("noseEmerge", NOSE_EMERGE_LENGTH,
             {.init = bind(&LetterN::initNoseEmerge),
              .step = bind(&LetterN::stepNoseEmerge),
              .end = bind(&LetterN::endNoseEmerge)});
    addStaticPhase("nose", {.step = bind(&LetterN::stepNeighborsAndNose)});
    addPhase("neckGrow", NECK_GROW_LENGTH,
             {.init = bind(&LetterN::initNeckGrow),
              .step = bind(&LetterN::stepNeckGrow),
              .end = bind(&LetterN::endNeckGrow)});
    addStaticPhase("neck", {.step = bind(&LetterN::stepNeighborsAndNoseAndNeck)});
}

void LetterN::step() {
    stepTouchViewSphere();
    stepPhase();
}

double LetterN::viewTurnZ() const {
    const TouchViewSphereZX* view = getTouchViewSphereZX();
    return view ? view->getCurrRoteZ() : 0;
}

// In the nose phase the time-out counter is stepped by presses, not by time. A press counts even
// while some neighbor is inside, since the counter is stepped before that test.
void LetterN::onLetterPress(const Ref<TouchTracker>& tracker) {
    LetterModule::onLetterPress(tracker);
    if (isPhase("neighbors")) {
        if (allNeighborsOut() && labelShown("neighbors") && facePressed(*tracker)) advancePhase();
        return;
    }
    // Only a very patient child gets on by pressing the letter.
    if (isPhase("nose") && stepCounterToComplete("noseTimeOut", 300) && allNeighborsOut()) advancePhase();
}

LabelCondition LetterN::getLabelCondition(std::string_view key, bool activated) {
    if (activated) return {};
    if (key == "neighbors") {
        if (!allNeighborsOut()) return {};
        // Everyone turns to the child as the word appears.
        make<DelayedEvent>(_onAttentionJolt, static_cast<int>(NEIGHBORS_LABEL_DELAY));
        return LabelCondition::yesWithDelay(NEIGHBORS_LABEL_DELAY);
    }
    // From here on a key has to match the current phase name, so the nose's word waits for the
    // nose phase and does not show during noseEmerge. The nod's label matches no phase and is
    // activated by onNod() instead.
    if (getPhaseName() != key) return {};
    if (key == "nose") return LabelCondition::yesWithDelay(NOSE_LABEL_DELAY);
    if (key == "neck") return LabelCondition::yesWithDelay(NECK_LABEL_DELAY);
    return {};
}

void LetterN::onNod() {
    activateLabelOnce("nod", NOD_LABEL_DELAY);
}

bool LetterN::stepModuleComplete() {
    // The label is tested first, so the closing delay starts to count only once the nod's word is
    // shown.
    return labelShown("nod") && stepCounterToComplete("moduleComplete", COMPLETION_DELAY);
}

ThreeDeeTransform LetterN::getLetterLocalTransform() {
    // The neck handler is the last one made in setup; until then the letter gets a default
    // transform.
    return _neckHandler ? _neckHandler->getTipTransform() : ThreeDeeTransform();
}

bool LetterN::allNeighborsOut() const {
    return _neighbors->allActive();
}

} // namespace quillory::letter_n
