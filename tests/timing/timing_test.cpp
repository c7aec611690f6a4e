#include "timing/change_trackers.h"
#include "timing/curve_handler.h"
#include "timing/prog_counter.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(ProgCounter, StepsAreClampedButSettersAreNot) {
    ProgCounter counter(3);
    EXPECT_FALSE(counter.stepCheck(-1));
    counter.setCount(5);
    EXPECT_FALSE(counter.isComplete());
    counter.step();
    EXPECT_TRUE(counter.isComplete());
    EXPECT_FALSE(counter.stepCheck());
}

TEST(ProgCounter, ApproachFollowsItsCurveAndLandsOnAMovingTarget) {
    ProgCounter counter(10);
    double value = 0;
    for (int i = 0; i < 3; ++i)
        value = counter.stepAndApproachValue(1, value, 100, *CurveHandler::sCurveHandler());
    EXPECT_NEAR(value, 100 * Curves::scurve(0.3), 1e-9);

    for (int i = 1; i <= 7; ++i)
        value = counter.stepAndApproachValue(1, value, -i, *CurveHandler::sCurveHandler());
    EXPECT_NEAR(value, -7, 1e-9);
    EXPECT_EQ(counter.stepAndApproachValue(1, value, 42), 42);
}

TEST(LoopCounter, RunsFromOneToItsMaximumThroughEveryWayOfStepping) {
    LoopCounter loop(3);
    ProgCounter& counter = loop;
    for (const double expected : {1, 2, 3, 1, 2}) {
        counter.booStep(true);
        EXPECT_EQ(counter.getCount(), expected);
    }
    counter.step(-3);
    EXPECT_EQ(counter.getCount(), 2);
    counter.step(8);
    EXPECT_EQ(counter.getCount(), 1);
}

TEST(SoftCounter, StopsDeadAtItsEndsAndRecoversFromNaN) {
    SoftCounter counter(10, 2, 0.5);
    counter.step();
    counter.step();
    EXPECT_EQ(counter.getCount(), 2.5);
    counter.step(100);
    EXPECT_TRUE(counter.isComplete());
    counter.step(-1);
    EXPECT_EQ(counter.getCount(), 9);

    counter.step(std::nan(""));
    counter.step();
    EXPECT_EQ(counter.getCount(), 1);
    counter.resetWithMaxVal(5);
    EXPECT_EQ(counter.vel, 0);
}

TEST(CounterWithVariation, DrawsANewLengthAtEveryReset) {
    CounterWithVariation counter(10, 5);
    counter.resetWithMaxVal(100);
    const double first = counter.maxVal;
    counter.reset();
    EXPECT_NE(counter.maxVal, first);
    EXPECT_NEAR(counter.maxVal, 102.5, 2.5);
}

TEST(ChangeTrackers, ReportCrossingsAndDriftThatAddsUp) {
    Ticker ticker(10);
    for (const bool ticks : {false, false, true, false, true})
        EXPECT_EQ(ticker.step(4), ticks);
    EXPECT_TRUE(ticker.step(-1));

    FloatTracker tracker(0.5, 1);
    EXPECT_FALSE(tracker.update(1.25));
    EXPECT_FALSE(tracker.update(1.5));
    EXPECT_TRUE(tracker.update(1.51));
}

TEST(Curves, RiseFromZeroToOneWithoutAJump) {
    for (const auto curve : {curveScurve, curveEaseIn, curveEaseOut, curveZenoEaseIn, curveZenoEaseOut,
                             curveZenoScurve, Curves::reverseScurve, Curves::quadScurve}) {
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
        for (int i = 0; i < 200; ++i) {
            const double rise = curve(ratio(i + 1, 200)) - curve(ratio(i, 200));
            EXPECT_TRUE(rise > 0 && rise < 0.04) << i;
        }
    }
}

TEST(Curves, RunOnPastOneAndNestInnermostLast) {
    EXPECT_NEAR(Curves::scurve(2), 0, 1e-12);
    const NestedCurveHandler nested({CurveHandler::easeOutHandler(), CurveHandler::sCurveHandler()});
    EXPECT_EQ(nested.getVal(0.25), Curves::easeOut(Curves::scurve(0.25)));
}

} // namespace
} // namespace quillory
