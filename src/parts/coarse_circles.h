#pragma once

#include "display/graphics.h"

namespace quillory {

/// While one lives, new surfaces draw their circles with a quarter of the points.
class CoarseCircles {
public:
    static constexpr double RESOLUTION = 0.25;

    explicit CoarseCircles(bool coarse = true) {
        Graphics::setDefaultCircleResolution(coarse ? RESOLUTION : 1);
    }
    CoarseCircles(const CoarseCircles&) = delete;
    CoarseCircles& operator=(const CoarseCircles&) = delete;
    ~CoarseCircles() { Graphics::setDefaultCircleResolution(1); }
};

} // namespace quillory
