/*
 * Chooses the stage's size for a device and writes the global settings that go with it. sizeStage
 * first puts the tablet's layout back, then takes the tablet or the phone branch, which picks the
 * size and records whether it is wide; the phone branch also overrides the layout. The results
 * live in SystemConfig and AlphabetSettings, so the next launch overwrites them and logDeviceFacts
 * tells the latest.
 */
#include "app/stage_size.h"

#include "app/device_profile.h"
#include "runtime/journal.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace quillory {
namespace {

constexpr double USUAL_WIDTH = 1024;
constexpr double TABLET_HEIGHT = 768;
constexpr double PHONE_HEIGHT = 577;
// Fixed at about 3:2 whatever the screen's exact shape; its factor is 1, as 866 is below 1024.
constexpr StageSize CLASSIC_PHONE_STAGE{866, PHONE_HEIGHT, 1};
// Keeps near misses from counting as wide: a 16:9 phone gets a stage 577 * 16 / 9, about 1025.8,
// wide and a factor of 1.002, while 2436 by 1125 gives about 1249 and 1.22.
constexpr double WIDE_OVERFLOW = 1.01;

StageSize stageOfHeight(double height, const DeviceProfile& device) {
    const double width = height * device.screenWidth / device.screenHeight;
    return {width, height, std::max(width / USUAL_WIDTH, 1.0)};
}

/// The settings that a phone changes below.
auto layoutSettings() {
    using S = AlphabetSettings;
    // References, not copies, so that assigning to the tuple writes the settings themselves.
    // Whatever usePhoneSettings changes must be listed here, or a tablet launched later in the
    // same process would keep the phone's value.
    return std::tie(S::DEVICE_INDEX, S::PORTAL_ICON_SCALE, S::PORTAL_OFFSET_X, S::PORTAL_OFFSET_Y,
                    S::MENU_ICON_SCALE, S::INFO_ICON_SCALE, S::MENU_ROW_SPACING, S::MENU_COL_SPACING,
                    S::TITLE_ICON_SCALE, S::MENU_SCALE, S::TITLE_SCALE, S::PAPER_TAB_MAX_EXPLODE);
}

/// A tablet's, as they stand before any launch, for each launch to start from.
const auto TABLET_LAYOUT = std::apply([](auto... each) { return std::tuple(each...); }, layoutSettings());

/// On a small screen the things to tap are drawn larger.
void usePhoneSettings(bool isClassic, bool isWide) {
    // Also the column from which DataManager::initLetterData reads the letters, so it must be set
    // before they are loaded.
    AlphabetSettings::DEVICE_INDEX = isClassic ? 2 : 1;
    AlphabetSettings::PORTAL_ICON_SCALE = 1;
    AlphabetSettings::PORTAL_OFFSET_X = isWide ? 50 : 48;
    AlphabetSettings::PORTAL_OFFSET_Y = isWide ? 52 : 46;
    AlphabetSettings::MENU_ICON_SCALE = 0.225;
    AlphabetSettings::INFO_ICON_SCALE = 0.1;
    AlphabetSettings::MENU_ROW_SPACING = 125;
    AlphabetSettings::MENU_COL_SPACING = 105;
    AlphabetSettings::TITLE_ICON_SCALE = isClassic ? 0.2 : 0.225;
    AlphabetSettings::MENU_SCALE = isClassic ? 1 : 1.05;
    AlphabetSettings::TITLE_SCALE = isClassic ? 1 : 1.1;
    // Otherwise the tablet's value stays, which sizeStage has just put back.
    if (isWide) AlphabetSettings::PAPER_TAB_MAX_EXPLODE = 17;
}

StageSize sizeTabletStage(const DeviceProfile& device) {
    const StageSize stage = stageOfHeight(TABLET_HEIGHT, device);
    SystemConfig::isWideiPad = stage.overflowFactor > WIDE_OVERFLOW;
    return stage;
}

StageSize sizePhoneStage(const DeviceProfile& device) {
    const bool isClassic = SystemConfig::isClassicPhoneSize;
    const StageSize stage = isClassic ? CLASSIC_PHONE_STAGE : stageOfHeight(PHONE_HEIGHT, device);
    SystemConfig::isWidePhoneLikeX = stage.overflowFactor > WIDE_OVERFLOW;
    usePhoneSettings(isClassic, SystemConfig::isWidePhoneLikeX);
    return stage;
}

} // namespace

StageSize sizeStage(const DeviceProfile& device) {
    // Comes first, since the branch below asks SystemConfig what the device is.
    SystemConfig::defineSystemGlobals(device.machineIdentifier, device.pixelScale);
    layoutSettings() = TABLET_LAYOUT;
    const StageSize stage = SystemConfig::isPhoneOrPod ? sizePhoneStage(device) : sizeTabletStage(device);
    // Both scales agree for a stage made by stageOfHeight. The classic stage can differ a little:
    // a screen of 960 by 640 gives 1.1085 and 1.1092.
    AlphabetSettings::DISPLAY_SCALE_X = device.screenWidth / stage.width;
    AlphabetSettings::DISPLAY_SCALE_Y = device.screenHeight / stage.height;
    return stage;
}

void logDeviceFacts(const DeviceProfile& device, const StageSize& stage) {
    logLine(fmt::format("iPadEquivalent {}", SystemConfig::iPadEquivalent));
    logLine(fmt::format("isClassicPhoneSize {:d}", SystemConfig::isClassicPhoneSize));
    logLine(fmt::format("isPhoneOrPod {:d}", SystemConfig::isPhoneOrPod));
    logLine(fmt::format("isWidePhoneLikeX {:d}", SystemConfig::isWidePhoneLikeX));
    logLine(fmt::format("isPad {:d}", SystemConfig::isPad));
    logLine(fmt::format("isWideiPad {:d}", SystemConfig::isWideiPad));
    logLine(fmt::format("screen w/h {:f} {:f}", device.screenWidth, device.screenHeight));
    logLine(fmt::format("virtual size {:f} {:f} ", stage.width, stage.height));
    logLine(fmt::format("widthOverflowFactor {:f} ", stage.overflowFactor));
    logLine(fmt::format("DISPLAY_SCALE {:f} {:f}", AlphabetSettings::DISPLAY_SCALE_X,
                        AlphabetSettings::DISPLAY_SCALE_Y));
}

} // namespace quillory
