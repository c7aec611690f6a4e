/*
 * Checks the drawing helpers by the geometry they leave behind, not by pictures. Most tests place
 * points or discs under a shared root, let a helper draw into the fixture's `graphics`, and read
 * the resulting shapelets back in the order they were drawn. Expected places are worked out by
 * hand or from a property that must hold in any view, such as a tangent meeting its radius at a
 * right angle.
 */
#include "gallery.h"
#include "threedee/drawing/chunk_renderer.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/drawing/three_dee_limb_util.h"
#include "threedee/drawing/three_dee_shadow_util.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_point_set.h"
#include "threedee/three_dee_util.h"

namespace quillory::testing3d {
namespace {

// Gives each test a fresh root and an empty surface. `graphics` refers into `shape`, so `shape`
// has to be declared before it.
class Drawing : public ::testing::Test {
protected:
    const Shapelet& drawn(int index = 0) const { return graphics.getShapelets()[index]; }

    // The disc is located in the view before it is returned, because the bridge tests read its
    // `rote` and `squish` at once.
    Ref<ThreeDeeDisc> placeDisc(Point3d place, double radius, Vector3D axis, View view) const {
        auto disc = make<ThreeDeeDisc>(root, radius, axis);
        disc->setCoords(place);
        disc->locateAndRender(view);
        return disc;
    }

    Ref<ThreeDeePoint> root = makeSceneRoot();
    Shape shape;
    Graphics& graphics = shape.graphics();
};

TEST(Limb, BothSegmentsKeepTheirLengthAndBendToTheirSide) {
    using namespace ThreeDeeLimbUtil;
    // Half the span is 5, and 13² - 5² = 12², so the joint stands 12 off the middle, on the side
    // the -1 picks.
    EXPECT_THAT(getJointCoords2d({0, 0}, {10, 0}, 13, NO_STRETCH, -1), isNear({5, -12}));
    // Two segments of 10 cannot span 30, so the joint falls on the straight line, halfway along.
    EXPECT_THAT(getJointCoords2d({0, 0}, {30, 0}, 10), isNear({15, 0}));
    // A joint 12 off a half span of 5 needs segments of 13, so here the stretch of 1 lengthens the
    // 10.5 given.
    EXPECT_THAT(getJointCoords2d({0, 0}, {10, 0}, 10.5, 1), isNear({5, 12}));
    // Only x and z take part in the bend: 12 comes from the half span of 5 in x, while y is merely
    // halved from 8 to 4.
    EXPECT_THAT(getJointCoords({0, 0, 0}, {10, 8, 0}, 13), isNear3d({5, 4, 12}));
    // Here the whole distance counts: (6, 8) is 10 long, so the half span is again 5 and the bend
    // 12.
    EXPECT_THAT(getJointCoords3d({0, 0, 0}, {6, 8, 0}, 13), isNear3d({3, 4, 12}));
    EXPECT_THAT(getJointCoords3dYZ({0, 0, 0}, {0, 6, 8}, 13), isNear3d({12, 3, 4}));
    // With 20 as the last argument the joint stands 20 out instead of 12, here on the negative
    // side.
    EXPECT_THAT(getJointCoords3dYZ({0, 0, 0}, {0, 6, 8}, 13, -1, 20), isNear3d({-20, 3, 4}));

    // Hip and foot are about 14.1 apart, well within the 26 that two segments of 13 can reach, so
    // neither has to stretch.
    const Point3d hip{1, 2, 3}, foot{9, -4, -7};
    for (const Point3d knee : {getJointCoords3d(hip, foot, 13), getJointCoords3dYZ(hip, foot, 13, -1)}) {
        EXPECT_NEAR(point3dDistance(hip, knee), 13, 1e-9);
        EXPECT_NEAR(point3dDistance(foot, knee), 13, 1e-9);
    }
}

TEST_F(Drawing, DashesRunFromTheSecondPointTowardTheFirst) {
    const ThreeDeePointList ends = makeUprightPoints(root, {{70, 0}, {0, 0}});
    // The dash nearer this point must come out 6 thick, the 3 passed times this depth of 2.
    ends[0]->setDepth(2);
    ThreeDeeDrawUtil::drawDottedLine(shape, *ends[0], *ends[1], 2, 3, NAVY);
    ASSERT_EQ(graphics.numShapelets(), 2);
    EXPECT_THAT(drawn(0).points, holds(isNear({10, 0}), isNear({20, 0})));
    EXPECT_THAT(drawn(1).points, holds(isNear({40, 0}), isNear({50, 0})));
    EXPECT_EQ(drawn(1).thickness, 6);
}

TEST_F(Drawing, AShadowLiesStraightBelowWhateverTheView) {
    const ThreeDeeTransform view{rote3dAboutZ(0.8), rote3dAboutX(0.5)};
    const auto onFloor = [&](double x, double y) {
        ThreeDeePoint point(root, x, y, 0);
        point.customLocate(view);
        return isNear(point.vPoint());
    };
    // The tilted axis leaves the disc its full 10 along x but only 10 × 0.6 = 6 along y, so the
    // shadow spans 20 to 40 and 14 to 26. The height of 90 must not show.
    ThreeDeeShadowUtil::drawDiscShadow(graphics, NAVY, root, view,
                                       *placeDisc({30, 20, 90}, 10, {0, 0.8, 0.6}, view), 4);
    EXPECT_THAT(drawn().points, holds(onFloor(30, 26), onFloor(20, 20), onFloor(30, 14), onFloor(40, 20)));
}

TEST_F(Drawing, ABridgeGrazesBothDiscsOnBothSides) {
    const ThreeDeeTransform view{rote3dAboutZ(0.5), rote3dAboutX(0.4)};
    const auto wide = placeDisc({-40, 0, 0}, 30, X, view);
    const auto narrow = placeDisc({40, 0, 0}, 10, X, view);
    const auto hull = ThreeDeeBridgeUtil::getBridgeDiscData(*wide, *narrow);
    // Undoes the view's squashing, so that lengths and right angles can be checked as on a true
    // circle. The wide disc's turn and squash serve for both discs, as they share an axis and a
    // view.
    const auto madeRound = [&](Point2d offset) {
        return ThreeDeeBridgeUtil::squashAndRotePoint(offset, wide->rote, 1 / wide->squish, true);
    };
    // Corners 0 and 3 lie on the wide disc, 1 and 2 on the narrow one. `i ^ 1` pairs 0 with 1 and
    // 2 with 3, the two ends of one side.
    for (int i = 0; i < 4; ++i) {
        const CircleForm end(i == 0 || i == 3 ? *wide : *narrow);
        const Point2d spoke = madeRound(hull[i] - end.center);
        EXPECT_NEAR(pointLength(spoke), end.radius, 1e-6);
        EXPECT_NEAR(dot(spoke, madeRound(hull[i ^ 1] - hull[i])), 0, 1e-6);
    }
    // The checks above would also pass if both sides lay on top of each other. The wide disc is 60
    // across, so its two corners must be far apart.
    EXPECT_GT(pointDistance(hull[0], hull[3]), 50);
}

TEST_F(Drawing, StraightBridgesRunOutAlongOneSideAndBackAlongTheOther) {
    const auto left = placeDisc({-40, 0, 0}, 10, Y, {});
    const auto right = placeDisc({40, 0, 0}, 10, Y, {});
    graphics.beginFill(NAVY);
    ThreeDeeBridgeUtil::bridgeCircleToCircleSimple(graphics, *left, *right);
    graphics.beginFill(NAVY);
    ThreeDeeBridgeUtil::bridgeDiscToDiscSimple(graphics, *left, *right);
    graphics.beginFill(NAVY);
    ThreeDeeDrawUtil::drawCircleToCircleTangent(graphics, {-40, 0}, {40, 0}, 10, 10);
    // Each `beginFill` starts a shapelet, so the index picks one of the three helpers, and all
    // must give the same outline in the same order.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(drawn(i).points, holds(isNear({-40, 10}, 0.1), isNear({40, 10}, 0.1),
                                           isNear({40, -10}, 0.1), isNear({-40, -10}, 0.1)));
}

