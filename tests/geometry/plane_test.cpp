/*
 * Pins down plane geometry at its edge cases: boxes that share a border, upright lines, circles
 * that barely touch. Each test builds its own values and shares no state with the others. Points
 * are compared through isAt, within 1e-9 by default; looser limits stand where a square root or a
 * steep slope magnifies rounding.
 */
#include "geometry/maths.h"
#include "geometry/matrix2d.h"
#include "geometry/vector_hash.h"
#include "shapes.h"

namespace quillory {
namespace {

TEST(Bounds, TouchingIsNotOverlappingAndEqualIsNotContained) {
    const Bounds box{0, 0, 10, 10};
    // This box begins at x = 10, where the first one ends, and a shared edge is no overlap.
    EXPECT_FALSE(box.doesOverlap({10, 0, 20, 10}));
    EXPECT_FALSE(box.doesOverlap({2, 11, 3, 12}));
    for (const Bounds other : {box, Bounds{2, 2, 3, 3}, Bounds{-5, -5, 15, 15}, Bounds{9, 9, 20, 20}})
        EXPECT_TRUE(box.doesOverlap(other));
    EXPECT_FALSE(box.doesContain(box));
    EXPECT_TRUE(box.coordsAreWithin(10, 0));
    // A cleared box takes its extent from the first point alone: 5 and 7, less and plus 1. Had
    // clearing left zeros, the low corner would stay at the origin.
    EXPECT_EQ(Bounds::cleared().integratePointWithRadius({5, 7}, 1), (Bounds{4, 6, 6, 8}));
}

TEST(Matrix2d, AppliesEachChangeAfterTheLastAndInverts) {
    Matrix2d matrix;
    matrix.translate(1, 0);
    matrix.rotate(HALF_PI);
    matrix.scale(2, 3);
    // Translating gives (2, 1), the quarter turn (-1, 2) and scaling (-2, 6).
    EXPECT_THAT(matrix.transformPoint({1, 1}), isAt({-2, 6}));
    EXPECT_THAT(matrix.inverted().transformPoint({-2, 6}), isAt({1, 1}));
}

TEST(Maths, LinesCrossAtEveryAngleIncludingUpright) {
    const Point2d meeting{3, -4};
    for (const auto& [first, second] : {std::pair{0.3, 2.0}, {0, 1}, {1, 0}, {HALF_PI, 1}, {0, -HALF_PI}}) {
        EXPECT_THAT(Maths::getIntersection(meeting + polarToPoint(5, first),
                                           meeting + polarToPoint(7, second), first, second),
                    isAt(meeting));
    }
    // The lines y = x and x = 4 meet at (4, 4), past the first segment's end. With the last
    // argument true the answer must lie on the segments, so the next call yields an unset point.
    EXPECT_THAT(Maths::getIntersectionBetweenSegments({0, 0}, {1, 1}, {4, 0}, {4, 9}, false), isAt({4, 4}));
    EXPECT_TRUE(pointIsUnset(Maths::getIntersectionBetweenSegments({0, 0}, {1, 1}, {4, 0}, {4, 9}, true)));
    EXPECT_TRUE(Maths::isPointOnSegment({4, 9}, {4, 0}, {4, 9}));
    EXPECT_FALSE(Maths::isPointWithinSegment({4, 8.5}, {4, 0}, {4, 9}, 1));
}

TEST(Maths, TangentsTouchTheCircleSquarelyOnOppositeSides) {
    for (const Point2d from : {Point2d{9, 4}, {-9, 4}, {3, -8}, {-20, -1}, {5, 7}}) {
        for (const int side : {1, -1}) {
            const Point2d touch = Maths::findTangent(from, 5, side);
            EXPECT_NEAR(pointLength(touch), 5, 1e-9);
            EXPECT_NEAR(dot(touch, from - touch), 0, 1e-9);
            EXPECT_GT(side * cross(touch, from), 0);
        }
    }
    // No tangent exists from inside the circle, yet the result must still be a point on it, not
    // NaN.
    EXPECT_NEAR(pointLength(Maths::findTangent({1, 1}, 5, 1)), 5, 1e-9);
}

TEST(Maths, CirclesMeetWhereTheyCrossOrTouchAndNowhereElse) {
    // The centres are 8 apart, so the crossings lie 4 along and sqrt(25 - 16) = 3 to each side.
    const PointPair crossing = *Maths::getIntersectionBetweenCircles({1, 1}, 5, {1, 9}, 5);
    EXPECT_THAT(crossing.pointA, isAt({-2, 5}));
    EXPECT_THAT(crossing.pointB, isAt({4, 5}));

    // Touching from outside and from inside, where rounding leaves the square under the root a hair below 0.
    for (const auto& [center, radius, touching] : {std::tuple{Point2d{0.1 + 0.2, 0}, 0.2, Point2d{0.1, 0}},
                                                   {Point2d{0.3, 0}, 0.4, Point2d{-0.1, 0}},
                                                   {Point2d{3, 4}, 4.9, Point2d{0.06, 0.08}}}) {
        const auto touch = Maths::getIntersectionBetweenCircles({}, 0.1, center, radius);
        ASSERT_TRUE(touch) << center.x;
        // The root turns an error of 1e-17 into about 3e-9, more than isAt would allow.
        EXPECT_LT(pointDistance(touch->pointA, touching), 1e-7);
        EXPECT_LT(pointDistance(touch->pointB, touching), 1e-7);
    }

    EXPECT_FALSE(Maths::getIntersectionBetweenCircles({}, 1, {9, 0}, 1)) << "apart";
    EXPECT_FALSE(Maths::getIntersectionBetweenCircles({}, 5, {1, 0}, 1)) << "one inside the other";
    EXPECT_FALSE(Maths::getIntersectionBetweenCircles({2, 2}, 3, {2, 2}, 3)) << "one centre";
}

TEST(Maths, LinesMeetCirclesAtAnySlopeUprightIncluded) {
    const Point2d center{40, -25};
    constexpr double RADIUS = 300;
    const auto onCircle = [&](double angle) { return center + polarToPoint(RADIUS, angle); };
    // Chords between two known points of the circle, from level through steep to upright.
    for (const auto& [from, to] : {std::pair{0.4, 2.9},
                                   {-HALF_PI, HALF_PI},
                                   {-HALF_PI + 1e-7, HALF_PI},
                                   {1.2, -1.2 + 1e-9},
                                   {0.0, PI - 1e-6},
                                   {HALF_PI, 3 * HALF_PI}}) {
        const Point2d a = onCircle(from);
        const Point2d b = onCircle(to);
        // Where both ends share an x, this divides by zero and hands on an infinite slope.
        const double slope = (b.y - a.y) / (b.x - a.x);
        const auto crossings =
            Maths::getIntersectionsBetweenLineAndCircle(a + (b - a) * 0.3, slope, center, RADIUS);
        ASSERT_TRUE(crossings) << from << " " << to;
        // The first crossing is the one with the greater x, or the greater y on an upright line.
        const auto [ahead, behind] =
            (b.x > a.x || (b.x == a.x && b.y > a.y)) ? std::pair{b, a} : std::pair{a, b};
        EXPECT_LT(pointDistance(crossings->pointA, ahead), 1e-6) << from << " " << to;
        EXPECT_LT(pointDistance(crossings->pointB, behind), 1e-6) << from << " " << to;
    }

    const auto upright = Maths::getIntersectionsBetweenLineAndCircle({3, 0}, INF, {0, 0}, 5);
    ASSERT_TRUE(upright);
    EXPECT_THAT(upright->pointA, isAt({3, 4}));
    EXPECT_THAT(upright->pointB, isAt({3, -4}));

    // 0.1 + 0.2 comes out a hair above 0.3, so the line just misses the circle in floating point
    // and must still count as touching.
    const auto grazing = Maths::getIntersectionsBetweenLineAndCircle({0.1 + 0.2, 7}, INF, {0, 0}, 0.3);
    ASSERT_TRUE(grazing);
    EXPECT_THAT(grazing->pointA, isAt({0.3, 0}));
    EXPECT_FALSE(Maths::getIntersectionsBetweenLineAndCircle({6, 0}, INF, {0, 0}, 5));
    EXPECT_FALSE(Maths::getIntersectionsBetweenLineAndCircle({0, 9}, 0.0, {0, 0}, 5));
}

TEST(VectorHash, ACloneMovesAlone) {
    VectorHash table;
    table.addObject("tip", make<Vector2d>(1, 0));
    const auto clone = table.clone();
    // Turning the clone would turn the table's own vector too if both held the same Vector2d
    // object.
    clone->rotatePoints(HALF_PI);
    EXPECT_THAT(clone->getObject("tip")->toPoint(), isAt({0, 1}));
    EXPECT_THAT(table.getObject("tip")->toPoint(), isAt({1, 0}));
}

} // namespace
} // namespace quillory
