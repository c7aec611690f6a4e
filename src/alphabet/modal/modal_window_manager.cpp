/*
 * Runs each window through opening, open and closing with one counter, which steps towards full
 * while _open is true and back towards 0 once it is false. The step target is registered only
 * while there is a current window. Starting to close just clears _open and switches touch off; the
 * window goes when the count is back at 0, and a waiting window then takes over in the same step.
 */
#include "alphabet/modal/modal_window_manager.h"

#include "display/frame_bounds.h"
#include "runtime/step_manager.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_manager.h"

namespace quillory {

/// The backdrop takes every finger that the window leaves, wherever it lands: a finger on the screen's very
/// edge, or on a bar beside the stage, lies just outside the drawn rectangle, and would reach what is below.
ModalWindowManager::ModalWindowManager(Invoker<void(bool)> onActivationToggle)
    : _onActivationToggle(std::move(onActivationToggle)),
      _backdropTouchHandler(make<TouchHandler>(
          *this, TouchInterface(TouchManager::alwaysTrue, TouchDepthHandler::displayDepth, *_backdrop),
          bind(&ModalWindowManager::onTouch), nullptr, "backdrop")) {
    _shared = this;
}

// Skips the closing animation. The waiting window can be cleared last because only step() brings
// it forward, not the removal.
void ModalWindowManager::setActive(bool active) {
    _active = active;
    if (active || !_currWindow) return;
    deactivateCurrentWindow();
    removeCurrWindow();
    _queuedWindow = nullptr;
}

// A window that is still closing counts as current, so a new one waits for it to finish.
void ModalWindowManager::activate(Ref<ModalWindow> window, int backdropColor) {
    if (!_active) return;
    if (!_currWindow) return show(std::move(window), backdropColor);
    _queuedWindow = std::move(window);
    _queuedColor = backdropColor;
}

void ModalWindowManager::queueSimpleDialog(std::string_view message, Invoker<void()> onConfirm,
                                           const Palette& palette, int backdropColor) {
    activate(make<SimpleConfirmDialog>(message, palette, std::move(onConfirm)), backdropColor);
}

void ModalWindowManager::queueYesNoDialog(std::string_view message, Invoker<void()> onConfirm,
                                          Invoker<void()> onDismiss, const Palette& palette,
                                          int backdropColor) {
    activate(make<SimpleYesNoDialog>(message, palette, std::move(onConfirm), std::move(onDismiss)),
             backdropColor);
}

void ModalWindowManager::show(Ref<ModalWindow> window, int backdropColor) {
    fireSound("dialog.open");
    _open = true;
    _currWindow = addChild(std::move(window));
    // The first step comes later, so the window must be put in its closed state here.
    _currWindow->setScale(0);
    _currWindow->setPosition(FrameBounds::center());
    _onActivationToggle(true);

    Graphics& backdrop = _backdrop->graphics().clearAndFill(backdropColor);
    backdrop.drawRect(0, 0, FrameBounds::width, FrameBounds::height);
    _backdropTouchHandler->activate();
    StepManager::addStepTarget(bind(&ModalWindowManager::step));
}

void ModalWindowManager::step() {
    if (std::exchange(_currWindow->closeFlag, false)) deactivateCurrentWindow();
    if (_open) _currWindow->step();
    // The count is still complete in the first frame of closing, so _open has to be tested as
    // well.
    if (!_open || !_openCounter.isComplete()) stepOpenness();
    // A new window starts with a count of 0. It must be stepped before this test, or it would be
    // removed in its first frame.
    if (_openCounter.getCount() > 0) return;

    removeCurrWindow();
    if (!_queuedWindow) return;
    // Has to follow removeCurrWindow, which clears the flag.
    _keepBackdrop = true;
    show(std::exchange(_queuedWindow, nullptr), _queuedColor);
}

void ModalWindowManager::stepOpenness() {
    _openCounter.booStep(_open);
    const double openness = Curves::easeOut(_openCounter.getProg());
    _currWindow->setScale(openness);
    // Between two windows the backdrop stays solid: first because one is waiting, then because the
    // new one took over. With nothing waiting, it fades out along with the last window.
    _backdrop->setAlpha(_queuedWindow || (_open && _keepBackdrop) ? 1 : openness);
    if (_openCounter.isComplete()) _currWindow->setTouchActive(true);
}

void ModalWindowManager::deactivateCurrentWindow() {
    if (!std::exchange(_open, false)) return;
    fireSound("dialog.close");
    _currWindow->setTouchActive(false);
}

// Resetting the counter matters when setActive cuts a window short, since the next one must start
// from 0.
void ModalWindowManager::removeCurrWindow() {
    removeChild(std::exchange(_currWindow, nullptr));
    _openCounter.reset();
    _keepBackdrop = false;
    _onActivationToggle(false);
    _backdropTouchHandler->deactivate();
    StepManager::removeStepTarget(bind(&ModalWindowManager::step));
}

// A tap on the card beside its buttons leaves the window open. While it is closing, taps are taken
// and ignored.
void ModalWindowManager::onTouch(const Ref<TouchTracker>& tracker) {
    const Point2d place = tracker->getGlobalCoords();
    if (_open && !_currWindow->hitTestPoint(place.x, place.y, false)) deactivateCurrentWindow();
}

} // namespace quillory
