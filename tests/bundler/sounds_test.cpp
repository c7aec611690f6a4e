/*
 * Turns sound scripts into bundled files and checks them by the events, durations and levels that
 * the engine gives back. bundleSounds() only plans and makes the files, which is enough for tests
 * of caching and complaints. listenTo() goes on to load the library and open a loopback, after
 * which levelsOf() steps the engine and measures each mix. The engine is reached through static
 * calls, so its state is shared between tests.
 */
#include "content_fixture.h"

#include "bundler/sound/sounds.h"
#include "runtime/numbers.h"
#include "runtime/step_clock.h"
#include "sound/audio_playback.h"
#include "sound/audio_utils.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_library.h"
#include "sound/sound_shortcuts.h"

#include <pugixml.hpp>

namespace quillory::bundler {
namespace {

/// Bundles a module's sounds, and listens to them through the program's engine.
class SoundRecipes : public ContentFixture {
protected:
    // The engine outlives the fixture, so the coordinator starts afresh and the playback closes
    // before the next test.
    ~SoundRecipes() override {
        SoundCoordinator::init();
        AudioPlayback::close();
    }

    // Returns how many files had to be made. The bundle folder stays the same from call to call,
    // while naming another cache makes the plan start without its earlier results.
    int bundleSounds(const std::string& script, const std::string& cache = "cache") const {
        content.write("h/all.sounds", script);
        Plan plan;
        planSounds(scanContent(content.path()), plan);
        return plan.carryOut(output / "bundle", output / cache);
    }

    void listenTo(const std::string& script) const {
        bundleSounds(script);
        // bundlePath() below depends on this directory, so it is set before the files are read.
        setBundleDirectory(output / "bundle");
        pugi::xml_document events;
        pugi::xml_document sounds;
        events.load_file(bundlePath("events.xml").c_str());
        sounds.load_file(bundlePath("sounds.xml").c_str());
        AudioPlayback::openLoopback();
        SoundLibrary::parseLibraryFromXml(events.document_element(), sounds.document_element());
        SoundCoordinator::activateSet("H");
    }

