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
        // From here on, the program stands still wherever the script is not yet.
        _frame = _program.holdHere();
        for (const replay::Command& command : script.commands) {
            if (!lastModule.empty() && _program.events().module() == lastModule) break;
            _line = command.line;
            if (_dawdle) _dawdle();
            std::visit([this](const auto& action) { perform(action); }, command.action);
            checkHealth();
        }
        catchUp();
        leanTo({});
        _program.release();
    } catch (const replay::ScriptError&) {
        throw;
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

void WindowPlayer::perform(const replay::Down& down) {
    land(down.place);
    _finger = down.finger;
}

void WindowPlayer::perform(const replay::Move& move) {
    requireDown(move.finger);
    // Found in the frame before the finger sets off.
    _program.holdAt(_frame);
    slide(locate(move.place, _program.finger()), move.frames);
}

void WindowPlayer::perform(const replay::Up& up) {
    requireDown(up.finger);
    lift();
}

void WindowPlayer::perform(const replay::Drag& drag) {
    requireUp();
    // Both ends in the frame in which the finger lands.
    _program.holdAt(_frame);
    const Pixel from = locate(drag.from);
    const Pixel to = locate(drag.to, from);
    _program.touchDown(from);
    requireOnTime("landed", _frame);
    _frame = _program.downFrame() + 1;
    slide(to, drag.frames);
    lift();
}

/// Right leans the stage to the right as far as a gravity of -0.8 -0.6 0, left the other way, and down lays
/// it flat.
void WindowPlayer::perform(const replay::Tilt& tilt) {
    constexpr double LEAN = 0.3, FLAT = -0.5;
    std::set<std::string> keys;
    if (tilt.gravity.y < -LEAN) keys.insert("Right");
    if (tilt.gravity.y > LEAN) keys.insert("Left");
    if (tilt.gravity.z < FLAT) keys.insert("Down");
    catchUp();
    leanTo(keys);
}

void WindowPlayer::leanTo(const std::set<std::string>& keys) {
    for (const std::string& key : _heldKeys)
        if (!keys.contains(key)) _program.input("keyup " + key);
    for (const std::string& key : keys)
        if (!_heldKeys.contains(key)) _program.input("keydown " + key);
    _heldKeys = keys;
}

/// Met in the frame of the event that meets it, as in the replay: the program stands in that frame, so that a
/// touch after it lands in the next.
void WindowPlayer::perform(const replay::UntilEvent& until) {
    replay::EventLog& events = _program.events();
    const std::int64_t last = _frame + until.maxFrames;
    for (std::int64_t held = _program.frame();; checkHealth()) {
        const std::optional<std::int64_t> met = events.takeEvent(until.kind, until.value);
        if (met && *met <= last) {
            _frame = std::max(_frame, *met);
            return;
        }
        if (met || held >= last)
            fail(fmt::format("no {}{}{} within {} frames (module {}, phase {})", nameOf(until.kind),
                             until.value.empty() ? "" : " ", until.value, until.maxFrames, events.module(),
                             events.phase()));
        held = _program.holdAtEvent(last, until.kind, until.value);
    }
}

/// Asked in each frame in turn, the program held in it, so that the target is met in the frame it comes.
void WindowPlayer::perform(const replay::UntilTarget& until) {
    const std::int64_t last = _frame + until.maxFrames;
    for (std::int64_t frame = _frame;; frame = _program.answerFrame() + 1) {
        _program.holdAt(frame);
        const std::string answer = _program.ask("@" + until.name);
        requireSingle(answer, until.name);
        if (answer != "none") {
            _frame = std::max(_frame, _program.answerFrame());
            return;
        }
        if (_program.answerFrame() >= last) {
            fail(fmt::format("@{} cannot be touched within {} frames", until.name, until.maxFrames));
        }
    }
}

void WindowPlayer::land(const Place& place) {
    requireUp();
    _program.holdAt(_frame);
    _program.touchDown(locate(place));
    requireOnTime("landed", _frame);
    _frame = _program.downFrame() + 1;
}

void WindowPlayer::lift() {
    _program.holdAt(_frame);
    _program.touchUp();
    requireOnTime("lifted", _frame);
    _frame = _program.upFrame() + 1;
}

Pixel WindowPlayer::locate(const Place& place, Pixel finger) {
    const std::string answer = _program.ask(place.text(), finger);
    if (answer == "none") fail(fmt::format("@{} cannot be touched", place.target));
    requireSingle(answer, place.target);
    const std::optional<Point2d> pixel = readPoint(answer);
    if (!pixel) fail(fmt::format("the program cannot find {}: {}", place.text(), answer));
    return {roundToInt(pixel->x), roundToInt(pixel->y)};
}

/// Each step that moves the finger to another pixel is held for, as a landing is.
void WindowPlayer::slide(Pixel to, int frames) {
    const Pixel from = _program.finger();
    for (int step = 1; step <= frames; ++step) {
        const double along = ratio(step, frames);
        const Pixel pixel{roundToInt(from.x + (to.x - from.x) * along),
                          roundToInt(from.y + (to.y - from.y) * along)};
        if (pixel == _program.finger()) continue;
        _program.holdAt(_frame + step - 1);
        _program.touchMove(pixel);
        requireOnTime("moved", _frame + step - 1);
    }
    _frame += frames;
}

void WindowPlayer::catchUp() {
    _program.holdAt(_frame);
}

/// In the frame that it was held at: one that came later would have found the scene gone on.
void WindowPlayer::requireOnTime(std::string_view touch, std::int64_t frame) const {
    if (_program.touchFrame() != frame)
        fail(fmt::format("the finger {} after frame {}, not after frame {} as the play means", touch,
                         _program.touchFrame(), frame));
}

void WindowPlayer::requireDown(int finger) const {
    if (!_program.isTouching() || finger != _finger) fail(fmt::format("finger {} is not down", finger));
}

void WindowPlayer::requireUp() const {
    if (_program.isTouching()) fail(fmt::format("a window has one mouse, and finger {} is down", _finger));
}

/// A place is asked by its target's name, which only one live target may have.
void WindowPlayer::requireSingle(std::string_view answer, std::string_view target) const {
    if (answer.starts_with("shared"))
        fail(fmt::format("@{} names {} targets at once; give each its own name", target,
                         answer.substr(answer.find(' ') + 1)));
}

void WindowPlayer::checkHealth() const {
    if (!_program.events().missing().empty()) fail("missing " + _program.events().missing());
}

} // namespace quillory
