/*
 * Fires and sustains sound events and checks which model answers, when it sounds and that it is
 * let go in the end. Each test loads its groups, runs frames and then asks the handles, the
 * journal's lists or the recorded mix. Sets, library and playback are shared by the process, so a
 * test's own load() decides what is there.
 */
#include "sound_fixture.h"

#include "capture/allocation_count.h"
#include "sound/continuous_instance.h"

namespace quillory {
namespace {

using Coordinator = SoundTest;
using testing::ElementsAre;

/// A silent device stands in for a sound card. OpenAL reads its settings once, so it is chosen before main.
const bool HAS_SILENT_DEVICE = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

// The handle must have an instance, which is used here without a check.
std::string pathOf(const SoundHandle& sound) {
    return sound.instance()->getModel()->getProps().path;
}

TEST_F(Coordinator, OnlyAnEventOrFileThatExistsNowhereIsMissing) {
    load(group("lost", "", {"path='nowhere' timeRange='0.2,0.8'"}),
         "<set name='B'>" + group("asleep", "", {"path='short'"}) + "</set>");
    // "hush" is declared without a sound and "asleep" belongs to a set that is not active, so
    // neither fires but only "typo" is reported. The missing file is already in the list before
    // "lost" is fired.
    for (const char* name : {"hush", "asleep", "typo"})
        EXPECT_FALSE(fireSound(name)) << name;
    EXPECT_THAT(missing, ElementsAre("sound file nowhere", "sound typo"));

    // A sound without its file still gives a handle, which is complete from the start, so code
    // that waits for its end does not hang. The same holds for an index beyond the sounds that
    // were fired.
    const SoundHandle lost = fireSound("lost").first();
    EXPECT_TRUE(lost && lost.isComplete() && lost.getProgress() == 1);
    EXPECT_TRUE(fireSound("hush")[1].isComplete());
}

TEST_F(Coordinator, TheSetActivatedFirstAnswers) {
    // Both sets have a "pop", and load() activates A first. Taking A out and putting it back
    // places it behind B, so the answer changes from "short" to "long".
    load(group("pop", "", {"path='short'"}), "<set name='B'>" + group("pop", "", {"path='long'"}) + "</set>");
    SoundCoordinator::activateSet("B");
    EXPECT_EQ(pathOf(fireSound("pop").first()), "short");
    SoundCoordinator::deactivateSet("A");
    SoundCoordinator::activateSet("A");
    EXPECT_EQ(pathOf(fireSound("pop").first()), "long");
}

TEST_F(Coordinator, ProgressRunsFromExactlyZeroToExactlyOneWithoutADevice) {
    AudioPlayback::close();
    load(group("roar", "", {"path='second' delay='0.5'"}));
    // Moves the clock away from zero, so that progress counted from the clock's start instead of
    // the sound's would show.
    run(2);
    const SoundHandle roar = fireSound("roar").first();
    run(0.25);
    EXPECT_EQ(roar.getProgress(), 0);
    // Now 0.75 s have passed since the firing, 0.5 of them delay, so 0.25 s of the one-second tone
    // are over and 0.75 s are left. After another 0.8 s it is past its end.
    run(0.5);
    EXPECT_NEAR(roar.getProgress(), 0.25, 0.002);
    EXPECT_NEAR(roar.getTimeLeft(), 0.75, 0.002);
    run(0.8);
    EXPECT_TRUE(roar.isComplete());
    EXPECT_EQ(roar.getProgress(), 1);
}

TEST_F(Coordinator, ASoundStoppedWhilePendingNeverPlays) {
    load(group("late", "", {"path='short' delay='0.1'"}));
    // Stops one pending sound through its instance and the next through the coordinator; both
    // would have begun 0.1 s after firing.
    fireSound("late").first().instance()->stop();
    run(0.3);
    fireSound("late");
    SoundCoordinator::stopAllSounds();
    run(0.3);
    EXPECT_EQ(level(0, 0.6), 0);
    EXPECT_TRUE(allIsQuiet());
}

TEST_F(Coordinator, CyclesPickInTurnOrWithoutRepeating) {
    const std::vector<std::string> models{"path='short'", "path='second' bundleIndex='1'",
                                          "path='long' bundleIndex='2'"};
    load(group("turn", "randomizeSequence='NO' stateIndex='1'", models) + group("random", "", models));
    // The group starts from state 1, so the first pick is the model after it, number 2, "long";
    // then the turn wraps round to 0 and 1.
    for (const char* expected : {"long", "short", "second", "long"})
        EXPECT_EQ(pathOf(fireSound("turn").first()), expected);

    // Draws from a copy of the scene's generator, which leaves the original where it was. The
    // fifty random picks below must not move it either, so the scene's next draw is still this
    // number.
    const double sceneDraw = Random(sceneRandom()).fraction();
    std::string last;
    for (int i = 0; i < 50; ++i) {
        const std::string picked = pathOf(fireSound("random").first());
        // exchange() stores the new pick and returns the one before it, so each pick is compared
        // with its predecessor.
        EXPECT_NE(picked, std::exchange(last, picked));
    }
    EXPECT_EQ(randomFraction(), sceneDraw);
}

TEST_F(Coordinator, AClusterScattersItsSequenceOverTime) {
    load(group("chime",
               "type='1' randomizeSequence='NO' bindToClock='NO' clusterSequence='0,0,1' "
               "clusterTimes='0,0.2,0.4' clusterRanges='0,0,0.1'",
               {"path='second'", "path='long' bundleIndex='1'"}));
    const FiredSounds chime = fireSound("chime");
    EXPECT_EQ(pathOf(chime[1]) + pathOf(chime[2]), "secondlong");
    // The counts are taken at about 0.17, 0.33 and 0.5 s. The parts are due at 0, 0.2 and 0.4 s,
    // the last one scattered by its range of 0.1, and all of them last long enough to overlap.
    for (const int playing : {1, 2, 3}) {
        run(0.166);
        EXPECT_EQ(SoundCoordinator::getNumInstances(), playing);
    }
}

TEST_F(Coordinator, ASustainedSoundIsSteeredTwiceAFrameAndAReleasedOneOnce) {
    load(group("spin", "type='2'", {"path='long' attack='0.125' decay='0.0625'"}));
    // Neither a signal of 0 nor one that only equals its threshold starts a sound.
    EXPECT_FALSE(sustainSound("spin", 0));
    EXPECT_FALSE(sustainSoundAboveThreshold("spin", 0.2, 0.2));

    SoundHandle spin;
    const auto gain = [&] { return dynamic_cast<ContinuousInstance&>(*spin.instance()).getTotalGain(); };
    // Two frames with two attack steps of 0.125 each make 0.5. The three frames without sustaining
    // then take off two decay steps of 0.0625, which leaves 0.375. Such fractions are exact in
    // binary, so the gains can be compared with EXPECT_EQ.
    run(2.0 / 60, [&] { spin = sustainSoundAboveThreshold("spin", 0.75, 0.5).first(); });
    EXPECT_EQ(gain(), 0.5);
    // Another channel gets an instance of its own, while sustaining the first one again, even
    // during its decay, finds the old instance.
    EXPECT_NE(sustainSoundOnChannel("spin", 1, 1).first().instance(), spin.instance());
    run(3.0 / 60);
    EXPECT_EQ(gain(), 0.375);
    EXPECT_EQ(sustainSound("spin", 1).first().instance(), spin.instance());
}

TEST_F(Coordinator, APatternKeepsItsRhythmAndAppliesItsGainTwice) {
    load(
        group("steps", "type='3' patternFrequency='0.75' bindToClock='NO'", {"path='short' baseGain='0.5'"}));
    run(2, [] { sustainSound("steps", 1); });
    // The base gain of 0.5 counts twice, 0.5 * 0.5 = 0.25. Each beat lasts 0.5 s and the next
    // comes after 0.75 s, so the mix is silent from 0.5 to 0.75 and from 1.25 to 1.5.
    for (const double start : {0.0, 0.75})
        EXPECT_NEAR(levelAt(start + 0.02), 0.25, 0.01) << start;
    EXPECT_LT(level(0.52, 0.74) + level(1.27, 1.49), 0.001);
}

TEST_F(Coordinator, AwkwardRollingEventsStartOnlyOnce) {
    // At signal 0 the first "half" group has to stay alive without starting anew each frame, and
    // the second adds no instance. "discrete" is sustained every frame but fires once, which makes
    // three instances in all.
    load(group("half", "type='2'", {"path='long' loopWhenContinuous='YES' killAtZero='NO'"}) +
         group("half", "type='2'", {"path='long'"}) +
         group("brief", "type='2'", {"path='second' loopWhenContinuous='YES'"}) +
         group("discrete", "", {"path='second'"}));
    run(0.9, [] {
        sustainSound("half", 0);
        sustainSound("discrete", 1);
        EXPECT_LE(sustainSound("brief", 1).first().getProgress(), 1);
    });
    EXPECT_THAT(heard, ElementsAre("half", "discrete", "brief"));
    EXPECT_EQ(SoundCoordinator::getNumInstances(), 3);
}

TEST_F(Coordinator, SustainingAllocatesNothingOnceWarm) {
    // The name is too long for the usual small-string buffer, so building a std::string from it on
    // the way would show up as an allocation.
    load(group("a.rather.long.rolling.name", "type='2'", {"path='long'"}));
    const auto scene = [] {
        sustainSound("a.rather.long.rolling.name", 0.5);
        sustainSoundOnChannel("a.rather.long.rolling.name", 1, 0);
        sustainSound("hush", 1);
    };
    // Room for more than the 1.5 s that are run, so that the growing mix is not counted as the
    // sounds' allocation.
    mix.reserve(2 * RATE);
    run(0.5, scene);
    const long before = allocationCount();
    run(1, scene);
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(Coordinator, EverythingIsReleasedAfterThousandsOfFirings) {
    enum class Output { Mixed, Device, None };
    // Mixed has to come first, because it uses the loopback that SetUp() opened; the other two
    // replace or close it.
    for (const Output output : {Output::Mixed, Output::Device, Output::None}) {
        if (output == Output::Device) {
            ASSERT_TRUE(HAS_SILENT_DEVICE && AudioPlayback::openDevice());
        }
        if (output == Output::None) AudioPlayback::close();
        load(group("one", "", {"path='short' pitchVariation='0.3' fadeOut='0.5'", "path='nowhere'"}) +
             group("few",
                   "type='1' bindToClock='NO' clusterSequence='0,0' clusterTimes='0.2,0' "
                   "clusterRanges='0.1,0.1'",
                   {"path='short'"}) +
             group("beat", "type='3' patternFrequency='0.05'", {"path='short'"}) +
             group("both", "type='4'",
                   {"path='long' loopWhenContinuous='YES'", "path='nowhere' loopWhenContinuous='YES'",
                    "path='short' killWhenComplete='NO'"}));
        // Watches do not keep the instances alive, so they can tell at the end whether anything
        // else still does.
        std::vector<Watch<SoundInstance>> made;
        run(12, [&] {
            const int channel = static_cast<int>(StepClock::steps() / 200);
            for (const FiredSounds& fired : {fireSound("one"), fireSound("few"), sustainSound("beat", 1),
                                             sustainSoundOnChannel("both", channel, randomFraction())})
                made.emplace_back(fired.first().instance());
        });
        // Time for the longest tone, 3 s, to finish after the last firing.
        run(4);
        EXPECT_TRUE(allIsQuiet());
        EXPECT_EQ(StepManager::numTargets(), 0);
        EXPECT_TRUE(std::ranges::none_of(made, [](const auto& instance) { return instance.get(); }));
    }
}

} // namespace
} // namespace quillory
