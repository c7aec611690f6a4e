#pragma once

#include "replay/script.h"
#include "watched_program.h"

#include <functional>
#include <set>

namespace quillory {

/// Plays the scripts of tests/plays on the program in its real window, as the replay plays them without one:
/// each `until` waits on the program's lines, and each touch goes through the X server's mouse, at a place
/// that the program is asked for. It keeps the script's own count of frames, as the replay would have stepped
/// them, and holds the program at the frame of each landing and lifting, so that the touch comes in the very
/// frame that the script means; a finger's slide is sent once a frame as the program's frames come. An
/// `until` holds the program in the frame of the event that meets it. A touch that would land in another
/// frame than the script's fails the play. A window has one mouse, so one finger at a time; it tilts by the
/// arrow keys that come nearest. Shots are the replay's.
class WindowPlayer {
public:
    /// `dawdle` is what the watcher does before each command besides, as a slow one would.
    explicit WindowPlayer(WatchedProgram& program, std::function<void()> dawdle = {})
        : _program(program), _dawdle(std::move(dawdle)) {}

    /// From wherever the program is, which must be the module that the script opens, if it names one; to
    /// its end, or until the program is in `lastModule`. Throws a replay::ScriptError naming the line at
    /// which it went wrong.
    void play(const replay::Script& script, std::string_view lastModule = {});

private:
    using Place = replay::Place;

    void perform(const replay::Down& down);
    void perform(const replay::Move& move);
    void perform(const replay::Up& up);
    void perform(const replay::Drag& drag);
    void perform(const replay::Corners&) { fail("a window's one mouse cannot touch four corners"); }
    void perform(const replay::Tilt& tilt);
    void perform(const replay::Wait& wait) { _frame += wait.frames; }
    void perform(const replay::UntilEvent& until);
    void perform(const replay::UntilTarget& until);
    void perform(const replay::Shot&) {}
    void perform(const replay::Flail&) { fail("a window's one mouse cannot flail with five fingers"); }

    void land(const Place& place);
    void lift();
    Pixel locate(const Place& place, Pixel finger = {});
    /// To `to` by `frames` steps, the first of them in the frame after the script's.
    void slide(Pixel to, int frames);
    void catchUp();
    void requireOnTime(std::string_view touch, std::int64_t frame) const;
    void requireDown(int finger) const;
    void requireUp() const;
    void requireSingle(std::string_view answer, std::string_view target) const;
    void leanTo(const std::set<std::string>& keys);
    void checkHealth() const;
    [[noreturn]] void fail(const std::string& message) const { throw replay::ScriptError(_line, message); }

    WatchedProgram& _program;
    std::function<void()> _dawdle;
    int _line = 0;
    std::int64_t _frame = 0; ///< The script's: where the replay would be now.
    int _finger = 0;         ///< The script's number for the finger that the mouse is, while it is down.
    std::set<std::string> _heldKeys;
};

} // namespace quillory
