// The root's two tabs: the portal to the next letter, and the corner tab to the menu.

#include "alphabet/alphabet.h"

#include "alphabet/alphabet_module_manager.h"
#include "alphabet/tabs/corner_tabs.h"
#include "alphabet/tabs/nav_tab_paper_letter_portal.h"
#include "alphabet/tabs/tab_handler.h"
#include "data/data_manager.h"
#include "letters/framework/alphabet_module.h"
#include "runtime/delayed_event.h"
#include "runtime/settings.h"
#include "sound/sound_shortcuts.h"

namespace quillory {
namespace {

using Modules = AlphabetModuleManager;

/// The frames that the open portal waits for its second tap.
constexpr double GIVE_UP_TIME = 300;
constexpr double SELF_OPENED_GIVE_UP_TIME = 120;
constexpr double SELF_OPENED_VOLUME = 0.8;

bool isInLetter() {
    return Modules::isLetterModule(Modules::getCurrModuleKey());
}

/// A menu is worth opening from the title once it has two letters, and from a letter once it has three.
bool isMenuOffered() {
    if (!AlphabetSettings::MENU_AVAILABLE) return false;
    if (isInLetter()) return Modules::getMaxLetterIndex() > 1;
    return Modules::getCurrModuleKey() == Modules::TITLE_KEY && Modules::getMaxLetterIndex() > 0;
}

/// The very first portal can open by itself, to show what it is for.
bool portalOpensByItself() {
    return AlphabetSettings::FORCE_FIRST_PORTAL_TO_EXPAND && AlphabetSettings::ALLOW_AUTO_EXPAND_PORTAL &&
           Modules::getMaxLetterIndex() == 0;
}

} // namespace

void Alphabet::initNav() {
    _navTabs = addChild(make<TabHandler>());
    _navTabs->setCallbacks(bind(&Alphabet::onTabTouch), bind(&Alphabet::setPendingModule));

    _portalTab = _navTabs->addTab(make<NavTabPaperLetterPortal>(AlphabetSettings::PORTAL_ICON_SCALE,
                                                                AlphabetSettings::PORTAL_EXPAND_SCALE));
    _portalTab->setTouchName("portal");

    const Ref<Palette> menu = DataManager::getPaletteForKey(Modules::MENU_KEY);
    const TabLook look{AlphabetSettings::MENU_ICON_SCALE, menu->getColor("bg"), menu->getColor("link")};
    _menuTab = _navTabs->addTab(
        make<NavTabPaperBezierCornerPortalToMenu>(*DataManager::getWeightedBezierGroup("menu_icon"), look));
    _menuTab->setTouchName("menu");
    _menuTab->setCallbackKey(Modules::MENU_KEY);
    _menuTab->arrangeDefault();
}

void Alphabet::stepNav() {
    _menuTab->setBgColor(_currModule->getBgColor());
    _navTabs->step();
}

void Alphabet::resetTabs() {
    _navTabs->reset();

    // The switch has dropped the tabs' touch responses; only switching them off and on again brings those
    // back.
    for (const auto& tab : _navTabs->getTabs()) {
        tab->setVisible(false);
        tab->setActive(false);
    }
    if (!_navEnabled) return;
    if (isMenuOffered()) offerMenuTab();
    if (isInLetter())
        _portalTab->configWithKey(Modules::getNextSequenceModuleKey(), _currModule->getPortalBgColor());
}

void Alphabet::offerMenuTab() {
    _menuTab->setIconColor(_currModule->getColor("link"));
    _menuTab->resetHalo();
    if (!isInLetter()) {
        make<DelayedEvent>(bind(&Alphabet::showMenuTab), AlphabetSettings::TITLE_VIEW_ICON_FADE_DELAY);
        return;
    }
    showMenuTab();
    if (_modulesSelected == 1) _menuTab->setActiveProgress(1);
}

void Alphabet::showMenuTab() {
    _menuTab->setVisible(true);
    _menuTab->setActive(true);
}

void Alphabet::activateTabs() {
    if (!_navEnabled || !isInLetter()) return;
    _portalTab->arrange(_currModule->getLinkPortalPosition());
    _portalTab->setVisible(true);
    _portalTab->setActive(true);
    _portalTab->setFinalFade(1);

    if (portalOpensByItself()) {
        _portalTab->setGiveUpTime(SELF_OPENED_GIVE_UP_TIME);
        _navTabs->forceTabExpand(*_portalTab, false);
        fireSoundAtVolume("portal.expand", SELF_OPENED_VOLUME);
    } else {
        _portalTab->setGiveUpTime(GIVE_UP_TIME);
        fireSound("portal.activate");
    }

    Modules::pushMaxModuleToNext();
    updateSaveData();
}

void Alphabet::onMenuIconChange(int color) {
    const bool isShown = color != AlphabetModule::HIDE_ICON;
    _menuTab->setIconVisible(isShown);
    if (isShown) {
        _menuTab->setIconColor(color);
        _portalTab->setIconColor(color);
    } else if (!_menuTab->isExploding()) {
        _menuTab->setExpand(false);
    }
}

} // namespace quillory
