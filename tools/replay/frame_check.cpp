#include "replay/frame_check.h"

#include <fmt/core.h>

#include <cctype>

namespace quillory::replay {
namespace {

/// The title, the menu and the grown-ups' pages are not held to it.
bool isLetter(std::string_view module) {
    return module.size() == 1 && std::isupper(static_cast<unsigned char>(module[0]));
}

std::string describe(const FrameCheck::Frame& frame) {
    return fmt::format("frame {} in {} (phase {})", frame.number, frame.module,
                       frame.phase.empty() ? "none" : frame.phase);
}

} // namespace

int drawCallsBeyondMasks(const FrameStats& frame) {
    return frame.drawCalls - 1 - 2 * frame.masksDrawnThrough - frame.maskRenders;
}

std::string FrameCheck::complaint(const Frame& frame) {
    if (frame.switchedModule || frame.module != _stay.module) {
        // The letter that has gone is judged first: this frame, its follower's first, is not warm.
        std::string judged = judgeStay();
        _stay = {.module = std::string(frame.module)};
        if (!judged.empty()) return judged;
    } else {
        ++_stay.framesOnStage;
    }
    if (!isLetter(frame.module)) return {};
    if (const int beyond = drawCallsBeyondMasks(frame.stats); _rules.draws && beyond > 0)
        return fmt::format("{} makes {} draw calls beyond what its masks need", describe(frame), beyond);
    count(frame);
    return {};
}

std::string FrameCheck::closingComplaint() {
    std::string judged = judgeStay();
    _stay = {};
    return judged;
}

void FrameCheck::count(const Frame& frame) {
    if (_stay.framesOnStage <= 1 || frame.began) return;
    ++_stay.warmFrames;
    if (frame.allocations == 0) return;
    if (_stay.allocatingFrames++ == 0)
        _stay.firstAllocating = fmt::format("{}, {} times", describe(frame), frame.allocations);
}

/// A letter fails when its median warm frame allocates.
std::string FrameCheck::judgeStay() const {
    if (!_rules.allocations || 2 * _stay.allocatingFrames <= _stay.warmFrames) return {};
    return fmt::format("{} of the {} warm frames of {} allocate, the first {}", _stay.allocatingFrames,
                       _stay.warmFrames, _stay.module, _stay.firstAllocating);
}

} // namespace quillory::replay
