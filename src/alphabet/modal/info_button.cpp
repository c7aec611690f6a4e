/*
 * Provides the touch behaviour shared by the overlay's controls, and a push button with a label, a
 * drawn box and a slide-in. The parent class turns touches into `onTouch` and `onRelease`, which
 * play a sound and call `updateState` for the new look. `InfoButton` measures its label once to
 * get `_bounds`, and both the drawing and the hit test work from that box.
 */
#include "alphabet/modal/info_button.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "display/symbol_sprite.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double TOUCH_MARGIN = 10;
constexpr double PADDING = 12;
constexpr double EXTRA_PADDING_RIGHT = 1.5;
constexpr double SHADOW_SHIFT = 3;
constexpr double SLIDE_HEIGHT = 150;

} // namespace

Ref<Shape> addTintedImage(Sprite& parent, std::string_view image, int color, Point2d place) {
    const Ref<Shape> symbol = parent.addChild(makeSymbolSprite(image));
    tintFully(*symbol, color);
    symbol->setPosition(place);
    return symbol;
}

InfoButtonParent::InfoButtonParent(std::string_view name)
    : _touchHandler(TouchHandler::makeForDisplayObject(*this, bind([this] { onTouch(); }),
                                                       bind([this] { onRelease(); }), name)) {}

// `_bounds` is in the control's own coordinates, so the point is converted first. The margin
// accepts touches up to 10 outside the box.
bool InfoButtonParent::hitTestPoint(double x, double y, bool) const {
    const Point2d local = globalToLocal({x, y});
    return _bounds.coordsAreWithinWithMargin(local.x, local.y, TOUCH_MARGIN);
}

void InfoButtonParent::setTouchActive(bool active) {
    if (active)
        _touchHandler->activate();
    else
        _touchHandler->deactivate(false, false);
}

void InfoButtonParent::onTouch() {
    fireSound("info.button.down");
    updateState(true);
}

void InfoButtonParent::onRelease() {
    fireSound("info.button.up");
    updateState(false);
}

// The touch name is the part of the label after its first underscore. Without one, `find` gives
// `npos`, adding 1 wraps to 0, and the whole label is used.
InfoButton::InfoButton(std::string_view label, const Palette& palette, Invoker<void()> callback,
                       const ButtonStyle& style)
    : InfoButtonParent(label.substr(label.find('_') + 1)), _callback(std::move(callback)), _style(style),
      _fillColor(palette.getColor("fill")), _pressColor(palette.getColor("press")),
      _textColor(palette.getColor("text")) {
    replaceLabel(label);
    // The label must be in place and scaled before it is measured. At scale 1 a label 100 wide
    // gives a box from -62 to 63.5.
    const double halfWidth = _label->width() / 2 + PADDING * style.scale;
    const double halfHeight = _label->height() / 2 + PADDING * style.scale;
    _bounds = {-halfWidth, -halfHeight, halfWidth + EXTRA_PADDING_RIGHT, halfHeight};
    updateState(false);
}

// The box keeps the size measured in the constructor, whatever the new label's width.
void InfoButton::replaceLabel(std::string_view label) {
    removeChild(_label);
    _label = addTintedImage(*this, label, _textColor);
    _label->setScaleXY(_style.scale);
}

// Redraws from nothing, with the shadow first so that the box covers it.
void InfoButton::updateState(bool pressed) {
    graphics().clear();
    if (_style.shadowColor) drawBackground(*_style.shadowColor, SHADOW_SHIFT);
    drawBackground(pressed ? _pressColor : _fillColor, 0);
}

void InfoButton::drawBackground(int color, double xOffset) {
    graphics().beginFill(color);
    // `extension` lengthens the drawn box downward and leaves `_bounds` as it is.
    graphics().drawRoundRect(_bounds.xMin + xOffset, _bounds.yMin, _bounds.width(),
                             _bounds.height() + _style.extension, _style.cornerRadius, _style.cornerRadius);
    graphics().endFill();
}

void InfoButton::onRelease() {
    // The button is back in its unpressed look before the callback runs.
    InfoButtonParent::onRelease();
    _callback();
}

// Stores the slide without moving the button; `setFade` does the placing.
void InfoButton::initFade(int length, int delay, Point2d direction) {
    _entrance = DelayedCounter(delay, length);
    _direction = direction;
}

void InfoButton::setFade(double prog) {
    // A direction of (1, 0) starts one frame width to the right and (0, -1) starts 150 above; at
    // full progress the button stands at `_initCoords`.
    const Point2d start{_direction.x * FrameBounds::width, _direction.y * SLIDE_HEIGHT};
    setPosition(_initCoords + start * (1 - Curves::easeOut(prog)));
}

void InfoButton::reset() {
    _entrance.reset();
    setFade(0);
    updateState(false);
}

} // namespace quillory
