/*
 * Builds the page of credit lines and buttons and runs it from opening to leaving. `initIntro`
 * sets the timing, `open` makes the page active, and `step` then moves its parts and shows it.
 * `close` only starts the outro; the page stays active until that has run out. Resetting progress
 * goes through two dialogs of the shared modal manager.
 */
#include "alphabet/info/info_layer.h"

#include "alphabet/alphabet_module_manager.h"
#include "alphabet/info/info_unit.h"
#include "alphabet/info/link_manager.h"
#include "alphabet/modal/modal_window_manager.h"
#include "data/data_manager.h"
#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "runtime/system_config.h"

namespace quillory {
namespace {

constexpr int LINE_SLIDE_LENGTH = 45;
constexpr int LINE_STAGGER = 4;
constexpr int PAUSE_BEFORE_BUTTONS = 10;
constexpr int BUTTON_SLIDE_LENGTH = 30;
constexpr int BUTTON_STAGGER = 6;
constexpr double BUTTON_GAP = 8;
constexpr double CLASSIC_PHONE_HEADER_PULL = 0.86;

} // namespace

InfoLayer::InfoLayer(const Palette& palette) : _dialogPalette(palette.getPalette("dialog")) {
    buildLines(palette);
    addButton("btn_reset_progress", bind(&InfoLayer::resetProgress), palette);
    addButton(
        "btn_rate_this_app", [] { LinkManager::activateLink("rate"); }, palette);
    addButton(
        "btn_website", [] { LinkManager::activateLink("website"); }, palette);
    // The origin is the stage's centre, so half the height is the bottom edge. On a tablet 768
    // high the row lies at 384 - 35 = 349.
    arrangeButtons(FrameBounds::height / 2 - (SystemConfig::isPhoneOrPod ? 38 : 35));
    setVisible(false);
}

void InfoLayer::buildLines(const Palette& palette) {
    for (const InfoLineData& line : getInfoOverlayLines()) {
        InfoUnit& unit = *_elements.push(addChild(make<InfoUnit>(line, LinkManager::activateLink)));
        // Only spacers are given a colour. The other images get none and keep their own.
        unit.setColors(unit.isSpacer() ? std::optional(palette.getColor("spacer")) : std::nullopt,
                       palette.getColor("dropShadow"));
    }
    // The first line is the header, so the line tables must begin with it.
    if (SystemConfig::isClassicPhoneSize) _elements.first()->scaleXPos(CLASSIC_PHONE_HEADER_PULL);
}

void InfoLayer::addButton(std::string_view label, Invoker<void()> callback, const Palette& palette) {
    const ButtonStyle style{.scale = SystemConfig::isPhoneOrPod ? 1.35 : 1,
                            .extension = 50,
                            .cornerRadius = 16,
                            .shadowColor = palette.getColor("dropShadow")};
    _buttons.push(
        addChild(make<InfoButton>(label, *palette.getPalette("button"), std::move(callback), style)));
}

void InfoLayer::arrangeButtons(double y) {
    double rowWidth = BUTTON_GAP * (_buttons.count() - 1);
    for (const Ref<InfoButton>& button : _buttons)
        rowWidth += button->getBox().width();

    // Centres the row. Three buttons 100 wide make 300 + 16 = 316, so their left edges fall at
    // -158, -50 and 58.
    double left = -rowWidth / 2;
    for (const Ref<InfoButton>& button : _buttons) {
        // Subtracting `xMin` places the visible left edge, wherever the button has its own origin.
        button->setRestingPlace({left - button->getBox().xMin, y});
        left += button->getBox().width() + BUTTON_GAP;
    }
}

void InfoLayer::initIntro(int startDelay) {
    int delay = startDelay;
    for (const Ref<InfoUnit>& line : _elements) {
        // The header comes from the left and the rest from the right. With six lines and no start
        // delay, the lines start at 0 to 20 and the buttons at 34, 40 and 46.
        line->initIntro(LINE_SLIDE_LENGTH, delay, {line == _elements.first() ? -1.0 : 1.0, 0});
        delay += LINE_STAGGER;
    }
    delay += PAUSE_BEFORE_BUTTONS;
    for (const Ref<InfoButton>& button : _buttons) {
        button->initFade(BUTTON_SLIDE_LENGTH, delay, {0, 1});
        button->setFade(0);
        delay += BUTTON_STAGGER;
    }
}

void InfoLayer::open() {
    IS_OPEN = _active = true;
    setTouchActive(true);
}

void InfoLayer::close() {
    IS_OPEN = false;
    // Closing a page that is not active starts no outro. `_active` itself stays set, or `step`
    // would return before the page could melt away.
    _outro = _active;
    setTouchActive(false);
}

void InfoLayer::setTouchActive(bool active) {
    for (const Ref<InfoUnit>& line : _elements)
        line->setTouchActive(active);
    for (const Ref<InfoButton>& button : _buttons)
        button->setTouchActive(active);
}

void InfoLayer::step() {
    if (!_active) return;
    for (const Ref<InfoUnit>& line : _elements)
        line->stepFade();
    for (const Ref<InfoButton>& button : _buttons)
        button->stepFade();
    if (_outro) _outroCounter.step();
    // Finishing resets the counter, so the tint falls back to none, but the page is hidden in this
    // same step and does not flash up.
    if (_outroCounter.isComplete()) finishLeaving();
    tintBy(*this, _bgColor, _outroCounter.getProg());
    setVisible(_active);
}

void InfoLayer::finishLeaving() {
    _active = _outro = false;
    _outroCounter.reset();
    // Puts the parts back at the start of their entrance, so the next `open` plays it again with
    // the same delays.
    for (const Ref<InfoUnit>& line : _elements)
        line->reset();
    for (const Ref<InfoButton>& button : _buttons)
        button->reset();
}

void InfoLayer::resetProgress() {
    // Nothing is erased until the question is confirmed.
    ModalWindowManager::shared().queueYesNoDialog("lbl_are_you_sure_you_want_to_reset",
                                                  bind(&InfoLayer::onConfirmReset), nullptr, *_dialogPalette,
                                                  _bgColor);
}

void InfoLayer::onConfirmReset() {
    ModalWindowManager::shared().queueSimpleDialog("lbl_progress_reset", nullptr, *_dialogPalette, _bgColor);
    DataManager::resetProgressData();
    // The manager keeps its own copy of the progress, which would otherwise be saved again later.
    AlphabetModuleManager::updateFromDataManager();
}

} // namespace quillory
