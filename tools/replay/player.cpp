/*
 * Launches the app, performs the script's commands in order and checks every frame that they run.
 * Commands send touches or set the tilt, and step then runs the frames, comparing counts from
 * before and after each one to tell what happened in it. A failed check throws a ScriptError with
 * `_line`, the line of the command in hand; play catches it to take a last picture, finishes and
 * throws it on. The app exists only from launch to finish, so the other methods that use it must
 * run between the two.
 */
#include "replay/player.h"

#include "capture/allocation_count.h"
#include "capture/easel.h"
#include "data/data_manager.h"
#include "data/local_saved_data.h"
#include "platform/files.h"
#include "platform/open_url.h"
#include "replay/monkey.h"
#include "runtime/device_motion.h"
#include "runtime/step_clock.h"
#include "sound/audio_playback.h"
#include "touch/touch_manager.h"
#include "touch/touch_map.h"

#include <fmt/core.h>

#include <ostream>

namespace quillory::replay {
namespace {

/// A script numbers its own fingers from 0 upward; those of whole gestures go from here downward.
constexpr FingerId GESTURE_FINGER = -1;

// Installed at launch as the URL opener. It answers true, as though the address had been opened.
bool pretendToOpen(const std::string& url) {
    logLine("would open " + url);
    return true;
}

// Each label brings its own space and @, so two targets read as "the active targets are @a @b".
std::string describeTargets() {
    std::string names;
    for (const Ref<TouchResponse>& response : TouchManager::getResponses())
        names += " @" + response->label;
    return names.empty() ? "no target is active" : "the active targets are" + names;
}

} // namespace

// The monkeys' seeds start from the complement of the seed, because launch gives the seed itself
// to the app's own chance. `_options` is read here, not `options`, which has been moved from by
// then.
Player::Player(Options options, std::ostream& output)
    : _options(std::move(options)), _output(output), _events(output), _monkeySeeds(~_options.seed),
      _frameCheck(_options.frameRules) {}

void Player::play(const Script& script) {
    try {
        launch(script);
        for (const Command& command : script.commands) {
            // Set before the command runs, since fail reports this line. Until the first command
            // it holds the line of `open`, or 0 without one.
            _line = command.line;
            std::visit([this](const auto& action) { perform(action); }, command.action);
        }
        checkHealth();
        // Asked inside the try, so that a complaint about the whole run also ends with the failure
        // picture.
        if (const std::string complaint = _frameCheck.closingComplaint(); !complaint.empty()) fail(complaint);
    } catch (const ScriptError&) {
        // launch calls fail only after it has made `_app`, so there is a view to picture even when
        // the launch went wrong.
        perform(Shot{"failure"});
        finish();
        throw;
    }
    finish();
}

void Player::launch(const Script& script) {
    _line = script.openLine;
    seedRandom(_options.seed);
    setUrlOpener(pretendToOpen);
    DeviceMotion::setReading({});
    LocalSavedData::useMemory();
    // The saved game must be in place before the app is made, as the app is to start from it; the
    // check at the end of launch confirms that it did. Without an `open` line nothing is saved,
    // which makes a first launch.
    if (!script.openModule.empty())
        DataManager::updateSaveData(script.furthestLetter.empty() ? "A" : script.furthestLetter,
                                    script.openModule);
    if (!_options.outFolder.empty()) {
        if (!makeDirectories(_options.outFolder))
            throw std::runtime_error("cannot make " + _options.outFolder);
        // Opened before the app is made, and after its folder, which the file needs.
        AudioPlayback::openLoopback(outPath("mix.wav"));
    }

    _app.emplace(_options.device, _options.launch);
    checkHealth();
    if (!script.openModule.empty() && _events.module() != script.openModule)
        fail(fmt::format("a saved game in {} starts in {}", script.openModule, _events.module()));
}

// Runs after a good play and after a ScriptError alike. Without an out folder no shot was taken,
// so the sheet is empty and is not written.
void Player::finish() {
    _app.reset();
    if (!_sheet.isEmpty() && !_sheet.write(outPath("sheet.png")))
        throw std::runtime_error("cannot write " + outPath("sheet.png"));
    if (_options.printStats) _output << _stats.summary() << std::endl;
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const int switches = _events.moduleSwitches();
        const int told = _events.told();
        // Commands send their touches before they call step, so a difference from the list kept at
        // the last frame's end is a landing or lift that this frame meets. checkFrame replaces
        // that list, so this must be asked first.
        const bool touched = fingersChanged();
        const std::int64_t allocations = allocationCount();
        if (_options.printStats) _stats.beginFrame();
        _app->step();
        const bool switched = _events.moduleSwitches() != switches;
        if (_options.printStats) _stats.endFrame(_app->view().stats(), switched);
        checkHealth();
        checkFrame(allocationCount() - allocations, switched, touched || _events.told() != told);
        // Asked after every frame, because the watch compares the page with how it stood at the
        // previous call.
        if (!_gateWatch.check())
            fail(fmt::format(
                "the grown-ups' page opened in frame {} without the named solids chosen at the gate",
                StepClock::steps()));
    }
}

