#pragma once

#include "app/app_delegate.h"
#include "capture/contact_sheet.h"
#include "replay/event_log.h"
#include "replay/frame_check.h"
#include "replay/gate_watch.h"
#include "replay/run_stats.h"
#include "replay/script.h"
#include "runtime/random.h"

#include <optional>

namespace quillory::replay {

struct Options {
    DeviceProfile device = DeviceProfile::named("tablet");
    std::uint64_t seed = 1;
    std::string outFolder; ///< Where shots, their sheet and the sound go. Without one, none is made.
    bool printStats = false;
    FrameCheck::Rules frameRules; ///< What the play fails on, beyond a bad script and anything missing.
    Show::Launcher launch = launchAlphabet;
};

/// Launches the program without a window and plays one script on it, through touches, tilt and time alone.
class Player {
public:
    Player(Options options, std::ostream& output);

    /// Throws a ScriptError when the play goes wrong; the sheet then ends with a picture of that moment.
    void play(const Script& script);

private:
    void launch(const Script& script);
    void finish();
    void step(int frames = 1);
    void checkHealth() const;
    void checkFrame(std::int64_t allocations, bool switchedModule, bool began);
    bool fingersChanged() const;
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(_line, message); }

    void perform(const Down& down);
    void perform(const Move& move);
    void perform(const Up& up);
    void perform(const Drag& drag);
    void perform(const Corners&);
    void perform(const Tilt& tilt);
    void perform(const Wait& wait) { step(wait.frames); }
    void perform(const UntilEvent& until);
    void perform(const UntilTarget& until);
    void perform(const Shot& shot);
    void perform(const Flail& flail);

    Point2d locate(const Place& place, Point2d finger = {}) const;
    std::optional<Point2d> findTarget(std::string_view name) const;
    const TouchVector& requireDown(FingerId finger) const;
    void slide(FingerId finger, Point2d to, int frames);
    std::string outPath(std::string_view name) const;

    Options _options;
    std::ostream& _output;
    EventLog _events;
    GateWatch _gateWatch;
    Random _monkeySeeds;
    RunStats _stats;
    FrameCheck _frameCheck;
    IntArray _fingers; ///< The touches down as the last frame ended.
    ContactSheet _sheet;
    Array<std::string> _shotNames;
    std::optional<AppDelegate> _app;
    int _line = 0;
};

} // namespace quillory::replay
