/*
 * Checks that callbacks outlive neither their receivers nor their welcome, and that lists and step
 * targets may change while they are being walked. The Stepping tests let each callback write a
 * letter into `trace` and end each frame with a dot, so one string comparison covers both the
 * order and the frame. The step targets are shared by the whole process, so the fixture clears
 * them as it goes.
 */
#include "runtime/delayed_event.h"
#include "runtime/snapshot.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

struct Counter : Object {
    int add(int amount) { return total += amount; }
    void tick() { ++total; }

    int total = 0;
    Invoker<int(int)> madeInConstructor = bind(&Counter::add);
};

TEST(Invoker, AnswersZeroOnceItsReceiverIsGone) {
    auto counter = make<Counter>();
    const Invoker<int(int)> add = counter->madeInConstructor;
    const Invoker<int()> addTen = counter->bind(&Counter::add, 10);
    const Invoker<void(int)> ignoresItsArgument = counter->bind(&Counter::tick);
    const Watch<Counter> watch = counter;
    // The bound method takes no argument, so the 99 is dropped. The totals run 1 after the tick, 1
    // + 2 = 3, then 3 + 10 = 13.
    ignoresItsArgument(99);
    EXPECT_EQ(add(2), 3);
    EXPECT_EQ(addTen(), 13);

    counter.reset();
    EXPECT_FALSE(add);
    EXPECT_FALSE(watch);
    EXPECT_EQ(add(2), 0);
}

TEST(Invoker, SurvivesLosingItselfAndItsReceiverInMidCall) {
    auto counter = make<Counter>();
    Invoker<int()> call;
    // The lambda clears the Invoker it runs from and drops the only Ref to its receiver. `self` is
    // a plain pointer, so the closure and the Counter must both last until the call returns.
    call = counter->bind([&, self = counter.get()] {
        call.clear();
        counter.reset();
        return self->add(5);
    });
    EXPECT_EQ(call(), 5);
}

TEST(Invoker, DoesNotReachAReceiverThatIsBeingDestroyed) {
    struct Dying : Object {
        ~Dying() override { farewell(); }
        // Members go after the destructor's body, so this Invoker still exists when farewell() is
        // called, yet the call must not reach the lambda.
        Invoker<void()> farewell = bind([] { FAIL(); });
    };
    make<Dying>();
}

TEST(Snapshot, KeepsElementsAliveWhileTheListChanges) {
    Array<Ref<Counter>> list{make<Counter>(), make<Counter>()};
    int visited = 0;
    for (const auto& counter : Snapshot(list)) {
        // The first pass empties the list, so from then on only the Snapshot holds the counters: 1
        // + 1 = 2.
        list.clear();
        visited += counter->add(1);
    }
    EXPECT_EQ(visited, 2);
}

struct Stepping : testing::Test, Object {
    ~Stepping() override { StepManager::reset(); }

    Invoker<void()> writes(char letter) {
        return bind([this, letter] { trace += letter; });
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            StepClock::advance();
            StepManager::step();
            trace += '.';
        }
    }

    std::string trace;
};

TEST_F(Stepping, RunsNewestFirstAndSurvivesChangesInMidWalk) {
    const Invoker<void()> doomed = writes('x');
    Invoker<void()> meddler;
    // Frame one runs b, then the meddler, which takes out `doomed` before its turn and adds two
    // targets that wait for the next frame, then a: "ba.". Frame two starts with the newest:
    // "nnba.".
    meddler = bind([&] {
        StepManager::removeStepTarget(doomed);
        StepManager::removeStepTarget(meddler);
        for (int i = 0; i < 2; ++i)
            StepManager::addStepTarget(writes('n'));
    });
    for (const auto& target : {writes('a'), doomed, meddler, writes('b')})
        StepManager::addStepTarget(target);
    step(2);
    EXPECT_EQ(trace, "ba.nnba.");
}

TEST_F(Stepping, AFreshBindingRemovesOnlyItsOwnReceiversTarget) {
    Counter kept, removed;
    for (Counter* counter : {&kept, &removed})
        StepManager::addStepTarget(counter->bind(&Counter::tick));
    // This new Invoker has to match the one added before by receiver and method; `kept` shares
    // only the method.
    StepManager::removeStepTarget(removed.bind(&Counter::tick));
    step(1);
    EXPECT_EQ(kept.total, 1);
    EXPECT_EQ(removed.total, 0);
}

TEST_F(Stepping, EventsFireOnTheirFrameAndAreThenFreed) {
    const Watch<DelayedEvent> event = make<DelayedEvent>(writes('d'), 3);
    // A delay of 0 fires in the first frame, after the newer repeated event: "-0.". That one ends
    // in frame two, `d` comes in the third and 0.06 s falls in the fourth.
    make<DelayedEvent>(writes('0'), 0);
    make<DelayedTimeEvent>(writes('t'), 0.06);
    make<RepeatedEvent>(bind([this](double prog) { trace += prog == 1 ? '!' : '-'; }), 2);
    step(5);
    EXPECT_EQ(trace, "-0.!.d.t..");
    EXPECT_FALSE(event);
}

TEST_F(Stepping, AResetInMidWalkDropsWaitingEvents) {
    const auto waiting = make<DelayedEvent>(writes('x'), 1);
    // Being newer, this event runs first in the frame in which both are due, and its reset keeps
    // the older one from writing its x.
    make<DelayedEvent>(&StepManager::reset, 1);
    step(2);
    waiting->cancel();
    waiting->cancel();
    EXPECT_EQ(trace, "..");
}

} // namespace
} // namespace quillory