void Player::checkHealth() const {
    if (!_events.missing().empty()) fail("missing " + _events.missing());
    if (_app->view().stats().nonFinitePrimitives > 0)
        fail(fmt::format("a vertex is not finite in frame {}", StepClock::steps()));
}

void Player::checkFrame(std::int64_t allocations, bool switchedModule, bool began) {
    const std::string complaint = _frameCheck.complaint({.number = StepClock::steps(),
                                                         .module = _events.module(),
                                                         .phase = _events.phase(),
                                                         .stats = _app->view().stats(),
                                                         .allocations = allocations,
                                                         .switchedModule = switchedModule,
                                                         .began = began});
    if (!complaint.empty()) fail(complaint);
    _fingers.clear();
    for (const Ref<TouchVector>& finger : _app->touches().touchVectors())
        _fingers.push(finger->ID);
}

/// Whether a finger has landed or lifted since the last frame ended.
bool Player::fingersChanged() const {
    // The IDs matter as well as the count: when finger 0 lifts and finger 1 lands between two
    // frames, the count stays at 1 but the lists differ.
    const Array<Ref<TouchVector>>& down = _app->touches().touchVectors();
    return down.count() != _fingers.count() ||
           !std::ranges::equal(down, _fingers, {}, [](const Ref<TouchVector>& finger) { return finger->ID; });
}

void Player::perform(const Down& down) {
    if (_app->touches().getTouchVectorForTouch(down.finger))
        fail(fmt::format("finger {} is down already", down.finger));
    _app->onTouchBegin(down.finger, locate(down.place));
    step();
}

void Player::perform(const Move& move) {
    // requireDown comes first, so a finger that is not down fails before its place is looked at.
    // Its present position is the base for a place written as +x,y.
    slide(move.finger, locate(move.place, requireDown(move.finger)), move.frames);
}

void Player::perform(const Up& up) {
    requireDown(up.finger);
    _app->onTouchEnd(up.finger);
    step();
}

void Player::perform(const Drag& drag) {
    const Point2d from = locate(drag.from);
    // Both places are found before the finger lands, so what the touch sets moving cannot shift
    // the goal. Landing and lifting take a frame each beside the slide: a drag of 8 frames runs
    // 10.
    const Point2d to = locate(drag.to, from);
    _app->onTouchBegin(GESTURE_FINGER, from);
    step();
    slide(GESTURE_FINGER, to, drag.frames);
    _app->onTouchEnd(GESTURE_FINGER);
    step();
}

void Player::perform(const Corners&) {
    constexpr double INSET = 25;
    FingerId finger = GESTURE_FINGER;
    for (const double x : {INSET, _app->stage().width - INSET})
        for (const double y : {INSET, _app->stage().height - INSET})
            _app->onTouchBegin(finger--, {x, y});
    step();
    // Four landings used -1 to -4 and left `finger` at -5, so raising it before each lift ends -4,
    // -3, -2 and -1.
    while (finger < GESTURE_FINGER)
        _app->onTouchEnd(++finger);
    step();
}

