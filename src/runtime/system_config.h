#pragma once

#include <string>
#include <string_view>

namespace quillory {

/// Facts about the device, fixed at launch. A machine of no known family is laid out as a tablet.
class SystemConfig {
public:
    /// Works the facts out from a machine identifier (family, major, comma, minor) and the pixels per point.
    static void defineSystemGlobals(std::string_view machineIdentifier, double pixelScale);

    static bool iPadEquivalentAtLeast(int level) { return iPadEquivalent >= level; }
    static bool isPhoneBelow(int level) { return isPhoneOrPod && iPadEquivalent < level; }

    /// The model's everyday name, or the identifier itself when it is not a known one.
    static std::string deviceModelName();

    static inline bool isPad = false;
    static inline bool isPod = false;
    static inline bool isPhone = false;
    static inline bool isPhoneOrPod = false;       ///< The phone layouts apply.
    static inline bool isClassicPhoneSize = false; ///< One of the small 3:2 screens.
    static inline bool isNewerDevice = false;
    static inline int deviceModelMajor = 0;
    static inline int deviceModelMinor = 0;
    static inline int iPadEquivalent = 7; ///< Performance class, 1 to 7; scenes scale their counts by it.
    static inline double pixelScaleFactor = 1;

    /// Set when the stage is sized: it is more than 1% wider than 1024 units.
    static inline bool isWidePhoneLikeX = false;
    static inline bool isWideiPad = false;

    /// Set by a platform that can tell where its sound goes; a desktop cannot.
    static inline bool usingHeadPhones = false;

private:
    static int getIpadEquivalent();

    static inline std::string _machineIdentifier;
};

} // namespace quillory
