/*
 * Turns taps on a set of tabs into one expansion and then one explosion at a time. A first tap
 * raises and expands a tab and collapses the others; a second explodes it and stops the others
 * taking touches. `step` then reports the finished explosion, reveals waiting tabs and renders the
 * active ones. `_explodingTab` is the state they share: while it is set a transition is running,
 * and `reset` clears it.
 */
#include "alphabet/tabs/tab_handler.h"

#include "alphabet/alphabet_module_manager.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

namespace quillory {
namespace {

/// A touch on the letter later than this in the explosion is meant for the next scene.
constexpr double AUTO_POP_FROM = 0.75;

} // namespace

void fireMenuExplodeSound() {
    const bool isOlderPhone = SystemConfig::isPhoneBelow(5);
    fireSoundAtVolume("portal.explode.menu", isOlderPhone ? 0.333 : 1);
}

void TabHandler::setCallbacks(TabTouchCallback onTabTouch, TabCompleteCallback onTabComplete) {
    _onTabTouchCallback = std::move(onTabTouch);
    _onTabCompleteCallback = std::move(onTabComplete);
}

void TabHandler::reset() {
    _explodingTab.reset();
    for (const auto& tab : _tabs)
        tab->reset();
}

void TabHandler::onTabFirstClick(NavTab& tab) {
    fireSound("portal.expand");
    forceTabExpand(tab, false);
}

void TabHandler::forceTabExpand(NavTab& tab, bool slow) {
    raise(tab);
    tab.expand(slow ? 0.333 : 1, slow ? 2 : 1);
    _onTabTouchCallback(indexOf(tab), TabClick::First);
    for (const auto& other : _tabs)
        if (other.get() != &tab) other->setExpand(false);
}

void TabHandler::onTabSecondClick(NavTab& tab) {
    // Holds until `reset`, so `_explodingTab` is not replaced midway.
    if (inTransition()) return;
    tab.explode();
    // Runs before `_explodingTab` is set, so `inTransition()` still reads false inside this
    // callback.
    _onTabTouchCallback(indexOf(tab), TabClick::Second);
    if (tab.getDestKey() == AlphabetModuleManager::MENU_KEY)
        fireMenuExplodeSound();
    else
        fireSound(AlphabetSettings::PORTAL_EXPLODE_SOUND);

    _explodingTab = refTo(tab);
    raise(tab);
    for (const auto& other : _tabs)
        if (other != _explodingTab) other->setTouchActive(false);
}

void TabHandler::deflateAllTabs() {
    for (const auto& tab : _tabs)
        tab->setExpand(false);
}

bool TabHandler::anyTabInflated() const {
    return std::ranges::any_of(_tabs, [](const auto& tab) { return tab->isExpanding(); });
}

void TabHandler::step() {
    // A last touch at 0.8 of the explosion counts as an automatic pop; one at exactly 0.75 does
    // not.
    if (_explodingTab && _explodingTab->explodeComplete())
        _onTabCompleteCallback(_explodingTab->getDestKey(),
                               _explodingTab->postExplodeTouchAtFrac() > AUTO_POP_FROM);
    if (_tabsActive && !allTabsAreActive()) stepReveal();
    for (const auto& tab : _tabs) {
        // A tab that turns up while another explodes must not be able to call the explosion off.
        if (inTransition() && tab != _explodingTab) tab->setTouchActive(false);
        if (tab->isActive()) tab->stepAndRender();
    }
}

void TabHandler::stepReveal() {
    _activeTabRevealCounter.step();
    if (_activeTabRevealCounter.isComplete()) activateNextTab();
}

NavTab& TabHandler::activateNextTab() {
    // A tab must be left to reveal, as the index is not checked here. Both callers ask
    // `allTabsAreActive()` first.
    NavTab& tab = *_tabs[_activeTabRevealIndex++];
    tab.setActive(true);
    tab.setVisible(true);
    _activeTabRevealCounter.reset();
    return tab;
}

void TabHandler::setAllTabsActive() {
    // Starts from the first tab again, so tabs already revealed also pass through
    // `activateNextTab`, and an override sees every one.
    _activeTabRevealIndex = 0;
    while (!allTabsAreActive())
        activateNextTab();
}

void TabHandler::deactivateAllTabs() {
    _tabsActive = false;
    for (const auto& tab : _tabs) {
        tab->setExpand(false);
        tab->setActive(false);
    }
}

} // namespace quillory
