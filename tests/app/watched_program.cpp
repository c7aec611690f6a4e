/*
 * Plays a program in a window from a test, by writing to two pipes and reading a third. Mouse and
 * key commands go to xdotool, questions such as holds and places go to the program's standard
 * input, and the program's journal comes back line by line. State changes mainly as take() digests
 * a line, so a wait is a loop that reads lines until a counter, a flag or the frame has moved. A
 * hold keeps the program standing in one frame, so that a touch or a question meets the scene that
 * the test means.
 */
#include "watched_program.h"

#include "app/stage_place.h"
#include "runtime/numbers.h"
#include "runtime/strings.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <csignal>

namespace quillory {

// The program finds its questions on descriptor 0 and its journal on 3, which is why it is given
// /dev/fd/3. The pipes are declared before the processes in the class, and must stay so, since the
// processes are started with their ends.
WatchedProgram::WatchedProgram(const Desktop& desktop, std::string_view program, std::string_view options,
                               std::string_view variables)
    : _process(desktop.start(program, fmt::format("--journal /dev/fd/3 {}", options), variables,
                             {{_questions.reading(), 0}, {_journal.writing(), 3}})),
      _xdotool(desktop.startInput(_commands.reading())) {
    // A program or an xdotool that has ended fails the test through its pipe, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // These ends now belong to the children. With a writing end of the journal still open here,
    // the read would never come to the end when the program quits; with a reading end open, a
    // write to a child that has gone would not fail.
    _journal.closeWriting();
    _questions.closeReading();
    _commands.closeReading();
    // So that a line waits, no longer than the program is waited for, for room in a pipe that no one reads.
    for (const int end : {_questions.writing(), _commands.writing()})
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
}

WatchedProgram::~WatchedProgram() {
    // What is still held would stay held for the next program on this desktop.
    constexpr std::string_view LIFT = "mouseup 1\n";
    // Written directly, not through send(), which can throw and may wait long. A failed write is
    // passed over.
    if (_finger && ::write(_commands.writing(), LIFT.data(), LIFT.size()) < 0) _finger.reset();
    // The closed pipe is the end of xdotool's input, so this has to come after the last command
    // and before the wait for its exit.
    _commands.closeWriting();
    _xdotool.endsWithin(PROCESS_PATIENCE);
}

// Returns once the line is in the pipe, not once xdotool has acted on it; the touch methods learn
// that from the journal.
void WatchedProgram::input(std::string_view commands) {
    send(_commands.writing(), commands);
}

void WatchedProgram::send(int pipe, std::string_view line) {
    constexpr std::size_t SHOWN = 60;
    // poll() ignores a negative descriptor, so without this check the wait below would run its
    // full time.
    if (pipe < 0)
        throw std::runtime_error(
            fmt::format("cannot send \"{}\": that pipe is closed", line.substr(0, SHOWN)));
    const std::string text = std::string(line) + '\n';
    for (std::string_view rest = text; !rest.empty();) {
        pollfd room{.fd = pipe, .events = POLLOUT, .revents = 0};
        if (::poll(&room, 1, PATIENCE_SECONDS * 1000) == 0)
            throw std::runtime_error(fmt::format("\"{}\" found no room to be sent for {} s after frame {}",
                                                 line.substr(0, SHOWN), PATIENCE_SECONDS, _frame));
        // A write may take only part of the line, and may find too little room even after poll()
        // has reported some, so the loop goes on with what is left.
        const ssize_t count = ::write(pipe, rest.data(), rest.size());
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count < 0)
            throw std::runtime_error(
                fmt::format("cannot send \"{}\": the other end has gone", line.substr(0, SHOWN)));
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

void WatchedProgram::touchDown(Pixel pixel) {
    if (_finger) throw std::runtime_error("the mouse is down already");
    // Counted before the command is sent, so that the wait is for a new touch and not an earlier
    // one.
    const int downs = _downs;
    input(fmt::format("mousemove {} {} mousedown 1", pixel.x, pixel.y));
    _pointer = pixel;
    // Noted before the program confirms it, so that the destructor lifts the mouse even if the
    // wait below throws.
    _finger = pixel;
    readUntil([&] { return _downs > downs; }, "the touch down");
    readHeldAfterTouch();
    waitUntilFrame(_downFrame + 1);
}

bool WatchedProgram::landsWithin(Pixel pixel, int frames) {
    const int downs = _downs;
    input(fmt::format("mousemove {} {} mousedown 1", pixel.x, pixel.y));
    _pointer = pixel;
    // The finger is noted only after the program has taken it; on a miss the mouse is lifted
    // without waiting, as the program has no touch to tell of.
    if (!waitsFor([&] { return _downs > downs; }, frames)) {
        input("mouseup 1");
        return false;
    }
    _finger = pixel;
    readHeldAfterTouch();
    waitUntilFrame(_downFrame + 1);
    return true;
}

void WatchedProgram::touchMove(Pixel pixel) {
    // The pointer is there already, so no movement would be told and the wait below would fail.
    if (pixel == _pointer) return;
    const int moves = _moves;
    input(fmt::format("mousemove {} {}", pixel.x, pixel.y));
    _pointer = pixel;
    // Without a finger down, this only places the pointer, and there is nothing to wait for.
    if (!_finger) return;
    _finger = pixel;
    readUntil([&] { return _moves > moves; }, "the move");
    readHeldAfterTouch();
}

void WatchedProgram::touchUp() {
    const int ups = _ups;
    input("mouseup 1");
    _finger.reset();
    readUntil([&] { return _ups > ups; }, "the touch up");
    readHeldAfterTouch();
    waitUntilFrame(_upFrame + 1);
}

void WatchedProgram::readHeldAfterTouch() {
    // take() has by now carried the hold over to the next frame if the touch came in a held one;
    // otherwise there is nothing to read.
    if (_isHolding) readUntil([&] { return _isHeld; }, "the hold in the frame after the touch");
}

void WatchedProgram::press(std::string_view place, int frames) {
    // Held first, so that the place is found in the same frame in which the finger lands.
    holdHere();
    const std::optional<Pixel> pixel = locate(place);
    if (!pixel) throw std::runtime_error(fmt::format("{} cannot be touched", place));
    press(*pixel, frames);
}

void WatchedProgram::press(Pixel pixel, int frames) {
    touchDown(pixel);
    // A touch in held frame 10 leaves the program standing in 11, so it must be let go or no
    // frames would pass. With 2 frames, the wait is then until 10+1+2 = 13.
    release();
    waitUntilFrame(_downFrame + 1 + frames);
    touchUp();
}

void WatchedProgram::holdAt(std::int64_t frame) {
    const std::int64_t held = stand(fmt::format("hold {}", frame), frame);
    if (held != frame)
        throw std::runtime_error(fmt::format("the program stood at frame {} when held at {}", held, frame));
}

std::int64_t WatchedProgram::holdAtEvent(std::int64_t frame, Journal::Kind kind, std::string_view value) {
    const std::int64_t held = stand(fmt::format("hold {} {} {}", frame, nameOf(kind), value), frame);
    // An earlier frame is a proper answer here, being that of the event; only a later one is an
    // error.
    if (held > frame)
        throw std::runtime_error(
            fmt::format("the program stood at frame {} when held at {} at the latest", held, frame));
    return held;
}

std::int64_t WatchedProgram::holdHere() {
    // The program may be further on than the last line read here, so the frame it answers can be
    // later than _frame.
    return stand("hold", _frame);
}

std::int64_t WatchedProgram::stand(std::string_view question, std::int64_t lastFrame) {
    // Set before the question goes out, since take() marks the program as held only while a hold
    // is wanted. The frame also extends the limit in readUntil(): from frame 10, a hold at 500 may
    // be answered up to 500+300.
    _holdFrame = lastFrame;
    _isHolding = true;
    _isHeld = false;
    const JournalLine answer = answerTo(question);
    // The answer's own frame is where the program was, and its value is the frame it was asked to
    // stand at.
    if (answer.kind == "past")
        throw std::runtime_error(fmt::format("the program had gone on to frame {} when it was to stand at {}",
                                             answer.frame, answer.value));
    if (answer.kind != "held")
        throw std::runtime_error(
            fmt::format("the program answered \"{}\" to \"{}\"", answer.text(), question));
    return answer.frame;
}

void WatchedProgram::release() {
    _isHeld = false;
    // Sends "go" only for a hold still in force, so a second release, or one after a touch has
    // ended the hold, does nothing.
    if (std::exchange(_isHolding, false)) send(_questions.writing(), "go");
}

void WatchedProgram::stopAsking() {
    _questions.closeWriting();
    // With the flags cleared, a later release() does not try to write to the closed pipe.
    _isHolding = _isHeld = false;
}

std::string WatchedProgram::ask(std::string_view place, Pixel finger) {
    // The finger's pixel goes along because a place such as "+0,-80" is measured from it. Answers
    // of another kind, such as "unreadable", are returned by their kind.
    const JournalLine answer = answerTo(fmt::format("place {} {},{}", place, finger.x, finger.y));
    return answer.kind == "place" ? answer.value : answer.kind;
}

/// A touch in a held frame holds the program in the next, which it tells unasked; the touch waits for that,
/// so that this is the answer to the question.
JournalLine WatchedProgram::answerTo(std::string_view question) {
    const int answers = _answers;
    send(_questions.writing(), question);
    readUntil([&] { return _answers > answers; }, fmt::format("the answer to \"{}\"", question));
    return _answer;
}

std::optional<Pixel> WatchedProgram::locate(std::string_view place, Pixel finger) {
    const std::optional<Point2d> pixel = readPoint(ask(place, finger));
    if (!pixel) return std::nullopt;
    return Pixel{roundToInt(pixel->x), roundToInt(pixel->y)};
}

void WatchedProgram::waitFrames(int frames) {
    waitUntilFrame(_frame + frames);
}

void WatchedProgram::waitUntilFrame(std::int64_t frame) {
    // A held program draws no further frames, so release it before waiting for one, or this ends
    // in the timeout of readsALine().
    while (_frame < frame)
        readLine(fmt::format("frame {}", frame));
}

bool WatchedProgram::waitsForModule(std::string_view key, int maxFrames) {
    return waitsFor([&] { return _events.module() == key; }, maxFrames);
}

void WatchedProgram::waitForFocus(bool hasFocus) {
    readUntil([&] { return _hasFocus == hasFocus; }, hasFocus ? "the focus" : "the loss of focus");
}

int WatchedProgram::quits() {
    input("key ctrl+q");
    constexpr std::string_view END = "its end after Ctrl+Q";
    // Goes on reading until the journal ends, which is the normal way out; the exit status is
    // asked for only after that.
    for (const std::int64_t last = _frame + ANSWERING_FRAMES; readsALine(END);)
        if (_frame > last)
            throw std::runtime_error(
                fmt::format("the program played on for {} frames after Ctrl+Q, up to frame {}",
                            ANSWERING_FRAMES, _frame));
    return _process.exitStatus();
}

void WatchedProgram::readUntil(const std::function<bool()>& isTold, std::string_view what) {
    // The condition is tried before each read, so nothing is read if it is met already.
    for (const std::int64_t last = std::max(_frame, _holdFrame) + ANSWERING_FRAMES; !isTold(); readLine(what))
        if (_frame > last)
            throw std::runtime_error(
                fmt::format("the program told nothing of {} in {} frames, up to frame {}", what,
                            ANSWERING_FRAMES, _frame));
}

void WatchedProgram::readLine(std::string_view awaited) {
    if (!readsALine(awaited))
        throw std::runtime_error(fmt::format("the program ended after frame {}, before {}", _frame, awaited));
}

bool WatchedProgram::readsALine(std::string_view awaited) {
    // A block may have brought several lines, so those still in the buffer are handed out before
    // more is read, and before the end of the journal is reported.
    std::optional<LineBuffer::Line> text = _unread.take();
    while (!text) {
        if (_hasEnded) return false;
        pollfd journal{.fd = _journal.reading(), .events = POLLIN, .revents = 0};
        const int ready = ::poll(&journal, 1, PATIENCE_SECONDS * 1000);
        if (ready == 0)
            throw std::runtime_error(
                fmt::format("the program told nothing for {} s after frame {}, before {}", PATIENCE_SECONDS,
                            _frame, awaited));
        // An interrupted wait or read is simply tried again.
        if (ready < 0) continue;
        char block[4096];
        const ssize_t count = ::read(_journal.reading(), block, sizeof block);
        if (count < 0) continue;
        // A read of zero bytes means that every writing end is closed.
        _hasEnded = count == 0;
        _unread.add({block, static_cast<std::size_t>(count)});
        text = _unread.take();
    }
    if (text->isTooLong)
        throw std::runtime_error(
            fmt::format("the program told a line longer than {} bytes", LineBuffer::LONGEST));
    const std::optional<JournalLine> line = JournalLine::read(text->text);
    if (!line) throw std::runtime_error("the program told an unreadable line: " + text->text);
    take(*line);
    return true;
}

std::string WatchedProgram::lastLines() const {
    std::string lines;
    for (const std::string& line : _lastLines)
        lines += line + '\n';
    return lines;
}

void WatchedProgram::take(const JournalLine& line) {
    // Enough for a failure to show what led to it, and for a short play's every line to be looked up.
    constexpr std::size_t KEPT = 100;
    // Frame lines are left out, or they would soon push out everything worth looking up.
    if (line.kind != "frame") _lastLines.push_back(line.text());
    if (_lastLines.size() > KEPT) _lastLines.pop_front();
    if (line.kind == "frame") {
        _frame = line.frame;
    } else if (line.kind == "touch") {
        _touchFrame = line.frame;
        if (line.value == "down") {
            _downFrame = line.frame;
            ++_downs;
        } else if (line.value == "up") {
            _upFrame = line.frame;
            ++_ups;
        } else {
            ++_moves;
        }
        // In a held frame, a touch moves the hold on to the next; otherwise it ends the hold.
        _isHolding = std::exchange(_isHeld, false);
        // Held at 40 and touched there, the program is next expected to stand at 41.
        if (_isHolding) _holdFrame = line.frame + 1;
    } else if (line.kind == "held" || line.kind == "past") {
        // Without a hold in force the line still counts as an answer, but does not mark the
        // program as held.
        if (_isHolding) _isHeld = true;
        _answer = line;
        ++_answers;
    } else if (line.kind == "focus") {
        _hasFocus = line.value == "gained";
        if (!_hasFocus) _finger.reset();
    } else if (line.kind == "place" || line.kind == "unreadable" || line.kind == "too-long") {
        _answer = line;
        ++_answers;
    } else if (const std::optional<Journal::Kind> kind = kindNamed(line.kind)) {
        // Tried last, after the kinds that belong to the conversation with the test; what remains
        // must be an event of the play, kept with its frame for events().
        _events.record(line.frame, *kind, line.value);
    } else {
        throw std::runtime_error("the program told of an unknown kind: " + line.text());
    }
}

} // namespace quillory
