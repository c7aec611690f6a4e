/*
 * Turns the command line into options, then parses the script and plays it, with the player's
 * output on standard output. A play that goes wrong is logged with the script's line and with the
 * device and seed that it takes to repeat the run. Success is returned only when play comes back
 * without an exception.
 */
#include "platform/files.h"
#include "replay/player.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

using namespace quillory;

int main(int argc, char** argv) {
    replay::Options options;
    std::string scriptPath;
    std::string device(options.device.name);
    CLI::App line("Plays a script on Quillory, without a window or a sound card.", "quillory-replay");
    line.add_option("SCRIPT", scriptPath, "The play, one command a line")->required();
    line.add_option("--device", device, "Lay the stage out as on this device")
        ->type_name("PROFILE")
        ->check(CLI::IsMember(DeviceProfile::names()))
        ->capture_default_str();
    line.add_option("--seed", options.seed, "Decides all chance")->type_name("N")->capture_default_str();
    line.add_option("--out", options.outFolder, "Write the shots, sheet.png and mix.wav here")
        ->type_name("DIR");
    line.add_flag("--stats", options.printStats, "End with a line of figures on the frames' cost");
    line.add_flag("--check-draws", options.frameRules.draws,
                  "Fail at a letter's frame that makes draw calls beyond what its masks need");
    line.add_flag("--check-allocations", options.frameRules.allocations,
                  "Fail at a letter's warm frame that allocates");
    // The macro returns from main for --help or a bad argument, so below here the device name has
    // passed IsMember.
    CLI11_PARSE(line, argc, argv);
    options.device = DeviceProfile::named(device);

    try {
        requireBundle();
        const std::optional<std::string> text = readFile(scriptPath);
        if (!text) throw std::runtime_error("cannot read " + scriptPath);
        // Parsing ends before play launches the app, so a misspelt last line fails before any
        // frame has run.
        replay::Player(options, std::cout).play(replay::Script::parse(*text));
        return EXIT_SUCCESS;
    } catch (const replay::ScriptError& error) {
        // ScriptError is itself a std::exception, so its handler must stand first or the line
        // number would be lost.
        logLine(fmt::format("{}:{}: {} [--device {} --seed {}]", scriptPath, error.line, error.what(), device,
                            options.seed));
    } catch (const std::exception& error) {
        logLine(fmt::format("quillory-replay: {}", error.what()));
    }
    return EXIT_FAILURE;
}
