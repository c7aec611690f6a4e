/*
 * Checks the arithmetic behind a zebra's head and ears with plain numbers, without a stage or a
 * drawing. Tables of inputs and expected results cover how far the head twists, how a bend becomes
 * tilt progress, and how far along the head a touch lies. The twist is also followed node by node
 * along a belly line, and the ear tugs run as one sequence of frames through a single counter.
 */
#include "geometry/points/point_set.h"
#include "letters/z/zebra/zebra_head_motion.h"
#include "runtime/numbers.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

constexpr double MAX = HeadTwistProfile::MAX_TWIST;

// The tilt test reuses this struct: there `position` holds the bend in radians and `twist` the
// expected progress.
struct TwistCase {
    double position;
    double throttle;
    double twist;
};

TEST(ZebraHeadTwist, FollowsItsPositionUnlessHeldStraight) {
    // Position 0.5 is straight ahead and the throttle scales the turn, so position 1 at throttle
    // 0.5 gives half of MAX.
    const TwistCase cases[] = {
        {0.5, 1, 0}, {0, 1, -MAX}, {1, 1, MAX}, {0, 0, 0}, {1, 0, 0}, {1, 0.5, MAX / 2},
    };
    HeadTwistProfile profile(4, 10);
    for (const TwistCase& c : cases) {
        profile.setTwistPosition(c.position, c.throttle);
        EXPECT_NEAR(profile.getHeadTwist(), c.twist, 1e-12) << c.position << " at " << c.throttle;
    }
}

TEST(ZebraHeadTwist, FadesOutAlongTheNeckAboutTheBellyLine) {
    PointSet belly;
    for (int i = 0; i < 16; ++i)
        belly.addPoint({100.0 * i + 7, -20});
    HeadTwistProfile profile(4, 10);
    profile.setBellyNodes(&belly);
    profile.setTwistPosition(1, 1);

    // Node 4, where the full twist ends, lies at 100 * 4 + 7 = 407, and the nodes before it turn
    // about that same x.
    EXPECT_DOUBLE_EQ(profile.getHeadTwistCenterX(), 407);
    for (int i : {0, 3, 4}) {
        EXPECT_DOUBLE_EQ(profile.getTwistAtIndex(i), MAX) << i;
        EXPECT_DOUBLE_EQ(profile.getTwistXAtIndex(i), 407) << i;
    }
    // Node 7 is halfway from 4 to 10, hence half the twist, now about its own x.
    EXPECT_NEAR(profile.getTwistAtIndex(7), MAX / 2, 1e-12);
    EXPECT_DOUBLE_EQ(profile.getTwistXAtIndex(7), 707);
    EXPECT_DOUBLE_EQ(profile.getTwistAtIndex(10), 0);
    EXPECT_DOUBLE_EQ(profile.getTwistXAtIndex(10), 1007);
    for (int i : {11, 15}) {
        EXPECT_DOUBLE_EQ(profile.getTwistAtIndex(i), 0) << i;
        EXPECT_DOUBLE_EQ(profile.getTwistXAtIndex(i), 0) << i;
    }
    double last = MAX;
    for (int i = 5; i <= 10; ++i) {
        EXPECT_LT(profile.getTwistAtIndex(i), last) << "the turn eases off node by node, at " << i;
        last = profile.getTwistAtIndex(i);
    }
}

TEST(ZebraHeadTilt, ReachesAnEndPoseAtATwelfthOfATurn) {
    // Progress is not clamped: a bend of PI / 6 runs past the end pose to -0.5.
    const TwistCase cases[] = {
        {0, 1, 0.5},       {PI / 12, 1, 0},   {-PI / 12, 1, 1},
        {PI / 6, 1, -0.5}, {PI / 12, 0, 0.5}, {PI / 12, 0.5, 0.25},
    };
    for (const TwistCase& c : cases)
        EXPECT_NEAR(tiltProgressForHeadBend(c.position, c.throttle), c.twist, 1e-12)
            << c.position << " at " << c.throttle;
}

TEST(ZebraHeadDrag, MeasuresATouchAlongTheHeadWhicheverWayItPoints) {
    struct Case {
        Point2d joint, nose, touch;
        double along;
    };
    // Only the part of the touch along the joint-to-nose line counts, so a touch behind the joint
    // is negative.
    const Case cases[] = {
        {{0, 0}, {140, 0}, {70, 30}, 70},      {{0, 0}, {0, 140}, {25, 90}, 90},
        {{10, 10}, {-130, 10}, {-40, -5}, 50}, {{0, 350}, {99, 449}, {100, 350}, std::sqrt(5000.0)},
        {{0, 0}, {140, 0}, {-20, 0}, -20},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(distanceAlongHead(c.joint, c.nose, c.touch), c.along, 1e-9)
            << c.touch.x << ", " << c.touch.y;
}

struct TugFrame {
    double velocity;
    bool held;
    int count;
};

TEST(ZebraEarTugs, OneLongTugCountsOnceAndALetGoAllowsTheNext) {
    // Order matters, since each count builds on the frames before it. A slow frame readies the
    // next tug only when the ear is not held.
    const TugFrame frames[] = {
        {0.01, true, 0},  {0.2, true, 1},
        {0.3, true, 1},   {0.01, true, 1}, // still held: the dip is no new tug
        {0.2, true, 1},   {0.0, false, 1},
        {-0.2, false, 2}, {0.1, false, 2}, // let go, then tugged the other way
        {0.0, false, 2},  {0.2, true, 3},
        {0.0, false, 3},  {0.2, false, 4}, // a fresh grab counts
        {0.05, false, 4}, {0.06, true, 5}, // the threshold itself is no tug
    };
    EarTugCounter counter;
    int frame = 0;
    for (const TugFrame& f : frames) {
        counter.step(f.velocity, f.held);
        EXPECT_EQ(counter.count(), f.count) << "frame " << frame;
        ++frame;
    }
}

} // namespace
} // namespace quillory::letter_z
