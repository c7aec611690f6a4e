/*
 * Draws cards centred on their own origin and lays out the two stock dialogs on them. An openness
 * from 0 to 1 drives both the size and the alpha of a card. Buttons join one list as they are
 * added, so that touch can be switched for the whole card. An answer raises closeFlag and then
 * calls back; the window does not close itself, but leaves that to whoever steps it and reads the
 * flag.
 */
#include "alphabet/modal/modal_window.h"

#include "data/palette.h"
#include "runtime/system_config.h"

namespace quillory {
namespace {

constexpr double CORNER_RADIUS = 15;
constexpr double CLOSED_SIZE = 0.75;

constexpr double DIALOG_MARGIN = 20;
constexpr double DIALOG_MIN_WIDTH = 200;
constexpr double DIALOG_MIN_HEIGHT = 160;
constexpr double ANSWER_GAP = 20;

double maxScale() {
    return SystemConfig::isPhoneOrPod ? 1.3 : 1.1;
}

} // namespace

void ModalWindow::setScale(double openness) {
    setZoom(openness);
    setAlpha(openness);
}

// On a phone the scale runs from 1.3 * 0.75 = 0.975 at openness 0 to 1.3 at openness 1.
void ModalWindow::setZoom(double openness) {
    setScaleXY(maxScale() * blendNumbers(CLOSED_SIZE, 1, openness));
}

void ModalWindow::setTouchActive(bool active) {
    for (const Ref<InfoButton>& button : _buttons)
        button->setTouchActive(active);
}

// Reads the size, which is 0 by 0 until setSize has been called.
void ModalWindow::drawCard(Graphics& graphics, int color) const {
    graphics.beginFill(color);
    graphics.drawRoundRect(-_w / 2, -_h / 2, _w, _h, CORNER_RADIUS, CORNER_RADIUS);
    graphics.endFill();
}

InfoButton& ModalWindow::addButton(std::string_view label, const Palette& palette, Invoker<void()> callback) {
    return *_buttons.push(
        addChild(make<InfoButton>(label, *palette.getPalette("button"), std::move(callback))));
}

// The button is made before the text because _confirmButton is a reference and must be bound here.
// Its place has to wait until the card's height is known.
SimpleConfirmDialog::SimpleConfirmDialog(std::string_view message, const Palette& palette,
                                         Invoker<void()> onConfirm, std::string_view buttonLabel)
    : _confirmButton(addAnswer(buttonLabel, palette, std::move(onConfirm))) {
    const Ref<Shape> text = addTintedImage(*this, message, palette.getColor("text"));
    const Bounds& button = _confirmButton.getBox();
    // The three margins go above the text, between text and button, and below the button. A text
    // 100 high and a button 50 high need 210, which is over the minimum of 160.
    setSize(std::max(text->width() + 2 * DIALOG_MARGIN, DIALOG_MIN_WIDTH),
            std::max(text->height() + button.height() + 3 * DIALOG_MARGIN, DIALOG_MIN_HEIGHT));
    drawCard(graphics(), 0xFFFFFF);
    text->setPosition({DIALOG_MARGIN - getWidth() / 2, DIALOG_MARGIN - getHeight() / 2});
    _confirmButton.setY(getHeight() / 2 - DIALOG_MARGIN - button.yMax);
}

InfoButton& SimpleConfirmDialog::addAnswer(std::string_view label, const Palette& palette,
                                           Invoker<void()> callback) {
    return addButton(label, palette, bind([this, callback] {
                         // Two fingers may lift in one frame, and the first answer stands.
                         if (!std::exchange(closeFlag, true)) callback();
                     }));
}

SimpleYesNoDialog::SimpleYesNoDialog(std::string_view message, const Palette& palette,
                                     Invoker<void()> onConfirm, Invoker<void()> onDismiss)
    : SimpleConfirmDialog(message, palette, std::move(onConfirm), "btn_yes") {
    InfoButton& no = addAnswer("btn_no", palette, std::move(onDismiss));
    // Leaves "no" with its right edge at x = -10 and "yes" with its left edge at 10. "Yes" keeps
    // the y it was given by the base constructor.
    no.setPosition({-ANSWER_GAP / 2 - no.getBox().xMax, getHeight() / 2 - DIALOG_MARGIN - no.getBox().yMax});
    _confirmButton.setX(ANSWER_GAP / 2 - _confirmButton.getBox().xMin);
}

} // namespace quillory
