#pragma once

namespace quillory {

/// What one frame asks of the driver.
struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    int nonFinitePrimitives = 0; ///< Left out for a vertex that is infinite or not a number.
    int masksDrawnThrough = 0;   ///< Masks that some of the stage is seen through.
    int maskRenders = 0;         ///< Masks whose picture changed, and so is drawn offscreen again.
};

} // namespace quillory
