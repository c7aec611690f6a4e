/*
 * Drives the app for the tests as a player would: it writes a save, launches the app on it, and
 * then sends fingers and frames by hand. Targets are found by name through TouchMap, so a covered
 * one cannot be tapped.
 */
#pragma once

#include "alphabet/alphabet_module_manager.h"
#include "app/app_delegate.h"
#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory {

/// The whole program without a window, started from a saved game.
class RunningAlphabet {
public:
    RunningAlphabet(std::string_view module, std::string_view furthest, std::string_view profile = "tablet") {
        LocalSavedData::useMemory();
        // The save must be in place before the launch; the furthest letter goes first here, unlike
        // above.
        DataManager::updateSaveData(furthest, module);
        app.emplace(DeviceProfile::named(profile), launchAlphabet);
        step(21);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app->step();
    }

    void tap(Point2d place) {
        app->onTouchBegin(0, place);
        step();
        app->onTouchEnd(0);
        step();
    }

    void tap(std::string_view target) {
        const auto place = TouchMap::findTarget(target);
        // A failed assertion leaves just this helper, and the test goes on without the tap.
        ASSERT_TRUE(place) << target << " cannot be touched";
        tap(*place);
    }

    static bool offers(std::string_view target) { return TouchMap::findTarget(target).has_value(); }
    static const std::string& module() { return AlphabetModuleManager::getCurrModuleKey(); }

    std::optional<AppDelegate> app;
};

} // namespace quillory
