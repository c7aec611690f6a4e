/*
 * Turns the command line into Program::Options and runs the program with them. Mistakes in the
 * options are answered by CLI11 while it parses; what fails afterwards is logged and becomes a
 * failing exit status.
 */
#include "app/command_line.h"

#include "app/program.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "runtime/journal.h"
#include "runtime/strings.h"

#include <CLI/CLI.hpp>

namespace quillory {
namespace {

PixelSize parseWindowSize(const std::string& text) {
    constexpr int LARGEST = 16384;
    const Array<std::string> sides = splitString(text, "x");
    const auto isSide = [](const std::string& side) {
        const int length = stringToInt(side);
        // Turning the number back into text refuses whatever a plain reading would let through:
        // 0768 reads as 768 but does not match.
        return length > 0 && length <= LARGEST && intToString(length) == side;
    };
    // This is thrown from the option's callback, inside the parse, so CLI11_PARSE reports it like
    // its own errors.
    if (sides.count() != 2 || !std::ranges::all_of(sides, isSide))
        throw CLI::ValidationError("--window", "expected a size such as 1024x768");
    return {stringToInt(sides[0]), stringToInt(sides[1])};
}

} // namespace

int runFromCommandLine(int argc, char** argv, Show::Launcher launch) {
    Program::Options options;
    CLI::App line("An alphabet to touch and play with.", "quillory");
    line.set_version_flag("--version", "Quillory " QUILLORY_VERSION);
    line.add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.windowSize = parseWindowSize(size); },
            "Play in a window of this size instead of full screen")
        ->type_name("WxH");
    line.add_option_function<std::string>(
            "--device", [&](const std::string& name) { options.device = DeviceProfile::named(name); },
            "Lay the stage out as on this device")
        ->type_name("PROFILE")
        ->check(CLI::IsMember(DeviceProfile::names()));
    line.add_option("--journal", options.journalPath,
                    "Tell this file what happens, a line each, and answer the questions that come on the "
                    "standard input")
        ->type_name("FILE");
    line.footer("Keys: the left and right arrows tilt, Ctrl+Shift+M opens every letter, Ctrl+Q quits.");
    // Returns from this function on a bad option, and also after printing the help or the version.
    CLI11_PARSE(line, argc, argv);

    try {
        requireBundle();
        giveBackLargeBlocks();
        // The Program is a temporary, so it is gone before success is answered or a failure is
        // logged.
        Program(options, launch).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logLine(concatStrings("quillory: ", error.what()));
        return EXIT_FAILURE;
    }
}

} // namespace quillory
