#include "replay/frame_check.h"

#include <fmt/core.h>

#include <cctype>

namespace quillory::replay {
namespace {

/// The title, the menu and the grown-ups' pages are not held to it.
bool isLetter(std::string_view module) {
    return module.size() == 1 && std::isupper(static_cast<unsigned char>(module[0]));
}

} // namespace

int drawCallsBeyondMasks(const FrameStats& frame) {
    return frame.drawCalls - 1 - 2 * frame.masksDrawnThrough - frame.maskRenders;
}

std::string FrameCheck::complaint(const Frame& frame) {
    _framesOnStage = frame.switchedModule ? 0 : _framesOnStage + 1;
    if (!isLetter(frame.module)) return {};
    const auto where = [&] {
        return fmt::format("frame {} in {} (phase {})", frame.number, frame.module,
                           frame.phase.empty() ? "none" : frame.phase);
    };
    if (const int beyond = drawCallsBeyondMasks(frame.stats); _rules.draws && beyond > 0)
        return fmt::format("{} makes {} draw calls beyond what its masks need", where(), beyond);
    const bool warm = _framesOnStage > 1 && !frame.began;
    if (_rules.allocations && warm && frame.allocations > 0)
        return fmt::format("{} is warm and allocates {} times", where(), frame.allocations);
    return {};
}

} // namespace quillory::replay
