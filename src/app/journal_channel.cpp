/*
 * Lets a watcher follow the program line by line and stop it at chosen steps. Journal events
 * arrive through hear and go out stamped with the step count; questions come in through
 * takeQuestions and wait in a queue. Holds and releases act when they reach its front, while the
 * others are answered by tellFrameAndAnswer, once a pending hold has been reached. The caller asks
 * holdsSteps whether the next step must wait. The hold's frame, the event that may end the wait
 * sooner and the flag that the hold has been told make up the shared state.
 */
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
    // Rounding could step past the edge, so the point is clamped to the last whole one: a window
    // 500.5 points wide ends at 500.
    const Point2d nearest{std::clamp(std::round(exact.x), 0.0, std::floor(last.x)),
                          std::clamp(std::round(exact.y), 0.0, std::floor(last.y))};
    const auto touches = [&](Point2d point) {
        return TouchMap::touchesTarget(target, letterbox.toStage(window.fromPoints(point.x, point.y)));
    };
    if (target.empty() || touches(nearest)) return nearest;
    std::optional<Point2d> best;
    // Tries the 25 whole points around the nearest and keeps the one closest to the exact place.
    // If none touches the target, the nearest is answered all the same.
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

bool isHold(const LineBuffer::Line& question) {
    // The space matters: a word that merely begins with hold is not one.
    return !question.isTooLong && (question.text == "hold" || question.text.starts_with("hold "));
}

/// What follows a word and the space after it, or nothing.
std::string_view afterWord(std::string_view text) {
    // From "hold 120" this leaves "120", and from "hold" nothing.
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
}

} // namespace

JournalChannel::JournalChannel(const std::string& path) : _lines(path) {
    Journal::setListener(bind(&JournalChannel::hear));
}

JournalChannel::~JournalChannel() {
    // The listener is bound to this object, so it must be gone before the object is.
    Journal::setListener({});
}

bool JournalChannel::tellTouch(std::string_view change) {
    tell("touch", change);
    const bool wasHeld = _isHeld;
    // A touch during a hold lets one step run, so that it can take effect: held at 120, the
    // program holds again at 121 and says so anew. Without a hold in force, the touch drops one
    // that is still to come. The answer tells whether the program was held.
    holdAt(wasHeld ? std::optional(StepClock::steps() + 1) : std::nullopt);
    return wasHeld;
}

bool JournalChannel::holdsSteps() {
    takeQuestions();
    // A watcher that has gone can neither touch the program nor let it go.
    if (_lines.hasEnded()) holdAt(std::nullopt);
    // Steps run until the count equals the hold's frame. The exchange tells of each hold once,
    // however often this is asked.
    if (!_holdFrame || StepClock::steps() < *_holdFrame) return false;
    if (!std::exchange(_isHeld, true)) tell("held", "");
    return true;
}

void JournalChannel::tellFrameAndAnswer(const Letterbox& letterbox, const Window& window) {
    // The same step may be drawn many times during a hold, but its frame is told once.
    if (StepClock::steps() != _toldFrame) tell("frame", "");
    _toldFrame = StepClock::steps();
    takeQuestions();
    // A question behind a hold waits until that frame is reached, so its answer describes the
    // stage as it is then. The queue is read again after each answer, as the next in line may be a
    // hold or a release.
    while (!_questions.empty() && !(_holdFrame && StepClock::steps() < *_holdFrame)) {
        answer(_questions.front(), letterbox, window);
        _questions.pop_front();
        takeQuestions();
    }
    // Called for its message: a hold just reached is told after the answers that belong to its
    // frame.
    holdsSteps();
}

/// A hold, or the end of one, is kept at once, so that no step goes past its frame meanwhile.
void JournalChannel::takeQuestions() {
    while (std::optional<LineBuffer::Line> question = _lines.receive())
        _questions.push_back(std::move(*question));
    // Stops at the first question of another sort, which keeps the order: a hold behind it must
    // wait for its answer. Of two holds in a row, the later replaces the earlier.
    for (; !_questions.empty(); _questions.pop_front()) {
        if (isHold(_questions.front())) {
            takeHold(_questions.front().text);
        } else if (_questions.front() == "go") {
            holdAt(std::nullopt);
        } else {
            return;
        }
    }
}

