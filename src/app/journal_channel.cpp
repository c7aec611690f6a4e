#include "app/journal_channel.h"

#include "app/journal_lines.h"
#include "app/stage_place.h"
#include "runtime/step_clock.h"
#include "runtime/strings.h"
#include "touch/touch_map.h"

#include <fmt/core.h>

namespace quillory {
namespace {

/// The mouse's point nearest to a place on the stage; for a place at a target, the nearest at which a finger
/// still touches it, for one that lies under others may show no wider than a pixel or two.
Point2d toMousePoint(const Letterbox& letterbox, const Window& window, Point2d place,
                     std::string_view target) {
    constexpr int REACH = 2;
    const Point2d exact = window.toPoints(letterbox.toWindow(place));
    const Point2d nearest{std::round(exact.x), std::round(exact.y)};
    const auto touches = [&](Point2d point) {
        return TouchMap::touchesTarget(target, letterbox.toStage(window.fromPoints(point.x, point.y)));
    };
    if (target.empty() || touches(nearest)) return nearest;
    std::optional<Point2d> best;
    for (int dy = -REACH; dy <= REACH; ++dy)
        for (int dx = -REACH; dx <= REACH; ++dx) {
            const Point2d point = nearest + Point2d{static_cast<double>(dx), static_cast<double>(dy)};
            if (touches(point) && (!best || pointDistance(point, exact) < pointDistance(*best, exact)))
                best = point;
        }
    return best.value_or(nearest);
}

} // namespace

JournalChannel::JournalChannel(const std::string& path) : _lines(path) {
    Journal::setListener(bind(&JournalChannel::hear));
}

JournalChannel::~JournalChannel() {
    Journal::setListener({});
}

bool JournalChannel::tellTouch(std::string_view change) {
    tell("touch", change);
    return std::exchange(_holdUntil, 0) > 0;
}

void JournalChannel::tellFrameAndAnswer(const Letterbox& letterbox, const Window& window, double now) {
    if (StepClock::steps() != _toldFrame) tell("frame", "");
    _toldFrame = StepClock::steps();
    while (const std::optional<std::string> question = _lines.receive())
        tell("place", answer(*question, letterbox, window, now));
}

void JournalChannel::hear(Journal::Kind kind, std::string_view value) {
    tell(nameOf(kind), value);
}

void JournalChannel::tell(std::string_view kind, std::string_view value) {
    _lines.send(JournalLine{StepClock::steps(), std::string(kind), std::string(value)}.text());
}

std::string JournalChannel::answer(std::string_view question, const Letterbox& letterbox,
                                   const Window& window, double now) {
    constexpr double LONGEST_HOLD = 1;
    Array<std::string> words = splitString(question, " ");
    const bool holds = words.count() == 4 && words.pop() == "hold";
    if (words.count() < 2 || words.count() > 3 || words[0] != "place") return "unreadable";
    const std::optional<StagePlace> place = StagePlace::read(words[1]);
    const std::optional<Point2d> finger = words.count() == 3 ? readPoint(words[2]) : Point2d{};
    if (!place || !finger) return "unreadable";

    std::optional<Point2d> target;
    if (place->origin == StagePlace::Origin::Target) {
        if (const int sharing = TouchMap::countTargets(place->target); sharing > 1)
            return fmt::format("shared {}", sharing);
        target = TouchMap::findTarget(place->target);
    }
    const std::optional<Point2d> point = place->locate(
        letterbox.stage(), letterbox.toStage(window.fromPoints(roundToInt(finger->x), roundToInt(finger->y))),
        target);
    if (!point) return "none";
    if (holds) _holdUntil = now + LONGEST_HOLD;
    const Point2d mouse = toMousePoint(letterbox, window, *point, target ? place->target : "");
    return fmt::format("{},{}", roundToInt(mouse.x), roundToInt(mouse.y));
}

} // namespace quillory
