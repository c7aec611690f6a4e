#include "letters/t/tree/tree_render.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/t/tree/tree_model.h"

#include <gtest/gtest.h>

namespace quillory::letter_t {
namespace {

/// A trunk with one twig, drawn as the tree draws its branches.
struct TwoBranches : testing::Test {
    static Ref<BezierPath> branch(std::string label, Point2d from, Point2d to) {
        const Point2d along = (to - from) * 0.3;
        BezierPathPoints points;
        points.push(make<BezierPathPoint>(from, along * -1, along));
        points.push(make<BezierPathPoint>(to, along * -1, along));
        auto path = make<BezierPath>(std::move(points), false, IntArray{8});
        path->setDoWeighting(true);
        path->label = std::move(label);
        return path;
    }

    TwoBranches() {
        model.configGrowth();
        render.setColor(0xFFD9A0);
    }

    void frame(double growth) {
        model.setGrowth(growth);
        model.step();
        render.render();
    }

    const BranchRender& trunk() const { return *render.getSegByLabel("c"); }
    const BranchRender& twig() const { return *render.getSegByLabel("z"); }
    static int fills(const BranchRender& branch) { return branch.graphics().numShapelets(); }

    Ref<BezierGroup> map =
        make<BezierGroup>(BezierPaths{branch("c", {0, 0}, {0, -100}), branch("z", {0, -100}, {0, -200})});
    TreeModel model{*map, {0, 0}, 42};
    TreeRender render{model, {}};
};

TEST_F(TwoBranches, OnlyTheGrownPartIsDrawnAndOnlyABareTipKeepsItsCap) {
    frame(0);
    EXPECT_EQ(fills(twig()), 0);
    frame(0.25);
    EXPECT_EQ(fills(twig()), 0);
    EXPECT_EQ(fills(trunk()), 2) << "a cap on the growing tip, and the body";
    frame(1);
    frame(1);
    EXPECT_EQ(fills(twig()), 2) << "the twig ends in a bulb";
    model.getBranchWithLabel("c")->getTipNode()->setPos(20, -95);
    frame(1);
    EXPECT_EQ(fills(trunk()), 1) << "once grown and redrawn as it sways, the trunk has no cap";
}

TEST_F(TwoBranches, AGradientIsAQuadBetweenEachTwoSamples) {
    render.setSegColors("z", {0xFFD9A0, 0xB07D45});
    frame(1);
    EXPECT_EQ(fills(twig()), 1 + twig().numPts() - 1);
}

/// Where a twig of darker wood leaves the trunk, it starts in the trunk's colour, so that no edge shows
/// across the joint, and has its own colour once past the joint.
TEST_F(TwoBranches, ATwigOfOtherWoodTakesTheTrunksColourAtTheJoint) {
    render.setSegColor("z", 0x804020);
    frame(1);
    frame(1);
    const auto quads = twig().graphics().getShapelets().subspan(1);
    ASSERT_EQ(static_cast<int>(quads.size()), twig().numPts() - 1) << "one quad between each two samples";
    EXPECT_EQ(quads.front().getVertexColor(0), 0xFFD9A0);
    EXPECT_EQ(quads.back().getVertexColor(1), 0x804020);
}

/// A shade starts as the bare wood at its curved edge and deepens to its full colour at its end.
TEST_F(TwoBranches, AShadeHasNoEdgeWhereItStarts) {
    const auto shade = render.addShadedSection(
        "z", {.progRange = {0.5, 1}, .squish = -0.8, .fillColor = 0x000000, .fadeRange = {0, 0.1}});
    frame(1);
    frame(1);
    const Shapelet& drawn = twig().graphics().getShapelets().back();
    EXPECT_EQ(drawn.getVertexColor(0), 0xFFD9A0) << "the start of its edge";
    EXPECT_EQ(drawn.getVertexColor(drawn.points.count() - 1), 0xFFD9A0) << "the end of its curved start";
    const int endEdge = twig().numPts() / 2 + 1;
    EXPECT_EQ(drawn.getVertexColor(endEdge), 0x000000) << "across its end";
}

/// A shade hides the wood it lies over: a darker stretch of wood that begins under it must not show through
/// it as a band.
TEST(BranchShade, AChangeOfWoodUnderAShadeDoesNotShowThroughIt) {
    constexpr int CURVED_START_POINTS = 16; ///< Drawn last; they show the wood beside them.
    Array<IntArray> drawn;
    for (const bool darkerEnd : {false, true}) {
        Ref<BezierGroup> map = make<BezierGroup>(BezierPaths{TwoBranches::branch("c", {0, 0}, {0, -100}),
                                                             TwoBranches::branch("z", {0, -100}, {0, -200})});
        TreeModel model{*map, {0, 0}, 42};
        model.configGrowth();
        TreeRender render{model, {}};
        render.setColor(0xFFD9A0);
        render.setSegColors("z", {0xFFD9A0, 0xFFD9A0});
        if (darkerEnd) render.overrideSegColorsInRange("z", {0.6, 1}, {0x604020, 0x806040});
        render.addShadedSection(
            "z", {.progRange = {0.3, 0.8}, .squish = -0.8, .fillColor = 0x302010, .fadeRange = {0, 0.1}});
        for (int i = 0; i < 2; ++i) {
            model.setGrowth(1);
            model.step();
            render.render();
        }
        const Shapelet& shade = render.getSegByLabel("z")->graphics().getShapelets().back();
        IntArray colors;
        for (int i = 0; i < shade.points.count() - CURVED_START_POINTS; ++i)
            colors.push(shade.getVertexColor(i));
        drawn.push(std::move(colors));
    }
    ASSERT_EQ(drawn[0].count(), drawn[1].count());
    for (int i = 0; i < drawn[0].count(); ++i)
        EXPECT_EQ(drawn[0][i], drawn[1][i]) << "vertex " << i;
}

/// A twig that turns away from the trunk leaves a wedge between the two flat ends; a round knuckle of the
/// trunk's wood closes it. A twig that carries straight on needs none.
TEST(TreeJoint, OnlyATwigThatTurnsGetsAKnuckle) {
    struct Case {
        Point2d twigEnd;
        bool knuckle;
    };
    for (const Case& c : {Case{{0, -200}, false}, Case{{60, -180}, true}}) {
        Ref<BezierGroup> map = make<BezierGroup>(BezierPaths{TwoBranches::branch("c", {0, 0}, {0, -100}),
                                                             TwoBranches::branch("z", {0, -100}, c.twigEnd)});
        TreeModel model{*map, {0, 0}, 42};
        model.configGrowth();
        TreeRender render{model, {}};
        render.setColor(0xFFD9A0);
        render.setSegColor("z", 0x804020);
        for (int i = 0; i < 2; ++i) {
            model.setGrowth(1);
            model.step();
            render.render();
        }
        const auto drawn = render.getSegByLabel("z")->graphics().getShapelets();
        const Shapelet& first = drawn.front();
        const bool hasKnuckle = first.color == 0xFFD9A0 && first.hitTestPoint({0, -100});
        EXPECT_EQ(hasKnuckle, c.knuckle) << "twig to " << c.twigEnd.x << ", " << c.twigEnd.y;
    }
}

/// A shade that a dangler shows on a branch that does not move is drawn at once, and taken away again.
TEST_F(TwoBranches, AStillBranchRedrawsWhenItsShadeChanges) {
    const auto shade = render.addShadedSection(
        "z", {.progRange = {0.65, 1}, .squish = 0.35, .fillColor = 0x000000, .fadeRange = {2, 3}});
    for (int i = 0; i < 3; ++i)
        frame(1);
    const int plain = fills(twig());
    shade->forceAlpha(0.5);
    frame(1);
    EXPECT_EQ(fills(twig()), plain + 1);
    frame(1);
    EXPECT_EQ(fills(twig()), plain) << "the tree's own fade took it away";
}

} // namespace
} // namespace quillory::letter_t
