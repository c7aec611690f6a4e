/*
 * Exercises the 3D forms one at a time by placing each under a chosen view and reading back its
 * fills, visibility and screen position. Their points hang from a root that is made afresh for
 * each test. Here x runs to the right, z runs up and y runs away from the viewer, so a positive z
 * comes out as a negative y on screen. Tests that call drawShape, render or updateRender directly
 * rely on points that were placed beforehand, either by makeSquare and makeUprightPoints or by an
 * earlier locateAndRender.
 */
#include "geometry/points/point_set.h"
#include "scene_fixture.h"
#include "threedee/forms/three_dee_disc_linear_stack.h"
#include "threedee/forms/three_dee_dots.h"
#include "threedee/forms/three_dee_flexible_form_with_spine.h"
#include "threedee/forms/three_dee_loose_shape_bisected.h"
#include "threedee/forms/three_dee_segmented_shape.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/forms/virtual_discs.h"

namespace quillory::testing3d {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int RED = 0xFF0000;
constexpr int BLUE = 0x0000FF;

class Forms : public ::testing::Test {
protected:
    // Reads the graphics without looking at visibility, so a hidden form can still answer with
    // colours.
    static std::vector<int> fillColors(const DisplayObject& form) {
        std::vector<int> colors;
        for (const Shapelet& fill : form.graphics().getShapelets())
            colors.push_back(fill.color);
        return colors;
    }

    /// Clockwise on screen.
    ThreeDeePointList makeSquare() {
        return makeUprightPoints(root, {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}});
    }

    Ref<ThreeDeePoint> root = makeSceneRoot();
};

// The anchor lies 1000 behind a root that is itself 1000 from the eye, so the scale is 1000 / 2000
// = 0.5 and (100, 50) lands at (50, -25). The depth of 1 is the root's, since the root is the
// depth point.
TEST_F(Forms, APartIsPlacedByItsAnchorButSortedByItsDepthPoint) {
    ThreeDeePart part(root);
    part.setCoords(100, 1000, 50);
    part.setDepthPoint(root);
    part.locate();
    part.sizeAndPlace();
    EXPECT_THAT(part.position(), isNear({50, -25}));
    EXPECT_EQ(part.scaleY(), 0.5);
    EXPECT_EQ(part.depth(), 1);

    // With no anchor to hold it, the 5 must not be read back, and an update must still go through.
    ThreeDeePart anchorless;
    anchorless.setAX(5);
    anchorless.locateAndRender({});
    EXPECT_EQ(anchorless.aX() + anchorless.depth(), 0);
}

// A positive y normal points away from the viewer and picks colour 0. The side flip leaves the
// colour alone and reverses only which side a one-sided disc shows, so visibility follows the
// product of normal and flip. The fill stays in the graphics while the disc is hidden.
TEST_F(Forms, ADiscShowsColourZeroWhileItsNormalPointsAway) {
    struct Case {
        int normal, flip, color;
        bool visible;
    };
    for (const Case c :
         {Case{1, 1, RED, true}, {-1, 1, BLUE, false}, {1, -1, RED, false}, {-1, -1, BLUE, true}}) {
        ThreeDeeDisc disc(root, 10, signedAxisY(c.normal));
        disc.setColors(RED, BLUE);
        disc.setOneSided(true);
        disc.setSideFlip(c.flip);
        disc.locateAndRender({});
        EXPECT_THAT(fillColors(disc), ElementsAre(c.color));
        EXPECT_EQ(disc.visible(), c.visible);
        // The sign of the normal carries into the scale, so the graphic is mirrored once the disc
        // has turned over.
        EXPECT_DOUBLE_EQ(disc.scaleX(), 0.2 * c.normal);
    }
}

// The normal's y is the cosine of the turn: 1 at 0, 0.54 at 1 radian and -0.42 at 2, so the side
// changes only at the last step. Colour -1 makes sure that the first draw counts as a change even
// for a value that might pass for "no colour yet".
TEST_F(Forms, ADiscIsRedrawnOnlyWhenItsColourChanges) {
    ThreeDeeDisc disc(root, 10, Vector3D::Y_AXIS);
    disc.setColors(-1, BLUE);
    for (const auto& [turn, redrawn] : {std::pair{0.0, true}, {1.0, false}, {2.0, true}}) {
        disc.graphics().clearUpdated();
        disc.locateAndRender({rote3dAboutZ(turn)});
        EXPECT_EQ(disc.graphics().isUpdated(), redrawn) << turn;
    }
}

// The long axis is z, which points up the screen, and up is -90 degrees because screen y grows
// downwards.
TEST_F(Forms, AnOvalStretchesAlongItsAxis) {
    ThreeDeeOval oval(root, 10, 20, Vector3D::Z_AXIS);
    oval.locateAndRender({});
    EXPECT_DOUBLE_EQ(oval.squish, 2);
    EXPECT_DOUBLE_EQ(oval.rotation(), -90);
}