// Takes a bare hold for the present step, or a frame, which an event's kind and value may follow.
// The value is all the rest of the line, spaces included. A line that cannot be read leaves the
// present hold as it was.
void JournalChannel::takeHold(std::string_view question) {
    const std::int64_t now = StepClock::steps();
    const std::string_view asked = afterWord(question);
    if (asked.empty()) return holdAt(now);
    const std::string_view event = afterWord(asked);
    const std::optional<std::int64_t> frame = readNumber<std::int64_t>(asked.substr(0, asked.find(' ')));
    const std::optional<Journal::Kind> kind = kindNamed(event.substr(0, event.find(' ')));
    if (!frame || (!event.empty() && !kind)) return tellUnreadable(question);
    if (*frame < now) {
        // It stands where it is, as it would at the frame asked for, but says that this is later.
        tell("past", std::to_string(*frame));
        // Marked as told already, so no "held" line follows the "past" one.
        return holdAt(now, std::nullopt, true);
    }
    holdAt(frame, kind ? std::optional(Awaited{*kind, std::string(afterWord(event))}) : std::nullopt);
}

// Sets all three together, so that a new hold does not inherit the event or the told flag of the
// one before.
void JournalChannel::holdAt(std::optional<std::int64_t> frame, std::optional<Awaited> awaited, bool isHeld) {
    _holdFrame = frame;
    _awaited = std::move(awaited);
    _isHeld = isHeld;
}

void JournalChannel::hear(Journal::Kind kind, std::string_view value) {
    tell(nameOf(kind), value);
    // The event brings the hold forward, which makes the frame asked for a latest limit: waiting
    // for 120, an event at 90 holds at 90. The step under way still finishes, since holds are
    // tested between steps. A Complete matches whatever its value; other kinds need the same
    // value.
    if (_awaited && _awaited->kind == kind && (kind == Journal::Kind::Complete || _awaited->value == value)) {
        _holdFrame = StepClock::steps();
        _awaited.reset();
    }
}

void JournalChannel::tell(std::string_view kind, std::string_view value) {
    _lines.send(JournalLine{StepClock::steps(), std::string(kind), std::string(value)}.text());
}

void JournalChannel::answer(const LineBuffer::Line& question, const Letterbox& letterbox,
                            const Window& window) {
    if (question.isTooLong) return tell("too-long", std::to_string(LineBuffer::LONGEST));
    if (const std::optional<std::string> where =
            findPlace(splitString(question.text, " "), letterbox, window))
        return tell("place", *where);
    tellUnreadable(question.text);
}

void JournalChannel::tellUnreadable(std::string_view question) {
    tell("unreadable", question.substr(0, ECHOED));
}

// Answers nothing if the question cannot be read, and "none" if it can but has no place on the
// stage. Several targets of one name are counted instead, as no single point would stand for them.
std::optional<std::string> JournalChannel::findPlace(const Array<std::string>& words,
                                                     const Letterbox& letterbox, const Window& window) {
    if (words.count() != 3 || words[0] != "place") return std::nullopt;
    const std::optional<StagePlace> place = StagePlace::read(words[1]);
    const std::optional<Point2d> finger = readPoint(words[2]);
    if (!place || !finger) return std::nullopt;

    std::optional<Point2d> target;
    if (place->origin == StagePlace::Origin::Target) {
        if (const int sharing = TouchMap::countTargets(place->target); sharing > 1)
            return fmt::format("shared {}", sharing);
        target = TouchMap::findTarget(place->target);
    }
    // The finger is given in the window's mouse points, like the answer, and goes to stage units
    // for the search.
    const Point2d fingerPlace =
        letterbox.toStage(window.fromPoints(roundToInt(finger->x), roundToInt(finger->y)));
    const std::optional<Point2d> point = place->locate(letterbox.stage(), fingerPlace, target);
    if (!point) return "none";
    // The target's name goes along only if the target was found; an empty one skips the search for
    // a touching point.
    const Point2d mouse = toMousePoint(letterbox, window, *point, target ? place->target : "");
    return fmt::format("{},{}", roundToInt(mouse.x), roundToInt(mouse.y));
}

} // namespace quillory
