#pragma once

#include "replay/script.h"
#include "watched_program.h"

#include <set>

namespace quillory {

/// Plays the scripts of tests/plays on the program in its real window, as the replay plays them without one:
/// each `until` waits on the program's lines and each `wait` on its frames, and each touch goes through the X
/// server's mouse, at a place that the program is asked for as the script comes to it, moving once a frame.
/// A window has one mouse, so one finger at a time; it tilts by the arrow keys that come nearest. Shots are
/// the replay's.
class WindowPlayer {
public:
    explicit WindowPlayer(WatchedProgram& program) : _program(program) {}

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
    void perform(const replay::Wait& wait) { _program.waitFrames(wait.frames); }
    void perform(const replay::UntilEvent& until);
    void perform(const replay::UntilTarget& until);
    void perform(const replay::Shot&) {}
    void perform(const replay::Flail&) { fail("a window's one mouse cannot flail with five fingers"); }

    /// One that `holds` keeps the program from stepping until the finger lands there.
    Pixel locate(const Place& place, Pixel finger = {}, bool holds = false);
    /// To `to` by `frames` steps, the first of them in frame `first`.
    void slide(Pixel to, int frames, std::int64_t first);
    void requireDown(int finger) const;
    void leanTo(const std::set<std::string>& keys);
    void checkHealth() const;
    [[noreturn]] void fail(const std::string& message) const { throw replay::ScriptError(_line, message); }

    WatchedProgram& _program;
    int _line = 0;
    int _finger = 0; ///< The script's number for the finger that the mouse is, while it is down.
    std::set<std::string> _heldKeys;
};

} // namespace quillory
