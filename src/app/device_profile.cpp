/*
 * Offers a fixed table of devices by name, and makes a desktop profile to fit a real screen.
 */
#include "app/device_profile.h"

#include <algorithm>
#include <stdexcept>

namespace quillory {
namespace {

constexpr std::string_view DESKTOP = "desktop";

constexpr DeviceProfile PROFILES[] = {
    {"tablet", "iPad7,5", 1024, 768, 1},         {"desktop", DESKTOP, 1280, 720, 1},
    {"phone", "iPhone8,1", 667, 375, 2},         {"wide-phone", "iPhone10,3", 812, 375, 2},
    {"classic-phone", "iPhone4,1", 480, 320, 2},
};

} // namespace

DeviceProfile DeviceProfile::named(std::string_view name) {
    const auto* found = std::ranges::find(PROFILES, name, &DeviceProfile::name);
    if (found == std::end(PROFILES)) throw std::invalid_argument("no device profile " + std::string(name));
    return *found;
}

std::vector<std::string> DeviceProfile::names() {
    std::vector<std::string> names;
    for (const DeviceProfile& profile : PROFILES)
        names.emplace_back(profile.name);
    return names;
}

// Cuts whichever side is too long: 2560 by 1080 is narrowed to 1920 by 1080, and 1000 by 1000
// lowered to 1000 by 750. A screen already between the two shapes keeps both sides.
DeviceProfile DeviceProfile::forScreen(double width, double height, double pixelScale) {
    return {"screen", DESKTOP, std::min(width, height * 16 / 9), std::min(height, width * 3 / 4), pixelScale};
}

} // namespace quillory
