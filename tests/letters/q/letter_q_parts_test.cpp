/*
 * Checks the pieces behind one letter's scene without opening the scene: the quack timer, the
 * paths the ducks follow, the cutting of the letter into patches, the landing places of the chunks
 * and the cracks in the ground. The timer tests need no content, while the others load the scene's
 * content first and measure the shapes and records in it. Things that move are stepped frame by
 * frame, and waits of unknown length have a limit, so that a stuck duck fails the test instead of
 * hanging it.
 */
#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/q/ducks/duck_nav.h"
#include "letters/q/quack_handler.h"
#include "letters/q/quake/quake_cracks.h"
#include "letters/q/quake/quake_handler.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_q {
namespace {

struct QBundle : testing::Test {
    QBundle() { loadSceneContent("Q"); }
};

struct Quacks : testing::Test, Object {};

TEST_F(Quacks, CountsAQuackAsItBeginsAndIgnoresPressesUntilItEnds) {
    int completed = 0;
    auto handler = make<QuackHandler>(bind([&] { ++completed; }));
    handler->promptQuack();
    EXPECT_EQ(handler->getQuackCount(), 1);
    // Counting from 1 leaves the quack one step short of its end, so the single step after the
    // checks is the one that must complete it. The prompt after each step would raise the count if
    // a running quack accepted it.
    for (int frame = 1; frame < QuackHandler::QUACK_LENGTH; ++frame) {
        handler->step();
        handler->promptQuack();
    }
    EXPECT_EQ(handler->getQuackCount(), 1);
    EXPECT_GT(handler->getFormProg(), 0.9);
    EXPECT_EQ(completed, 0);

    handler->step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handler->isQuacking());
    EXPECT_EQ(handler->getFormProg(), 0);
}

TEST_F(Quacks, APromptFromTheEndOfAQuackStartsTheNextAtOnce) {
    // The handler is declared before it is made because its callback captures this variable by
    // reference. The callback runs only from a later step, when the variable already holds the
    // handler.
    Ref<QuackHandler> handler;
    handler = make<QuackHandler>(bind([&] { handler->promptQuack(); }));
    handler->promptQuack();
    // The last of these steps ends the first quack and runs the callback, whose prompt must
    // already find the handler free. If the quack were cleared only after the callback, the prompt
    // would be ignored and the count would stay at 1.
    for (int frame = 0; frame < QuackHandler::QUACK_LENGTH; ++frame)
        handler->step();
    EXPECT_TRUE(handler->isQuacking());
    EXPECT_EQ(handler->getQuackCount(), 2);
}

/// The herd's paths, as the herd lays them on the ground.
Ref<BezierGroup> groundPaths(std::string_view key) {
    // A point at (10, 20) ends at (35, -70). Normalizing comes last, when the points have reached
    // their final places.
    const Ref<BezierGroup> group = DataManager::getBezierGroup(key);
    group->scalePoints(3.5);
    group->scalePointsY(-1);
    group->initNormalize();
    return group;
}

TEST_F(QBundle, ADuckArrivesExactlyWhereItStopsAndAtTheEndOfItsPath) {
    for (const auto& key : {"Q_duckHerd", "Q_duckLone"}) {
        const Ref<BezierGroup> paths = groundPaths(key);
        for (const auto& path : paths->getPaths()) {
            DuckNav nav(path);
            nav.setTargetToGather();
            int frames = 0;
            // The frame count rises only while the duck is still on its way, and the assertion
            // after the loop tells an arrival from a wait that ran out.
            while (!nav.isPaused() && frames++ < 1000)
                nav.step();
            ASSERT_TRUE(nav.isPaused()) << key << " " << path->label;
            EXPECT_NEAR(nav.getCurrPosAng().pt.x, path->getPointByLabel("stop")->x, 1);
            EXPECT_NEAR(nav.getCurrPosAng().pt.y, path->getPointByLabel("stop")->y, 1);

            nav.setTargetToDisperse();
            nav.step();
            EXPECT_LT(nav.getSpeedProg(), 0.1) << "a duck runs off only after a speed-up";
            frames = 0;
            // The comparison with 1 is exact, so progress has to land on the end of the path and
            // not merely come close to it.
            while (nav.getProg() != 1 && frames++ < 1000)
                nav.step();
            EXPECT_EQ(nav.getProg(), 1) << key << " " << path->label;
        }
    }
}

TEST_F(QBundle, RunningOffIsNotRestartedByASecondCall) {
    const Ref<BezierGroup> paths = groundPaths("Q_duckLone");
    const Ref<BezierPath> path = paths->getFirstPath();
    DuckNav nav(path);
    nav.setTargetToGather();
    // Long enough for the duck to gather, so that the 40 frames after it is sent off are spent
    // running and bring it to full speed.
    for (int frame = 0; frame < 400; ++frame)
        nav.step();
    nav.setTargetToDisperse();
    for (int frame = 0; frame < 40; ++frame)
        nav.step();
    const double before = nav.getProg();
    nav.setTargetToDisperse();
    nav.step();
    EXPECT_GT(nav.getProg(), before);
    // A restart would begin the speed-up again and leave this well below 1 after a single step.
    EXPECT_EQ(nav.getSpeedProg(), 1);
}