TEST_F(Drawing, AFlatDrawingLaidOnTheFloorIsTheShadowOfItsRaisedCopy) {
    const ThreeDeeTransform view{rote3dAboutZ(0.8), rote3dAboutX(0.5)};
    const PointArray plan{{0, 0}, {60, 10}, {20, 50}};
    ThreeDeePointSet raised(ThreeDeeUtil::convertOutlintPointsTo3d(plan, root, X, Y));
    raised.setZ(80);
    raised.customLocate(view);
    graphics.beginFill(NAVY);
    ThreeDeeDrawUtil::drawPointsTo3D(graphics, X, Y, plan, root, view);
    graphics.beginFill(NAVY);
    ThreeDeeShadowUtil::drawPointsShadow(graphics, raised, root, view);

    const PointArray& laid = drawn(0).points;
    // Stops the test here if points are missing, since the next line reads three of them.
    ASSERT_EQ(laid.count(), 3);
    EXPECT_THAT(drawn(1).points, holds(isNear(laid[0]), isNear(laid[1]), isNear(laid[2])));
}

TEST_F(Drawing, ARibbonIsCutWhereItTurnsOver) {
    // Points 0 to 3 run along one edge and 4 to 7 back along the other. The edges swap sides
    // between x = 10 and x = 20, which is where the cut must fall.
    const PointArray twisted{{0, 10},  {10, 10}, {20, -10}, {30, -10},
                             {30, 10}, {20, 10}, {10, -10}, {0, -10}};
    ChunkRenderer chunks;
    chunks.renderShape2d(graphics, twisted, -1, 1, TEAL, CORAL, 0);
    ASSERT_EQ(graphics.numShapelets(), 2);
    EXPECT_EQ(drawn(0).color, CORAL);
    EXPECT_THAT(drawn(0).points, holds(twisted[2], twisted[3], twisted[4], twisted[5]));
    EXPECT_EQ(drawn(1).color, TEAL);

    // With its first chunk the nearer, that is drawn last unless the ribbon keeps its order.
    const ThreeDeePointList outline = makeUprightPoints(root, twisted);
    outline[3]->setDepth(2);
    // The surface is cleared in each round, so `drawn(0)` is the chunk that this round painted
    // first, and the two orders must begin with opposite colours.
    for (const bool startToEnd : {false, true}) {
        graphics.clear();
        chunks.renderShape3d(graphics, graphics, outline, TEAL, CORAL, startToEnd);
        EXPECT_EQ(drawn(0).color, startToEnd ? CORAL : TEAL);
    }
}

} // namespace
} // namespace quillory::testing3d
