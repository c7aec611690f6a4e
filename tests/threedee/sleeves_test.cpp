/*
 * Checks the geometry, facet choice and colours of sleeves (rings of corners joined by facets) and
 * tubes (rows of discs or balls). Each test builds its own form, places the rings or discs, and
 * reads back points, child order or recorded shapelets. Whatever depends on the view, such as
 * visible facets, stacking and outlines, is read only after the form has been located. The last
 * test also runs the drawing through FrameBuilder, to compare the triangles with the outline they
 * fill.
 */
#include "gallery.h"
#include "geometry/points/point_set.h"
#include "render/batch/frame_builder.h"
#include "threedee/sleeves/three_dee_bezier_sleeve.h"
#include "threedee/sleeves/three_dee_sleeve_bisected.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "threedee/tubes/hollow_tube.h"
#include "timing/curve_handler.h"

#include <array>
#include <map>

namespace quillory::testing3d {
namespace {

TEST(Sleeve, FacetsShareTheLatticesPointsAndWrapRound) {
    const auto lattice = make<ThreeDeeSleeveLattice>(4, 2, 100);
    const auto sleeve = make<ThreeDeeSleeve>(makeSceneRoot(), lattice, SleeveFacets::Triangles);
    EXPECT_EQ(sleeve->getSpinePoint(1)->ix, 50);
    // Facets are stored by segment, then side, then triangle: 1 * 4 * 2 + 2 * 2 + 1 = 13.
    EXPECT_EQ(sleeve->getSide(1, 2, 1), sleeve->getAllSides()[13]);
    // Side 3 joins corner 3 back to corner 0, so this triangle takes corner 0 on both rings and
    // corner 3 on ring 2.
    EXPECT_THAT(sleeve->getSide(1, 3, 1)->points(),
                holds(lattice->getPoint(1, 0), lattice->getPoint(2, 0), lattice->getPoint(2, 3)));
    EXPECT_EQ(sleeve->getShapesForSide(3).last(), sleeve->getShapesForSegment(1).last());
}

/// A cube with both caps, rendered from a view that sees sides 2 and 3 and the base cap (facet 4).
Ref<ThreeDeeQuadSleeve> makeCube(OpenSides openSides = {}) {
    // One segment of quads gives one facet per side, so the sides are 0 to 3 and the caps made
    // below follow as 4 and 5.
    auto sleeve = make<ThreeDeeQuadSleeve>(makeSceneRoot(), 1, 100, SleeveFacets::Quads, false, openSides);
    sleeve->setThickness(40, 40);
    sleeve->makeBaseCap();
    sleeve->makeEndCap();
    return sleeve;
}

/// The facets that the sleeve drew facing the viewer, by their index among all its facets.
IntArray shownFacets(ThreeDeeSleeve& sleeve) {
    sleeve.locateAndRender({rote3dAboutZ(0.5), rote3dAboutX(0.4)});
    IntArray indices;
    // A facet must still be in the sleeve and also be visible, so removing it and hiding it both
    // leave it out.
    for (const auto& shape : sleeve.getAllSides())
        if (sleeve.contains(*shape) && shape->visible()) indices.push(sleeve.getAllSides().indexOf(shape));
    return indices;
}

TEST(Sleeve, DrawsOutwardFacetsUnlessHiddenOrTurnedInsideOut) {
    const auto sleeve = makeCube();
    const auto shown = [&] { return shownFacets(*sleeve); };
    EXPECT_THAT(shown(), holds(2, 3, 4));
    sleeve->removeSide(0, 3);
    EXPECT_THAT(shown(), holds(2, 4));
    sleeve->setSegmentVisible(0, true);
    EXPECT_THAT(shown(), holds(2, 3, 4));
    // Reversing the facing shows exactly the facets that were turned away before: sides 0 and 1
    // and the end cap, 5.
    sleeve->setSideFacing(-1);
    EXPECT_THAT(shown(), holds(0, 1, 5));
}

TEST(Sleeve, AnOpenSideKeepsItsPlaceAmongTheFacetsButIsDrawnOnlyOnceShown) {
    constexpr std::array<int, 2> OPEN{1, 3};
    const auto sleeve = makeCube(OPEN);
    // The colour is set while side 3 has nothing drawn, and must be kept until the side is shown
    // below.
    sleeve->setSideColor(3, TEAL);
    EXPECT_THAT(shownFacets(*sleeve), holds(2, 4));
    EXPECT_TRUE(sleeve->getSide(0, 3)->graphics().getShapelets().empty());

    sleeve->setShapeVisible(sleeve->getSide(0, 3), true);
    EXPECT_THAT(shownFacets(*sleeve), holds(2, 3, 4));
    EXPECT_EQ(sleeve->getSide(0, 3)->graphics().getShapelets()[0].color, TEAL);
    // Side 1 would now face the viewer too, but it is still open, so it is missing from the 0, 1,
    // 5 of a closed cube.
    sleeve->setSideFacing(-1);
    EXPECT_THAT(shownFacets(*sleeve), holds(0, 5));
}

TEST(Sleeve, RingsTurnFromTheirRestPose) {
    const auto sleeve = make<ThreeDeeQuadSleeve>(makeSceneRoot(), 1, 100);
    sleeve->setThickness(10, 6);
    // Applied twice to show that the turns do not add up. One quarter turn takes the rest corner
    // (0, 5, 3) to (0, -3, 5); a second on top would give (0, -5, -3).
    for (int repeat = 0; repeat < 2; ++repeat)
        sleeve->setPosAndApplyLocalTransformToSeg(1, {80, 0, 0}, {rote3dAboutX(HALF_PI)});
    EXPECT_THAT(sleeve->getSegmentPoints(1)[0]->toPoint3d(), isNear3d({0, -3, 5}));
    EXPECT_EQ(sleeve->getSegmentTransform(1), nullptr);
}

TEST(Sleeve, ACallbackTurnsEachRingBeforeTheViewDoes) {
    const auto sleeve = make<ThreeDeeBezierSleeve>(makeSceneRoot(), 2, 100, SleeveFacets::Quads, true);
    sleeve->setThickness(10, 6);
    sleeve->setMinDistFrac(0.2);
    sleeve->setOneSided(false);
    sleeve->setSegColor(0, CORAL, CORAL);
    sleeve->setSegColor(1, TEAL, TEAL);

    const ThreeDeeTransform view{rote3dAboutZ(HALF_PI)};
    sleeve->customLocate(view);
    sleeve->updateSpine(
        [](int, double fraction, double length, ThreeDeeTransform& turn) {
            // This turn takes corner (0, 5, 3) to (0, -3, 5), and the view's turn about Z then
            // makes its x 3. In the opposite order x would be -5.
            turn.insertRotation(rote3dAboutX(HALF_PI));
            return Point3d{fraction * length, 0, 0};
        },
        view);
    EXPECT_THAT(sleeve->getSegmentPoints(1)[0]->pPoint(), isNear3d({3, 1060, 5}));

    sleeve->updateRenderWithBlending();
    // Two corners keep segment 0's coral and the two on the ring shared with segment 1 take teal.
    // The last segment has no next one to blend into, so it gets no vertex colours.
    EXPECT_THAT(sleeve->getSide(0, 0)->graphics().getShapelets()[0].vertexColors,
                holds(TEAL, CORAL, CORAL, TEAL));
    EXPECT_TRUE(sleeve->getSide(1, 0)->graphics().getShapelets()[0].vertexColors.isEmpty());
}

TEST(Sleeve, TheWaterLineRunsRoundAnUprightPost) {
    const auto root = makeSceneRoot();
    const auto shape = make<ThreeDeeQuadSleeve>(root, 1, 100);
    shape->setThickness(20, 40);
    // The post is built on the plain sleeve's lattice, so the thickness set there shapes it too.
    const auto post = make<ThreeDeeSleeveBisected>(root, shape->lattice);
    post->setSurfaceZ(30);
    // This stands the length of 100 upright along z. The surface at 30 then crosses the four long
    // edges, at half of each thickness: 20 in x and 10 in y.
    post->locateAndRender({rote3dAboutY(HALF_PI)});

    Point3dArray corners;
    for (const auto& point : post->getAllBisectingPoints())
        corners.push(point->rPoint(*root));
    EXPECT_THAT(corners, holds(isNear3d({-20, -10, 30}), isNear3d({20, -10, 30}), isNear3d({20, 10, 30}),
                               isNear3d({-20, 10, 30})));
    // The post starts at z = 0, so this surface misses it. Moving the surface is enough to empty
    // the points, without locating again.
    post->setSurfaceZ(-5);
    EXPECT_TRUE(post->getAllBisectingPoints().isEmpty());
}

TEST(Tube, ShowsDiscsWhereTheColourChangesWithTheNearEndOnTop) {
    const auto tube = make<ThreeDeeCurvableSleeveWithSegmentedColors>(makeSceneRoot(), 4, true);
    for (int i = 0; i < 4; ++i)
        tube->setSegPos(i, 30 * i, 0, 0);
    // Gives each disc's place in the child order: a higher index lies on top, and -1 means that
    // the disc is not shown.
    const auto stacking = [&](double turn) {
        tube->locateAndRender({rote3dAboutZ(turn)});
        IntArray childIndices;
        for (int i = 0; i < 4; ++i)
            childIndices.push(tube->getChildIndex(*tube->getDisc(i)));
        return childIndices;
    };
    tube->setColor(CORAL);
    // Segment 2 starts at disc 2, so that disc is shown along with the ends, 0 and 3. Disc 1 lies
    // between two coral segments and stays out.
    tube->setSegColor(2, TEAL);
    EXPECT_THAT(stacking(0.7), holds(2, -1, 1, 0));
    EXPECT_THAT(stacking(-0.7), holds(0, -1, 1, 2));
    EXPECT_EQ(tube->graphics().getShapelets()[3].color, CORAL);
    EXPECT_EQ(tube->graphics().getShapelets()[4].color, TEAL);
    tube->setColor(GOLD);
    EXPECT_THAT(stacking(-0.7), holds(0, -1, -1, 1));
}

TEST(Tube, ACappedTubeSpreadsOverItsRangeWithBothCapsFacingIn) {
    const auto tube = make<ThreeDeeCurvableSleevePseudoDiscCapped>(makeSceneRoot(), 6);
    // The six places include both caps. Spread from 0.2 to 0.7 they lie 0.1 apart: cap 0 at 20,
    // segments 0 to 3 at 30 to 60, cap 1 at 70.
    tube->setRenderRange(0.2, 0.7);
    tube->setSpine(*makePath({{0, 0}, {0, 100}}, false, 1.0 / 3), CurveHandler());
    EXPECT_NEAR(tube->getSegRad(0), 0.3, 1e-9);
    EXPECT_THAT(tube->getSegPoint(3)->toPoint3d(), isNear3d({0, 0, 60}));
    EXPECT_THAT(tube->getCap(1)->getCoords(), isNear3d({0, 0, 70}));
    EXPECT_THAT(tube->getCap(0)->orientVector, isNear3d(Z));
    EXPECT_THAT(tube->getCap(1)->orientVector, isNear3d(-Z));
}

TEST(Tube, ATaperedBallTubeIsAsFullOnOneSideAsOnTheOther) {
    const auto tube = make<ThreeDeeCurvableSleeveSphere>(makeSceneRoot(), 2, false);
    // Radii of 40 and 10 at a distance of 50 make a 3-4-5 triangle, so the tangent touches the
    // large ball at 40 * (0.6, 0.8) = (24, 32) and the small one at (50 + 6, 8).
    tube->setSegRad(0, 40);
    tube->setSegPos(1, {50, 0});
    tube->locateAndRender({});
    EXPECT_THAT(tube->graphics().getShapelets()[0].points,
                holds(isNear({24, -32}, 0.01), isNear({56, -8}, 0.01), isNear({56, 8}, 0.01),
                      isNear({24, 32}, 0.01)));
}

TEST(Tube, StripesLandOnWholeSegmentsAndMakeTheGroups) {
    const auto tube = make<ThreeDeeStripedTube>(makeSceneRoot(), 31, 4);
    const auto groupStarts = [&] {
        IntArray starts;
        for (int group = 0; group < tube->getNumGroupedSegments(); ++group)
            starts.push(tube->getStripeSegmentInitIndex(group));
        return starts;
    };
    tube->addStripes(3, 1, {CORAL, TEAL});
    // The breaks are read from the colours, so the stripes have to be added first.
    tube->initSegmentBreaksByColor();
    EXPECT_THAT(groupStarts(), holds(0, 10, 20));
    EXPECT_EQ(tube->getSegColor(29), TEAL);
    EXPECT_EQ(tube->numSegs(), 30);

    // Replaces the breaks made from colours. Four whole sevens fit into 30 segments, and the two
    // left over start no group of their own.
    tube->initSegmentBreaksByFrequency(7);
    EXPECT_THAT(groupStarts(), holds(0, 7, 14, 21));
    EXPECT_EQ(tube->getGroupedSegmentCenter(0), tube->getSegment(4));
}

TEST(Tube, AGroupOfOneSegmentHasNoSpike) {
    const auto tube = make<ThreeDeeStripedTube>(makeSceneRoot(), 2, 6);
    tube->setSegPos(0, 100, 0, 0);
    tube->setSegPos(1, 120, 0, 0);
    tube->initSegmentBreaksByFrequency(1);
    // The discs stand 20 apart, so an outline that shot out past either of them would make the
    // drawing too wide.
    tube->locate();
    tube->prepareRangeRender({});
    tube->renderSegmentFromIndexToGraphics(tube->graphics(), 0);
    EXPECT_NEAR(tube->graphics().getInternalWidth(), 20, 2);
}

/// A shade set on a disc colours the points of a group that lie on it, and fades along the group towards its
/// unshaded discs; a group with no shade stays one flat colour.
TEST(Tube, AShadedDiscDarkensOnlyThePointsOfItsGroupThatLieOnIt) {
    const auto tube = make<ThreeDeeStripedTube>(makeSceneRoot(), 9, 6);
    for (int i = 0; i < 9; ++i)
        tube->setSegPos(i, 100 + 10 * i, 0, 0);
    tube->setColor(CORAL);
    // Discs 0 to 4 (x from 100 to 140) form group 0 and discs 4 to 8 (x from 140 to 180) group 1,
    // so both groups touch disc 4.
    tube->initSegmentBreaksByFrequency(4);
    tube->setShadeColor(TEAL);
    tube->setSegShade(8, 1);
    tube->locate();
    tube->prepareRangeRender({});

    const auto colorsOf = [&](int group) {
        tube->graphics().clear();
        tube->renderSegmentFromIndexToGraphics(tube->graphics(), group);
        const Shapelet& fill = tube->graphics().getShapelets()[0];
        // Points on one disc share an x here, so the rounded x stands for the disc.
        std::map<int, int> byX;
        for (int i = 0; i < fill.points.count(); ++i)
            byX[roundToInt(fill.points[i].x)] = fill.getVertexColor(i);
        return byX;
    };
    for (const auto& [x, color] : colorsOf(0))
        EXPECT_EQ(color, CORAL) << x;
    const auto shaded = colorsOf(1);
    EXPECT_EQ(shaded.at(180), TEAL);
    EXPECT_EQ(shaded.at(140), CORAL);
    EXPECT_EQ(shaded.at(160), CORAL);
}

/// A tube coiled round a quarter turn on the ground and seen from above at a slant, so that its rims bulge
/// and one side of each group curves in.
struct Coil {
    double tilt;
    double coilRadius;
    double tubeRadius;
};

TEST(Tube, EachGroupOfACoiledTubeIsOneStripThatPaintsExactlyItsOutline) {
    constexpr int numDiscs = 25;
    for (const Coil coil : {Coil{0.5, 150, 40}, Coil{1.0, 150, 40}, Coil{0.9, 200, 40}, Coil{0.3, 100, 30},
                            Coil{-0.7, 120, 30}}) {
        const auto tube = make<ThreeDeeStripedTube>(makeSceneRoot(), numDiscs, 16);
        for (int i = 0; i < numDiscs; ++i) {
            const double angle = HALF_PI * ratio(i, numDiscs - 1);
            tube->setSegPos(i, coil.coilRadius * std::cos(angle), 0, coil.coilRadius * std::sin(angle));
            // This is the direction of the coil's path at the disc, so each disc stands square to
            // it.
            tube->setSegOrient(i, {-std::sin(angle), 0, std::cos(angle)});
            tube->setSegRad(i, coil.tubeRadius);
        }
        tube->initSegmentBreaksByFrequency(8);
        const ThreeDeeTransform view{rote3dAboutX(coil.tilt)};
        tube->customLocate(view);
        tube->prepareRangeRender(view);

        const auto root = make<Sprite>();
        const auto shape = root->addChild(make<Sprite>());
        shape->setPosition({512, 384});
        FrameBuilder builder;
        for (int group = 0; group < tube->getNumGroupedSegments(); ++group) {
            // Clearing and building again for each group keeps the counts and areas below to that
            // group alone.
            shape->graphics().clear();
            tube->renderSegmentFromIndexToGraphics(shape->graphics(), group);
            builder.build(*root, {});
            const VertexBin& bin = builder.frame().bin;
            const auto onStage = [&](int index) {
                const Vertex& vertex = bin.vertices()[static_cast<int>(bin.indices()[index])];
                // Turns clip coordinates, from -1 to 1 with y upwards, into pixels on a stage of
                // 1024 by 768 with y downwards.
                return Point2d{(vertex.x + 1) * 512.0, (1 - vertex.y) * 384.0};
            };
            // Triangle sizes are added without sign, so overlaps and spills make the sum too large
            // and gaps make it too small. Triangles that repeat a point add nothing.
            double painted = 0;
            for (int i = 2; i < bin.indexCount(); ++i)
                painted += std::abs(cross(onStage(i - 1) - onStage(i - 2), onStage(i) - onStage(i - 2))) / 2;
            const PointArray& outline = shape->graphics().getShapelets()[0].points;
            // The signed sum round a closed outline does not depend on where it lies, so the
            // outline can stay in the shape's own coordinates.
            double area = 0;
            for (int i = 0; i < outline.count(); ++i)
                area += cross(outline[i], outline[(i + 1) % outline.count()]) / 2;

            SCOPED_TRACE(testing::Message() << "tilt " << coil.tilt << ", group " << group);
            EXPECT_EQ(bin.indexCount(), bin.vertexCount() + 2) << "laid as one strip";
            EXPECT_NEAR(painted / std::abs(area), 1, 1e-6);
        }
    }
}

} // namespace
} // namespace quillory::testing3d