TEST_F(QBundle, TheLetterIsCutIntoSixteenCellsThatTheArrangementAndTheQuiltKnow) {
    const Ref<BezierGroup> cells = DataManager::getWeightedBezierGroup("Q_slicedLetter");
    ASSERT_EQ(cells->numPaths(), 16);
    const Ref<ObjPosSet> arrangement = DataManager::getObjPosSet("Q_scatterArrangement");
    const Ref<Palette> quilt = DataManager::getPaletteForKey("Q.quilt");
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            // The column comes first: column 2, row 1 gives "21". Paths, arrangement and colours
            // are all looked up by this label, so the three sets of content must agree on it.
            const std::string label{char('0' + col), char('0' + row)};
            const Ref<BezierPath> path = cells->getPath(label);
            ASSERT_TRUE(path) << label;
            EXPECT_TRUE(path->doLoop()) << label;
            const Point2d center = cellCenter(col, row);
            ASSERT_GE(path->numPoints(), 3) << label;
            for (const auto& point : path->getPoints()) {
                // Each cell is a square of 100 about its centre, so no point may lie more than 50
                // from it either way; the extra 0.01 absorbs rounding.
                EXPECT_LE(std::abs(point->x - center.x), 50.01) << label;
                EXPECT_LE(std::abs(point->y - center.y), 50.01) << label;
            }

            ASSERT_TRUE(arrangement->findObject(label)) << label;
            EXPECT_NE(quilt->getColor("bg." + label), 0x00FF00) << label;
            EXPECT_NE(quilt->getColor("fg." + label), 0x00FF00) << label;
        }
}

/// The ring that the letter's outline follows: how far a point lies outside an ellipse about the ring's
/// middle, 0 on it.
double beyondEllipse(const BezierPathPoint& point, double rx, double ry) {
    // The middle is at (0, -200), hence the 200 added to y. With radii 190 and 200, the point
    // (190, -200) gives 1 + 0 - 1 = 0, and the middle itself gives -1. The result is a ratio of
    // squares, not a distance.
    return std::pow(point.x / rx, 2) + std::pow((point.y + 200) / ry, 2) - 1;
}

TEST_F(QBundle, TheTailStandsOutOfTheRingWholeOnOnePatchAndLeavesTheCounterRound) {
    constexpr double TOLERANCE = 1e-3;
    const Ref<BezierGroup> cells = DataManager::getWeightedBezierGroup("Q_slicedLetter");
    double farthestOut = 0;
    for (const auto& cell : cells->getPaths())
        for (const auto& point : cell->getPoints()) {
            // The inner ellipse bounds the counter, and the tail's own patch is held to it as
            // well.
            EXPECT_GE(beyondEllipse(*point, 98, 108), -TOLERANCE)
                << cell->label << ": the tail reaches into the counter";
            const double out = beyondEllipse(*point, 190, 200);
            if (cell->label == "33")
                farthestOut = std::max(farthestOut, out);
            else
                EXPECT_LE(out, TOLERANCE) << cell->label << ": only the bottom right patch holds the tail";
        }
    // 0.3 means that the farthest point lies about 1.14 times as far from the middle as the ring's
    // edge does in that direction, since 1.14 squared is about 1.3.
    EXPECT_GT(farthestOut, 0.3) << "the tail stands well out of the ring";
}

/// Chunks fly there, and the patches fall from there into the quilt's view, which shows a tablet's stage
/// from 485 above the quilt's middle to 190 below.
TEST_F(QBundle, EveryChunkLandsOnTheStage) {
    const Ref<ObjPosSet> arrangement = DataManager::getObjPosSet("Q_scatterArrangement");
    for (const auto& record : arrangement->getObjects()) {
        // Records are scaled by 1.75 on their way to the stage, so x must stay within about 252 of
        // the middle. The 70 taken off keeps a chunk's centre clear of the edge.
        EXPECT_LT(std::abs(1.75 * record->x), 512 - 70) << record->label;
        EXPECT_GT(1.75 * record->y, -485 + 70) << record->label;
        EXPECT_LT(1.75 * record->y, 120) << record->label;
    }
}

TEST_F(QBundle, CracksOpenToHairlinesAtMost) {
    auto cracks = make<QuakeCracks>(make<ThreeDeePoint>(), 0);
    const Ref<BezierGroup> guides = DataManager::getBezierGroup("Q_quakeCracks");
    ASSERT_GT(guides->numPaths(), 0);
    for (const double prog : {0.0, 0.5, 1.0}) {
        cracks->setProg(prog);
        for (const auto& crackRef : cracks->getCracks()) {
            const QuakeCrack& crack = *crackRef;
            // The outline runs from the tip along one side and back along the other, so the two
            // middle points face each other across the mouth. With 10 points n is 4, and points 4
            // and 5 are compared.
            const int n = crack.numPoints() / 2 - 1;
            const Point3d left = crack.getPoint(n)->toPoint3d();
            const Point3d right = crack.getPoint(n + 1)->toPoint3d();
            const double width = point3dLength(right - left);
            if (prog == 0) {
                EXPECT_EQ(width, 0);
            }
            EXPECT_LE(width, 2);
            // The first and last points are the two sides' ends at the tip, and they must coincide
            // exactly at each progress.
            EXPECT_EQ(point3dLength(crack.getPoint(0)->toPoint3d() - crack.points().last()->toPoint3d()), 0)
                << "the tip stays shut";
        }
    }
}

} // namespace
} // namespace quillory::letter_q
