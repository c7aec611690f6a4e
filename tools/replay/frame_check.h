#pragma once

#include "render/frame_stats.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillory::replay {

/// The draw calls a frame made beyond one for the stage, two for each mask seen through (what it lets
/// through, and the stage going on after it) and one for each mask drawn offscreen again.
int drawCallsBeyondMasks(const FrameStats& frame);

/// Holds a letter's scene to the work its frames need: no frame draws beyond its masks, and no warm frame
/// allocates. A frame is warm once the scene has been on stage for a whole frame, if nothing began in it.
class FrameCheck {
public:
    struct Rules {
        bool draws = false;
        bool allocations = false;
    };

    struct Frame {
        std::int64_t number = 0;
        std::string_view module;
        std::string_view phase;
        FrameStats stats;
        std::int64_t allocations = 0;
        bool switchedModule = false;
        /// The journal told of something, or a finger landed or lifted.
        bool began = false;
    };

    explicit FrameCheck(Rules rules) : _rules(rules) {}

    /// What this frame did that it should not have, or nothing.
    std::string complaint(const Frame& frame);

private:
    Rules _rules;
    int _framesOnStage = 0;
};

} // namespace quillory::replay
