/*
 * Shows a dot that folds a row of buttons in and out, and reports which button was touched through
 * three callbacks. A single touch response covers the whole widget, and `onPress` finds out by hit
 * tests which part was meant. Clear and fill act on the press, while a bookmark is marked on the
 * press and reported by `onRelease`. `config` lays out the row for a scene and may be called again
 * for the next one.
 */
#include "alphabet/info/spare/bookmark_widget.h"

#include "display/display_short_cuts.h"
#include "touch/touch_manager.h"

namespace quillory {
namespace {

constexpr double BUTTON_RADIUS = 30;
constexpr double DOT_REACH = 50;

// Centres lie 70 apart and the buttons are 60 wide, which leaves 10 between neighbours.
Point2d placeInRow(int index) {
    return {75.0 + 70 * index, -40};
}

Ref<Shape> makeSquareButton(int color) {
    auto square = make<Shape>();
    square->graphics().beginFill(color);
    square->graphics().drawRect(-BUTTON_RADIUS, -BUTTON_RADIUS, 2 * BUTTON_RADIUS, 2 * BUTTON_RADIUS);
    return square;
}

} // namespace

// `_buttonStage` is declared before the two buttons, so it already exists when their initialisers
// add them to it.
BookmarkWidget::BookmarkWidget(Invoker<void(int)> onBookmark, Invoker<void()> onDataClear,
                               Invoker<void()> onDataFill)
    : _onButtonCallback(std::move(onBookmark)), _onDataClearPress(std::move(onDataClear)),
      _onDataFillPress(std::move(onDataFill)),
      _clearButton(_buttonStage->addChild(makeSquareButton(0xFF6666))),
      _fillButton(_buttonStage->addChild(makeSquareButton(0x66FF66))),
      _response(make<TouchResponse>(TouchInterface::fromDispObj(*this), bind(&BookmarkWidget::onPress),
                                    bind(&BookmarkWidget::onRelease))) {
    Graphics& dot = _activateButton->graphics();
    // The first circle is fully transparent and reaches 20 beyond the visible dot, so the shape is
    // larger than it looks.
    dot.beginFill(0xFFFFFF, 0);
    dot.drawCircle(DOT_REACH);
    dot.beginFill(0xFFFFFF);
    dot.lineStyle(1, 0x000000);
    dot.drawCircle(BUTTON_RADIUS);
    setActive(false);
    _response->persistent = true;
    TouchManager::addResponse(_response);
}

BookmarkWidget::~BookmarkWidget() {
    // The callbacks of the response are bound to this widget, so it is taken off the manager
    // before the widget goes.
    TouchManager::removeResponse(_response);
}

// Bookmark buttons are rebuilt, while clear and fill are kept and moved behind them. With 3
// bookmarks the buttons stand at x 75, 145 and 215, clear at 285 and fill at 355. The selection is
// dropped because an old index may lie outside the new row.
void BookmarkWidget::config(int numBookmarks) {
    while (!_buttons.isEmpty())
        _buttonStage->removeChild(_buttons.pop());
    for (int i = 0; i < numBookmarks; ++i)
        _buttons.push(_buttonStage->addChild(makeCircleShape(0x66FFFF, BUTTON_RADIUS)))
            ->setPosition(placeInRow(i));
    _clearButton->setPosition(placeInRow(numBookmarks));
    _fillButton->setPosition(placeInRow(numBookmarks + 1));
    _selectedButtonIndex = NONE;
}

void BookmarkWidget::setActive(bool active) {
    _isActivated = active;
    _activateButton->setAlpha(active ? 1 : 0.1);
    // Index 0 puts the row beneath the dot.
    if (active)
        addChildAt(_buttonStage, 0);
    else
        removeChild(_buttonStage);
}

void BookmarkWidget::onPress(const Ref<TouchVector>& touch) {
    if (touch->touchesObject(*_activateButton)) return setActive(!_isActivated);
    if (const bool fills = touch->touchesObject(*_fillButton); fills || touch->touchesObject(*_clearButton)) {
        // The row folds before the callback runs.
        setActive(false);
        return fills ? _onDataFillPress() : _onDataClearPress();
    }
    for (int i = 0; i < _buttons.count(); ++i) {
        if (!touch->touchesObject(*_buttons[i])) continue;
        _buttons[i]->setAlpha(0.25);
        _selectedButtonIndex = i;
    }
}

void BookmarkWidget::onRelease() {
    if (_selectedButtonIndex == NONE) return;
    _onButtonCallback(_selectedButtonIndex);
    setActive(false);
}

} // namespace quillory
