#pragma once

#include "alphabet/frame_module.h"
#include "alphabet/menu/letter_menu.h"
#include "alphabet/tabs/corner_tabs.h"

namespace quillory {

/// The screen of the letters reached so far, with a tab back to the title.
class MenuScreen : public FrameModule {
public:
    void initCustomScreen(Ref<Palette> palette, std::string_view maxLetterKey) override;
    void metaStep() override;
    bool isIdle() const { return !_firstTouchHasHappened && _letterNav->allTabsAreCompletelyPhasedIn(); }

private:
    void buildTitleTab();
    void buildLetterMenu(std::string_view maxLetterKey);
    void stepTitleTab();
    void onLetterTabTouch(int tabIndex, TabClick click);
    void onTitleTabFirstClick();
    void onTitleTabSecondClick();

    Ref<LetterMenu> _letterNav;
    Ref<NavTabPaperBezierCornerForMenuScreen> _titleTab;
    bool _firstTouchHasHappened = false;
};

} // namespace quillory
