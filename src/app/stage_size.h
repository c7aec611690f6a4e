#pragma once

#include "runtime/points.h"

#include <algorithm>
#include <cmath>

namespace quillory {

struct DeviceProfile;

/// The stage on which every scene is laid out, in stage units.
struct StageSize {
    double width = 0;
    double height = 0;
    double overflowFactor = 1; ///< The width over 1024, and at least 1.

    /// The nearest place that a finger can reach. The far edges stay just inside, so that whatever covers the
    /// whole stage still takes a finger on the bar beside it.
    Point2d clamp(Point2d place) const {
        return {std::clamp(place.x, 0.0, std::nextafter(width, 0.0)),
                std::clamp(place.y, 0.0, std::nextafter(height, 0.0))};
    }
};

/// Works out the stage for a device, and sets the facts and settings that depend on it. At launch; each
/// starts from a tablet's settings, whatever a launch before it set.
StageSize sizeStage(const DeviceProfile& device);

void logDeviceFacts(const DeviceProfile& device, const StageSize& stage);

} // namespace quillory