    /// The level of each step's mix, in decibels.
    static std::vector<double> levelsOf(
        int steps, const std::function<void()>& scene = [] {}) {
        std::vector<double> levels;
        // One round is one frame of the program. The scene runs before the pump so that a sound it
        // sustains is already in this frame's mix; a sustained sound needs its signal in each
        // round.
        for (int i = 0; i < steps; ++i) {
            SoundCoordinator::step();
            scene();
            AudioPlayback::pump();
            StepClock::advance();
            double energy = 0;
            for (const float sample : AudioPlayback::lastMix())
                energy += sample * sample;
            // The root of the mean square, turned into decibels.
            levels.push_back(
                AudioUtils::factorToDecibels(std::sqrt(energy / std::ssize(AudioPlayback::lastMix()))));
        }
        return levels;
    }
};

TEST_F(SoundRecipes, EachRoleReachesItsLevelAtTheSignalItIsSent) {
    listenTo("voice.tone = synth 0.8 sine 600\n"
             "tap level=-3 = synth 0.8 sine 600 vol 0.1\n"
             "air loop background signal=0.5 = synth 3 sine 600");
    // Sixty steps are one second, which outlasts the 0.8 second tone, so the tap is not measured
    // on top of the voice. Step 20 lies well inside either sound.
    fireSoundAtVolume("voice.tone", 0.4);
    EXPECT_NEAR(levelsOf(60)[20], -14, 0.5);
    fireSound("tap");
    EXPECT_NEAR(levelsOf(60)[20], -23, 0.5);
    EXPECT_NEAR(levelsOf(60, [] { sustainSound("air", 0.5); })[50], -32, 0.5);
}

// Three strikes half a second apart fill the 1.5 second loop exactly, so a beat falls on each 30th
// step even across the seam; step 90 opens the second pass. The step before a beat must be at
// least 30 dB quieter, which shows up a strike that comes early.
TEST_F(SoundRecipes, ARhythmKeepsItsBeatAndLevelFromPassToPass) {
    listenTo(R"(band loop=1.5 = play woodblock "step=0.5 C4*3")");
    const std::vector<double> levels = levelsOf(600, [] { sustainSound("band", 1); });
    for (int beat = 60; beat < 600; beat += 30) {
        EXPECT_NEAR(levels[beat], levels[30], 2) << beat;
        EXPECT_LT(levels[beat - 1], levels[30] - 30) << beat;
    }
}

TEST_F(SoundRecipes, EntriesBecomeEventsAndLabelsSpeakByThemselves) {
    content.write("h/letter.xml",
                  R"(<letter><labels><label text="Hen"/><label text="Hog"/></labels></letter>)");
    // Lists in braces are taken in step, so bar gives two events, not four. The # within F#4 is
    // part of the note, while the later one starts a comment, and the line that begins with +
    // continues the entry above it.
    listenTo("bar.{0,1} length={0.25,0.5} = play marimba {F#4,G4}  # two events\n"
             "hare at=0,0.1 = sample perc_snap\n"
             "    + -6dB @0.1 stamp pig | reverb 20\n"
             "hare = sample elec_pop speed {1,2}\n"
             "blink silent\n"
             "voice.hog length=2 = say \"[hh aa1 g]\"");
    // The label Hen gets a voice without being written, after the written events. Hog has an entry
    // of its own and is not added twice.
    EXPECT_EQ(SoundLibrary::getAllEventNamesForSet("H"),
              (Array<std::string>{"bar.0", "bar.1", "hare", "blink", "voice.hog", "voice.hen"}));
    EXPECT_EQ(fireSound("bar.1").first().getDuration(), 0.5);
    EXPECT_EQ(fireSound("hare").count(), 3);
    // A silent event is known by name but yields nothing to play.
    EXPECT_FALSE(fireSound("blink"));
    EXPECT_EQ(fireSound("voice.hog").count(), 1);
    EXPECT_NEAR(fireSound("voice.hen").first().getDuration(), 0.5, 0.25);
}

// The first build uses a cache of its own, so the second has to make the file anew and proves that
// noise and speech come out the same each time.
TEST_F(SoundRecipes, ARecipeGivesTheSameBytesAndIsMadeAgainOnlyWhenItsSoundChanges) {
    const std::string recipe = R"( = synth 0.2 pinknoise + play harp C5 + say "Hi")";
    bundleSounds("all" + recipe, "other cache");
    const std::string first = readFile(output / "bundle/sounds/h_all.caf");
    EXPECT_EQ(bundleSounds("all" + recipe), 1);
    // Compared as a plain truth value so that a failure does not print the whole file.
    EXPECT_TRUE(readFile(output / "bundle/sounds/h_all.caf") == first);
    // A delay leaves the file as it is, whereas a level is worked into it.
    EXPECT_EQ(bundleSounds("all delay=1" + recipe), 0);
    EXPECT_EQ(bundleSounds("all level=-1" + recipe), 1);
}

TEST_F(SoundRecipes, FaultsAreReportedWithTheirLine) {
    for (const auto& [entry, complaint] : std::initializer_list<std::pair<std::string, std::string>>{
             {"a", "either recipes"},
             {"a levle=3 = sample elec_pop", "levle"},
             {"a = sample nothing", "no sample"},
             {"a = sample elec_pop +", "expected a source"},
             {"a = sample elec_pop wobble 3", "wobble"},
             {"a = play harp H4", "not a note"},
             {"a = play harp {C4,D4} speed {1,2,3}", "braces"},
             {"a = say \"(quit)\"", "cannot say"},
             {"a = synth 1 sine 600 vol 0", "no sound"},
             {"a loop = synth 1.5 pinknoise", "longer than 2"},
             {"a loop = synth 4 pinknoise fade t 0 4 3.9", "seam"},
             {"fired rolling = sample elec_pop", "both fired and rolling"},
             {"a timeRange=0,0.5 = sample elec_pop", "trim"},
         })
        EXPECT_THAT(complaintOf([&] { bundleSounds("# A comment\nfired silent\n" + entry); }),
                    testing::AllOf(testing::HasSubstr("all.sounds:3: "), testing::HasSubstr(complaint)));

    // The engine starts a rolling event's sounds again while any of its groups yields none.
    EXPECT_THAT(complaintOf([&] { bundleSounds("r loop=2 = play harp C4\nr loop=2 = play harp G4"); }),
                testing::AllOf(testing::HasSubstr("all.sounds:2: "), testing::HasSubstr("written once")));
    // Written last because the file stays in the folder and would spoil any bundling that follows.
    // The script for H is sound here, so the complaint can only come from nav.
    content.write("nav/nav.sounds", "voice.letter = say A");
    EXPECT_THAT(complaintOf([&] { bundleSounds("hop = play harp C4"); }),
                testing::AllOf(testing::HasSubstr("nav.sounds:1: "), testing::HasSubstr("voice.letter")));
}

} // namespace
} // namespace quillory::bundler
