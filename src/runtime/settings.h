/*
 * Holds run-wide values as static members, read by class name without an instance. The inline ones
 * can be overwritten while the program runs, and later reads see the new value; the constexpr ones
 * are fixed when compiled. They are plain variables without a lock, so a write must not overlap a
 * read on another thread.
 */
#pragma once

#include <string_view>

namespace quillory {

/// Switches and sizes for the whole run. These are a tablet's values; launch overrides some on a phone.
struct AlphabetSettings {
    /// Screen points per stage unit.
    static inline double DISPLAY_SCALE_X = 1;
    static inline double DISPLAY_SCALE_Y = 1;

    /// The column of per-device data: 0 tablet, 1 phone, 2 classic phone.
    static inline int DEVICE_INDEX = 0;

    static inline bool IS_DEV_VERSION = false;
    static inline bool IS_SILENT = false;
    static inline bool LOAD_CURR_MODULE_SOUNDS_ONLY = false;
    static inline bool DO_PAPER_TEXTURE = true;

    static inline bool SHOW_LABELS = true;
    static inline bool SPEAK_WORDS = true;
    static constexpr double LABEL_APPEAR_LENGTH = 5;
    static constexpr double LABEL_SHOW_LENGTH = 240;
    static constexpr double LABEL_POINT_SIZE = 80;
    static constexpr double DEFAULT_LABEL_VOLUME = 0.4;

    static inline bool DO_FLAT_LETTER_INTRO = true;
    static inline bool DO_TOUCH_SPOTS = false;
    static inline bool DO_SMUSH = false;
    static constexpr bool TOUCH_MAP_TRACE = false;
    static inline int BOOKMARK_INDEX = 0;

    static constexpr bool ACTIVATE_NAV_IMMEDIATELY = false;
    static inline bool MENU_AVAILABLE = true;
    static inline bool ALLOW_AUTO_EXPAND_PORTAL = false;
    static inline bool FORCE_FIRST_PORTAL_TO_EXPAND = true;
    static inline bool FORCE_ALL_PORTALS_TO_EXPAND = false;
    static inline double PORTAL_ICON_SCALE = 0.8;
    static inline double PORTAL_EXPAND_SCALE = 1;
    static inline double PORTAL_OFFSET_X = 38;
    static inline double PORTAL_OFFSET_Y = 40;
    static inline double PAPER_TAB_MAX_EXPLODE = 14.5;
    // The view does not own its characters, so text assigned here must outlive every later read,
    // as a literal does.
    static inline std::string_view PORTAL_EXPLODE_SOUND = "portal.explode";

    static constexpr int TITLE_VIEW_ICON_FADE_DELAY = 120;
    static inline double TITLE_SCALE = 1;
    static inline double TITLE_ICON_SCALE = 0.17;
    // Half the default menu icon scale, 0.17 / 2, but stored on its own, so changing one leaves
    // the other alone.
    static inline double INFO_ICON_SCALE = 0.085;
    static inline double MENU_SCALE = 1;
    static inline double MENU_ICON_SCALE = 0.17;
    static inline double MENU_ROW_SPACING = 140;
    static inline double MENU_COL_SPACING = 110;
    static constexpr bool OPEN_IOS_APP_STORE_PAGE_EXTERNALLY = true;
};

struct Settings {
    static inline bool doHighQualityRender = true;
    static inline bool doSounds = true;

    // Resets the two switches of this struct only; values changed in AlphabetSettings stay as last
    // written.
    static void restoreDefaults() { doHighQualityRender = doSounds = true; }
};

} // namespace quillory
