/*
 * Checks knee placement, limb curves and the stepping of walking feet in 2D and 3D. Foot positions
 * are relative to the body, so a planted foot has to move back by as much as the body moves
 * forward. A height of zero means planted and a negative one means lifted. The walks are driven
 * one pace at a time, forward and backward, and the planted frames are compared with their
 * neighbours.
 */
#include "geometry/bezier/bezier_path.h"
#include "motion/walks/limb_util.h"
#include "motion/walks/walk_model_2d.h"
#include "motion/walks/walk_model_3d.h"
#include "motion_fixture.h"

namespace quillory {
namespace {

// A whole cycle is 80 long: 40 on the ground and as much again in the air.
constexpr Gait GAIT{.groundDist = 40, .liftHeight = 10, .airStrideRatio = 1};

TEST(LimbUtil, TheKneeKeepsBothBonesWholeOrStraightens) {
    // Half the span is 5 and each bone is 13, so the knee stands sqrt(169 - 25) = 12 to the side.
    // A span of 100 is beyond the 26 that both bones can cover, and the knee goes to the middle.
    EXPECT_THAT(LimbUtil::getKneeCoords2D({0, 0}, {0, 10}, 13), IsAt(-12, 5));
    EXPECT_THAT(LimbUtil::getKneeCoords2D({0, 0}, {0, 10}, 13, -1), IsAt(12, 5));
    EXPECT_THAT(LimbUtil::getKneeCoords2D({0, 0}, {0, 100}, 13), IsAt(0, 50));
    EXPECT_EQ(LimbUtil::getKneeCoords3D({0, 2, 0}, {0, 6, 10}, 13), (Point3d{-12, 4, 5}));
}

TEST(LimbUtil, ALimbIsStraightUpToTheCurveRoundItsKnee) {
    const auto limb = LimbUtil::getLimbBezier({0, 0}, {40, 0}, {40, 40}, 0.5);
    EXPECT_NEAR(limb->getPointAtFrac(0.2).y, 0, 1e-9);
    // The curve runs from (20, 0) to (40, 20), half way along each bone, with the knee as its
    // control point. Its middle is ((20 + 80 + 40) / 4, 20 / 4) = (35, 5).
    EXPECT_THAT(limb->getPointAtFrac(0.5), IsAt(35, 5));
    EXPECT_NEAR(limb->getPointAtFrac(0.8).x, 40, 1e-9);
}

TEST(WalkModel2D, PlantedFeetNeverSlideInEitherDirection) {
    for (const double pace : {2.1, -2.1}) {
        WalkModel2D walk(1, 0.1, GAIT);
        int footfalls = 0;
        double highest = 0;
        for (int i = 0; i < 190; ++i) {
            const Point2d before = walk.getFootCoords(0);
            footfalls += walk.step(pace);
            const Point2d after = walk.getFootCoords(0);
            if (before.y == 0 && after.y == 0) {
                ASSERT_NEAR(after.x + pace, before.x, 1e-9);
            }
            ASSERT_LT(std::abs(after.x), 23);
            highest = std::min(highest, after.y);
        }
        // 190 paces of 2.1 cover 399, almost five cycles of 80, and each of the two feet lands
        // once a cycle.
        EXPECT_EQ(footfalls, 10);
        EXPECT_NEAR(highest, -10, 0.1);
    }
}

TEST(WalkModel2D, ReversingInMidAirMakesNoJump) {
    LegModel2D leg(GAIT, 0);
    // 64 of the 80 is 24 into the air phase, so the reversals below begin with the foot lifted.
    stepTimes(32, leg, 2);
    for (const double pace : {-2, -2, 2, 2}) {
        const double before = leg.footX;
        ASSERT_LT(leg.footZ, 0);
        leg.step(pace);
        EXPECT_LT(std::abs(leg.footX - before), 4);
    }
}

TEST(WalkModel2D, SurvivesAStrideOfNothingOrOfInfinity) {
    WalkModel2D walk(1, 0.1, GAIT);
    walk.setStrideFactor(0);
    walk.step(0);
    walk.step(1);
    walk.setStrideFactor(1);
    walk.step(8);
    // The steps with no stride must leave the phase at its initial 0.1; the pace of 8 then adds 8
    // / 80.
    EXPECT_NEAR(walk.getOsc(), 0.2, 1e-9);

    // Wrapping the phase by whole cycles must not go on for ever.
    walk.step(INF);
    // No value is checked after the infinite paces: returning at all is the test.
    WalkModel3D(WalkMetrics::forSize(20), 0).step(0, -INF, 1);
}

TEST(WalkModel3D, PlantedFeetStayPutInTheWorldWhileTheBodyTurns) {
    WalkModel3D walk(WalkMetrics::forSize(20), 0);
    Point2d body;
    Point2d lastFoot = UNSET_POINT;
    int plantedFrames = 0;
    for (int i = 1; i <= 300; ++i) {
        const double facing = 0.02 * i;
        body += polarToPoint(3, facing);
        walk.step(facing, 3, 1);
        const Point3d foot = walk.getFootCoords(0);
        // A lifted foot is stored as unset, so only two planted frames in a row are compared and a
        // new foothold may lie elsewhere.
        const Point2d inWorld = foot.z == 0 ? body + rotatePoint({foot.x, foot.y}, facing) : UNSET_POINT;
        if (!pointIsUnset(inWorld) && !pointIsUnset(lastFoot)) {
            ASSERT_THAT(inWorld, IsAt(lastFoot.x, lastFoot.y));
            ++plantedFrames;
        }
        ASSERT_LE(foot.z, 0);
        lastFoot = inWorld;
    }
    // Guards against a walk that hardly ever plants its foot, which would pass the loop without
    // comparing much.
    EXPECT_GT(plantedFrames, 100);
}

TEST(WalkModel3D, OnlyABriskWalkHasFootfalls) {
    for (const auto& [pace, expected] : {std::pair{2.0, 10}, {1.0, 0}, {-2.0, 0}}) {
        Object listener;
        int footfalls = 0;
        WalkModel3D walk(WalkMetrics::forSize(20), 0.1, {}, listener.bind([&] { ++footfalls; }));
        stepTimes(305, walk, 0, pace, 1);
        EXPECT_EQ(footfalls, expected) << pace;
    }
}

} // namespace
} // namespace quillory
