#pragma once

#include "display/graphics.h"

namespace quillory {

/// While this lives, new surfaces draw their circles with a share of the usual points. Small things need few.
class CircleResolution {
public:
    static constexpr double COARSE = 0.25;

    explicit CircleResolution(double share) { Graphics::setDefaultCircleResolution(share); }
    CircleResolution(const CircleResolution&) = delete;
    CircleResolution& operator=(const CircleResolution&) = delete;
    ~CircleResolution() { Graphics::setDefaultCircleResolution(1); }
};

} // namespace quillory
