#pragma once

#include "data/palette.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {

/// A labelled arrow that slides out from behind an edge, with its tip toward that edge.
/// The palette has "bg", "fill" and "label".
class InfoSliderTab : public Sprite {
public:
    using Callback = Invoker<void(bool chosen)>;

    /// With `xDir` 1 the shaft lies to the right of the tip, and with -1 to the left.
    InfoSliderTab(Callback callback, int xDir, double totalWidth);

    void activate() { _touchHandler->activate(); }
    void deactivate() { _touchHandler->deactivate(); }
    bool isActive() const { return _touchHandler->isActive(); }

    /// Skips the slide.
    void initIntroed() { _introCounter.setProg(1); }
    virtual void step();

protected:
    static constexpr double ARROW_HEAD_WIDTH = 30;
    static constexpr double ARROW_HEAD_HEIGHT = 70;

    Ref<Shape> addArrow(int color, double alpha = 1);
    void addLabel(std::string_view image, int color);
    virtual void onTouch() { _onTouchCallback(true); }

    const Callback _onTouchCallback;
    const Ref<TouchHandler> _touchHandler;
    const Ref<Sprite> _slideShell = addChild(make<Sprite>());

private:
    void setIntro(double prog);

    ProgCounter _introCounter{40};
    int _xDir = 1;
    double _totalWidth = 0;
};

/// A tab that lights up and answers at a touch.
class InfoSliderTabAbout : public InfoSliderTab {
public:
    InfoSliderTabAbout(Callback callback, int xDir, double totalWidth, const Palette& palette);

private:
    void onTouch() override;

    Ref<Shape> _fill;
};

/// A tab that fills while it is held, and answers on every frame once it is full. It drains twice as fast.
class InfoSliderTabParents : public InfoSliderTab {
public:
    InfoSliderTabParents(Callback callback, int xDir, double totalWidth, const Palette& palette);

    void step() override;

private:
    void onTouch() override {}

    Ref<Shape> _fillBar = make<Shape>();
    ProgCounter _fillCounter{180};
};

} // namespace quillory
