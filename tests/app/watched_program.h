#pragma once

#include "app/journal_lines.h"
#include "platform/line_channel.h"
#include "replay/event_log.h"
#include "support/desktop.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// A pixel of the window, which fills the screen from its top left.
struct Pixel {
    int x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

/// One of the programs in a window of the desktop, telling the test what happens in it on its journal, with
/// the X server's mouse and keyboard to play it through. Every wait is on the program's own lines: for its
/// frames, its events, the touches it has taken and its answers.
class WatchedProgram {
public:
    /// Throws a std::runtime_error naming what it waited for when the program tells nothing for this long
    /// (one that is held tells nothing but its answers), or stops telling.
    static constexpr int PATIENCE_SECONDS = 90;
    /// ...or tells nothing of a touch, a change of focus or an answer that it was asked for in this many
    /// frames, or plays on for as many after it was told to quit.
    static constexpr int ANSWERING_FRAMES = 300;

    WatchedProgram(const Desktop& desktop, std::string_view program = "quillory",
                   std::string_view options = "", std::string_view variables = "");
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    /// The last frame that the program has told of, drawn.
    std::int64_t frame() const { return _frame; }
    const replay::EventLog& events() const { return _events; }
    replay::EventLog& events() { return _events; }
    /// Losing it, the program lets go of the finger, which stays down in the X server until it is lifted.
    bool hasFocus() const { return _hasFocus; }

    /// Carried out by xdotool as they come, e.g. "key ctrl+shift+m".
    void input(std::string_view commands);

    /// Lands the finger and waits until the program has felt it, in the frame after the one that took it.
    /// Each touch waits for the program to have taken it, and ends a hold; one taken in a held frame holds
    /// the program in the next, and waits until it stands there.
    void touchDown(Pixel pixel);
    /// The same, unless the program takes no touch in this many frames; then the mouse is lifted again.
    bool landsWithin(Pixel pixel, int frames);
    void touchMove(Pixel pixel);
    /// Lifts it and waits until the program has felt that.
    void touchUp();
    /// Down, for `frames` of the program's frames, and up.
    void press(Pixel pixel, int frames = 2);
    /// Where a place that a script could name is, found as the finger lands there.
    void press(std::string_view place, int frames = 2);
    bool isTouching() const { return _finger.has_value(); }
    /// The program has said that it stands at the frame it was held at, or that a touch held it in.
    bool isHeld() const { return _isHeld; }
    /// The frame after which the program took the last touch down, which it felt in the next.
    std::int64_t downFrame() const { return _downFrame; }
    std::int64_t upFrame() const { return _upFrame; }
    /// ...and the last touch of any kind.
    std::int64_t touchFrame() const { return _touchFrame; }
    /// The frame in which the program gave its last answer.
    std::int64_t answerFrame() const { return _answer.frame; }
    Pixel finger() const { return _finger.value_or(_pointer); }

    /// The answer to `place PLACE X,Y`: a pixel, "none" or "shared N"; or "unreadable".
    std::string ask(std::string_view place, Pixel finger = {});
    /// The line with which the program answers a question, as it is sent.
    JournalLine answerTo(std::string_view question);
    std::optional<Pixel> locate(std::string_view place, Pixel finger = {});
    /// Keeps the program from going past the frame until another hold or a release: a touch meanwhile lands
    /// in the frame after it and holds the program in that next frame, and places asked for are found in the
    /// frame it stands in. Throws a std::runtime_error, naming both frames, when the program has gone past
    /// it already.
    void holdAt(std::int64_t frame);
    /// The same, but in the frame in which the program tells of the next such event, if it comes by `frame`.
    /// Answers the frame it stands in.
    std::int64_t holdAtEvent(std::int64_t frame, Journal::Kind kind, std::string_view value);
    /// In the frame that it is in when it hears this; answers that frame.
    std::int64_t holdHere();
    /// Lets a program that is held go on.
    void release();
    /// Closes the program's standard input, as a watcher that has gone would; it asks nothing after that.
    void stopAsking();

    void waitFrames(int frames);
    void waitUntilFrame(std::int64_t frame);
    /// Looks at each frame, until it is met or this many frames have gone by.
    template <class Condition>
    bool waitsFor(Condition isMet, int maxFrames) {
        for (const std::int64_t last = _frame + maxFrames; !isMet(); waitFrames(1))
            if (_frame >= last) return false;
        return true;
    }
    bool waitsForModule(std::string_view key, int maxFrames);
    /// Until the program's window has gained or lost the focus as told.
    void waitForFocus(bool hasFocus);

    /// Quits by Ctrl+Q, and answers the exit status.
    int quits();
    void kill() { _process.kill(); }

    /// Reads one line of the journal, waiting for it; `awaited` is what a failure says the test waited for.
    void readLine(std::string_view awaited = "its next line");
    /// What the program told last, apart from its frames, a line each: for a test that fails.
    std::string lastLines() const;

private:
    /// False at the end of the journal.
    bool readsALine(std::string_view awaited = "its next line");
    void send(int pipe, std::string_view line);
    void readUntil(const std::function<bool()>& isTold, std::string_view what);
    /// After a touch in a held frame, the program's word that it stands in the next.
    void readHeldAfterTouch();
    /// Asks for a hold that comes by `lastFrame`, and answers the frame it stands in.
    std::int64_t stand(std::string_view question, std::int64_t lastFrame);
    void take(const JournalLine& line);

    Pipe _journal, _questions, _commands;
    Process _process;
    Process _xdotool;
    LineBuffer _unread;
    std::deque<std::string> _lastLines;
    std::int64_t _frame = 0;
    replay::EventLog _events;
    int _downs = 0, _ups = 0, _moves = 0, _answers = 0;
    bool _isHolding = false;
    bool _isHeld = false;        ///< The program has said that it stands at the frame held.
    std::int64_t _holdFrame = 0; ///< The last that was asked for, or the latest it may come.
    std::int64_t _downFrame = 0, _upFrame = 0, _touchFrame = 0;
    JournalLine _answer; ///< The last: a place, `held`, `past`, `unreadable` or `too-long`.
    bool _hasFocus = true;
    bool _hasEnded = false;
    Pixel _pointer;
    std::optional<Pixel> _finger;
};

} // namespace quillory
