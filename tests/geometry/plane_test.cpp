#include "geometry/maths.h"
#include "geometry/matrix2d.h"
#include "geometry/vector_hash.h"
#include "shapes.h"

namespace quillory {
namespace {

TEST(Bounds, TouchingIsNotOverlappingAndEqualIsNotContained) {
    const Bounds box{0, 0, 10, 10};
    EXPECT_FALSE(box.doesOverlap({10, 0, 20, 10}));
    EXPECT_FALSE(box.doesOverlap({2, 11, 3, 12}));
    for (const Bounds other : {box, Bounds{2, 2, 3, 3}, Bounds{-5, -5, 15, 15}, Bounds{9, 9, 20, 20}})
        EXPECT_TRUE(box.doesOverlap(other));
    EXPECT_FALSE(box.doesContain(box));
    EXPECT_TRUE(box.coordsAreWithin(10, 0));
    EXPECT_EQ(Bounds::cleared().integratePointWithRadius({5, 7}, 1), (Bounds{4, 6, 6, 8}));
}

TEST(Matrix2d, AppliesEachChangeAfterTheLastAndInverts) {
    Matrix2d matrix;
    matrix.translate(1, 0);
    matrix.rotate(HALF_PI);
    matrix.scale(2, 3);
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
    EXPECT_NEAR(pointLength(Maths::findTangent({1, 1}, 5, 1)), 5, 1e-9);
}

TEST(Maths, CirclesMeetCirclesAndLines) {
    const PointPair circles = Maths::getIntersectionBetweenCircles({1, 1}, 5, {1, 9}, 5);
    EXPECT_THAT(circles.pointA, isAt({-2, 5}));
    EXPECT_THAT(circles.pointB, isAt({4, 5}));
    EXPECT_TRUE(std::isnan(Maths::getIntersectionBetweenCircles({}, 1, {9, 0}, 1).pointA.x));

    const PointPair line = Maths::getIntersectionsBetweenLineAndCircle({1, 2}, 0.75, {1, 2}, 5);
    EXPECT_THAT(line.pointA, isAt({5, 5}));
    EXPECT_THAT(line.pointB, isAt({-3, -1}));
}

TEST(VectorHash, ACloneMovesAlone) {
    VectorHash table;
    table.addObject("tip", make<Vector2d>(1, 0));
    const auto clone = table.clone();
    clone->rotatePoints(HALF_PI);
    EXPECT_THAT(clone->getObject("tip")->toPoint(), isAt({0, 1}));
    EXPECT_THAT(table.getObject("tip")->toPoint(), isAt({1, 0}));
}

} // namespace
} // namespace quillory
