/*
 * Checks springs, trackers, bounces, ballistic arcs and the draggable turntable against values
 * that follow from their starting numbers. Most models are stepped directly, without a stage, and
 * then asked for position and velocity. The turntable needs a stage, because its finger events
 * arrive through the frames that play() runs. The direction of gravity differs from model to
 * model, so the sign passed to each constructor decides which way is down.
 */
#include "display/display_short_cuts.h"
#include "motion/bounces/ballistics.h"
#include "motion/bounces/loose_bodies.h"
#include "motion/bounces/simple_bounce.h"
#include "motion/spins/drag_spin_model_z.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "motion/springs/view_trackers.h"
#include "motion_fixture.h"
#include "threedee/three_dee_point.h"

namespace quillory {
namespace {

TEST(Springs, ApplyDragInTheirOwnOrderAndSettle) {
    SimpleSpringTracker dragFirst(0, 0, 0.1, 0.9, 10);
    SimpleOscillator2d dragLast({10, 0}, {}, 0.1, 0.9);
    dragFirst.step();
    dragLast.step();
    // Both start 10 from their target with a pull of 0.1, a speed of 1. The tracker drags that to
    // 0.9 before it moves; the oscillator moves by the full 1 and drags its speed afterwards.
    EXPECT_DOUBLE_EQ(dragFirst.getPos(), 0.9);
    EXPECT_THAT(dragLast.getPos(), IsAt(9, 0));
    EXPECT_THAT(dragLast.getVel(), IsAt(-0.9, 0));

    stepTimes(400, dragFirst);
    stepTimes(400, dragLast);
    EXPECT_NEAR(dragFirst.getPos(), 10, 1e-6);
    EXPECT_THAT(dragLast.getPos(), IsAt(0, 0));
}

TEST(Springs, AJumpThrowsAnOscillatorButNotATracker) {
    SimpleOscillator oscillator;
    SimpleSpringTracker tracker;
    oscillator.setPos(4);
    tracker.setPos(4);
    // The oscillator takes the jump from 0 to 4 as motion and keeps it as speed, while the tracker
    // is simply placed.
    EXPECT_EQ(oscillator.getVel(), 4);
    EXPECT_EQ(tracker.getVel(), 0);
}

TEST(SimpleAngleOscillator, SwingsTheShortWayRound) {
    // Going from -3 to 3 through zero is 6 radians, but across the half turn it is only 2 * PI -
    // 6, about 0.28. The angle must therefore wrap and stay above 2.8 in size.
    SimpleAngleOscillator arm(-3, 0, 0.1, 0.8, 3);
    SimpleOscillator& asBase = arm;
    for (int i = 0; i < 200; ++i) {
        asBase.step();
        ASSERT_TRUE(std::abs(arm.getPos()) > 2.8 && std::abs(arm.getPos()) <= PI);
    }
    EXPECT_NEAR(arm.getPos(), 3, 1e-6);
}

TEST(SimpleAngleOscillator, IsPushedByItsCarrierFromTheSecondSighting) {
    SimpleAngleOscillator arm;
    // The first sighting has nothing to compare with, so it gives no push. In the second the
    // carrier has moved 8 along y, which lies on the tracked axis at a quarter turn: 8 * 0.5 = 4.
    arm.stepMotionTrackingX({100, 100}, HALF_PI, 0.5);
    EXPECT_EQ(arm.getVel(), 0);
    arm.stepMotionTrackingX({100, 108}, HALF_PI, 0.5);
    EXPECT_NEAR(arm.getVel(), 4, 1e-9);
}

TEST(ViewTrackers, WaitInTheirDeadZonesThenCatchUp) {
    OneDeeTracker runner(50);
    stepTimes(10, runner, 40, true);
    EXPECT_EQ(runner.getPos(), 0);
    stepTimes(300, runner, 200, true);
    EXPECT_NEAR(runner.getPos(), 210.03, 0.01);

    DualBufferViewTracker walker(
        {.innerRange = 5, .outerRange = 100, .transitionFrames = 20, .accelFactor = 0.01, .dragFactor = 0.8});
    stepTimes(10, walker, -90, true);
    EXPECT_EQ(walker.getPos(), 0);
    // A target at -90 is inside the outer range of 100 and is ignored; -110 is outside it and
    // starts a move that ends within the inner range of 5.
    stepTimes(400, walker, -110, true);
    EXPECT_NEAR(walker.getPos(), -110, 5);
    EXPECT_FALSE(walker.isCentering());
}

TEST(Bounces, ComeToRestOnTheirLimitAndStopReportingChange) {
    SimpleBounce falling(0, 100, 1, 1, 0.5);
    SimpleGravityBounce2d skipping({0, 50}, 10, -1, 0.99, 0.5, 0.5);
    SimpleGravityBounce3d rolling({0, 0, 50}, 10, -1, 0.99, 0.5, 0.5);
    skipping.setVel({3, 0});
    stepTimes(300, falling);
    stepTimes(300, skipping);
    stepTimes(300, rolling);
    // The comparison is exact, so a body at rest must sit on its limit itself and not merely close
    // to it.
    EXPECT_EQ(falling.getPos(), 100);
    EXPECT_FALSE(falling.didChange());
    EXPECT_EQ(skipping.getPos().y, 10);
    EXPECT_EQ(rolling.getPos().z, 10);
}

TEST(Bounces, ARisingFloorThrowsAndASoftOneGives) {
    SimpleGravityBounce thrown(0, 0, -1, 1, 0.5);
    thrown.updateFloor(4);
    EXPECT_TRUE(thrown.step());
    EXPECT_GT(thrown.getVel(), 4);

    SimpleSoftBounce sinking(20, 0, -1, 0.9, 0.1);
    stepTimes(400, sinking);
    EXPECT_NEAR(sinking.getAltFromFloor(), -5, 0.1);
}

TEST(Bounces, ABallStaysInsideAShakenCircle) {
    CircleBounceModel rattle(20, {}, {5, 5});
    for (int i = 0; i < 200; ++i) {
        // The circle's centre moves about 12 a frame, 2 * 30 * sin(0.2), so the wall keeps running
        // into the ball.
        rattle.step(polarToPoint(30, i * 0.4));
        ASSERT_LE(pointLength(rattle.getLocalCoords()), 20 + 1e-9);
    }
}

TEST(Ballistics, LandOnTheWayDownAndNeverAboveTheTop) {
    SimpleGravityArc arc;
    arc.reset({0, 0}, 0, {2, 10}, -1);
    // The flight lasts 2 * 10 / 1 = 20. Half way, at 10, the height is 100 - 50 = 50.
    EXPECT_THAT(arc.getPosAtProg(0.5), IsAt(20, 50));
    EXPECT_THAT(arc.getPosAtProg(1), IsAt(40, 0));

    const BallState ball({0, 0}, {1, -10}, 1);
    // The height -32 is passed at times 4 and 16. The later one counts, giving a vertical speed of
    // -10 + 16 = 6. The top is at -50, so -51 has no time at all and yields NaN.
    EXPECT_THAT(ball.getEndStateAtY(-32).getVel(), IsAt(1, 6));
    EXPECT_TRUE(std::isnan(ball.getTimeAtEndStateAtY(-51)));
}

using Turntable = TouchedModel;

TEST_F(Turntable, FollowsAFingerThenCoastsThenWindsUp) {
    const auto axis = make<ThreeDeePoint>();
    const auto handle = make<ThreeDeePoint>();
    handle->vx = 100;
    const auto table = stage.add(makeCircleShape(0, 200));
    int releases = 0;
    const auto spin = make<DragSpinModelZ>(axis, handle, root, *table, root.bind([&] { ++releases; }));
    spin->setTouchActive(true);

    fingers.begin(1, {110, 5});
    play(5, *spin);
    ASSERT_TRUE(spin->isDragging());
    // Taking hold away from the handle must not turn the table; only later movement does.
    EXPECT_EQ(spin->getAngle(), 0);

    fingers.move(1, {110, 55});
    play(300, *spin);
    EXPECT_NEAR(spin->getAngle(), -PI / 4, 1e-4);

    fingers.move(1, {-90, 55});
    play(5, *spin);
    fingers.end(1);
    play(50, *spin);
    EXPECT_EQ(releases, 1);
    // Fifty frames after the release the speed is still exactly at its limit.
    EXPECT_EQ(spin->getAngleVel(), -DragSpinModelZ::getMaxAngleVel());

    spin->beginDefaultMotion();
    play(1200, *spin);
    EXPECT_NEAR(spin->getAngleVel(), -0.07, 1e-4);
}

} // namespace
} // namespace quillory
