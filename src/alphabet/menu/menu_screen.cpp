/*
 * Sets up the letter menu and a tab that leads back to the title, and runs both frame by frame.
 * The letters come in first, and the title tab follows once they are all active. The tab takes two
 * clicks: the first expands it, the second makes it explode, and `stepTitleTab` watches for the
 * end of that explosion to leave the screen. Expanding the title tab deflates the letters and an
 * inflated letter shrinks the title tab, so the two don't stay open together.
 */
#include "alphabet/menu/menu_screen.h"

#include "alphabet/alphabet_module_manager.h"
#include "data/data_manager.h"
#include "runtime/delayed_event.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "touch/touch_manager.h"

namespace quillory {
namespace {

constexpr int FRAMES_BEFORE_LETTERS = 10;
constexpr int FRAMES_BEFORE_TITLE_TAB = 10;

} // namespace

// The palette goes in first, since the background and both builders read their colours from it.
void MenuScreen::initCustomScreen(Ref<Palette> palette, std::string_view maxLetterKey) {
    setPalette(std::move(palette));
    drawBg(getColor("bg"));
    buildTitleTab();
    buildLetterMenu(maxLetterKey);
}

void MenuScreen::buildTitleTab() {
    const Ref<Palette> title = DataManager::getPaletteForKey(AlphabetModuleManager::TITLE_KEY);
    // These two colours are from the title's palette, while the setters further down use this
    // screen's own.
    const TabLook look{AlphabetSettings::TITLE_ICON_SCALE, title->getColor("bg"),
                       title->getColor("menuIcon")};
    _titleTab = addChild(make<NavTabPaperBezierCornerForMenuScreen>(
        *DataManager::getWeightedBezierGroup("title_icon_neat"),
        *DataManager::getWeightedBezierGroup("title_icon_ragged"), look));
    _titleTab->arrangeDefault();
    _titleTab->setTouchName("title");
    // On the menu's own ground, so that the tab's torn paper edge reads against the page it lies on.
    _titleTab->setBgColor(getBgColor());
    _titleTab->setIconColor(getColor(SystemConfig::isPhoneOrPod ? "homeLink" : "link"));
    _titleTab->setCallbacks(bind(&MenuScreen::onTitleTabFirstClick),
                            bind(&MenuScreen::onTitleTabSecondClick));
}

void MenuScreen::buildLetterMenu(std::string_view maxLetterKey) {
    _letterNav =
        addChild(make<LetterMenu>(maxLetterKey, getColor("highlight"), AlphabetSettings::MENU_SCALE));
    _letterNav->setCallbacks(
        bind(&MenuScreen::onLetterTabTouch),
        bind([this](std::string_view key, bool autoPop) { _nav.setPendingModule(key, autoPop); }));
    // Puts off the start of the letter sequence by 10 frames.
    make<DelayedEvent>(_letterNav->bind(&LetterMenu::setTabSequenceActive), FRAMES_BEFORE_LETTERS);
}

void MenuScreen::metaStep() {
    // Nothing in this class clears the flag again, so after one touch `isIdle` stays false for
    // this screen.
    if (!TouchManager::getTouches().isEmpty()) _firstTouchHasHappened = true;
    _letterNav->step();
    // Asked for anew on each frame while letters are still to come, and no longer once the last is
    // active.
    if (!_letterNav->allTabsAreActive()) sustainSound("menu.appear.rolling", 1);
    stepTitleTab();
}

void MenuScreen::stepTitleTab() {
    if (_letterNav->anyTabInflated()) _titleTab->setExpand(false);
    // The order of the test matters: the pause isn't counted until every letter is active, so the
    // tab comes after the last letter and not alongside it.
    if (_letterNav->allTabsAreActive() && tripCounter("menuPause", FRAMES_BEFORE_TITLE_TAB))
        _titleTab->setActive(true);
    if (_titleTab->explodeComplete())
        _nav.onLinkActivate(AlphabetModuleManager::MENU_KEY, AlphabetModuleManager::TITLE_KEY);
    // Last, so that the changes made above are part of this frame's drawing.
    _titleTab->stepAndRender();
}

void MenuScreen::onLetterTabTouch(int tabIndex, TabClick click) {
    _nav.onTabTouch(tabIndex, click);
    // Takes back the move to the end of the child list that `onTitleTabFirstClick` made.
    setChildIndex(*_titleTab, 1);
}

void MenuScreen::onTitleTabFirstClick() {
    fireSound("portal.expand");
    _titleTab->expand();
    _letterNav->deflateAllTabs();
    // The last child is drawn over the others, so the expanding tab covers the letters.
    setChildIndex(*_titleTab, numChildren() - 1);
}

void MenuScreen::onTitleTabSecondClick() {
    fireMenuExplodeSound();
    _titleTab->explode();
}

} // namespace quillory
