#include "gallery.h"
#include "geometry/points/point_set.h"
#include "support/colors.h"
#include "support/test_stage.h"
#include "threedee/holes/three_dee_compound_disc_mask.h"
#include "threedee/holes/three_dee_hole.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/solids/three_dee_cone.h"
#include "threedee/solids/three_dee_cube.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/solids/three_dee_pac_sphere.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "threedee/tubes/hollow_tube.h"

namespace quillory::testing3d {
namespace {

constexpr int GROUND = 0xFFFFFF;

/// Turns +x this far toward the eye: a quarter turn points it straight at the viewer.
ThreeDeeTransform turnedToEye(double angle) {
    return {rote3dAboutZ(-angle)};
}

class Solids : public ::testing::Test {
protected:
    Solids() { stage.view().setBgColor(GROUND); }

    /// The colours that the form shows along the screen's x axis, in order, leaving out the ground.
    IntArray colorsAcross(const Ref<ThreeDeePart>& form, View view, int y = 0) {
        stage.addCentered(form)->locateAndRender(view);
        const Image picture = stage.picture();
        stage.root().removeChild(form);

        IntArray colors;
        for (int x = 0; x + 2 < SIDE; ++x) {
            for (const int color : {CORAL, TEAL, GOLD}) {
                const auto shows = [&](int at) {
                    return looksLike(picture.colorAt(at, SIDE / 2 + y), color);
                };
                if (shows(x) && shows(x + 2) && (colors.isEmpty() || colors.last() != color))
                    colors.push(color);
            }
        }
        return colors;
    }

