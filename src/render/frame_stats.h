#pragma once

namespace quillory {

/// What one frame asks of the driver.
struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    int nonFinitePrimitives = 0; ///< Left out for a vertex that is infinite or not a number.
};

} // namespace quillory
