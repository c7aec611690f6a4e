/*
 * Checks how sampled point sets are built, measured, filled and drawn, and how slicers turn paths
 * into matched crossings on two sides. The slicer tests build a slicer once and then feed it a
 * changed shape through its update call.
 */
#include "geometry/points/bezier_slicer.h"
#include "shapes.h"
#include "timing/curve_handler.h"

namespace quillory {
namespace {

using testing::ElementsAre;

TEST(PointSet, AnArcIncludesTheEndsItIsAskedTo) {
    const struct {
        bool start, end;
        double first, last;
    } cases[] = {
        {true, true, 0, 3}, {true, false, 0, 2.25}, {false, true, 0.75, 3}, {false, false, 0.6, 2.4}};
    // With both ends the four points are 3 / 3 apart, with one end 3 / 4, and with neither 3 / 5,
    // which puts the first at 0.6.
    for (const auto& [start, end, first, last] : cases) {
        const auto arc = PointSet::makeArc(0, 3, 10, 4, start, end);
        EXPECT_THAT(arc->getPoint(0), isAt(polarToPoint(10, first)));
        EXPECT_THAT(arc->getWrappedPoint(-1), isAt(polarToPoint(10, last)));
    }
}

TEST(PointSet, RunsOnWhenOpenAndWrapsWhenLooped) {
    const PointSet set(PointArray{{0, 0}, {10, 0}, {10, 10}});
    // On two open segments, 1.5 means three segments, so the last one is carried on from (10, 10)
    // to (10, 20).
    EXPECT_THAT(PointSet::getPointAtFrac(set, 1.5, false), isAt({10, 20}));
    EXPECT_THAT(PointSet::getPointAtFrac(set, -0.5, false), isAt({-10, 0}));
    EXPECT_THAT(PointSet::getPointAtFrac(set, 1, true), isAt({0, 0}));
    // Looped, -1/6 wraps to 5/6, or 2.5 of three segments: halfway along the closing one, whatever
    // their lengths.
    EXPECT_THAT(PointSet::getPointAtFrac(set, -1.0 / 6, true), isAt({5, 5}));
    EXPECT_NEAR(PointSet::getPointAndAngleAtFrac(set, 1, false).ang, HALF_PI, 1e-9);
    EXPECT_EQ(PointSet::getMinYIndex(set), 0);
    EXPECT_EQ(PointSet::getFracForX(PointSet(PointArray{{0, 0}, {10, 0}, {20, 0}, {30, 0}}), 5), 0.375);
}

TEST(PointSet, FillsItsSpansAndFindsCrossings) {
    PointSet pair(PointArray{{0, 0}, {9, 0}});
    PointSet::interpolatePointsWithCurve(pair, 2, CurveHandlerOf<Curves::quadEaseIn>());
    // The curve weighs each span's start: 9 less 4/9 and 1/9 of itself leaves 5 and 8, and the
    // closing span gets 4 and 1.
    EXPECT_THAT(listOf(pair.getPoints()), areAt({{0, 0}, {5, 0}, {8, 0}, {9, 0}, {4, 0}, {1, 0}}));

    const PointSet square(PointArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_THAT(listOf(PointSetUtil::getIntersectionProgValsWithLoop(square, 0.5, 0.5, 0)),
                ElementsAre(0.875, 0.375));
    // A total of 4 includes the closing side.
    EXPECT_EQ(PointSet::getTotalLength(square), 4);
}

TEST(PointSet, SamplesAPathFromItsInitialVertexAndDrawsBackward) {
    const auto box = makeBox(4, 4, {2, 1, 1, 1});
    box->initialVertexFrac = 0.5;
    const auto set = PointSet::makeFromWeightedBezierPath(*box, true);
    EXPECT_THAT(listOf(set->getPoints()), areAt({{4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 0}}));

    RecordingPen pen;
    set->drawChunkToGraphics(pen, 1, 3, true, false);
    EXPECT_EQ(pen.calls, "MLL");
    EXPECT_THAT(pen.points, areAt({{0, 0}, {0, 4}, {4, 4}}));
}

TEST(BezierSlicer, NeverLosesACrossingOnALevelEdge) {
    for (double width = 11.3; width < 200; width += 7.7) {
        const double height = 300 / width + 5;
        BezierGroup group({makeBox(width, height, {3, 1, 7, 1})});
        BezierGroupSlicer slicer(group, 10);
        group.shiftPoints(3.1, 17.7);
        slicer.updateFromGroup(group);
        for (int i = 0; i <= 10; ++i) {
            // The slices stand half a unit inside the box's ends, so the first is at 0.5 + 3.1 =
            // 3.6.
            const double x = 3.6 + (width - 1) * i / 10;
            ASSERT_THAT(slicer.getPointsLeft()->getSets()[0]->getPoint(i), isAt({x, 17.7}));
            ASSERT_THAT(slicer.getPointsRight()->getSets()[0]->getPoint(i), isAt({x, 17.7 + height}));
        }
    }
}

TEST(BezierSlicer, KeepsCrossingsInThePathsOrderAndSurvivesAMiss) {
    BezierShapeSlicerHorizontal slicer(*makeCircle(50), 4);
    // The circle's path starts at (50, 0) and crosses this level first on the positive side, so
    // the left set holds the earlier crossing, not the lower x.
    EXPECT_THAT(slicer.getPointSetLeft()->getPoint(3), isAt({43.45, 24.79}, 0.05));
    EXPECT_THAT(slicer.getPointSetRight()->getPoint(3), isAt({-43.47, 24.71}, 0.05));

    slicer.updateFromPath(*BezierPath::makeWithNumPoints(3, true));
    EXPECT_EQ(slicer.getPointSetLeft()->getPoint(4), slicer.getPointSetLeft()->getPoint(0));
}

} // namespace
} // namespace quillory
