/*
 * Checks jointed chains and the tug tracker by building small figures, stepping them a frame at a
 * time and comparing positions and angles with expected values. An arm is posed by the angles of
 * its nodes, and tipOf() turns these into a point; y grows downward. Two tests switch gravity and
 * spring off so that only a drag moves the arm. A drag takes initDrag(), then updateDragCoords(),
 * then steps.
 */
#include "geometry/bezier/bezier_path.h"
#include "motion/chains/in_kin_chain.h"
#include "motion/chains/simple_inkin_chain.h"
#include "motion/chains/tug_tracker.h"
#include "motion_fixture.h"
#include "runtime/random.h"
#include "support/allocations.h"
#include "threedee/three_dee_point.h"
#include "touch/touch_tracker.h"

namespace quillory {
namespace {

Ref<InKinChain> makeLevelArm() {
    return InKinChain::initFromPoints(0, 0, {{10, 0}, {20, 0}, {30, 0}});
}

Point2d tipOf(InKinChain& chain) {
    return *chain.updatePositionNodes().last();
}

TEST(InKinChain, AFreeArmFallsAndHangsStraightDown) {
    const auto arm = makeLevelArm();
    arm->setBaseSwingsFreely(true);
    arm->step();
    EXPECT_DOUBLE_EQ(arm->getNodeAngle(0), 0.015 * 0.92);
    stepTimes(800, *arm);
    EXPECT_THAT(tipOf(*arm), IsAt(0, 30));
}

TEST(InKinChain, WithoutGravityItSpringsBackToAShapeThatTurnsOnItself) {
    const auto hook = InKinChain::initFromPoints(0, 0, {{-10, 1}, {-20, -1}, {-15, -10}});
    hook->gravMag = 0;
    // The rest shape travels with the base: the tip began at (-15, -10), so a base moved by (5, 5)
    // gives it a resting place of (-10, -5).
    hook->setBaseCoords(5, 5, true, 0.5);
    EXPECT_GT(hook->getTotalAngleMotion(), 0.1);
    stepTimes(3000, *hook);
    EXPECT_THAT(tipOf(*hook), IsWithin(1e-3, -10, -5));
    EXPECT_THAT(hook->updateRenderBezier()->getPointAtFrac(1), IsWithin(1e-3, -10, -5));
}

TEST(InKinChain, ReachesAFingerAndKeepsItsLengthsUnderWildDrags) {
    for (const int momentumVersion : {0, 1, 2}) {
        const auto arm = makeLevelArm();
        arm->gravMag = arm->springFactor = 0;
        if (momentumVersion > 0) arm->initMomentumDrag(0.1, 0.9, 0.9, momentumVersion);
        // The finger lands (2, 1) away from the tip at (30, 0) and keeps that offset, so a finger
        // at (12, -14) asks for a tip at (10, -15).
        arm->initDrag({32, 1}, 2);
        arm->updateDragCoords({12, -14});
        // An unset point must leave the last target in force, or the tip would not arrive below.
        arm->updateDragCoords(UNSET_POINT);
        stepTimes(600, *arm);
        EXPECT_THAT(tipOf(*arm), IsWithin(0.1, 10, -15)) << momentumVersion;

        Random random(3);
        for (int i = 0; i < 300; ++i) {
            arm->updateDragCoords({random.plusMinus(5000), random.plusMinus(5000)});
            arm->step();
        }
        for (int i = 0; i < arm->numNodes(); ++i)
            EXPECT_NEAR(arm->getNode(i)->getMag(), 10, 1e-9);
    }
}

TEST(InKinChain, AReachObeysItsBoundsLocksAndSpeedLimit) {
    const auto arm = makeLevelArm();
    arm->initBoundsAndRadii({-50, -50, 50, 50}, {0, 0, 8});
    arm->lockNode(0);
    arm->initDrag({30, 0}, 2);
    arm->updateDragCoords({-500, 500});
    // Node 2 has a radius of 8, so its centre is held 8 inside the bounds: -50 + 8 = -42 and 50 -
    // 8 = 42.
    EXPECT_THAT(arm->getDragCoords(), IsAt(-42, 42));
    arm->step();
    EXPECT_EQ(arm->getNodeAngle(0), 0);
    // Facing the target from (20, 0) would take a turn of about 146 degrees, yet the first step
    // gives only 0.9 * 11.25 = 10.125 degrees.
    EXPECT_DOUBLE_EQ(arm->getNodeAngle(2), 0.9 * PI / 16);
}

TEST(InKinChain, MovingTheBaseLeavesTheEndsTrailing) {
    const auto arm = makeLevelArm();
    arm->setBaseCoords(0, 9, true, 1);
    EXPECT_NEAR(arm->getNodeAngleVel(0), -0.1, 1e-9);
    EXPECT_LT(arm->getNodeAngleVel(2), arm->getNodeAngleVel(0));
}

TEST(InKinChain, SaysOnceWhenItHasMovedVisiblyAndAllocatesNothingToAsk) {
    const auto arm = makeLevelArm();
    arm->gravMag = arm->springFactor = 0;
    EXPECT_TRUE(arm->checkHasMovedMuch());
    arm->step();
    EXPECT_FALSE(arm->checkHasMovedMuch());
    arm->initDrag({30, 0}, 2);
    arm->updateDragCoords({10, -25});
    stepTimes(5, *arm);
    // Asking also resets the answer, so a second call with no step between them is false.
    EXPECT_TRUE(arm->checkHasMovedMuch());
    EXPECT_FALSE(arm->checkHasMovedMuch());
    EXPECT_EQ(allocationsDuring([&] { arm->checkHasMovedMuch(); }), 0);
}

TEST(SimpleInkinChain3d, TrailsItsHeadAtFixedDistances) {
    SimpleInkinChain3d strand(0, 0, 0);
    strand.addNode(10, {});
    strand.addNode(10, {});
    strand.setNodeCoords(2, {20, 0, 0});
    strand.initControl({0, 0, 7});
    strand.step({0, 10, 7});
    // The grip is 7 from the head in z and stays so, which puts the head at (0, 10, 0). Node 1 is
    // drawn from (10, 0, 0) to 10 from the head, at (7.071, 2.929, 0); node 2 is then drawn from
    // (20, 0, 0) toward that new place.
    EXPECT_LT(point3dDistance(strand.getNode(2), {16.8239, 0.7195, 0}), 1e-3);
}

using Tug = TouchedModel;

TEST_F(Tug, ExaggeratesThePullAndSpringsBackOntoTheOutline) {
    const auto anchor = ThreeDeePoint::makeRoot(1000);
    const auto outline =
        make<BezierPath>(BezierPathPoints{make<BezierPathPoint>(-100, 0), make<BezierPathPoint>(100, 0)});
    outline->initNormalize();
    const auto finger = make<TouchVector>(Point2d{0, -5});
    TugTracker tug(make<TouchTracker>(finger, &root, make<CoordTranslator>()), anchor, outline, 10);

    tug.update({});
    EXPECT_EQ(tug.offsetDist, 0);
    finger->y -= 20;
    tug.update({});
    // A pull of 20 away from the outline shows as about 50, two and a half times as far.
    EXPECT_NEAR(tug.offsetDist, 50, 1);

    tug.releaseTouch();
    int frames = 0;
    for (; frames < 500 && !tug.isComplete(); ++frames)
        tug.update({});
    // The upper bound also catches a tug that never completes, since the loop then stops at 500.
    EXPECT_TRUE(frames > 20 && frames < 200) << frames;
    EXPECT_LT(tug.offsetDist, 1);
}

} // namespace
} // namespace quillory