// A half turn shows the square from behind, where the same corners run anticlockwise and colour 0
// takes over.
TEST_F(Forms, AClockwisePolygonShowsColourOne) {
    ThreeDeeShape shape(root, makeSquare());
    shape.setColors(RED, BLUE);
    shape.locateAndRender({});
    EXPECT_THAT(fillColors(shape), ElementsAre(BLUE));
    shape.locateAndRender({rote3dAboutZ(PI)});
    EXPECT_THAT(fillColors(shape), ElementsAre(RED));

    // drawShape works on the points as the half turn left them, so the side that faces away is the
    // one tested. Unlike a disc, a hidden shape also drops its fill.
    shape.setOneSided(true);
    shape.drawShape();
    EXPECT_FALSE(shape.visible());
    EXPECT_THAT(fillColors(shape), IsEmpty());
}

TEST_F(Forms, LooseShapesShareTheirPointsAndASurface) {
    const auto points = make<ThreeDeePointSet>(makeSquare());
    ThreeDeeLooseShapeSet set;
    set.addShape(points)->setColor(RED);
    const auto hidden = set.addShape(makeSquare());
    hidden->setOneSided(true);
    hidden->setSideFlip(-1);

    // The set holds the same point set, not a copy, so a corner pushed after addShape is drawn
    // too: 4 + 1 = 5 points.
    points->push(points->first());
    set.render();
    ASSERT_THAT(fillColors(set), ElementsAre(RED));
    EXPECT_EQ(set.graphics().getShapelets()[0].points.count(), 5);
}

// The square spans z from -10 to 10 and shows its colour 1. A surface at 20 leaves it wholly
// below, in the anti colour, and one at -20 leaves it wholly above.
TEST_F(Forms, ABisectedShapeChangesColourAtTheSurface) {
    ThreeDeeLooseShapeBisected shape(root, makeSquare());
    shape.setColors(0, RED);
    shape.setAntiColors(0, BLUE);
    const auto cutAt = [&](double z) {
        shape.setSurfaceZ(z);
        shape.drawShape();
        return fillColors(shape);
    };
    EXPECT_THAT(cutAt(20), ElementsAre(BLUE));
    EXPECT_THAT(cutAt(-20), ElementsAre(RED));
    ASSERT_THAT(cutAt(4), ElementsAre(RED, BLUE));
    const auto fills = shape.graphics().getShapelets();
    // The cut at z 4 lies at screen y -4, with the red part above it and the blue part below.
    // Probing red near the right edge and blue near the left shows that both parts reach across
    // the square.
    for (const double y : {-9.0, -5.0, -3.0, 9.0}) {
        EXPECT_EQ(pointIsInPointArray(fills[0].points, {9, y}), y < -4);
        EXPECT_EQ(pointIsInPointArray(fills[1].points, {-9, y}), y > -4);
    }

    shape.setOneSided(true);
    shape.setSideFlip(-1);
    EXPECT_THAT(cutAt(4), IsEmpty());
}

// Along the row x goes 0, 10, 20, back to 15, then on to 30. The step back faces away and splits
// the ribbon: the first fill has three points from each row, 6 in all, and the second starts at x
// 15.
TEST_F(Forms, ARibbonFillsEachStretchThatFacesTheViewer) {
    const auto row = [&](double z) {
        return makeUprightPoints(root, {{0, z}, {10, z}, {20, z}, {15, z}, {30, z}});
    };
    ThreeDeeSegmentedShape ribbon(row(0), row(10), RED);
    ribbon.updateRender();
    const auto fills = ribbon.graphics().getShapelets();
    ASSERT_EQ(fills.size(), 2);
    EXPECT_EQ(fills[0].points.count(), 6);
    EXPECT_THAT(fills[1].points.first(), isNear({15, 0}));
}

// Turned by PI / 6, the disc keeps its half length of 10 on screen while its half width shrinks to
// 10 * sin(PI / 6) = 5.
TEST_F(Forms, AVirtualDiscAlwaysKnowsTheEndsOfItsLongAxis) {
    ThreeDeeVirtualDiscFixedArc disc(root, 10, 3, 0.0, PI);
    const ThreeDeeTransform view{rote3dAboutZ(PI / 6)};
    disc.customLocate(view);
    disc.updateForRender(view, true);
    EXPECT_THAT(disc.btmPoint, isNear({0, 10}));
    EXPECT_THAT(disc.getEdgePoints()->getPoint(1), isNear({5, 0}, 0.01));
    EXPECT_THAT(disc.getEdgePoints()->getPoint(2), isNear(disc.topPoint));
}

