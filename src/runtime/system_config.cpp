/*
 * Turns a machine identifier into static facts about the device: its family, model numbers,
 * performance class and display name. defineSystemGlobals() has to run first, and its order
 * matters, since the family decides how the numbers are cut out and both together decide the
 * class. Until then the fields hold their defaults and the stored identifier is empty.
 */
#include "runtime/system_config.h"

#include "runtime/journal.h"
#include "runtime/strings.h"

namespace quillory {
namespace {

struct DeviceModel {
    std::string_view identifier;
    std::string_view name;
};

// Searched from the top for an exact match, and used for display names alone. A model that is not
// listed still gets its class from the tables below.
constexpr DeviceModel DEVICE_MODELS[] = {
    {"i386", "iPhone Simulator"},
    {"x86_64", "iPad Simulator"},
    {"iPhone1,1", "iPhone"},
    {"iPhone1,2", "iPhone 3G"},
    {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4(Rev A)"},
    {"iPhone3,3", "iPhone 4(CDMA)"},
    {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5(GSM)"},
    {"iPhone5,2", "iPhone 5(GSM+CDMA)"},
    {"iPhone5,3", "iPhone 5c(GSM)"},
    {"iPhone5,4", "iPhone 5c(GSM+CDMA)"},
    {"iPhone6,1", "iPhone 5s(GSM)"},
    {"iPhone6,2", "iPhone 5s(GSM+CDMA)"},
    {"iPhone7,1", "iPhone 6+ (GSM+CDMA)"},
    {"iPhone7,2", "iPhone 6 (GSM+CDMA)"},
    {"iPad1,1", "iPad"},
    {"iPad2,1", "iPad 2(WiFi)"},
    {"iPad2,2", "iPad 2(GSM)"},
    {"iPad2,3", "iPad 2(CDMA)"},
    {"iPad2,4", "iPad 2(WiFi Rev A)"},
    {"iPad2,5", "iPad Mini 1G (WiFi)"},
    {"iPad2,6", "iPad Mini 1G (GSM)"},
    {"iPad2,7", "iPad Mini 1G (GSM+CDMA)"},
    {"iPad3,1", "iPad 3(WiFi)"},
    {"iPad3,2", "iPad 3(GSM+CDMA)"},
    {"iPad3,3", "iPad 3(GSM)"},
    {"iPad3,4", "iPad 4(WiFi)"},
    {"iPad3,5", "iPad 4(GSM)"},
    {"iPad3,6", "iPad 4(GSM+CDMA)"},
    {"iPad4,1", "iPad Air(WiFi)"},
    {"iPad4,2", "iPad Air(GSM)"},
    {"iPad4,3", "iPad Air(GSM+CDMA)"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad4,4", "iPad Mini 2G (WiFi)"},
    {"iPad4,5", "iPad Mini 2G (GSM)"},
    {"iPad4,6", "iPad Mini 2G (GSM+CDMA)"},
    {"iPod1,1", "iPod 1st Gen"},
    {"iPod2,1", "iPod 2nd Gen"},
    {"iPod3,1", "iPod 3rd Gen"},
    {"iPod4,1", "iPod 4th Gen"},
    {"iPod5,1", "iPod 5th Gen"},
};

/// Performance classes by major model number; later models take the last.
constexpr int PAD_CLASSES[] = {0, 1, 2, 4, 5, 6, 7};
// Indexed by major number, with entry 0 for an identifier whose number could not be read.
// "iPhone6,1" takes entry 6, class 5; a major of 10 is clamped to entry 8, class 7.
constexpr int PHONE_CLASSES[] = {1, 1, 1, 1, 2, 4, 5, 6, 7};
constexpr int POD_CLASSES[] = {1, 1, 1, 1, 1, 2, 3, 5, 6, 7};

// The array's length is deduced, so a table can grow without a change here.
template <int Count>
int classOf(const int (&classes)[Count], int major) {
    return classes[std::clamp(major, 0, Count - 1)];
}

} // namespace

void SystemConfig::defineSystemGlobals(std::string_view machineIdentifier, double pixelScale) {
    _machineIdentifier = machineIdentifier;
    isPad = machineIdentifier.starts_with("iPad");
    isPod = machineIdentifier.starts_with("iPod");
    isPhone = machineIdentifier.starts_with("iPhone");
    isPhoneOrPod = isPhone || isPod;

    // "iPad4,2" loses 4 characters and splits into 4 and 2. The minimum keeps substr from throwing
    // on an identifier shorter than the prefix, such as "i386", which leaves an empty text and so
    // major 0.
    const size_t prefixLength = std::min<size_t>(isPad || isPod ? 4 : 6, machineIdentifier.size());
    const Array<std::string> numbers = splitString(machineIdentifier.substr(prefixLength), ",");
    // splitString always returns at least one piece, so only the minor number needs a check.
    deviceModelMajor = stringToInt(numbers[0]);
    deviceModelMinor = numbers.count() > 1 ? stringToInt(numbers[1]) : 0;

    isClassicPhoneSize = isPhoneOrPod && deviceModelMajor < 5;
    // Reads the flags and numbers set above, so it cannot move up.
    iPadEquivalent = getIpadEquivalent();
    pixelScaleFactor = pixelScale;
    isNewerDevice = (isPad && deviceModelMajor > 2) || (isPhone && deviceModelMajor > 6) ||
                    (isPod && deviceModelMajor > 5);
    // Cleared until the stage is sized; a later call of this method would wipe what the sizing
    // found.
    isWidePhoneLikeX = isWideiPad = false;
}

int SystemConfig::getIpadEquivalent() {
    // Major 3 covers two classes: "iPad3,3" is class 3, while "iPad3,4" falls through to the table
    // and gets 4.
    if (isPad && deviceModelMajor == 3 && deviceModelMinor <= 3) return 3;
    if (isPad) return classOf(PAD_CLASSES, deviceModelMajor);
    if (isPhone) return classOf(PHONE_CLASSES, deviceModelMajor);
    // A machine of no known family gets the top class, although isNewerDevice stays false for it.
    return isPod ? classOf(POD_CLASSES, deviceModelMajor) : 7;
}

std::string SystemConfig::deviceModelName() {
    logLine("----> machineName: " + _machineIdentifier);
    for (const DeviceModel& model : DEVICE_MODELS)
        if (model.identifier == _machineIdentifier) return std::string(model.name);
    return _machineIdentifier;
}

} // namespace quillory
