#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "timing/delayed_counter.h"
#include "touch/touch_handler.h"

namespace quillory {

class Palette;

/// Adds an atlas image, all in one colour, with its origin at a place.
Ref<Shape> addTintedImage(Sprite& parent, std::string_view image, int color, Point2d place = {});

/// A box for grown-ups to press. A subclass draws it and sets its bounds.
class InfoButtonParent : public Sprite {
public:
    /// `name` is what a script calls it.
    explicit InfoButtonParent(std::string_view name);

    /// A near miss counts.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    /// Switching it off lets go of its fingers without a release.
    void setTouchActive(bool active);

    const Bounds& getBox() const { return _bounds; }

protected:
    virtual void onTouch();
    virtual void onRelease();
    virtual void updateState(bool pressed) = 0;

    Bounds _bounds;

private:
    Ref<TouchHandler> _touchHandler;
};

struct ButtonStyle {
    double scale = 1;     ///< Of the label and its padding.
    double extension = 0; ///< How far the background runs on below the box.
    double cornerRadius = 10;
    std::optional<int> shadowColor;
};

/// A rounded button with a label. It acts on release, wherever the finger is by then.
class InfoButton final : public InfoButtonParent {
public:
    /// The palette has "fill", "press" and "text". A script calls "btn_okay" `@okay`.
    InfoButton(std::string_view label, const Palette& palette, Invoker<void()> callback,
               const ButtonStyle& style = {});

    void replaceLabel(std::string_view label);

    /// Prepares a slide to its resting place, from the side that `direction` points to.
    void initFade(int length, int delay, Point2d direction);
    void setRestingPlace(Point2d place) { _initCoords = place; }
    void stepFade() { setFade(_entrance.step()); }
    void setFade(double prog);
    bool isFullyActive() const { return _entrance.isComplete(); }
    void reset();

private:
    void onRelease() override;
    void updateState(bool pressed) override;
    void drawBackground(int color, double xOffset);

    Invoker<void()> _callback;
    ButtonStyle _style;
    int _fillColor = 0;
    int _pressColor = 0;
    int _textColor = 0;
    Ref<Shape> _label;
    DelayedCounter _entrance;
    Point2d _direction;
    Point2d _initCoords;
};

} // namespace quillory
