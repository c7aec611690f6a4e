/*
 * Checks the transforms and the kinds of points that the forms are built on, from a single
 * projection up to strands, arcs, bounds and the scroller. Most expectations are whole positions,
 * so a wrong axis or sign shows up directly. A point's own coordinates can be read at once, but
 * its pPoint, vPoint and depth come from the latest locate or customLocate.
 */
#include "scene_fixture.h"
#include "threedee/point_variants.h"
#include "threedee/three_dee_bezier_point.h"
#include "threedee/three_dee_bounds.h"
#include "threedee/three_dee_point_set.h"
#include "threedee/three_dee_view_scroller.h"

namespace quillory::testing3d {
namespace {

// The first turn takes x to y. A pushed tip then acts on that result and takes y to z. An inserted
// tip acts before the turn, where it leaves the x axis alone, so y remains.
TEST(Transform, PushingTurnsAboutTheWorldsAxesAndInsertingAboutItsOwn) {
    const ThreeDeeTransform turned{rote3dAboutZ(HALF_PI)};
    const Rote3d tip = rote3dAboutX(HALF_PI);
    EXPECT_THAT(ThreeDeeTransform(turned).pushRotation(tip).getValues(1, 0, 0), isNear3d({0, 0, 1}));
    EXPECT_THAT(ThreeDeeTransform(turned).insertRotation(tip).getValues(1, 0, 0), isNear3d({0, 1, 0}));
    // A quarter turn about y takes x to +z, against the right-hand rule that the turns about x and
    // z follow.
    EXPECT_THAT(ThreeDeeTransform{rote3dAboutY(HALF_PI)}.getValues(1, 0, 0), isNear3d({0, 0, 1}));
}

TEST(Transform, ScalingTakesAShareOfTheShortWayRoundAboutEveryAxis) {
    const ThreeDeeTransform skew{rote3dAboutX(0.2), rote3dAboutY(0.3)};
    for (const int axis : {0, 1, 2}) {
        for (const double angle : {0.01, HALF_PI, 3.0, -3.0, 1.5 * PI}) {
            const auto aboutSkewAxis = [&](double turn) {
                // Undoing the skew, turning and skewing again gives a turn about a slanted axis,
                // so no axis of the matrix is spared.
                return skew.getReverseTransform().pushRotation({axis, turn}).pushTransform(skew);
            };
            // 1.5 PI is -PI / 2 the short way round, so a quarter of it is -PI / 8 and not 3 PI /
            // 8.
            const Point3d expected = aboutSkewAxis(angleDifference(angle, 0) / 4).getValues(1, 2, 3);
            EXPECT_THAT(aboutSkewAxis(angle).scale(0.25).getValues(1, 2, 3), isNear3d(expected))
                << axis << " " << angle;
        }
    }
}

// Blending matrices entry by entry leaves axes that are no longer unit length or square to each
// other, so swapping rows and columns would not undo it.
TEST(Transform, ReversesALinearBlendButLeavesAFlatOneAlone) {
    ThreeDeeTransform blend;
    ThreeDeeTransform::blendBetweenSimple({}, {rote3dAboutZ(2), rote3dAboutX(1)}, blend, 0.4);
    EXPECT_THAT(blend.getReverseTransform().getValuesFromPoint(blend.getValues(1, 2, 3)),
                isNear3d({1, 2, 3}));

    // With a zero z axis the determinant is 0 and no inverse exists.
    const ThreeDeeTransform flat(Matrix3d{.zAxis = {}});
    EXPECT_EQ(flat.getReverseTransform(), flat);
}

TEST(Point, ProjectsFromItsAnchorWithTheRootsFocalLength) {
    const auto root = makeSceneRoot();
    ThreeDeePoint point(root, 100, 1000, 50);
    point.locate();
    EXPECT_THAT(point.vPoint(), isNear({50, -25}));

    // The point has no focal length of its own and picks up the root's new one when it is next
    // located. The turn takes (100, 1000) to (-1000, 100), and the root adds 1000 to y.
    root->perspex = 500;
    point.customLocate({rote3dAboutZ(HALF_PI)});
    EXPECT_THAT(point.pPoint(), isNear3d({-1000, 1100, 50}));
    EXPECT_DOUBLE_EQ(point.depth(), 500.0 / 1100);
}

TEST(Point, AxesPickItsCoordinates) {
    // The point is 5 away from the z axis, so angle 0 puts it at x 5 with its height kept. The
    // call with the negative axis changes nothing.
    ThreeDeePoint point(nullptr, 0, 5, 7);
    point.setAngle(signedAxisZ(1), 0);
    point.setAngle(signedAxisZ(-1), 1);
    EXPECT_THAT(point.toPoint3d(), isNear3d({5, 0, 7}));

    // A negative axis negates the value, so 3 along -y gives y -3. An axis of zero sets nothing.
    point.setCoord(signedAxisY(-1), 3);
    point.setCoord({}, 9);
    point.setVal(signedAxisX(-1), 4);
    EXPECT_THAT(point.toPoint3d(), isNear3d({5, -3, 4}));
}

TEST(Point, AHandleKeepsItsPointAliveWithoutACycle) {
    auto point = make<ThreeDeeBezierPoint>(makeSceneRoot(), Vector3D::X_AXIS, Vector3D::Z_AXIS, 10, 0, 20);
    const Watch<ThreeDeePoint> watch = point;
    point->setHandleLength(1, 5);
    // The exchange drops the last outside reference to the point, leaving the handle as its owner.
    // If the point also owned its handle, the watch would still see it after the reset.
    auto handle = std::exchange(point, nullptr)->getHandle(1);
    ASSERT_TRUE(watch);
    EXPECT_THAT(handle->toPoint3d(), isNear3d({-5, 0, 0}));
    handle.reset();
    EXPECT_FALSE(watch);
}

// For the same sign of y, an axis point reports the opposite facing from a planar point.
TEST(Point, VariantsKnowWhichWayTheyFace) {
    const auto root = makeSceneRoot();
    for (const int away : {-1, 1}) {
        ThreeDeeSurfaceNode node(root);
        node.customLocate({rote3dAboutZ(away)});
        EXPECT_EQ(node.getFacing(), away);

        ThreeDeeAxisPoint frame(root);
        frame.setOrientation(0, away, 1);
        EXPECT_NEAR(frame.rote(), away * HALF_PI, 1e-9);
        EXPECT_NEAR(frame.tilt(), PI / 4, 1e-9);
        EXPECT_EQ(frame.getFacing(), -away);

        ThreeDeePlanarPoint plane(root);
        plane.setOrientation(0, away, 0);
        EXPECT_EQ(plane.getFacing(), away);
    }
}

// The half turn negates x, and lifting the path turns its y into height, which screen y negates.
// The strand stays in the root's plane, so perspective does not alter it.
TEST(Strand, FollowsTheLiftedPathOnScreen) {
    const auto path = makePath({{0, 0}, {50, 40}, {100, 0}}, false);
    ThreeDeeBezierStrand strand(makeSceneRoot(), *path, Vector3D::X_AXIS, Vector3D::Z_AXIS);
    strand.arrange({rote3dAboutZ(PI)});
    EXPECT_THAT(strand.getDestPath()->getRawPointAtFrac(0.3), isNear(-path->getRawPointAtFrac(0.3)));
}

// Three points divide the arc into 2, 3, 3 or 4 steps, as each end left out adds one step: PI / 2,
// PI / 3, PI / 3 and PI / 4.
TEST(PointSet, SpreadsAnArcByItsEnds) {
    const std::tuple<ArcEnds, double, double> cases[] = {{ArcEnds::Both, 0, PI},
                                                         {ArcEnds::Start, 0, 2 * PI / 3},
                                                         {ArcEnds::End, PI / 3, PI},
                                                         {ArcEnds::Neither, PI / 4, 3 * PI / 4}};
    for (const auto& [ends, first, last] : cases) {
        const ThreeDeePointSet set(nullptr, {.radius = 1, .end = PI, .ends = ends}, 3);
        EXPECT_THAT(set.first()->toPoint3d(), isNear3d({std::cos(first), 0, std::sin(first)}));
        EXPECT_THAT(set.last()->toPoint3d(), isNear3d({std::cos(last), 0, std::sin(last)}));
    }
}

TEST(Bounds3d, TouchingIsNotOverlapping) {
    ThreeDeeBounds box;
    box.reset();
    box.integratePoint({10, 1, 10}).integratePoint({1, 10, 1});
    EXPECT_TRUE(box.pointIsWithin({5, 5, 5}));
    EXPECT_FALSE(box.pointIsWithin({1, 5, 5}));
    // Neither box has a corner inside the other, so a test of corners alone would miss this
    // overlap. The box after it shares just the face at x 10.
    EXPECT_TRUE(box.doesOverlap({5, 2, -5, 15, 8, 15}));
    EXPECT_FALSE(box.doesOverlap({10, 1, 1, 20, 10, 10}));
}

TEST(ViewScroller, ANewScrollStartsFromTheOffsetReached) {
    ThreeDeeViewScroller scroller(makeSceneRoot());
    const auto offsetAfter = [&](int frames) {
        while (frames--)
            scroller.step();
        return scroller.getScrollOffset();
    };
    EXPECT_THAT(offsetAfter(100), isNear3d({}));
    EXPECT_FALSE(scroller.isCentered());

    // Halfway through 60 frames the offset is half of 100. The 1000 in y is the root's own
    // distance and asks for no shift.
    scroller.setNewTrackCoords({100, 1000, 0}, 60);
    EXPECT_THAT(offsetAfter(30), isNear3d({50, 0, 0}));
    // The coordinates count from the view as already scrolled, so x 0 keeps the 50 reached and z
    // adds 20. The scroll ends after 10 frames, and the other 5 change nothing.
    scroller.setNewTrackCoords({0, 1000, 20}, 10);
    EXPECT_THAT(offsetAfter(15), isNear3d({50, 0, 20}));
    EXPECT_TRUE(scroller.isCentered());
}

} // namespace
} // namespace quillory::testing3d
