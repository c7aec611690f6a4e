#pragma once

#include "alphabet/tabs/tab_callbacks.h"
#include "display/sprite.h"
#include "timing/prog_counter.h"

namespace quillory {

class AlphabetModule;
class BezierPath;
class FrameModule;
class LetterModule;
class ModalWindowManager;
class NavTabPaperBezierCornerPortalToMenu;
class NavTabPaperLetterPortal;
class Shape;
class TabHandler;

/// The root of the display list. It owns the one module that fills the stage and the two tabs that lead out
/// of it, and every change of module goes through it.
class Alphabet : public Sprite {
public:
    Alphabet(double width, double height, double overflowFactor = 1);

    /// Takes what it keeps from the data registry, once that is built.
    void prepData();

    /// Fades in on the saved letter, or on the title.
    void begin();
    void step();

    /// Switches at the next `step`. With `autoPop` a letter does not wait for its first touch.
    void setPendingModule(std::string_view key, bool autoPop);

    /// Switches at once; not for use from inside the module's own step.
    void selectModuleNoIntro(std::string key);

    /// Opens every letter and goes to the menu.
    void onDataFill();

    /// Forgets the progress and goes to the title.
    void onDataClear();

    /// Starts the current module afresh.
    void resetModule();
    void resetSoundEvents();
    void disableNav() { _navEnabled = false; }

    const Ref<AlphabetModule>& getCurrModule() const { return _currModule; }

private:
    void buildAndInitializeStageObjects();
    void onModalWindowActivate(bool shown);
    void initNav();
    void stepFadeIn();
    void darken(double darkness);
    void stepNav();
    void stepCompletion();

    void leaveModule();
    void selectModule(const std::string& key);
    void resetSharedState(std::string_view key);
    void initLetterModule(LetterModule& letter, std::string_view key);
    void initScreen(FrameModule& screen, std::string_view key);
    void beginLetterRunning(LetterModule& letter, bool autoPop);
    void updateSaveData();

    void resetTabs();
    void offerMenuTab();
    void showMenuTab();
    void activateTabs();
    void onTabTouch(int tabIndex, TabClick click);
    void onMenuIconChange(int color);
    void onLinkActivate(std::string_view, std::string_view to) { setPendingModule(to, false); }

    void updateTouchMap();

    Ref<Sprite> _frame;
    Ref<AlphabetModule> _currModule;
    Ref<ModalWindowManager> _modalLayer; ///< A child only while it shows a window.
    Ref<TabHandler> _navTabs;
    Ref<NavTabPaperLetterPortal> _portalTab;
    Ref<NavTabPaperBezierCornerPortalToMenu> _menuTab;
    Ref<BezierPath> _letterBounceBezierPath;
    Ref<Shape> _touchTraceMap;

    ProgCounter _firstModuleFadeIn{20};
    std::string _pendingModuleKey; ///< Empty when no switch is asked for.
    int _modulesSelected = 0;
    bool _autoPopNextLetter = false;
    bool _navEnabled = true;
};

} // namespace quillory
