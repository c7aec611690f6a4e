/*
 * Builds the gate card with its buttons, its quiz and a line of instructions put together from
 * images, and turns the player's choice into one GateResult. The palettes are shared by all gates,
 * and setPalettes must run before the first launch because the constructor reads them. Submit asks
 * the quiz, cancel does not, and both end in answer(), which reports and then has the manager
 * close the window.
 */
#include "alphabet/modal/parental_gate.h"

#include "alphabet/modal/modal_window_manager.h"
#include "alphabet/modal/quiz.h"
#include "data/palette.h"
#include "sound/sound_shortcuts.h"

namespace quillory {
namespace {

constexpr double WIDTH = 660;
constexpr double HEIGHT = 424;
constexpr double SHADOW_OFFSET = 5;
constexpr double SHADOW_ALPHA = 0.25;
constexpr int INK = 0x000000;

constexpr double TEXT_LEFT = -310;
constexpr double INSTRUCTION_Y = -117;
constexpr double TARGETS_Y = -87;
constexpr double WORD_SPACE = 7;
constexpr double PUNCTUATION_SPACE = 2;

constexpr double CANCEL_X = 145;
constexpr double SUBMIT_X = 265;
constexpr double BUTTON_Y = 180;
constexpr double BUTTON_SCALE = 1.2;

} // namespace

void ParentalGate::setPalettes(Ref<Palette> gate, Ref<Palette> quiz, int backdropColor) {
    _gatePalette = std::move(gate);
    _quizPalette = std::move(quiz);
    _backdropColor = backdropColor;
}

// A gate that the manager drops, being switched off or having a later window take its place in the
// queue, does not call back.
void ParentalGate::launchWithCallback(Callback callback, Purpose purpose) {
    ModalWindowManager::shared().activate(make<ParentalGate>(std::move(callback), purpose), _backdropColor);
}

void ParentalGate::showFailure(const Palette& dialogPalette, int backdropColor) {
    ModalWindowManager::shared().queueSimpleDialog("lbl_parental_gate_fail", nullptr, dialogPalette,
                                                   backdropColor);
    // Sounds at once, even if the notice has to wait for another window to close.
    fireSound("ask.an.adult");
}

// Children are added from back to front, starting with the card. The quiz must exist before
// spellOutTargets asks it for names.
ParentalGate::ParentalGate(Callback callback, Purpose purpose) : _callback(std::move(callback)) {
    buildCard();
    addTintedImage(*this, "pg_header", INK);
    addGateButton("pg_cancel", CANCEL_X, bind(&ParentalGate::answer, GateResult::Cancelled));
    addGateButton("pg_submit", SUBMIT_X, bind(&ParentalGate::onSubmit));
    _quiz = addChild(make<Quiz>(*_quizPalette));
    addTintedImage(*this, purpose == Purpose::Sharing ? "pg_enable_sharing" : "pg_quiz_instructions", INK,
                   {TEXT_LEFT, INSTRUCTION_Y});
    spellOutTargets();
}

void ParentalGate::buildCard() {
    setSize(WIDTH, HEIGHT);
    // The shadow and the face are separate children, so that the shadow can have an alpha of its
    // own.
    _shadow = addChild(make<Shape>());
    _shadow->setPosition({SHADOW_OFFSET, SHADOW_OFFSET});
    drawCard(_shadow->graphics(), 0x000000);
    drawCard(addChild(make<Shape>())->graphics(), _gatePalette->getColor("fill"));
}

void ParentalGate::addGateButton(std::string_view label, double x, Invoker<void()> callback) {
    InfoButton& button = addButton(label, *_gatePalette, std::move(callback));
    button.setScaleXY(BUTTON_SCALE);
    button.setPosition({x, BUTTON_Y});
}

/// "cone, cube, and sphere."
void ParentalGate::spellOutTargets() {
    const Array<std::string_view>& names = _quiz->getQuizItems();
    const int highlight = _quizPalette->getColor("highlight");
    double x = TEXT_LEFT;
    for (const std::string_view name : names) {
        // Comparing by value is enough, because the quiz draws its names without repeats.
        const bool isLast = name == names.last();
        if (isLast) x = addInstructionElement("lbl_and", x, INK) + WORD_SPACE;
        x = addInstructionElement("lbl_shape_" + std::string(name), x, highlight) + PUNCTUATION_SPACE;
        x = addInstructionElement(isLast ? "lbl_period" : "lbl_comma", x, INK) + WORD_SPACE;
    }
}

double ParentalGate::addInstructionElement(std::string_view image, double x, int color) {
    // The box may not begin at the image's origin, so its x counts too. An image placed at -310
    // with a box from 2 to 62 answers -248, and the comma after it starts at -246.
    const Rectangle box = addTintedImage(*this, image, color, {x, TARGETS_Y})->graphics().getInternalBounds();
    return x + box.x + box.width;
}

/// The solids grow instead of fading, which would show their hidden pieces.
void ParentalGate::setScale(double openness) {
    setZoom(openness);
    for (const Ref<DisplayObject>& part : getChildren())
        if (part != _quiz) part->setAlpha(openness);
    // The loop has just given the shadow the full openness, so this must come after it. Fully
    // open, the shadow stands at 0.25.
    _shadow->setAlpha(SHADOW_ALPHA * openness);
    _quiz->setFadeIn(openness);
}

// The solids have touch handlers of their own, which are not in the base class's list of buttons.
void ParentalGate::setTouchActive(bool active) {
    ModalWindow::setTouchActive(active);
    _quiz->setTouchActive(active);
}

// The manager steps a window only while it is open, so the solids stop turning once it starts to
// close.
void ParentalGate::step() {
    _quiz->step();
}

void ParentalGate::onSubmit() {
    // Too few or too many selected solids also count as Failed.
    answer(_quiz->isCorrect() ? GateResult::Passed : GateResult::Failed);
}

void ParentalGate::answer(GateResult result) {
    // The callback runs while this gate is still the current window. A dialog that it asks for,
    // such as the one from showFailure, therefore waits behind the gate and keeps the backdrop
    // solid.
    std::exchange(_callback, nullptr)(result);
    ModalWindowManager::shared().deactivateCurrentWindow();
}

} // namespace quillory
