// Prints what a launch costs on the software driver, beside a bare window: the time until the first picture
// is on the screen, the processor time of all threads by then, and the peak resident memory once the launch
// has settled: at once for the bare window, which does nothing more after it shows, and once the program has
// drawn a second of its own frames, so that what its first steps load is counted.

#include "app/journal_lines.h"
#include "platform/wall_clock.h"
#include "runtime/strings.h"
#include "support/desktop.h"
#include "support/temp_folder.h"

#include <ctime>
#include <filesystem>

namespace quillory {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 7;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

struct Cost {
    double wallMs = 0;
    double processorMs = 0;
    double peakMegabytes = 0;
};

double processorMsOf(const Process& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("cannot read the program's processor time");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double peakMegabytesOf(const Process& process) {
    constexpr std::string_view FIELD = "VmHWM:";
    const std::string status = readFile(fmt::format("/proc/{}/status", process.id())).value();
    return stringToDouble(status.substr(status.find(FIELD)).substr(FIELD.size())) / 1024;
}

/// Of the program's own frames, a second's worth.
constexpr std::int64_t SETTLING_FRAMES = 60;

/// What is launched, and whether it tells its frames in a journal that the launch can wait on.
struct Launched {
    std::string_view name;
    bool tellsFrames = false;
};

/// Whether the program's journal has told of this frame or a later one. It tells each frame that it draws by
/// its step, and a slow machine's frames each catch up several steps, so the very frame asked may never come.
bool hasDrawnBy(const std::filesystem::path& journal, std::int64_t frame) {
    for (const std::string& text : splitString(readFile(journal).value_or(""), "\n")) {
        const std::optional<JournalLine> line = JournalLine::read(text);
        if (line && line->kind == "frame" && line->frame >= frame) return true;
    }
    return false;
}

Cost launch(const Desktop& desktop, const Launched& launched) {
    const auto showsPicture = [&] { return desktop.colorAt(WIDTH / 2, HEIGHT - 1) != 0x000000; };
    if (!eventually([&] { return !showsPicture(); }))
        throw std::runtime_error("the last launch's window still shows");

    // A window, because on a server without a window manager SDL waits 100 ms for the full screen. The null
    // driver mixes as a sound card would, so the sounds are loaded too.
    const TempFolder folder;
    const std::filesystem::path journal = folder / "journal";
    const std::string options =
        fmt::format("--window {}x{} {} </dev/null 2>/dev/null", WIDTH, HEIGHT,
                    launched.tellsFrames ? fmt::format("--journal '{}'", journal.string()) : "");
    const double start = wallSeconds();
    const Process program = desktop.start(launched.name, options, "ALSOFT_DRIVERS=null");
    if (!eventually(showsPicture, 1ms))
        throw std::runtime_error(fmt::format("{} shows nothing", launched.name));
    Cost cost{(wallSeconds() - start) * 1000, processorMsOf(program)};
    if (launched.tellsFrames && !eventually([&] { return hasDrawnBy(journal, SETTLING_FRAMES); }))
        throw std::runtime_error(fmt::format("{} told no frame from {} on", launched.name, SETTLING_FRAMES));
    cost.peakMegabytes = peakMegabytesOf(program);
    return cost;
}

Cost medianOf(Array<Cost> costs) {
    Cost median;
    for (const auto figure : {&Cost::wallMs, &Cost::processorMs, &Cost::peakMegabytes}) {
        costs.sortOn([figure](const Cost& cost) { return cost.*figure; });
        median.*figure = costs[costs.count() / 2].*figure;
    }
    return median;
}

void printRow(std::string_view name, const Cost& cost) {
    fmt::print("{:<14}{:>12.0f}{:>12.0f}{:>12.0f}\n", name, cost.wallMs, cost.processorMs,
               cost.peakMegabytes);
}

void printTable() {
    const Desktop desktop(WIDTH, HEIGHT);
    Array<Cost> bareCosts;
    Array<Cost> programCosts;
    for (int i = 0; i < LAUNCHES; ++i) {
        bareCosts.push(launch(desktop, {"bare_window"}));
        programCosts.push(launch(desktop, {"quillory", true}));
    }
    const Cost bare = medianOf(std::move(bareCosts));
    const Cost program = medianOf(std::move(programCosts));

    fmt::print("{:<14}{:>12}{:>12}{:>12}\n", "launch", "picture_ms", "cpu_ms", "peak_mb");
    printRow("quillory", program);
    printRow("bare window", bare);
    printRow("difference", {program.wallMs - bare.wallMs, program.processorMs - bare.processorMs,
                            program.peakMegabytes - bare.peakMegabytes});
}

} // namespace
} // namespace quillory

int main() {
    try {
        quillory::printTable();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "launch_cost: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
