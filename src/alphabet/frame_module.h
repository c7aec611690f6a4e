#pragma once

#include "alphabet/tabs/tab_callbacks.h"
#include "letters/framework/alphabet_module.h"

namespace quillory {

/// How a screen asks the root to leave it.
struct NavCallbacks {
    TabTouchCallback onTabTouch;
    TabCompleteCallback setPendingModule;
    Invoker<void(std::string_view from, std::string_view to)> onLinkActivate;
};

/// The base of the modules that are not letters: the title and the menu.
class FrameModule : public AlphabetModule {
public:
    /// Builds the screen. The root then gives it its callbacks.
    virtual void initCustomScreen(Ref<Palette> palette, std::string_view maxLetterKey) = 0;
    void setNavCallbacks(NavCallbacks callbacks) { _nav = std::move(callbacks); }

protected:
    NavCallbacks _nav;
};

} // namespace quillory
