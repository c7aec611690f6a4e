/*
 * Checks the geometry helpers against properties their answers must have instead of stored
 * results. Tangents must touch without crossing, a projected point must be found again from its
 * place on screen, and a part on a route must point the way the route is heading. The checks that
 * need a scene share a root with a focal length of 1000.
 */
#include "geometry/bezier/compound_path.h"
#include "scene_fixture.h"
#include "threedee/forms/virtual_discs.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_util.h"

namespace quillory::testing3d {
namespace {

using namespace ThreeDeeMaths;

const ThreeDeeTransform VIEW{rote3dAboutZ(0.6), rote3dAboutX(0.4)};

// The second circle is smaller than, equal to and larger than the first, and goes round it in
// steps of 7.5 degrees, so no direction or size order is favoured.
TEST(Tangents, TouchBothCirclesFromEveryDirection) {
    const Point2d center{30, -20};
    for (const double radius : {5.0, 10.0, 40.0}) {
        for (int step = 0; step < 48; ++step) {
            const Point2d other = center + polarToPoint(100, TWO_PI * step / 48);
            const PointPair near = getTangentCircleToCircle(center, 10, other, radius, 1);
            const PointPair far = getTangentCircleToCircle(center, 10, other, radius, -1);
            const Point2d along = scalePointToLength(near.pointB - near.pointA, 1);
            SCOPED_TRACE(::testing::Message() << radius << " " << step);
            // A tangent is at right angles to the radius where it touches, so this product
            // vanishes.
            EXPECT_NEAR(dot(along, near.pointB - other), 0, 0.01);
            EXPECT_NEAR(pointDistance(near.pointA, center), 10, 0.01);
            // The two tangents mirror each other across the line of centres, but the mirrored pair
            // lists its ends the other way round from far.
            EXPECT_THAT(reflectTangentPair(center, other, near).pointA, isNear(far.pointB, 0.01));
        }
    }
}

TEST(Tangents, GrazeASquashedDisc) {
    DiscData disc(makeSceneRoot(), 40);
    disc.customLocate(VIEW);
    disc.determineDisplayData(VIEW);
    ThreeDeePoint tip(disc.anchorPoint, 120, 0, 30);
    tip.customLocate(VIEW);

    const PointPair tangents = getTangentsPointToDiscThreeDee(tip, disc);
    // Rules out the same touching point being returned twice.
    EXPECT_GT(pointDistance(tangents.pointA, tangents.pointB), 40);
    for (const Point2d touch : {tangents.pointA, tangents.pointB}) {
        // The disc is centred on the screen's origin, so scaling by 0.999 moves a touching point
        // slightly inwards. A small step along the tangent, either way, must leave the disc; if
        // the line cut through, one of the steps would land inside.
        EXPECT_TRUE(disc.pointIsWithin(touch * 0.999));
        EXPECT_FALSE(disc.pointIsWithin(blendPoint2d(touch, tip.vPoint(), 0.01)));
        EXPECT_FALSE(disc.pointIsWithin(blendPoint2d(touch, tip.vPoint(), -0.01)));
    }
}

// Seen edge on, the disc has no width and shrinks to a line from (0, -10) to (0, 10). The absolute
// value and the sum accept the two ends in either order.
TEST(Tangents, MeetAnEdgeOnDiscAtItsEnds) {
    const PointPair tangents = getTangentPointsToDisc({100, 5}, {}, 10, 0, 0);
    EXPECT_NEAR(std::abs(tangents.pointA.y), 10, 1e-3);
    EXPECT_THAT(tangents.pointA + tangents.pointB, isNear({}, 1e-3));
}

// Screen coordinates fix only a ray, so each helper needs one more fact: the distance py, the
// height pz, a reference point or a plane. The z of -140 keeps the point below the horizon in
// these views; at a height of 0 the screen y would say nothing about distance.
TEST(Unprojection, FindsThePlaceThatWasProjected) {
    const auto root = makeSceneRoot();
    for (const double turn : {0.0, 0.7, -0.7, 2.6}) {
        const ThreeDeeTransform view{rote3dAboutZ(turn), rote3dAboutX(0.3)};
        ThreeDeePoint point(root, 220, 30, -140);
        point.customLocate(view);
        const Point2d screen = point.vPoint();

        EXPECT_THAT(getThreeDeeFromTwoDeeWithPy(1000, screen, point.py), isNear3d(point.pPoint()));
        EXPECT_THAT(getThreeDeeFromTwoDeeWithPz(1000, screen, point.pz), isNear3d(point.pPoint()));
        EXPECT_THAT(ThreeDeeUtil::translateScreenCoordsToTransformedSpace(screen, *root, point, view),
                    isNear3d(point.toPoint3d()));
        // The last argument is the point's own y, which names the turned plane it lies in.
        EXPECT_THAT(ThreeDeeUtil::get3dCoordsForZRotatedPlane(root, view, screen, 30),
                    isNear3d(point.toPoint3d(), 0.5));
    }
}

TEST(CompoundPath, PointsAPartTheWayItClimbsAndTurns) {
    const CompoundPath route(makePath({{0, 0}, {100, 0}, {150, 120}}, false),
                             makePath({{0, 0}, {100, 60}, {200, 70}}, false));
    for (const double dist : {30.0, 170.0}) {
        // The direction from one unit before to one unit after stands in for the slope. Distance
        // 30 lies on the first leg and 170 on the second, after the bend.
        const Point3d onward =
            setPoint3dLength(route.getPosAtDist(dist + 1) - route.getPosAtDist(dist - 1), 1);
        EXPECT_THAT(route.getTransformAtDist<ThreeDeeTransform>(dist).getValues(1, 0, 0),
                    isNear3d(onward, 0.03));
    }
}

TEST(ProjectedPolygon, WindsAndContainsOnScreen) {
    // On screen the corners are (0, 0), (10, 0) and (0, 10), which run clockwise and wind as -1.
    // The probe at (2, -2) would count as inside if the sign of z were lost.
    ThreeDeePointList corners = makeUprightPoints(makeSceneRoot(), {{0, 0}, {10, 0}, {0, -10}});
    EXPECT_TRUE(ThreeDeeUtil::pnpolyVizPoints(corners, {2, 2}));
    EXPECT_FALSE(ThreeDeeUtil::pnpolyVizPoints(corners, {2, -2}));
    EXPECT_EQ(getWindingDir(corners), -1);
    corners.reverse();
    EXPECT_EQ(getWindingDir(corners), 1);
}

} // namespace
} // namespace quillory::testing3d
