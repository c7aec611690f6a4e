/*
 * Takes the processor time and allocations between beginFrame and endFrame and gathers them, with
 * the renderer's counts, into one line of figures. The two calls must come in pairs, as endFrame
 * subtracts the readings that beginFrame left. A module switch keeps only its longest time, but
 * its other counts join those of ordinary frames.
 */
#include "replay/run_stats.h"

#include "capture/allocation_count.h"
#include "replay/frame_check.h"
#include "runtime/numbers.h"

#include <fmt/core.h>

#include <ctime>

namespace quillory::replay {
namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The least value that this share of the values do not exceed.
double percentile(FloatArray values, double share) {
    // Without a timed frame, as when each one switched modules, the answer is 0. Otherwise `share`
    // must be above 0: for five values, 0.5 gives ceil(2.5) - 1, the third smallest.
    if (values.isEmpty()) return 0;
    const auto rank = values.begin() + ceilToInt(share * values.count()) - 1;
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

} // namespace

void RunStats::beginFrame() {
    _startAllocations = allocationCount();
    _startMs = threadMilliseconds();
}

void RunStats::endFrame(const FrameStats& frame, bool switchedModule) {
    // Read first, so that the bookkeeping below is not timed.
    const double milliseconds = threadMilliseconds() - _startMs;
    _allocations.push(static_cast<double>(allocationCount() - _startAllocations));
    if (switchedModule)
        _switchMs = std::max(_switchMs, milliseconds);
    else
        _milliseconds.push(milliseconds);
    _drawCalls = std::max(_drawCalls, frame.drawCalls);
    _extraDrawCalls = std::max(_extraDrawCalls, drawCallsBeyondMasks(frame));
    _vertices = std::max(_vertices, frame.vertices);
    if (frame.masksDrawnThrough > 0) ++_maskedFrames;
    _maskRenders += frame.maskRenders;
    ++_frames;
}

std::string RunStats::summary() const {
    // percentile reorders its array, hence the copies.
    return fmt::format(
        "stats frames={} median_ms={:.3f} p99_ms={:.3f} max_ms={:.3f} draw_calls={} extra_draw_calls={} "
        "vertices={} allocations={:.0f} switch_ms={:.3f} masked_frames={} mask_renders={}",
        _frames, percentile(_milliseconds.copy(), 0.5), percentile(_milliseconds.copy(), 0.99),
        percentile(_milliseconds.copy(), 1), _drawCalls, _extraDrawCalls, _vertices,
        percentile(_allocations.copy(), 0.5), _switchMs, _maskedFrames, _maskRenders);
}

} // namespace quillory::replay
