/*
 * Edits, samples, draws and searches paths built from a few corners, mostly boxes, polylines and
 * circles. A segment's sample count travels with it through edits, and with weighting on, these
 * counts decide where a fraction falls. Sub-paths share their points with the path they come from,
 * while clones have their own. The later cases build new paths by mirroring, joining and
 * smoothing, or look for places on a path.
 */
#include "geometry/bezier/bezier_shape_util.h"
#include "geometry/bezier/bezier_util.h"
#include "shapes.h"

namespace quillory {
namespace {

using testing::ElementsAre;

std::vector<int> countsOf(const BezierPath& path) {
    return listOf(path.getPointDistroHandler()->getDistroArray());
}

TEST(BezierPath, SharesPointsWithSubPathsAndRebuildsWhenAllowed) {
    const auto box = makeBox(10, 10);
    // Corner 3 to corner 1 runs over the loop's seam, through corner 0.
    const auto corner = box->getSubPath(3, 1);
    const auto snapshot = box->clone();
    // While rebuilding is suspended, moved points don't reach the curves: fractions still give the
    // old place until rebuild is called.
    box->suspendRebuild();
    box->shiftPoints(5, 0);
    EXPECT_THAT(box->getPointAtFrac(0), isAt({0, 0}));
    box->rebuild();
    EXPECT_THAT(box->getPointAtFrac(0), isAt({5, 0}));
    EXPECT_THAT(cornersOf(*corner), areAt({{5, 10}, {5, 0}, {15, 0}}));
    EXPECT_THAT(snapshot->getRegCoords(), isAt({0, 0}));
}

TEST(BezierPath, WalksForwardBetweenLabels) {
    const auto box = makeBox(10, 10, {1, 2, 3, 4});
    // From d the walk crosses the seam to a and on to b, so 0.75 of two segments is the middle of
    // a to b.
    EXPECT_THAT(box->getPointBetween("d", "b", 0.75), isAt({5, 0}));
    EXPECT_THAT(box->getNormalizedPointBetween("b", "c", 0.3), isAt({10, 3}));
    EXPECT_EQ(box->getPointByLabel("z"), nullptr);
    EXPECT_THAT(BezierShapeUtil::getLowestPoint(*makeCircle(10)), isAt({0, 10}));
    EXPECT_NEAR(BezierShapeUtil::getLowestPerimeterDist(*box, {{"a", "c"}}), 20, 1e-9);
}

TEST(BezierPath, TakesFractionsInSampleSpaceUntilNormalized) {
    const auto path = makePolyline({{0, 0}, {10, 0}, {10, 60}}, false, {2, 6});
    // An open path has one sample more than its steps: 2 + 6 + 1. Half of the 8 steps is step 4,
    // two sixths along the second segment, at y = 20. Inverted, the corner at plain fraction 0.5
    // is step 2 of 8, or 0.25.
    EXPECT_EQ(path->totalDistroPoints(), 9);
    EXPECT_THAT(path->getPointAtFrac(0.5), isAt({10, 20}));
    EXPECT_THAT(path->getPointAtDistroIndex(8), isAt({10, 60}));
    EXPECT_DOUBLE_EQ(path->getPointDistroHandler()->getInvertedFrac(0.5), 0.25);

    // After initNormalize, switching weighting on has no effect, and 0.5 stays at the corner. Once
    // the path is rebuilt, the same call works.
    path->initNormalize();
    path->setDoWeighting(true);
    EXPECT_THAT(path->getPointAtFrac(0.5), isAt({10, 0}));
    path->rebuild();
    path->setDoWeighting(true);
    EXPECT_THAT(path->getPointAtFrac(0.5), isAt({10, 20}));
}

TEST(BezierPath, WithoutAHandlerOnlyItsDataChange) {
    const auto box = makeBox(1, 1);
    box->setDistroForSeg(1, 30);
    // 30 scales to 3, while counts of 1 stay at 1 instead of rounding to none. The total is 0
    // because there is no handler until cloneAsWeighted makes one.
    box->roundDistroToScale(0.1);
    EXPECT_EQ(box->totalDistroPoints(), 0);
    EXPECT_THAT(countsOf(*box->cloneAsWeighted()), ElementsAre(1, 3, 1, 1));
}

TEST(BezierPath, EverySegmentKeepsItsSamplesThroughEdits) {
    for (const bool loop : {false, true}) {
        const auto path = makePolyline({{0, 0}, {9, 1}, {7, 8}, {1, 5}}, loop, {6, 4, 2, 3});
        const auto reversed = path->clone();
        reversed->reverse();
        // The first three segments have 6 + 4 + 2 samples. A reversed loop starts from its last
        // corner too, so the same mirrored indices hold with the closing segment left at the end.
        const int lastCorner = 12;
        for (int i = 0; i <= lastCorner; ++i)
            EXPECT_THAT(reversed->getPointAtDistroIndex(i),
                        isAt(path->getPointAtDistroIndex(lastCorner - i)));
    }
    const auto box = makeBox(1, 1, {2, 3, 4, 5});
    // The shift brings d to the front, giving counts 5, 2, 3, 4. Removing index 1 takes a and its
    // 2 away, and the pushed point brings a count of 1.
    box->shiftPointSequence(1);
    box->removePoint(1);
    box->pushPoint(make<BezierPathPoint>());
    EXPECT_EQ(box->getFirstPoint()->label, "d");
    EXPECT_THAT(countsOf(*box), ElementsAre(5, 3, 4, 1));
}

TEST(BezierPath, DrawsByCurvesOrBySamples) {
    const BezierGroup group({makeBox(4, 4, {2, 1, 1, 4})});
    group.getFirstPath()->initialVertexFrac = 0.4;
    RecordingPen curves;
    group.drawWithCubicCurves(curves, 0);
    EXPECT_EQ(curves.calls, "FM2C1C1C4C");
    // 0.4 of 8 samples is 3.2, cut to vertex 3.
    EXPECT_EQ(curves.firstVertex, 3);

    RecordingPen samples;
    group.drawWithPointDistro(samples, 0);
    EXPECT_EQ(samples.calls, "FMLLLLLLL");
    EXPECT_THAT(samples.points, areAt({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));
    EXPECT_EQ(samples.firstVertex, 3);
}

TEST(BezierPath, KnowsItsInsideAndItsWinding) {
    const auto circle = makeCircle(10);
    // (7, 7) is 9.9 from the centre and (7.2, 7.2) is 10.2. Both are inside the bounds, so only
    // the curve itself can tell them apart.
    EXPECT_TRUE(circle->coordsAreWithin(7, 7));
    EXPECT_FALSE(circle->coordsAreWithin(7.2, 7.2));
    EXPECT_NEAR(circle->getBounds().width(), 20, 1e-9);
    EXPECT_EQ(BezierUtil::getWindingDir(*circle), -1);
    // reverse turns the circle itself, so the order of these two checks matters.
    EXPECT_EQ(BezierUtil::getWindingDir(circle->reverse()), 1);
}

TEST(BezierUtil, MirrorsHalfACircleIntoAWholeOne) {
    for (const bool inX : {false, true}) {
        const auto half = makeCircle(10)->getSubPath(inX ? 1 : 0, inX ? 3 : 2);
        // Clears the handles that point out of the half, so the mirroring must supply them: with a
        // handle missing at a join, the outline would leave the radius of 10.
        half->getFirstPoint()->setHandleLength(0, 0);
        half->getLastPoint()->setHandleLength(1, 0);
        const auto whole = BezierUtil::makeMirroredCopy(*half, true, inX);
        ASSERT_EQ(whole->numSegs(), 4);
        EXPECT_THAT(whole->getRegCoords(), isAt(*half->getLastPoint()));
        for (const Point2d point : whole->getOutlinePoints())
            EXPECT_NEAR(pointLength(point), 10, 0.01);
    }
}

TEST(BezierUtil, MirrorsAndJoinsOpenPaths) {
    const auto arm = makePolyline({{5, 0}, {7, 1}, {9, 4}}, false, {2, 3});
    // mirrorPathX first moves the starting corner to the origin, while makeMirroredCopy mirrors
    // about x = 0 and leaves the joining corner at 5.
    EXPECT_THAT(cornersOf(*BezierUtil::mirrorPathX(*arm)), areAt({{-4, 4}, {-2, 1}, {0, 0}, {2, 1}, {4, 4}}));
    EXPECT_THAT(cornersOf(*BezierUtil::makeMirroredCopy(*arm, false)),
                areAt({{-9, 4}, {-7, 1}, {5, 0}, {7, 1}, {9, 4}}));

    const auto joined = BezierUtil::joinSegmentsWithOverlappingPoint(
        *arm, *makePolyline({{9, 4}, {9, 8}, {0, 8}}, false, {4, 5}));
    EXPECT_THAT(countsOf(*joined), ElementsAre(2, 3, 4, 5));
    // Five samples cover the arm, so index 6 is the first of four steps from (9, 4) to (9, 8).
    EXPECT_THAT(joined->getPointAtDistroIndex(6), isAt({9, 5}));
}

TEST(BezierUtil, SmoothsAPolylineIntoParabolas) {
    const auto path = BezierUtil::initBezierFromPointArray(3);
    BezierUtil::updateBezierFromPointArray(*path, {{0, 0}, {100, 0}, {100, 100}});
    EXPECT_THAT(cornersOf(*path), areAt({{0, 0}, {50, 0}, {100, 50}, {100, 100}}));
    // The inner corners are midpoints between the given points, and the given point (100, 0) only
    // steers the middle parabola: x = 50 / 4 + 100 / 2 + 100 / 4 = 87.5.
    EXPECT_THAT(path->getPointAtFrac(0.5), isAt({87.5, 12.5}));
    EXPECT_NEAR(path->getAngleAtFrac(0), 0, 1e-9);
    EXPECT_NEAR(path->getAngleAtFrac(1), HALF_PI, 1e-9);
}

TEST(BezierUtil, FindsTheClosestFractionAcrossALoopsSeam) {
    const auto circle = makeCircle(100);
    circle->initNormalize();
    for (const double frac : {0.02, 0.4, 0.97}) {
        const Point2d outside = polarToPoint(150, frac * TWO_PI);
        EXPECT_NEAR(
            BezierUtil::getClosestFracToCoords(*circle, outside, {.refinements = 12, .normalized = true}),
            frac, 0.002);
    }
    // The closest place, near 0.4, lies outside the window, so the search stops at the window's
    // near edge.
    EXPECT_EQ(BezierUtil::getClosestFracToCoords(*circle, {-80, 60}, {.start = 0.5, .range = 0.25}), 0.5);
}

TEST(BezierUtil, WrapsAFlatShapeRoundACurve) {
    const auto circle = makeCircle(100);
    circle->initNormalize();
    // x is the distance along the curve and y the offset from it: a quarter of the way round, then
    // 10 inwards. The first call must leave the shape as it was, since the second one wraps it in
    // place.
    PointArray shape{{50 * PI, 10}};
    EXPECT_THAT(listOf(BezierUtil::wrapShapePointsAroundBezierSegment(shape, *circle)),
                areAt({{0, 90}}, 0.1));
    BezierUtil::wrapShapePointArrayAroundBezierSegment(shape, *circle);
    EXPECT_THAT(listOf(shape), areAt({{0, 90}}, 0.1));
}

TEST(BezierUtil, CountsACrossingAtACornerOnce) {
    const auto diamond = makePolyline({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, true, {1, 1, 1, 1});
    // The line passes through two corners, and each belongs to two segments.
    EXPECT_THAT(listOf(BezierUtil::getIntersectionsWithLine(*diamond, 0, 0, 0)), areAt({{5, 0}, {-5, 0}}));
    EXPECT_THAT(listOf(BezierUtil::getIntersectionProgValsWithLine(*diamond, 8, 0, 0, 0)),
                ElementsAre(0.25, 0.75));
}

} // namespace
} // namespace quillory
