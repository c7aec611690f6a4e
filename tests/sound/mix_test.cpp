/*
 * Judges sounds by the samples that come out of the mixer. Each test runs its frames first and
 * then measures peaks in the recorded mix, whose times count in seconds from the test's first
 * run().
 */
#include "sound_fixture.h"

namespace quillory {
namespace {

using Mix = SoundTest;

TEST_F(Mix, PitchDelayAndTimeRangeDecideWhenASoundIsHeard) {
    // The path finds the tone "second" despite its folder and endings. At double pitch it lasts
    // 0.5 s, so with its delay it is heard from 0.25 to 0.75 s, at 0.5 * 3 = 1.5.
    load(group("fast", "", {"path='a/second.old.wav' pitchShift='2' baseGain='0.5' delay='0.25'"}) +
         group("part", "", {"path='long' timeRange='0.25,0.75'"}));
    const SoundHandle fast = fireSoundAtVolume("fast", 3).first();
    EXPECT_DOUBLE_EQ(fast.getDuration(), 0.5);
    run(1);
    EXPECT_LT(level(0, 0.24), 0.001);
    EXPECT_NEAR(levelAt(0.7), 1.5, 0.03);
    EXPECT_LT(level(0.77, 1), 0.001);
    // Half of the 3 s tone is 1.5 s, and 0.025 s come on top. Fired at 1 s, it is over at 2.525 s.
    EXPECT_NEAR(fireSound("part").first().getDuration(), 1.525, 0.001);
    run(2);
    EXPECT_NEAR(levelAt(2.5), 1, 0.02);
    EXPECT_LT(level(2.55, 3), 0.001);
}

TEST_F(Mix, FixedFadesRamp) {
    load(group("swell", "", {"path='long' fadeIn='0.333' fadeOut='0.333'"}));
    fireSound("swell");
    run(3.2);
    // The fades take 0.333 of 3 s, about 1 s each: up until 1 s, down from 2 s, so at 2.75 s a
    // quarter is left.
    for (const auto& [time, expected] : {std::pair{0.25, 0.25}, {0.5, 0.5}, {1.5, 1}, {2.75, 0.25}, {3.1, 0}})
        EXPECT_NEAR(levelAt(time), expected, 0.03) << time;
}

TEST_F(Mix, ALoopHasNoGapAndDecaysWhenLetGo) {
    load(group("hum", "type='2'", {"path='long' loopWhenContinuous='YES' baseGain='0.8'"}));
    SoundHandle hum;
    run(6.5, [&] { hum = sustainSound("hum", 1).first(); });
    EXPECT_NEAR(levelAt(1), 0.8 * 0.8, 0.01);
    // A tone of 3 s has to be joined to itself at least twice in this time. The steps of 10 ms are
    // close enough to find a gap at a join.
    for (double time = 0.4; time < 6.4; time += 0.01)
        ASSERT_GT(levelAt(time), 0.6) << time;
    EXPECT_NEAR(hum.getProgress(), 0.25, 0.01);
    EXPECT_THAT(heard, testing::ElementsAre("hum"));

    run(1);
    EXPECT_THAT(levelAt(6.8), testing::AllOf(testing::Gt(0.05), testing::Lt(0.5)));
    EXPECT_LT(level(7.1, 7.5), 0.001);
    EXPECT_TRUE(SoundCoordinator::isIdle());
}

TEST_F(Mix, LeavingAModuleSilencesItWithoutAClickWhileTheNavigationPlaysOn) {
    load(group("hum", "type='2'", {"path='long' loopWhenContinuous='YES'"}) +
             group("ticks", "type='3' patternFrequency='0.1'", {"path='short' baseGain='0.3'"}) +
             group("late", "", {"path='long' delay='1.2'"}),
         "<set name='nav'>" + group("burst", "", {"path='second' baseGain='0.1'"}) + "</set>");
    SoundCoordinator::activateSet("nav");
    fireSound("late");
    // The scene goes on asking for the sounds of set A after that set is gone; they must neither
    // play nor be reported as missing.
    const auto scene = [] {
        sustainSound("hum", 1);
        sustainSound("ticks", 1);
    };
    run(1, scene);

    SoundCoordinator::deactivateSet("A");
    SoundCoordinator::stopAllSoundsInSet("A");
    SoundCoordinator::clearAllPendingSounds();
    SoundLibrary::releaseSoundsForSet("A");
    const SoundHandle burst = fireSound("burst").first();
    run(0.5, scene);
    // The burst is halfway through here and must play to its end without any step targets.
    StepManager::reset();
    run(3);

    EXPECT_NEAR(level(1.04, 1.9), 0.1, 0.005);
    // A tone at gain 1 moves by at most 0.5 * 2π * 300 / 44100 = 0.021 from one frame to the next,
    // so 0.05 leaves room for overlapping tones but not for a sound that is cut off.
    for (size_t i = 1; i < mix.size(); ++i)
        ASSERT_LT(std::abs(mix[i] - mix[i - 1]), 0.05) << "a click at frame " << i;
    EXPECT_TRUE(burst.isComplete());
    EXPECT_TRUE(allIsQuiet());
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Mix, NeverClipsWhateverTheSignals) {
    load(group("tone", "", {"path='second'"}));
    for (const double signal : {-1.0, std::nan("")})
        fireSoundAtVolume("tone", signal);
    run(0.1);
    EXPECT_EQ(level(0, 0.1), 0);
    run(1, [] { fireSoundAtVolume("tone", INF); });
    // Multiplying by TONE_PEAK undoes the division in level(), which gives the raw peak: loud, but
    // not beyond 1.
    EXPECT_THAT(level(0.1, 1.1) * TONE_PEAK, testing::AllOf(testing::Gt(0.8), testing::Lt(1.0001)));
}

TEST_F(Mix, TheQuietestGivesWayWhenVoicesRunOut) {
    load(group("tone", "", {"path='second'"}));
    const auto fireCrowd = [] {
        for (int i = 0; i < 200; ++i)
            fireSoundAtVolume("tone", 0.0001);
    };
    fireCrowd();
    // The loud tone comes between two quiet crowds, so it can be neither the first nor the last
    // that decides who keeps a voice. All 401 instances stay counted, heard or not.
    fireSound("tone");
    fireCrowd();
    run(0.5);
    EXPECT_NEAR(levelAt(0.4), 1, 0.02);
    EXPECT_EQ(SoundCoordinator::getNumInstances(), 401);
}

} // namespace
} // namespace quillory
