/*
 * Builds small trees from hand-made curves and checks which curves become branches, how these
 * join, how growth spreads along them, when bulbs swell and how a displaced tip returns. In each
 * tree the trunk is labelled "c", starts at {0, 0} and rises towards negative y. Where growth is
 * tested, configGrowth runs once the lengths are final and before the first setGrowth. After that,
 * step moves bulbs and springs on by one frame.
 */
#include "letters/t/tree/tree_model.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillory::letter_t {
namespace {

/// A two-point branch from one place to another, straight unless its first handle is given. Its outer
/// handles carry the curve on, as drawn ones do.
Ref<BezierPath> branch(std::string label, Point2d from, Point2d to, std::optional<Point2d> firstHandle = {}) {
    // Handles are relative to their point and lie along the line, which keeps the curve straight.
    // From {0, 0} to {0, -100} they are {0, -30} and its opposite.
    const Point2d along = (to - from) * 0.3;
    const Point2d leave = firstHandle.value_or(along);
    BezierPathPoints points;
    points.push(make<BezierPathPoint>(from, leave * -1, leave));
    points.push(make<BezierPathPoint>(to, along * -1, along));
    auto path = make<BezierPath>(std::move(points), false, IntArray{8});
    path->label = std::move(label);
    return path;
}

Ref<BezierGroup> treeOf(std::initializer_list<Ref<BezierPath>> paths) {
    return make<BezierGroup>(BezierPaths(paths));
}

TEST(TreeModel, BuildsBranchesThatStartAtATipAndLeavesTheRest) {
    // "i" starts about 3.6 units from the trunk's tip, 3 across and 2 up, and still joins. "far"
    // starts 200 units away and does not. "leaf_x" starts exactly on the tip of "z", so only its
    // label keeps it out.
    const Ref<BezierGroup> map = treeOf({
        branch("c", {0, 0}, {0, -100}), branch("z", {0, -100}, {40, -160}),
        branch("i", {3, -102}, {-50, -150}),      // within reach of the trunk's tip
        branch("leaf_x", {40, -160}, {60, -200}), // never a branch
        branch("far", {200, -100}, {220, -150}),  // starts at no tip
    });
    TreeModel model(*map, {0, 0}, 42);

    Array<std::string> labels;
    for (const auto& built : model.getBranchModels())
        labels.push(built->getLabel());
    EXPECT_EQ(labels, (Array<std::string>{"c", "i", "z"})) << "children are found from the end of the map";

    const auto trunk = model.getBranchWithLabel("c");
    ASSERT_EQ(trunk->children().count(), 2);
    EXPECT_FALSE(model.getBranchWithLabel("z")->hasChildren());
    // Parent and child share one node at the joint, so the two cannot come apart when it moves.
    EXPECT_EQ(model.getBranchWithLabel("z")->getBaseNode(), trunk->getTipNode());
    EXPECT_DOUBLE_EQ(trunk->initWidth, 42);
    // The width eases from 42 towards 16, a drop of 26. At 0.4 * PI the easing has reached about
    // 0.345, which takes off 8.98 and leaves about 33.02.
    EXPECT_NEAR(model.getBranchWithLabel("z")->endWidth, 42 - 26 * (0.5 - 0.5 * std::cos(0.4 * PI)), 1e-9);
}

TEST(TreeModel, ABranchLeavingItsParentAtASmallAngleRunsOnSmoothly) {
    struct Case {
        double leaveAngle;
        bool smoothed;
    };
    // The two angles lie on either side of the limit for smoothing. At 0.3 the handle is turned
    // into the trunk's own direction, -HALF_PI, while at 0.5 it stays as drawn, at about -1.07.
    for (const Case c : {Case{0.3, true}, Case{0.5, false}}) {
        const Point2d handle = polarToPoint(20, -HALF_PI + c.leaveAngle);
        const Ref<BezierGroup> map =
            treeOf({branch("c", {0, 0}, {0, -100}), branch("z", {0, -100}, {30, -200}, handle)});
        TreeModel model(*map, {0, 0}, 42);
        const double leaves =
            model.getBranchWithLabel("z")->getSpinePath()->getFirstPoint()->getHandleAngle(1);
        EXPECT_NEAR(leaves, c.smoothed ? -HALF_PI : -HALF_PI + c.leaveAngle, 1e-9) << c.leaveAngle;
    }
}

/// Lengths are summed from the root for a branch's start and from the tips for the whole; at full growth
/// every branch is grown however those sums round. Without care the tip of each of these chains stayed a hair
/// short, and its bulb never came.
TEST(TreeModel, EveryBranchIsFullyGrownAtFullGrowthAndNoneAtNone) {
    for (const auto& [trunk, twig] : {std::pair{4.07, 1.41}, {3.7, 6.6}, {2.59, 5.27}, {100.0, 50.0}}) {
        const Ref<BezierGroup> map =
            treeOf({branch("c", {0, 0}, {0, -trunk}), branch("z", {0, -trunk}, {0, -trunk - twig})});
        TreeModel model(*map, {0, 0}, 42);
        model.configGrowth();
        model.setGrowth(0);
        for (const auto& built : model.getBranchModels())
            EXPECT_EQ(built->growth, 0) << trunk;
        model.setGrowth(1);
        for (const auto& built : model.getBranchModels())
            EXPECT_TRUE(built->isFullyGrown()) << built->getLabel() << " after " << trunk << " and " << twig;
    }
}

TEST(TreeModel, GrowthSpreadsFromTheRootOutAndConnectorsTakeNoTime) {
    const Ref<BezierGroup> map = treeOf({branch("c", {0, 0}, {0, -100}), branch("v", {0, -100}, {0, -102}),
                                         branch("z", {0, -102}, {0, -202})});
    TreeModel model(*map, {0, 0}, 42);
    // Has to come before configGrowth, which works from the lengths. With "v" at 0 the whole is
    // 200: 100 for the trunk and 100 for "z".
    model.getBranchWithLabel("v")->overrideLength(0);
    model.configGrowth();

    // A quarter of 200 is 50, half of the trunk. Three quarters are 150, the whole trunk and half
    // of "z".
    model.setGrowth(0.25);
    EXPECT_NEAR(model.getBranchWithLabel("c")->growth, 0.5, 0.02);
    EXPECT_EQ(model.getBranchWithLabel("z")->growth, 0);
    model.setGrowth(0.75);
    EXPECT_TRUE(model.getBranchWithLabel("c")->isFullyGrown());
    EXPECT_NEAR(model.getBranchWithLabel("z")->growth, 0.5, 0.02);
}

TEST(TreeModel, ABulbSwellsOnlyOnceItsBranchIsFullyGrown) {
    const Ref<BezierGroup> map = treeOf({branch("c", {0, 0}, {0, -100}), branch("z", {0, -100}, {0, -200})});
    TreeModel model(*map, {0, 0}, 42);
    model.configGrowth();
    // 0.99 of 200 is 198, which leaves "z" 2 units short. However many frames pass, its bulb must
    // stay at exactly 0, while the trunk's fills.
    model.setGrowth(0.99);
    for (int i = 0; i < 40; ++i)
        model.step();
    EXPECT_EQ(model.getBranchWithLabel("z")->getBulbGrowth(), 0);
    EXPECT_EQ(model.getBranchWithLabel("c")->getBulbGrowth(), 1);

    model.setGrowth(1);
    // After 15 frames the bulb is more than half swollen but not full, so it neither jumps to its
    // size nor waits long to start.
    for (int i = 0; i < 15; ++i)
        model.step();
    EXPECT_GT(model.getBranchWithLabel("z")->getBulbGrowth(), 0.5);
    EXPECT_LT(model.getBranchWithLabel("z")->getBulbGrowth(), 1);
}

TEST(TreeModel, ATipPulledAsideSpringsBackAndTheBranchKeepsItsCurve) {
    // The handle leaves the trunk at 45 degrees, about 0.79. That is beyond the 0.5 already left
    // alone above, so "z" keeps a real bend for this test.
    const Ref<BezierGroup> map =
        treeOf({branch("c", {0, 0}, {0, -100}), branch("z", {0, -100}, {0, -200}, Point2d{20, -20})});
    TreeModel model(*map, {0, 0}, 42);
    const auto tipBranch = model.getBranchWithLabel("z");
    Node& tip = *tipBranch->getTipNode();
    tip.setPos(80, -180);
    model.step();
    // Compared with where the node is now and not with 80, because the step has already let the
    // spring act on it.
    EXPECT_NEAR(tipBranch->getEndCoords().pt.x, tip.x, 1e-9) << "the drawn branch ends on its node";
    for (int i = 0; i < 600; ++i)
        model.step();
    EXPECT_NEAR(tip.x, 0, 1);
    EXPECT_NEAR(tip.y, -200, 1);
}

} // namespace
} // namespace quillory::letter_t
