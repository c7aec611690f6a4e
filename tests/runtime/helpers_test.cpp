/*
 * Pins down the edge cases of small runtime helpers: tables, sorting, angles, number parsing,
 * weighted draws, device classes and motion. The tests stand alone, but the device ones write to
 * static state, so a check has to follow the call that sets it.
 */
#include "runtime/device_motion.h"
#include "runtime/hash.h"
#include "runtime/short_cuts.h"
#include "runtime/sorter.h"
#include "runtime/strings.h"
#include "runtime/system_config.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(Tables, KeepOrderAndDuplicates) {
    Hash<int> table;
    table.addObject("b", 1);
    table.addObject("a", 2);
    table.addObject("b", 3);
    // Only the first b is overwritten, in its place, and removing 99, which is not there, changes
    // nothing: 1, 2, 3 becomes 4, 2, 3.
    table.setObject("b", 4);
    table.removeObject(99);
    EXPECT_EQ(table.getObject("absent"), 0);
    EXPECT_TRUE(table.getAllObjects() == IntArray({4, 2, 3}));

    BoolArray flags;
    flags.set(10, true);
    EXPECT_EQ(flags.indexOf(true), 10);
}

TEST(Sorting, IsStable) {
    IndexSorter sorter;
    for (const double value : {3, 1, 2, 1, 3, 0})
        sorter.addValue(value);
    sorter.sort();
    int n = 0;
    // Equal values keep the order in which they were added: the 1s as 1 before 3, the 3s as 0
    // before 4.
    for (const int index : {5, 1, 3, 2, 0, 4})
        EXPECT_EQ(sorter.getIndex(n++), index);
}

TEST(Numbers, WrapTheShortWayAndSurviveNonNumbers) {
    EXPECT_NEAR(angleDifference(1.5 * PI, 0), -HALF_PI, 1e-12);
    EXPECT_NEAR(blendAngle(degreesToRadians(170), degreesToRadians(-170), 0.5), PI, 1e-12);
    // Adding a full turn to so small a negative number rounds to TWO_PI itself, which must stay
    // outside the range.
    EXPECT_LT(ShortCuts::wrapAngle(-1e-20), TWO_PI);
    EXPECT_EQ(ShortCuts::constrainAngle(PI), -PI);
    EXPECT_EQ(ShortCuts::constrainAngle(INF), INF);
    // An empty range would divide zero by zero.
    EXPECT_EQ(fractionBetween(2, 2, 2), 0);
    EXPECT_EQ(floorToInt(std::nan("")), 0);
}

TEST(Numbers, FindTheIntervalOfAFraction) {
    const struct {
        double fraction;
        bool clamp;
        int index;
        double frac;
    } cases[] = {{1, true, 3, 1},
                 {1.25, false, 3, 2},
                 {-0.5, true, 0, 0},
                 {-0.5, false, 0, -2},
                 {0.375, true, 1, 0.5}};
    // Five points have 4 intervals between them, so 0.375 lies at 1.5: index 1, remainder 0.5.
    // Unclamped, 1.25 lies at 5, which is 2 past the start of the last interval, 3.
    for (const auto& c : cases) {
        const auto found =
            ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(c.fraction, 5, c.clamp);
        EXPECT_EQ(found.index, c.index) << c.fraction;
        EXPECT_EQ(found.frac, c.frac) << c.fraction;
    }
}

TEST(Strings, ReadTheLeadingNumberOrZero) {
    EXPECT_EQ(stringToInt(" +12ab"), 12);
    EXPECT_EQ(stringToFloat("0.1,2"), 0.1f);
    for (const char* junk : {"", "x1", "nan", "inf", "1e999"})
        EXPECT_EQ(stringToFloat(junk), 0) << junk;
}

TEST(Chance, EveryEventComesUpItsWeightInEachRound) {
    ProbabilityDistributor bag;
    bag.addEvent("a", 1);
    bag.addEvent("b", 3);
    // The weights add up to 4, so four draws use up one round, and b comes up exactly 3 times in
    // whatever order.
    for (int round = 0; round < 20; ++round) {
        std::string drawn;
        for (int i = 0; i < 4; ++i)
            drawn += bag.getEvent();
        EXPECT_EQ(std::ranges::count(drawn, 'b'), 3);
    }
}

TEST(Device, IsClassedByItsIdentifier) {
    const struct {
        const char* identifier;
        bool phone, classic;
        int level;
    } cases[] = {{"iPhone8,1", true, false, 7}, {"iPhone4,1", true, true, 2}, {"iPad3,4", false, false, 4},
                 {"iPad3,1", false, false, 3},  {"iPod7,1", true, false, 5},  {"arm", false, false, 7}};
    for (const auto& c : cases) {
        SystemConfig::defineSystemGlobals(c.identifier, 1);
        EXPECT_EQ(SystemConfig::isPhoneOrPod, c.phone) << c.identifier;
        EXPECT_EQ(SystemConfig::isClassicPhoneSize, c.classic) << c.identifier;
        EXPECT_EQ(SystemConfig::iPadEquivalent, c.level) << c.identifier;
    }
}

TEST(Device, UprightGravityPointsDownAndTheFirstTurnIsZero) {
    EXPECT_NEAR(pointDistance(ShortCuts::getReasonableDeviceGravity(2, 0.1), {0, 2}), 0, 1e-12);
    DeviceMotion::setReading({.rotationRate = {0, 6, 0}});
    DeviceMotion::resetRotations();
    // The first call after the reset gives 0 despite the rate of 6; once the rate has dropped to
    // 0, the next gives 0.1, which is 6 / 60.
    EXPECT_EQ(DeviceMotion::getXRotationAccel(), 0);
    DeviceMotion::setReading({});
    EXPECT_DOUBLE_EQ(DeviceMotion::getXRotationAccel(), 0.1);
}

} // namespace
} // namespace quillory
