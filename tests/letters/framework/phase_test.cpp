/*
 * Checks frame by frame how phases hand over, how named counters advance and how attention events
 * are counted. The phase callbacks write into one shared trace, so a single comparison covers
 * which of them ran and in what order, including those run by calls between frames.
 */
#include "letters/framework/alphabet_module.h"
#include "letters/framework/attention.h"
#include "letters/framework/phases/phase_sequence.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace quillory {
namespace {

/// Writes "a(" as phase a begins, its progress or "*" at each step, ")" as it ends, and "|" after each frame.
struct Phases : testing::Test, Object {
    Invoker<void()> writes(std::string text) {
        // The text is captured by value, since the callback runs after the caller's string is
        // gone.
        return bind([this, text] { trace += text; });
    }

    void addTimed(const std::string& name, int length, bool autoAdvance = true) {
        const auto writeProgress = bind([this](double prog) { trace += fmt::format("{}", prog); });
        sequence.addPhase(make<Phase>(
            name, length, PhaseActions{writes(name + "("), writeProgress, writes(")"), autoAdvance}));
    }

    void addStatic(const std::string& name) {
        sequence.addPhase(
            make<StaticPhase>(name, StaticPhaseActions{writes(name + "("), writes("*"), writes(")")}));
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            sequence.step();
            trace += '|';
        }
    }

    PhaseSequence sequence;
    std::string trace;
};

TEST_F(Phases, ATimedPhaseHandsOverOnTheFrameAfterItsLastStep) {
    addTimed("a", 2);
    addStatic("b");
    step(1);
    // Without force, this leaves the running phase alone: its second step still comes.
    sequence.advance();
    step(1);
    EXPECT_FALSE(sequence.finalPhaseComplete());
    step(1);
    EXPECT_EQ(trace, "a(0.5|1|)b(*|");
    EXPECT_TRUE(sequence.finalPhaseComplete());
    EXPECT_EQ(sequence.getPhaseProgress("unknown"), 1);
}

TEST_F(Phases, AWaitingPhaseEndsAgainWhenItIsLeft) {
    addTimed("a", 1, false);
    addTimed("b", 4);
    step(3);
    // Phase a ended by itself on the second frame and then only waited; leaving it writes a second
    // ")". With runStart, b's progress of 0 follows at once.
    sequence.advance({.runStart = true});
    sequence.gotoPhase("a", false);
    EXPECT_EQ(trace, "a(1|)||)b(0a(");
}

TEST_F(Phases, NothingHappensWhereThereIsNoPhase) {
    step(1);
    sequence.advance({.force = true});
    EXPECT_FALSE(sequence.finalPhaseComplete());

    addTimed("a", 1);
    step(4);
    // Past the last phase there is nowhere to go, so even a forced advance writes nothing.
    sequence.advance({.force = true});
    sequence.gotoPhase("unknown", true);
    sequence.cycleThroughPhases("unknown");
    EXPECT_EQ(trace, "|a(1|)|||");
    EXPECT_TRUE(sequence.finalPhaseComplete());
}

TEST_F(Phases, CyclingPlaysBothEndsOfEveryPhaseOnTheWay) {
    addStatic("a");
    addTimed("b", 9);
    addTimed("c", 9);
    sequence.cycleThroughPhases("c");
    EXPECT_EQ(trace, "a(*)b(01)c(0");
}

TEST(NamedCounters, KeepTheirProgressWhenLengthenedAndTripOnce) {
    AlphabetModule module;
    for (int i = 0; i < 5; ++i)
        module.stepCounter("grow", 10);
    // Halfway by the old length stays halfway, and this step adds 1 / 20: 0.55, not 6 / 20.
    EXPECT_DOUBLE_EQ(module.stepCounter("grow", 20), 0.55);

    for (const bool trips : {false, false, true, false})
        EXPECT_EQ(module.tripCounter("trip", 3), trips);

    module.resetCounter("never");
    EXPECT_EQ(module.getCounterProg("never"), 0);
    EXPECT_FALSE(module.counterComplete("never"));
}

TEST(Attention, CountsUnbrokenReportsOnce) {
    const auto kettle = AttentionManager::makeDomain("kettle");
    kettle->registerEvent("lid");
    for (const char* report :
         {"kettle_lid", "kettle_lid", "kettle_other", "kettle_lid", "kettle", "pot_lid"}) {
        AttentionManager::reportEvent(report);
        kettle->step();
    }
    AttentionManager::reset();
    AttentionManager::reportEvent("kettle_lid");
    // The first two reports are one unbroken run; "kettle_other" breaks it, so the next lid is the
    // second event, and three steps have passed since. After the reset, a report no longer reaches
    // this domain.
    EXPECT_EQ(kettle->getEventCount(), 2);
    EXPECT_EQ(kettle->getTimeSinceLastEvent(), 3);
}

} // namespace
} // namespace quillory
