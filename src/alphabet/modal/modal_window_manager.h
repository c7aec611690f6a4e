#pragma once

#include "alphabet/modal/modal_window.h"

namespace quillory {

/// The layer that shows one window at a time over an opaque backdrop, with room for one more to wait.
class ModalWindowManager : public Sprite {
public:
    /// The owner is told when to put the layer on top of the stage, and when to take it off.
    explicit ModalWindowManager(Invoker<void(bool shown)> onActivationToggle);

    /// The one that the root owns.
    static ModalWindowManager& shared() { return *_shared; }

    /// It starts switched off, and then drops the windows it is given. Switching it off takes down at once
    /// whatever is opening, open, closing or waiting.
    void setActive(bool active);

    /// Shows the window, or has it wait in place of any that is waiting already.
    void activate(Ref<ModalWindow> window, int backdropColor);
    void queueSimpleDialog(std::string_view message, Invoker<void()> onConfirm, const Palette& palette,
                           int backdropColor);
    void queueYesNoDialog(std::string_view message, Invoker<void()> onConfirm, Invoker<void()> onDismiss,
                          const Palette& palette, int backdropColor);

    /// Starts closing the window.
    void deactivateCurrentWindow();

    /// False from the moment a window starts to close.
    bool windowIsOpen() const { return _open; }

private:
    void show(Ref<ModalWindow> window, int backdropColor);
    void step();
    void stepOpenness();
    void removeCurrWindow();
    void onTouch(const Ref<TouchTracker>& tracker);

    static inline Watch<ModalWindowManager> _shared;

    Invoker<void(bool)> _onActivationToggle;
    Ref<Shape> _backdrop = addChild(make<Shape>());
    Ref<TouchHandler> _backdropTouchHandler;
    Ref<ModalWindow> _currWindow;
    Ref<ModalWindow> _queuedWindow;
    int _queuedColor = 0;
    ProgCounter _openCounter{10};
    bool _active = false;
    bool _open = false;
    bool _keepBackdrop = false; ///< The window took over from another, so the backdrop does not fade in.
};

} // namespace quillory
