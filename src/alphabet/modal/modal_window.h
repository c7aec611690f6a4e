#pragma once

#include "alphabet/modal/info_button.h"

namespace quillory {

/// A rounded card about its origin, which the manager grows over everything else.
class ModalWindow : public Sprite {
public:
    double getWidth() const { return _w; }
    double getHeight() const { return _h; }

    /// From 0, small and unseen, to 1, fully open.
    virtual void setScale(double openness);
    virtual void setTouchActive(bool active);
    virtual void step() {}

    bool closeFlag = false; ///< Raised when the window wants to be closed.

protected:
    void setSize(double width, double height) { _w = width, _h = height; }
    void setZoom(double openness);
    void drawCard(Graphics& graphics, int color) const;

    /// The palette has a "button".
    InfoButton& addButton(std::string_view label, const Palette& palette, Invoker<void()> callback);

private:
    Array<Ref<InfoButton>> _buttons;
    double _w = 0;
    double _h = 0;
};

/// A message with one button. The palette has "text" and "button".
class SimpleConfirmDialog : public ModalWindow {
public:
    SimpleConfirmDialog(std::string_view message, const Palette& palette, Invoker<void()> onConfirm,
                        std::string_view buttonLabel = "btn_okay");

protected:
    /// Adds a button that calls back and then closes the dialog.
    InfoButton& addAnswer(std::string_view label, const Palette& palette, Invoker<void()> callback);

    InfoButton& _confirmButton;
};

/// A question with "no" on the left and "yes" on the right.
class SimpleYesNoDialog : public SimpleConfirmDialog {
public:
    SimpleYesNoDialog(std::string_view message, const Palette& palette, Invoker<void()> onConfirm,
                      Invoker<void()> onDismiss);
};

} // namespace quillory