// Six discs bound five segments. The two end discs show, and so do discs 2 and 3 on either side of
// the blue segment, while discs 1 and 4 lie between equal colours. The nine fills match five
// segments and four shown discs.
TEST_F(Forms, AStackShowsSeamsOnlyBetweenDifferentColours) {
    ThreeDeeDiscLinearStack stack(root, 6);
    stack.setFunctionWidthAndXDistro([](double frac) { return Point2d{100 * frac, -20}; }, Vector3D::Z_AXIS);
    stack.setColor(RED);
    stack.setSegmentColor(2, BLUE);
    stack.locateAndRender({rote3dAboutX(0.5)});

    std::vector<bool> shown;
    for (int i = 0; i <= stack.numSegs(); ++i)
        shown.push_back(stack.getDisc(i)->visible());
    EXPECT_THAT(shown, ElementsAre(true, false, true, true, false, true));
    EXPECT_THAT(fillColors(stack), ElementsAre(RED, RED, RED, RED, BLUE, BLUE, RED, RED, RED));
}

// Insets of 10 and 30 leave 60 of the 100. A spacing of 20 gives three dots, stretched to 30 apart
// so that the outer two sit on the insets. A spacing of 80 still gives one dot, in the middle at
// 10 + 60 / 2 = 40. Insets that overlap leave none.
TEST_F(Forms, DotsRunFromInsetToInset) {
    const auto placesFor = [&](DotSpacing spacing) {
        const ThreeDeeDottedStrip strip(root, {0, 0}, {100, 0}, {}, spacing);
        std::vector<int> places;
        for (const auto& dot : strip.dots)
            places.push_back(roundToInt(dot->aX()));
        return places;
    };
    EXPECT_THAT(placesFor({20, 10, 30}), ElementsAre(10, 40, 70));
    EXPECT_THAT(placesFor({80, 10, 30}), ElementsAre(40));
    EXPECT_THAT(placesFor({20, 60, 60}), IsEmpty());
}

TEST_F(Forms, AOneSidedRowOfDotsHidesAndReturnsAsAWhole) {
    ThreeDeeDottedStrip strip(root, {0, 0}, {100, 0}, {.orientation = Vector3D::Y_AXIS}, {20});
    strip.setOneSided(true);
    strip.locateAndRender({rote3dAboutZ(PI)});
    EXPECT_FALSE(strip.visible());
    strip.locateAndRender({});
    EXPECT_TRUE(strip.visible());
    // Under the half turn this dot belongs at x -100, so 100 shows that the row was placed again
    // on its return.
    EXPECT_NEAR(strip.dots.last()->x(), 100, 1e-9);
}

TEST_F(Forms, SpecksSpreadOverTheWholeSphere) {
    Point3d sum;
    for (const Point3d direction : ThreeDeeSurfaceSpotUtil::generateSpeckData(40)) {
        EXPECT_NEAR(point3dLength(direction), 1, 1e-9);
        sum += direction;
    }
    // Directions spread evenly over half a sphere would average a length of 0.5, so a mean below
    // 0.3 rules out a one-sided spread.
    EXPECT_LT(point3dLength(sum / 40), 0.3);
}

TEST_F(Forms, ASlabOnAStraightSpineKeepsItsOutline) {
    // Smoothing of 1/3 puts the handles of a two-point path at its thirds, which makes it run at
    // an even pace.
    const auto spine = makePath({{0, 0}, {0, -100}}, false, 1.0 / 3);
    const auto skin = makePath({{-20, -10}, {-20, -90}, {20, -90}, {20, -10}}, true, 0, 2);
    ThreeDeeFlexibleFormWithSpine slab(root, *spine, *skin, skin->getPointDistroHandler(), RED, BLUE);
    slab.setThickness(10);
    spine->initNormalize();
    slab.updateSpinePath(spine, makePath({{0, 0}, {100, 0}}, false, 1.0 / 3));
    slab.locateAndRender({});
    // Two samples per side turn the four skin corners into eight points, so index 2 is corner 1
    // and index 6 is corner 3. The faces lie half the thickness either side of the root's 1000, at
    // 995 and 1005.
    EXPECT_THAT(slab.getFrontPoint(2)->pPoint(), isNear3d({-20, 995, 90}, 0.5));
    EXPECT_THAT(slab.getBackPoint(6)->pPoint(), isNear3d({20, 1005, 10}, 0.5));
    // The names are the labels makePath gives to corners. Halfway from (20, -90) to (20, -10) is
    // height 50, and y is 0, midway between the faces.
    EXPECT_THAT(slab.getSurfacePointAndTransformBetween("2", "3", 0.5).point, isNear3d({20, 0, 50}, 0.5));
}

} // namespace
} // namespace quillory::testing3d
