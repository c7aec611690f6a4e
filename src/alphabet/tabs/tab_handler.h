#pragma once

#include "alphabet/tabs/nav_tab.h"
#include "alphabet/tabs/tab_callbacks.h"

namespace quillory {

/// A set of tabs, of which only one is expanded and only one explodes. It can reveal them one after another.
class TabHandler : public Sprite {
public:
    template <class Tab>
    Ref<Tab> addTab(Ref<Tab> tab) {
        tab->setCallbacks(bind(&TabHandler::onTabFirstClick), bind(&TabHandler::onTabSecondClick));
        _tabs.push(tab);
        return addChild(std::move(tab));
    }

    /// The second is called on every frame from the end of an explosion until `reset`.
    void setCallbacks(TabTouchCallback onTabTouch, TabCompleteCallback onTabComplete);
    void reset();
    virtual void step();

    /// A slow expansion also gives up sooner.
    void forceTabExpand(NavTab& tab, bool slow);
    void deflateAllTabs();
    bool anyTabInflated() const;
    bool inTransition() const { return _explodingTab != nullptr; }
    double getTransitionProg() const { return _explodingTab ? _explodingTab->getEasedProgress().explode : 0; }

    /// Starts revealing the tabs, in the order they were added.
    void setTabSequenceActive() { _tabsActive = true; }
    void setAllTabsActive();
    void deactivateAllTabs();
    bool allTabsAreActive() const { return _activeTabRevealIndex == _tabs.count(); }
    bool allTabsAreCompletelyPhasedIn() const {
        return _tabs.isEmpty() || _tabs.last()->getActiveProg() == 1;
    }

    const Array<Ref<NavTab>>& getTabs() const { return _tabs; }

protected:
    virtual NavTab& activateNextTab();
    void raise(const NavTab& tab) { setChildIndex(tab, numChildren() - 1); }

    ProgCounter _activeTabRevealCounter{5};

private:
    void onTabFirstClick(NavTab& tab);
    void onTabSecondClick(NavTab& tab);
    void stepReveal();
    int indexOf(NavTab& tab) const { return _tabs.indexOf(refTo(tab)); }

    Array<Ref<NavTab>> _tabs;
    Ref<NavTab> _explodingTab;
    TabTouchCallback _onTabTouchCallback;
    TabCompleteCallback _onTabCompleteCallback;
    int _activeTabRevealIndex = 0;
    bool _tabsActive = false;
};

/// The burst that leads to the menu or the title, which the speakers of older phones get softened.
void fireMenuExplodeSound();

} // namespace quillory
