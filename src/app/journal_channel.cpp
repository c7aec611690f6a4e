#include "app/journal_channel.h"

#include "app/journal_lines.h"
#include "app/stage_place.h"
#include "runtime/step_clock.h"
#include "runtime/strings.h"
#include "touch/touch_map.h"

#include <fmt/core.h>

namespace quillory {
namespace {

/// The mouse's point nearest to a place on the stage, and in the window, where a mouse sent beyond it would
/// stop; for a place at a target, the nearest at which a finger still touches it, for one that lies under
/// others may show no wider than a pixel or two.
Point2d toMousePoint(const Letterbox& letterbox, const Window& window, Point2d place,
                     std::string_view target) {
    constexpr int REACH = 2;
    const Point2d exact = window.toPoints(letterbox.toWindow(place));
    const Point2d last = window.toPoints(Point2d{static_cast<double>(window.pixelSize().width),
                                                 static_cast<double>(window.pixelSize().height)});
    const Point2d nearest{std::clamp(std::round(exact.x), 0.0, std::floor(last.x)),
                          std::clamp(std::round(exact.y), 0.0, std::floor(last.y))};
    const auto touches = [&](Point2d point) {
        return TouchMap::touchesTarget(target, letterbox.toStage(window.fromPoints(point.x, point.y)));
    };
    if (target.empty() || touches(nearest)) return nearest;
    std::optional<Point2d> best;
    for (int dy = -REACH; dy <= REACH; ++dy)
        for (int dx = -REACH; dx <= REACH; ++dx) {
            const Point2d point = nearest + Point2d{static_cast<double>(dx), static_cast<double>(dy)};
            const bool isInWindow = point.x >= 0 && point.y >= 0 && point.x <= last.x && point.y <= last.y;
            if (isInWindow && touches(point) &&
                (!best || pointDistance(point, exact) < pointDistance(*best, exact)))
                best = point;
        }
    return best.value_or(nearest);
}

std::optional<std::int64_t> holdFrameOf(std::string_view question) {
    if (!question.starts_with("hold ")) return std::nullopt;
    return readNumber<std::int64_t>(question.substr(5));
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
    const bool wasHeld = std::exchange(_isHeld, false);
    _holdFrame = wasHeld ? std::optional(StepClock::steps() + 1) : std::nullopt;
    return wasHeld;
}

bool JournalChannel::holdsSteps() {
    takeQuestions();
    // A watcher that has gone can neither touch the program nor let it go.
    if (_lines.hasEnded()) {
        _holdFrame.reset();
        _isHeld = false;
    }
    if (!_holdFrame || StepClock::steps() < *_holdFrame) return false;
    if (!std::exchange(_isHeld, true)) tell("held", "");
    return true;
}

void JournalChannel::tellFrameAndAnswer(const Letterbox& letterbox, const Window& window) {
    if (StepClock::steps() != _toldFrame) tell("frame", "");
    _toldFrame = StepClock::steps();
    takeQuestions();
    while (!_questions.empty() && !(_holdFrame && StepClock::steps() < *_holdFrame)) {
        answer(_questions.front(), letterbox, window);
        _questions.pop_front();
        takeQuestions();
    }
    holdsSteps();
}

/// A hold, or the end of one, is kept at once, so that no step goes past its frame meanwhile.
void JournalChannel::takeQuestions() {
    while (std::optional<LineBuffer::Line> question = _lines.receive())
        _questions.push_back(std::move(*question));
    for (; !_questions.empty(); _questions.pop_front()) {
        const std::optional<std::int64_t> frame =
            _questions.front().isTooLong ? std::nullopt : holdFrameOf(_questions.front().text);
        if (!frame && _questions.front() != "go") return;
        _holdFrame = frame;
        _isHeld = false;
    }
}

void JournalChannel::hear(Journal::Kind kind, std::string_view value) {
    tell(nameOf(kind), value);
}

void JournalChannel::tell(std::string_view kind, std::string_view value) {
    _lines.send(JournalLine{StepClock::steps(), std::string(kind), std::string(value)}.text());
}

void JournalChannel::answer(const LineBuffer::Line& question, const Letterbox& letterbox,
                            const Window& window) {
    if (question.isTooLong) return tell("too-long", std::to_string(LineBuffer::LONGEST));
    tell("place", findPlace(splitString(question.text, " "), letterbox, window));
}

std::string JournalChannel::findPlace(const Array<std::string>& words, const Letterbox& letterbox,
                                      const Window& window) {
    if (words.count() != 3 || words[0] != "place") return "unreadable";
    const std::optional<StagePlace> place = StagePlace::read(words[1]);
    const std::optional<Point2d> finger = readPoint(words[2]);
    if (!place || !finger) return "unreadable";

    std::optional<Point2d> target;
    if (place->origin == StagePlace::Origin::Target) {
        if (const int sharing = TouchMap::countTargets(place->target); sharing > 1)
            return fmt::format("shared {}", sharing);
        target = TouchMap::findTarget(place->target);
    }
    const Point2d fingerPlace =
        letterbox.toStage(window.fromPoints(roundToInt(finger->x), roundToInt(finger->y)));
    const std::optional<Point2d> point = place->locate(letterbox.stage(), fingerPlace, target);
    if (!point) return "none";
    const Point2d mouse = toMousePoint(letterbox, window, *point, target ? place->target : "");
    return fmt::format("{},{}", roundToInt(mouse.x), roundToInt(mouse.y));
}

} // namespace quillory