    static constexpr int SIDE = 300;
    TestStage stage{SIDE, SIDE};
    Ref<ThreeDeePoint> root = makeSceneRoot();
};

TEST_F(Solids, OnlyTheNearEndShowsItsCap) {
    const auto cone = twoColored(make<ThreeDeeCone>(root, 40, 120));
    const auto dome = twoColored(make<ThreeDeeDome>(root, 80));
    for (const Ref<ThreeDeePart>& form : {Ref<ThreeDeePart>(cone), Ref<ThreeDeePart>(dome)}) {
        EXPECT_THAT(colorsAcross(form, turnedToEye(-0.6)), holds(CORAL, TEAL));
        EXPECT_THAT(colorsAcross(form, turnedToEye(0.6)), holds(TEAL));
    }

    for (const auto& tube : {make<ThreeDeeCylinder>(root, 40, 120),
                             Ref<ThreeDeeCylinder>(make<HollowCylinder>(root, 40, 120))}) {
        tube->setColors(CORAL, TEAL, GOLD);
        EXPECT_THAT(colorsAcross(tube, turnedToEye(-0.6)), holds(CORAL, GOLD));
        EXPECT_THAT(colorsAcross(tube, turnedToEye(0.6)), holds(GOLD, TEAL));
        EXPECT_THAT(colorsAcross(tube, turnedToEye(-HALF_PI)), holds(CORAL));
    }
}

TEST_F(Solids, AJawShowsItsInsideOnlyFromTheFront) {
    const auto jaw = twoColored(make<ThreeDeePacSphere>(root, 100, 80, 12));
    jaw->setOpenAngles(-0.5, 0.5);
    for (const int y : {-15, 15}) {
        EXPECT_THAT(colorsAcross(jaw, turnedToEye(HALF_PI), y), holds(CORAL, TEAL, CORAL));
        EXPECT_THAT(colorsAcross(jaw, turnedToEye(-HALF_PI), y), holds(CORAL));
    }
}

TEST_F(Solids, AHoleTiltsUntilItsFloorIsGone) {
    const Ref<ThreeDeePart> holes[] = {twoColored(make<ThreeDeeHole>(root, 60, 80)),
                                       twoColored(make<ThreeDeeHoleNoMask>(root, 60, 80, X))};
    for (const Ref<ThreeDeePart>& hole : holes) {
        EXPECT_TRUE(colorsAcross(hole, turnedToEye(HALF_PI)).contains(TEAL));
        EXPECT_THAT(colorsAcross(hole, turnedToEye(1)), holds(TEAL, CORAL));
        EXPECT_THAT(colorsAcross(hole, turnedToEye(0.4)), holds(CORAL));
    }
}

TEST_F(Solids, TheFloorOfADeepHoleReachesItsRim) {
    const auto hole = twoColored(make<ThreeDeeHoleNoMask>(root, 140, 200, X));
    EXPECT_THAT(colorsAcross(hole, turnedToEye(1.2)), holds(TEAL, CORAL));
}

TEST_F(Solids, AFormWithoutWidthStaysFiniteFromEverySide) {
    const auto discTube = make<ThreeDeeCurvableSleeveDisc>(root, 3);
    const auto ballTube = make<ThreeDeeCurvableSleeveSphere>(root, 3, true);
    const auto stripes = make<ThreeDeeStripedTube>(root, 3, 6);
    for (int i = 0; i < 3; ++i) {
        discTube->setSegPos(i, 40 * i, 0, 0);
        discTube->setSegRad(i, 0);
        ballTube->setSegPos(i, {40.0 * i, 0});
        ballTube->setSegRad(i, 0);
        stripes->setSegPos(i, 40 * i, 0, 0);
        stripes->setSegRad(i, 0);
    }
    const auto stripesInGroups = make<Shape>();
    stripes->initSegmentBreaksByFrequency(1);
    checkFiniteFromEverySide(together({
        make<ThreeDeeCone>(root, 0, 80),
        make<ThreeDeeCurveCone>(root, 0, 80),
        make<ThreeDeeSphereCone>(root, 0, 80, X),
        make<ThreeDeeCylinder>(root, 0, 100),
        make<HollowCylinder>(root, 0, 100),
        make<ThreeDeeCubeSimple>(root, 0, 30, 30),
        make<ThreeDeePacSphere>(root, 0, 40, 12),
        make<ThreeDeeOval>(root, 0, 60),
        make<ThreeDeeHole>(root, 0, 50),
        make<ThreeDeeHoleNoMask>(root, 0, 50, X),
        make<ThreeDeeSimpleHole>(root, 12, 0, 50, CORAL, TEAL, X),
        discTube,
        ballTube,
        {stripesInGroups,
         [=](View view) {
             stripes->customLocate(view);
             stripes->prepareRangeRender(view);
             stripesInGroups->graphics().clear();
             for (int group = 0; group < stripes->getNumGroupedSegments(); ++group)
                 stripes->renderSegmentFromIndexToGraphics(stripesInGroups->graphics(), group);
         }},
    }));
}

TEST_F(Solids, ACompoundMaskFollowsItsDiscWhileThatFacesAway) {
    const auto disc = make<ThreeDeeDisc>(root, 25);
    const auto mask = make<ThreeDeeCompoundDiscMask>(disc, 100);
    const auto childrenAt = [&](double angle) {
        disc->locateAndRender(turnedToEye(angle));
        mask->updateRender();
        return mask->numChildren();
    };
    EXPECT_EQ(childrenAt(0.5), 1);
    EXPECT_FALSE(mask->visible());
    EXPECT_EQ(childrenAt(-0.5), 2);
    EXPECT_TRUE(mask->visible());
    EXPECT_EQ(mask->getChildAt(1)->scaleX(), disc->scaleX());
    mask->setCompoundMode(false);
    EXPECT_EQ(childrenAt(-0.5), 1);
}

TEST_F(Solids, ACylinderTakesEndsOfAnotherLook) {
    struct Log : ThreeDeeCylinder {
        explicit Log(Root root)
            : ThreeDeeCylinder(root, 10, 100, X, [](Root anchor, double radius, Vector3D axis, int end) {
                  return make<ThreeDeeDisc>(anchor, radius + end, axis);
              }) {
            setOrientVec(Z);
        }
    };
    const auto log = make<Log>(root);
    EXPECT_EQ(log->disc1->r, 9);
    EXPECT_EQ(log->disc2->r, 11);
    EXPECT_THAT(log->disc1->getCoords(), isNear3d({0, 0, -50}));
    EXPECT_THAT(log->disc2->normal->toPoint3d(), isNear3d(Z));
}

TEST_F(Solids, ABoxDrawsTheFacesThatLookAtTheEyeAndSwingsOnItsHinge) {
    const auto box = make<ThreeDeeCubeHinged>(root, 10, 20, 30);
    box->setHingeOffset(0, 0, 30);
    const ThreeDeeTransform view{rote3dAboutZ(0.5), rote3dAboutX(0.4)};
    box->locateAndRender(view);
    for (const auto& side : box->sides)
        EXPECT_EQ(side->visible(), view.getValuesFromPoint(side->orientVector).y < 0);
    EXPECT_THAT(box->getSide(0)->getPoint(3)->rPoint(*root), isNear3d(view.getValues(10, 20, 60)));
}

TEST_F(Solids, ASlabDrawsOnlyWhatShowsAndIsNotKnockedOut) {
    const PointSet square(PointArray{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    const auto slab = make<ThreeDeeThickShape>(root, square, 20, X, signedAxisZ(-1), Y);
    slab->setSideFlip(-1);
    const auto fillsDrawn = [&] {
        const ThreeDeeTransform view{rote3dAboutZ(0.5), rote3dAboutX(0.4)};
        Shape sides, front, back;
        slab->customLocate(view);
        slab->drawSidesToTarget(view, sides.graphics(), front.graphics(), back.graphics());
        return IntArray{sides.graphics().numShapelets(), front.graphics().numShapelets(),
                        back.graphics().numShapelets()};
    };
    EXPECT_THAT(slab->front->getPoint(0)->iPoint(), isNear3d({-50, -10, 50}));
    EXPECT_THAT(fillsDrawn(), holds(2, 1, 0));
    slab->knockoutSide(0);
    slab->setPermanentFaceVisible(-1);
    EXPECT_THAT(fillsDrawn(), holds(1, 0, 1));
}

} // namespace
} // namespace quillory::testing3d
