#pragma once

#include "render/frame_stats.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillory::replay {

/// The draw calls a frame made beyond one for the stage, two for each mask seen through (what it lets
/// through, and the stage going on after it) and one for each mask drawn offscreen again.
int drawCallsBeyondMasks(const FrameStats& frame);

/// Holds a letter's scene to the work its frames need: no frame draws beyond its masks, and its median warm
/// frame allocates nothing, as `--stats` counts a play's median frame. A frame is warm once the scene has
/// been on stage for a whole frame, if nothing began in it. Storage that grows to a new size, or a thing made
/// once on the way, is met in a few frames; what a scene makes again and again is met in most of them.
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

    /// What this frame did that it should not have, or nothing. A letter is judged as the next module comes.
    std::string complaint(const Frame& frame);

    /// What the letter on stage did that it should not have, as the play ends.
    std::string closingComplaint();

private:
    /// A module's stay on stage, and how many of its warm frames allocated.
    struct Stay {
        std::string module;
        int framesOnStage = 0; ///< Since the frame it came in.
        int warmFrames = 0;
        int allocatingFrames = 0;
        std::string firstAllocating; ///< Where the first of them came, and how many times it allocated.
    };

    std::string judgeStay() const;
    void count(const Frame& frame);

    Rules _rules;
    Stay _stay;
};

} // namespace quillory::replay
