#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "touch/touch_response.h"

namespace quillory {

/// A development aid: a faint dot that unfolds a row of buttons, one for each bookmark of a scene, one that
/// clears the saved progress and one that fills it. It outlasts module switches.
class BookmarkWidget : public Sprite {
public:
    static constexpr double WIDTH = 80;

    BookmarkWidget(Invoker<void(int index)> onBookmark, Invoker<void()> onDataClear,
                   Invoker<void()> onDataFill);
    ~BookmarkWidget() override;

    void config(int numBookmarks);
    void setActive(bool active);

private:
    static constexpr int NONE = -1;

    void onPress(const Ref<TouchVector>& touch);
    void onRelease();

    Invoker<void(int)> _onButtonCallback;
    Invoker<void()> _onDataClearPress;
    Invoker<void()> _onDataFillPress;
    Ref<Shape> _activateButton = addChild(make<Shape>());
    Ref<Sprite> _buttonStage = make<Sprite>();
    Ref<Shape> _clearButton;
    Ref<Shape> _fillButton;
    Array<Ref<Shape>> _buttons;
    Ref<TouchResponse> _response;
    int _selectedButtonIndex = NONE;
    bool _isActivated = false;
};

} // namespace quillory
