#include "window_player.h"

#include "runtime/numbers.h"

#include <fmt/core.h>

namespace quillory {

void WindowPlayer::play(const replay::Script& script, std::string_view lastModule) {
    _line = script.openLine;
    if (!script.openModule.empty() && _program.events().module() != script.openModule)
        fail(fmt::format("the walk should have come to {}, but {} is on stage", script.openModule,
                         _program.events().module()));
    try {
        for (const replay::Command& command : script.commands) {
            if (!lastModule.empty() && _program.events().module() == lastModule) break;
            _line = command.line;
            std::visit([this](const auto& action) { perform(action); }, command.action);
            checkHealth();
        }
        leanTo({});
    } catch (const replay::ScriptError&) {
        throw;
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

void WindowPlayer::perform(const replay::Down& down) {
    if (_program.isTouching()) fail(fmt::format("a window has one mouse, and finger {} is down", _finger));
    _finger = down.finger;
    _program.touchDown(locate(down.place, {}, true));
}

void WindowPlayer::perform(const replay::Move& move) {
    requireDown(move.finger);
    slide(locate(move.place, _program.finger()), move.frames, _program.frame() + 1);
}

void WindowPlayer::perform(const replay::Up& up) {
    requireDown(up.finger);
    _program.touchUp();
}

void WindowPlayer::perform(const replay::Drag& drag) {
    if (_program.isTouching()) fail(fmt::format("a window has one mouse, and finger {} is down", _finger));
    // Both ends in the frame in which the finger lands.
    const Pixel from = locate(drag.from, {}, true);
    const Pixel to = locate(drag.to, from);
    _program.touchDown(from);
    // As in the replay, the finger rests where it landed for a frame before it moves.
    slide(to, drag.frames, _program.downFrame() + 2);
    _program.touchUp();
}

/// Right leans the stage to the right as far as a gravity of -0.8 -0.6 0, left the other way, and down lays
/// it flat.
void WindowPlayer::perform(const replay::Tilt& tilt) {
    constexpr double LEAN = 0.3, FLAT = -0.5;
    std::set<std::string> keys;
    if (tilt.gravity.y < -LEAN) keys.insert("Right");
    if (tilt.gravity.y > LEAN) keys.insert("Left");
    if (tilt.gravity.z < FLAT) keys.insert("Down");
    leanTo(keys);
}

void WindowPlayer::leanTo(const std::set<std::string>& keys) {
    for (const std::string& key : _heldKeys)
        if (!keys.contains(key)) _program.input("keyup " + key);
    for (const std::string& key : keys)
        if (!_heldKeys.contains(key)) _program.input("keydown " + key);
    _heldKeys = keys;
}

void WindowPlayer::perform(const replay::UntilEvent& until) {
    replay::EventLog& events = _program.events();
    for (const std::int64_t last = _program.frame() + until.maxFrames;
         !events.takeEvent(until.kind, until.value); _program.readLine()) {
        if (_program.frame() >= last)
            fail(fmt::format("no {}{}{} within {} frames (module {}, phase {})", nameOf(until.kind),
                             until.value.empty() ? "" : " ", until.value, until.maxFrames, events.module(),
                             events.phase()));
        checkHealth();
    }
}

void WindowPlayer::perform(const replay::UntilTarget& until) {
    for (const std::int64_t last = _program.frame() + until.maxFrames;; _program.waitFrames(1)) {
        const std::string answer = _program.ask("@" + until.name);
        if (answer.starts_with("shared"))
            fail(fmt::format("@{} names {} targets at once; give each its own name", until.name,
                             answer.substr(answer.find(' ') + 1)));
        if (answer != "none") return;
        if (_program.frame() >= last)
            fail(fmt::format("@{} cannot be touched within {} frames", until.name, until.maxFrames));
    }
}

Pixel WindowPlayer::locate(const Place& place, Pixel finger, bool holds) {
    const std::string answer = _program.ask(place.text(), finger, holds);
    if (answer == "none") fail(fmt::format("@{} cannot be touched", place.target));
    if (answer.starts_with("shared"))
        fail(fmt::format("@{} names {} targets at once; give each its own name", place.target,
                         answer.substr(answer.find(' ') + 1)));
    const std::optional<Point2d> pixel = readPoint(answer);
    if (!pixel) fail(fmt::format("the program cannot find {}: {}", place.text(), answer));
    return {roundToInt(pixel->x), roundToInt(pixel->y)};
}

void WindowPlayer::slide(Pixel to, int frames, std::int64_t first) {
    const Pixel from = _program.finger();
    for (;;) {
        // The place for the frame after the last that the program has told of, which a move sent now reaches.
        const int step = std::clamp(static_cast<int>(_program.frame() + 2 - first), 0, frames);
        const double along = ratio(step, frames);
        _program.touchMove(
            {roundToInt(from.x + (to.x - from.x) * along), roundToInt(from.y + (to.y - from.y) * along)});
        if (step == frames) break;
        _program.waitFrames(1);
    }
    while (_program.frame() < first + frames - 1)
        _program.waitFrames(1);
}

void WindowPlayer::requireDown(int finger) const {
    if (!_program.isTouching() || finger != _finger) fail(fmt::format("finger {} is not down", finger));
}

void WindowPlayer::checkHealth() const {
    if (!_program.events().missing().empty()) fail("missing " + _program.events().missing());
}

} // namespace quillory