void Player::perform(const Tilt& tilt) {
    // No frame runs here; the new tilt is first met in the next command that steps.
    DeviceMotion::setReading({.acceleration = tilt.gravity});
}

void Player::perform(const UntilEvent& until) {
    // The log is asked before any waiting, so an event already there costs no frame. With a limit
    // of 3 there are four looks and three frames between them.
    for (int waited = 0; !_events.takeEvent(until.kind, until.value); ++waited) {
        if (waited == until.maxFrames)
            fail(fmt::format("no {}{}{} within {} frames (module {}, phase {})", nameOf(until.kind),
                             until.value.empty() ? "" : " ", until.value, waited, _events.module(),
                             _events.phase()));
        step();
    }
}

void Player::perform(const UntilTarget& until) {
    for (int waited = 0; !findTarget(until.name); ++waited) {
        if (waited == until.maxFrames)
            fail(fmt::format("@{} cannot be touched within {} frames", until.name, waited));
        step();
    }
}

void Player::perform(const Shot& shot) {
    if (_options.outFolder.empty()) return;
    // The plain name is kept each time, so three shots called "a" become a, a-2 and a-3.
    const auto earlier = std::ranges::count(_shotNames, shot.name);
    const std::string name = earlier == 0 ? shot.name : fmt::format("{}-{}", shot.name, earlier + 1);
    _shotNames.push(shot.name);

    const DeviceProfile& device = _options.device;
    const Image picture = takePicture(_app->view(), roundToInt(device.screenWidth * device.pixelScale),
                                      roundToInt(device.screenHeight * device.pixelScale));
    const std::string path = outPath(name + ".png");
    if (!writePng(path, picture)) throw std::runtime_error("cannot write " + path);
    _sheet.add(picture, fmt::format("{}  ({})", name, StepClock::steps()));
}

void Player::perform(const Flail& flail) {
    // Every monkey draws a fresh seed, so two in one script need not act alike, yet the same
    // --seed repeats both.
    Monkey monkey(*_app, _monkeySeeds.index(std::numeric_limits<int>::max()), GESTURE_FINGER);
    for (int left = flail.frames; left > 0; --left) {
        // The last frame is kept for lifting, so no finger of the monkey stays down for the next
        // command. A monkey of one frame only lifts.
        if (left > 1)
            monkey.flail();
        else
            monkey.liftAll();
        step();
    }
}

/// A name that several live targets share would leave to chance which one the script touches.
std::optional<Point2d> Player::findTarget(std::string_view name) const {
    if (const int sharing = TouchMap::countTargets(name); sharing > 1)
        fail(fmt::format("@{} names {} targets at once; give each its own name", name, sharing));
    return TouchMap::findTarget(name);
}

// Commands that land a finger leave `finger` at its default, which Words::landing allows for by
// refusing places written as +x,y.
Point2d Player::locate(const Place& place, Point2d finger) const {
    const std::optional<Point2d> target =
        place.origin == Place::Origin::Target ? findTarget(place.target) : std::nullopt;
    const std::optional<Point2d> point = place.locate(_app->stage(), finger, target);
    if (!point) fail(fmt::format("@{} cannot be touched; {}", place.target, describeTargets()));
    return *point;
}

const TouchVector& Player::requireDown(FingerId finger) const {
    const Ref<TouchVector> touch = _app->touches().getTouchVectorForTouch(finger);
    if (!touch) fail(fmt::format("finger {} is not down", finger));
    return *touch;
}

void Player::slide(FingerId finger, Point2d to, int frames) {
    const Point2d from = requireDown(finger);
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start each time, so rounding does not add up and the last move ends at
        // `to`. From x 100 to 200 in 4 frames it visits 125, 150, 175 and 200; with 0 frames it
        // does not move.
        _app->onTouchMove(finger, from + (to - from) * ratio(i, frames));
        step();
    }
}

std::string Player::outPath(std::string_view name) const {
    return fmt::format("{}/{}", _options.outFolder, name);
}

} // namespace quillory::replay
