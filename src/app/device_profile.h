#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

/// The device that the program takes itself to be running on.
struct DeviceProfile {
    std::string_view name;
    std::string_view machineIdentifier; ///< Decides between the tablet and phone layouts.
    double screenWidth = 0;             ///< In points, held in landscape.
    double screenHeight = 0;
    double pixelScale = 1; ///< Pixels a point.

    /// Throws a std::invalid_argument for a name that is not among `names`.
    static DeviceProfile named(std::string_view name);
    static std::vector<std::string> names();

    /// A tablet layout on as much of this screen as lies between 4:3 and 16:9.
    static DeviceProfile forScreen(double width, double height, double pixelScale);
};

} // namespace quillory
