#pragma once

#include "render/frame_stats.h"
#include "runtime/array.h"

#include <cstdint>
#include <string>

namespace quillory::replay {

/// The cost of a run's frames. Time is the thread's processor time, which a busy machine hardly changes.
class RunStats {
public:
    void beginFrame();

    /// A frame that switched modules is timed apart from the others.
    void endFrame(const FrameStats& frame, bool switchedModule);

    std::string summary() const;

private:
    double _startMs = 0;
    std::int64_t _startAllocations = 0;

    int _frames = 0;
    FloatArray _milliseconds;
    FloatArray _allocations;
    int _drawCalls = 0;
    int _extraDrawCalls = 0;
    int _vertices = 0;
    double _switchMs = 0;
    int _maskedFrames = 0;
    int _maskRenders = 0;
};

} // namespace quillory::replay
