/*
 * Gives sound tests a world of their own: tones written to a temporary bundle, a library parsed
 * from XML strings, and playback into memory instead of a device. A test calls load(), then fires
 * sounds and calls run(), which adds each frame's output to `mix`; level() measures it afterwards.
 * The journal's messages arrive in `heard` and `missing` meanwhile.
 */
#pragma once

#include "platform/audio_file.h"
#include "platform/files.h"
#include "runtime/journal.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"
#include "sound/audio_playback.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_library.h"
#include "sound/sound_shortcuts.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace quillory {

/// A bundle of steady tones ("short" 0.5 s, "second" 1 s, "long" 3 s), and a frame loop that keeps the mix.
class SoundTest : public testing::Test, public Object {
protected:
    static constexpr int RATE = 44100;
    static constexpr double TONE_PEAK = 0.5;

    void SetUp() override {
        // The process number keeps tests that run side by side out of each other's folders.
        setBundleDirectory(testing::TempDir() + "sound-test-" + std::to_string(getpid()));
        makeDirectories(bundlePath("sounds"));
        writeTone("short", 0.5);
        writeTone("second", 1);
        writeTone("long", 3);
        // The same seed and a restarted clock make each test's random picks and times repeatable.
        seedRandom(1);
        StepClock::restart();
        AudioPlayback::openLoopback();
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view value) {
            (kind == Journal::Kind::Missing ? missing : heard).emplace_back(value);
        }));
    }

    // Coordinator, playback and step targets belong to the process, so whatever stayed in them
    // would reach the next test.
    void TearDown() override {
        SoundCoordinator::init();
        AudioPlayback::close();
        StepManager::reset();
        std::filesystem::remove_all(bundleDirectory());
    }

    /// The reader goes by a file's header, not by its name.
    static void writeTone(const std::string& name, double seconds) {
        std::vector<float> frames(roundToInt(seconds * RATE));
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i] =
                static_cast<float>(TONE_PEAK * std::sin(TWO_PI * 300 * static_cast<double>(i) / RATE));
        WavWriter(bundlePath("sounds/" + name + ".caf"), RATE).write(frames);
    }

    // `attributes` and `models` go into the XML as they are, so they must be attribute text in
    // single quotes. The name is used for the group and for the event that it answers.
    static std::string group(const std::string& event, const std::string& attributes,
                             const std::vector<std::string>& models) {
        std::string xml = "<group name='" + event + "' eventLink='" + event + "' " + attributes +
                          "><bundles><bundle randomizeSequence='NO'/></bundles><models>";
        for (const std::string& model : models)
            xml += "<model " + model + "/>";
        return xml + "</models></group>";
    }

    /// Makes the groups set "A" and activates it. It also declares "hush", without a sound.
    static void load(const std::string& groups, const std::string& otherSets = "") {
        pugi::xml_document events;
        pugi::xml_document sounds;
        events.load_string("<events><set name='A'><event name='hush'/></set></events>");
        sounds.load_string(("<sounds><set name='A'>" + groups + "</set>" + otherSets + "</sounds>").c_str());
        // Clears what an earlier load() left, so a test may load several times.
        SoundCoordinator::init();
        SoundLibrary::parseLibraryFromXml(events.document_element(), sounds.document_element());
        SoundCoordinator::activateSet("A");
    }

    void run(
        double seconds, const std::function<void()>& scene = [] {}) {
        // The time is rounded to whole frames. The scene comes before pump(), so what it fires
        // without a delay can be heard in the same frame, and the clock moves on last.
        for (int i = 0; i < roundToInt(seconds * STEPS_PER_SECOND); ++i) {
            StepManager::step();
            SoundCoordinator::step();
            scene();
            AudioPlayback::pump();
            StepClock::advance();
            mix.insert(mix.end(), AudioPlayback::lastMix().begin(), AudioPlayback::lastMix().end());
        }
    }

    /// The mix's peak between two times, where 1 is a tone at gain 1.
    double level(double from, double to) const {
        double peak = 0;
        // The end is exclusive, and at() throws when a test asks for a time that it has not run.
        for (int i = roundToInt(from * RATE); i < roundToInt(to * RATE); ++i)
            peak = std::max<double>(peak, std::abs(mix.at(i)));
        return peak / TONE_PEAK;
    }

    // These 8 ms hold 2.4 waves of the 300 Hz tone, so a crest always falls inside; a shorter
    // window could miss it.
    double levelAt(double time) const { return level(time - 0.004, time + 0.004); }

    static bool allIsQuiet() { return SoundCoordinator::isIdle() && AudioPlayback::isIdle(); }

    std::vector<float> mix;
    std::vector<std::string> heard;
    std::vector<std::string> missing;
};

} // namespace quillory
