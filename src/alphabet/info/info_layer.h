#pragma once

#include "display/sprite.h"
#include "runtime/invoker.h"
#include "timing/prog_counter.h"

namespace quillory {

class InfoButton;
class InfoUnit;
class Palette;

/// The grown-ups' page, about the stage's centre: a header, the credits, and a row of buttons along the
/// bottom edge. They slide in one after another, and leave by melting into the ground.
class InfoLayer : public Sprite {
public:
    /// The palette has "spacer", "dropShadow", "button" and "dialog".
    explicit InfoLayer(const Palette& palette);
    ~InfoLayer() override { IS_OPEN = false; }

    void setBgColor(int color) { _bgColor = color; }

    /// Times the slide-in, which begins this many frames after each `open`.
    void initIntro(int startDelay);
    void open();
    void close();
    void step();

    /// Open, or still leaving.
    bool isActive() const { return _active; }

    static inline bool IS_OPEN = false;

private:
    void buildLines(const Palette& palette);
    void addButton(std::string_view label, Invoker<void()> callback, const Palette& palette);
    void arrangeButtons(double y);
    void setTouchActive(bool active);
    void finishLeaving();
    void resetProgress();
    void onConfirmReset();

    Ref<Palette> _dialogPalette;
    Array<Ref<InfoUnit>> _elements;
    Array<Ref<InfoButton>> _buttons;
    ProgCounter _outroCounter{20};
    int _bgColor = 0;
    bool _active = false;
    bool _outro = false;
};

} // namespace quillory
