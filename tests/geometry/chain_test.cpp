/*
 * Reads positions, angles and distances from single curves, chains of them and 3D tracks, and
 * compares them with values worked out by geometry. A plain fraction gives each segment an equal
 * share, while a normalized one goes by length and is asked for after initNormalize has measured
 * the path. The cases also cover fractions and distances beyond the ends, and paths of no length.
 */
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/bezier/compound_path.h"
#include "shapes.h"

namespace quillory {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(BezierSegment, ReadsAParabolaAsAGraphThoughItsDataAreRounded) {
    for (float bend = 0.05F; bend < 1; bend += 0.01F) {
        const Point2d control{bend * 100.0, 80};
        const Point2d end{100, 20};
        const auto rounded = [](Point2d p) {
            return Point2d{static_cast<float>(p.x), static_cast<float>(p.y)};
        };
        // A parabola is the cubic whose handles lie two thirds of the way from its ends to the
        // control point. Rounding them to float leaves a tiny cubic term that the solver must
        // withstand.
        const BezierSegment span{
            {}, rounded(control * (2.0 / 3)), rounded(blendPoint2d(end, control, 2.0 / 3)), end};
        for (const double t : {0.001, 0.3, 0.5, 0.999}) {
            const Point2d truth = control * (2 * t * (1 - t)) + end * (t * t);
            ASSERT_NEAR(span.getYForX(truth.x), truth.y, 1e-3) << bend;
        }
    }
}

TEST(BezierSegment, ReadsSteepBackwardAndFoldedSpans) {
    // As offsets from (0, 0) and (1, 1), these handles give x = 3t - 6t² + 4t³, whose slope is
    // zero at t = 0.5. The graph is vertical just where it is read.
    EXPECT_NEAR(BezEase({1, 0}, {-1, 0}).getValue(0.5), 0.5, 1e-4);

    const BezierSegment backward{{10, 5}, {10, 5}, {0, 0}, {0, 0}};
    EXPECT_NEAR(backward.getYForX(2), 1, 1e-9);
    // Beyond its x range a span gives the y of the nearer end.
    EXPECT_EQ(backward.getYForX(12), 5);
    EXPECT_EQ(backward.getYForX(-3), 0);

    const BezierSegment folded{{0, 0}, {30, 1}, {-20, 2}, {10, 3}};
    // Here y = 3t, but x climbs to 10 at t = 0.25, falls to 0 at 0.75 and climbs again. Three
    // values of t share this x, and the first, 0.08, must win.
    EXPECT_NEAR(folded.getYForX(folded.getValue(0.08).x), 0.24, 1e-9);
}

TEST(BezierChain, MeasuresACircleAndWalksItEvenly) {
    const auto circle = makeCircle(100);
    circle->initNormalize();
    EXPECT_NEAR(circle->totalDist(), TWO_PI * 100, 0.1);
    EXPECT_NEAR(circle->getSegmentLength(3), HALF_PI * 100, 0.1);
    for (const double frac : {0.0, 0.07, 0.33, 0.5, 0.94, 1.0}) {
        EXPECT_THAT(circle->getNormalizedPointAtFrac(frac), isAt(polarToPoint(100, frac * TWO_PI), 0.06));
        EXPECT_NEAR(angleDifference(circle->getNormalizedAngleAtFrac(frac), frac * TWO_PI), HALF_PI, 0.01);
        // getFracAtDist answers with a plain fraction, so turning it back into a share of the
        // length must return the start value, with 1 not wrapping to 0.
        EXPECT_NEAR(circle->getNormalizedFracAtFrac(circle->getFracAtDist(frac * circle->totalDist())), frac,
                    1e-9);
    }
}

TEST(BezierChain, RunsStraightOnPastItsEnds) {
    const auto elbow = makePolyline({{0, 0}, {10, 0}, {10, 30}});
    elbow->initNormalize();
    // A quarter of two segments is half a segment: 5 back along the first, or 15 on along the
    // second, which is 30 long.
    EXPECT_THAT(elbow->getPointAtFrac(-0.25), isAt({-5, 0}));
    EXPECT_THAT(elbow->getPointAtFrac(1.25), isAt({10, 45}));
    EXPECT_THAT(elbow->getNormalizedPointAtDistance(-5), isAt({-5, 0}, 1e-6));
    EXPECT_THAT(elbow->getNormalizedPointAtDistance(50), isAt({10, 40}, 1e-6));
    EXPECT_NEAR(elbow->getDistAtIndex(1), 11.5, 1e-9);
    EXPECT_NEAR(elbow->getDistAtIndex(2), 40, 1e-9);
}

TEST(BezierChain, AnswersQuietlyWhenItHasNoLength) {
    const auto dot = BezierPath::makeWithNumPoints(3);
    EXPECT_EQ(dot->getFracAtDist(5), 0);
    dot->initNormalize();
    for (const double dist : {-5.0, 0.0, 5.0, INF, std::nan("")})
        EXPECT_EQ(dot->getFracAtDist(dist), 0);
    EXPECT_THAT(listOf(BezierPointBatch(2, true).processNormalizedPoints(*dot)), areAt({{}, {}}));
    EXPECT_EQ(dot->getPointAtFrac(std::nan("")), Point2d{});
    EXPECT_EQ(BezierPath().getPointAtFrac(0.5), Point2d{});
    // A loop wraps distances by its length, which is zero here.
    EXPECT_EQ(CompoundPathElement(BezierPath::makeWithNumPoints(2, true)).getPosAtDist(7), Point2d{});
}

TEST(BezierPointBatch, SpacesByParameterOrByLengthAndNeverByWeight) {
    const auto line = makePolyline({{0, 0}, {20, 0}, {100, 0}}, false, {1, 9});
    EXPECT_THAT(listOf(BezierPointBatch(3, true).processPoints(*line)), areAt({{0, 0}, {20, 0}, {100, 0}}));
    EXPECT_THAT(listOf(BezierPointBatch(2, false).processPoints(*line)), areAt({{0, 0}, {20, 0}}));
    // 1.1 lies 0.2 of a segment past the end, and the last one is 80 long: 100 + 16.
    EXPECT_THAT(listOf(BezierPointBatch(2, true).processPointsWithEndFracs(*line, 0, 1.1)),
                areAt({{0, 0}, {116, 0}}));

    line->initNormalize();
    ProgMap map;
    for (const double prog : {0.7, 0.1, 1.0})
        map.addNextProg(prog);
    map.sort();
    // Results come in the order the progresses were added, not the sorted one.
    EXPECT_THAT(listOf(BezierPointBatch(3, true).processNormalizedPointsWithProgMap(*line, map)),
                areAt({{70, 0}, {10, 0}, {100, 0}}));
}

TEST(BezierPointAngleBatch, FollowsACirclesTangent) {
    const auto circle = makeCircle(100);
    circle->initNormalize();
    BezierPointAngleBatch batch(12, true);
    batch.processNormalizedPointsAndAngles(*circle);
    // On a loop the twelve points are a twelfth apart, so the last doesn't repeat the first.
    for (int i = 0; i < 12; ++i) {
        EXPECT_THAT(batch.getPointAngle(i).pt, isAt(polarToPoint(100, i * PI / 6), 0.06));
        EXPECT_NEAR(angleDifference(batch.getPointAngle(i).ang, i * PI / 6), HALF_PI, 0.01);
    }
}

TEST(CompoundPath, ScalesItsPlanToItsProfileAndPointsAlongTheRoute) {
    struct Transform {
        void pushRotation(Rote3d rotation) { angles.push_back(rotation.angle); }
        std::vector<double> angles;
    } transform;
    const CompoundPath ramp(makePolyline({{0, 0}, {0, 80}}), makePolyline({{0, 0}, {40, 30}}));
    // The profile spans 40 across, so the plan of 80 is read as if 40 long: halfway is 20 along
    // it. SimpleCompoundPath below takes half of the plan's own length, 40.
    EXPECT_NEAR(point3dDistance(ramp.getPosAtFrac(0.5), {0, 20, 15}), 0, 1e-9);
    EXPECT_NEAR(point3dDistance(ramp.getPosAndConfigTransformAtDist(25, transform), {0, 20, 15}), 0, 1e-9);
    // The slope is pushed before the heading, and with its sign turned.
    EXPECT_THAT(transform.angles, ElementsAre(DoubleNear(-std::atan(0.75), 1e-9), DoubleNear(HALF_PI, 1e-9)));

    const SimpleCompoundPath simple(ramp.trackXY.getPath(), ramp.trackZ.getPath());
    EXPECT_NEAR(point3dDistance(simple.getPosAtFrac(0.5), {0, 40, 15}), 0, 1e-9);
    EXPECT_NEAR(simple.getZAngAtFrac(0), std::atan(0.75), 1e-6);
}

TEST(CompoundPathElement, GoesRoundALoopBothWays) {
    const CompoundPathElement track(makeBox(25, 25));
    // The way round is 100, so 255 is read as 55 and -30 as 70.
    EXPECT_THAT(track.getPosAtDist(255), isAt({20, 25}));
    EXPECT_THAT(track.getPosAtDist(-30), isAt({5, 25}));
}

} // namespace
} // namespace quillory
