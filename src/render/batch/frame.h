#pragma once

#include "geometry/bounds.h"
#include "render/batch/vertex_bin.h"
#include "render/frame_stats.h"

#include <cstdint>
#include <string_view>

namespace quillory {

/// A stretch of the strip that takes one draw call.
struct DrawRun {
    int firstIndex = 0;
    int indexCount = 0;
    std::string_view imageName; ///< Empty for plain white.
    int maskID = -1;            ///< The mask that it is seen through, if any.
};

/// A mask's own picture, which is drawn offscreen before the stage whenever it has changed.
struct MaskPass {
    int maskID = -1;
    Bounds clipBox; ///< Round all that it draws, in clip space.
    int firstRun = 0;
    int runCount = 0;
    /// Changes with every new picture, never to a number it had before: a target that holds a picture of
    /// this version can be used as it is.
    std::int64_t version = 0;
    bool inUse = false; ///< Something on the stage is seen through it. Until then it is not drawn.
};

/// All that one picture needs from the driver, as plain data.
struct Frame {
    /// The index of a mask's pass, or -1.
    int findMask(int maskID) const {
        const auto found = std::ranges::find(masks, maskID, &MaskPass::maskID);
        return found == masks.end() ? -1 : static_cast<int>(found - masks.begin());
    }

    VertexBin bin;
    Array<DrawRun> stageRuns;
    Array<DrawRun> maskRuns;
    Array<MaskPass> masks;
    FrameStats stats;
};

} // namespace quillory
