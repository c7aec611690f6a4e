/*
 * Builds one sample of each three-dimensional form and hands them to `showGallery` in three
 * groups. Each sample is made by a function that takes a root and a size and returns a
 * `Showpiece`: a display object alone, or one paired with a callback that brings it up to date for
 * a given view. Callbacks locate their points in the view first and draw afterwards, because
 * drawing reads the located places. They capture their forms by value, so the references they hold
 * keep the forms alive after the function has returned.
 */
#include "gallery.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"
#include "threedee/forms/three_dee_bezier_shape.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc_linear_stack.h"
#include "threedee/forms/three_dee_dots.h"
#include "threedee/forms/three_dee_flexible_form_with_spine.h"
#include "threedee/forms/three_dee_group_shape.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/forms/three_dee_loose_shape_bisected.h"
#include "threedee/forms/three_dee_segmented_shape.h"
#include "threedee/forms/three_dee_semi_shade_disc.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/forms/virtual_discs.h"
#include "threedee/scenery/floor_speckles.h"
#include "threedee/scenery/ground_pebbles.h"
#include "threedee/scenery/space_speckles.h"
#include "threedee/solids/three_dee_boy_head.h"
#include "threedee/three_dee_bezier_point.h"

namespace quillory::testing3d {
namespace {

// Scales the path it is given and returns that same path, not a copy, so it suits only paths that
// nothing else uses.
Ref<BezierPath> scaled(Ref<BezierPath> path, double size) {
    path->scalePoints(size);
    return path;
}

// A closed, lopsided outline whose points reach from -1 to 1 in y before scaling. With a size of
// 100 they run from -100 to 100, and the uneven sides make a mirrored drawing easy to notice.
Ref<BezierPath> makeLeaf(double size) {
    return scaled(makePath({{0, -1}, {0.7, -0.2}, {0.3, 1}, {-0.1, 0.3}, {-0.7, 0}}, true), size);
}

// An open path, unlike the leaf: its ends stay apart, at x = -size and x = size.
Ref<BezierPath> makeArch(double size) {
    return scaled(makePath({{-1, -0.6}, {-0.5, 0.5}, {0.5, 0.5}, {1, -0.6}}, false), size);
}

// Two leaves about one origin, the second at half the size. `showGroup` counts on there being two.
Ref<BezierGroup> makeLeaves(double size) {
    return make<BezierGroup>(BezierPaths{makeLeaf(size), makeLeaf(size / 2)});
}

// Needs a group of at least two shapes, since it colours shapes 0 and 1 by index.
Showpiece showGroup(Ref<ThreeDeeGroupShape> group) {
    twoColored(group->getShape(0));
    group->getShape(1)->setColor(GOLD);
    return group;
}

Showpiece showDisc(Root root, double size) {
    return twoColored(make<ThreeDeeDisc>(root, size));
}

Showpiece showSpeckledOval(Root root, double size) {
    const auto oval = twoColored(make<ThreeDeeOval>(root, 0.7 * size, size));
    // One set of directions serves both for making the specks and for arranging them, so each
    // speck is placed by the direction it was made for.
    const Point3dArray directions = ThreeDeeSurfaceSpotUtil::generateSpeckData(24);
    const auto specks = ThreeDeeSurfaceSpotUtil::makeSpecks(root, size, size / 12, directions);
    ThreeDeeSurfaceSpotUtil::arrangeSpecksOnOval(*oval, specks, directions);
    std::vector<Showpiece> pieces{oval};
    for (const auto& speck : specks) {
        speck->setOneSided(true);
        speck->setSideFlip(-1);
        pieces.push_back(speck);
    }
    return together(pieces);
}

Showpiece showShadedBall(Root root, double size) {
    const auto ball = make<ThreeDeeCircle>(root, size);
    const auto shade = make<ThreeDeeSemiShadeDisc>(root, size);
    const auto pole = make<ThreeDeePerfectCircle>(root, size / 6);
    ball->setColor(GOLD);
    shade->setColor(CORAL);
    pole->setColor(NAVY);
    // Moves the pole out along x by the ball's own size, so it marks which way x points as the
    // view turns.
    pole->setAX(size);
    return together({ball, shade, pole});
}

/// Balls and a pair of faces drawn into one surface, and the outline that a disc hands out.
Showpiece showSharedSurfaces(Root root, double size) {
    const auto holder = make<Shape>();
    std::array<Ref<ThreeDeeCircleAlias>, 2> balls{make<ThreeDeeCircleAlias>(root, size / 3),
                                                  make<ThreeDeeCircleAlias>(root, size / 5)};
    // For a size of 60 the balls stand at -30 and 30 with sizes of 20 and 12, so they stay apart
    // until the view brings one behind the other.
    balls[0]->setAX(-size / 2);
    balls[1]->setAX(size / 2);
    balls[0]->setColor(CORAL);
    balls[1]->setColor(TEAL);
    const auto faces = make<ThreeDeeLooseShapeSet>();
    // The two faces lie in different planes, the square in XZ and the triangle in XY, so they cut
    // through each other.
    const auto square = make<ThreeDeePointSet>(root, PointArc{size / 2, 0, TWO_PI, X, Z}, 4);
    const auto triangle = make<ThreeDeePointSet>(root, PointArc{size / 2, 0, TWO_PI, X, Y}, 3);
    faces->addShape(square)->setColors(GOLD, NAVY);
    faces->addShape(triangle)->setColors(TEAL, CORAL);
    const auto rim = make<ThreeDeeVirtualDisc>(root, size * 0.8, 24);
    rim->setOrientation(Z);
    const auto line = make<Shape>();
    return together({{holder,
                      [=](View view) {
                          // Cleared once for both balls. Clearing inside the loop would wipe out
                          // the first ball when the second is drawn.
                          holder->graphics().clear();
                          for (const auto& ball : balls) {
                              ball->customLocate(view);
                              ball->render(holder->graphics());
                          }
                      }},
                     {faces,
                      [=](View view) {
                          // Both point sets must be located before the one `render` call that
                          // draws the faces made from them.
                          square->customLocate(view);
                          triangle->customLocate(view);
                          faces->render();
                      }},
                     {line, [=](View view) {
                          rim->locateAndRender(view);
                          // Covers half a turn only, so the line is an open arc. It comes after
                          // locating, as the edge has to follow the current view.
                          rim->generateEdgePoints(0, PI);
                          line->graphics().clear();
                          line->graphics().lineStyle(3, NAVY);
                          const PointArray& edge = rim->edgeRenderPoints();
                          // Only the first point moves the pen; the others draw a line from the
                          // one before.
                          for (int i = 0; i < edge.count(); ++i)
                              line->graphics().moveOrLineTo(edge[i], i == 0);
                      }}});
}

Showpiece showBoyHead(Root root, double size) {
    return make<ThreeDeeBoyHead>(root, size, NAVY, GOLD);
}

Showpiece showStack(Root root, double size) {
    const auto stack = make<ThreeDeeDiscLinearStack>(root, 12);
    // For a size of 100 the profile runs from -80 to 80 with heights of 80, 95, 75 and 35, so the
    // stack swells a little and then tapers.
    const auto profile = scaled(makePath({{-0.8, 0.8}, {-0.2, 0.95}, {0.4, 0.75}, {0.8, 0.35}}, false), size);
    profile->initNormalize();
    stack->setBezierWidths(*profile, Z);
    stack->setColors(NAVY, TEAL, GOLD);
    return stack;
}

// Lays a half-turn arc over a full disc of the same size, so that the arc can be judged against
// the disc's rim.
Showpiece showVirtualDisc(Root root, double size) {
    const auto disc = make<ThreeDeeVirtualDiscFixedArc>(root, size, 16, 0.0, PI);
    const auto line = make<Shape>();
    const auto traceArc = [=](View view) {
        disc->customLocate(view);
        disc->updateForRender(view, true);
        line->graphics().clear();
        line->graphics().lineStyle(4, NAVY);
        disc->getEdgePoints()->drawToGraphics(line->graphics(), true);
    };
    return together({showDisc(root, size), {line, traceArc}});
}

Showpiece showRing(Root root, double size) {
    return twoColored(make<ThreeDeeRing>(root, size, 7, Y));
}

Showpiece showBisected(Root root, double size) {
    // The corners are a point set of their own, which the callback has to locate before the shape
    // is drawn from them.
    const auto corners = make<ThreeDeePointSet>(root, PointArc{size}, 5);
    const auto shape = twoColored(make<ThreeDeeLooseShapeBisected>(root, corners));
    shape->setAntiColors(GOLD, NAVY);
    return {shape, [=](View view) {
                corners->customLocate(view);
                // Set before `drawShape`, because the two parts and their two pairs of colours
                // depend on where the surface cuts. For a size of 80 it lies at -20.
                shape->setSurfaceZ(-size / 4);
                shape->drawShape();
            }};
}

Showpiece showRibbon(Root root, double size) {
    const auto makeRow = [&](double z) {
        // With both ends of the full turn included, the 25th point falls on the first. That leaves
        // 24 steps of 15 degrees and closes the ribbon without a gap.
        auto row = make<ThreeDeePointSet>(root, PointArc{size, 0, TWO_PI, X, Y, ArcEnds::Both}, 25);
        row->setZ(z);
        return row;
    };
    const auto top = makeRow(size / 4);
    const auto bottom = makeRow(-size / 4);
    // Inside and outside share the same two rows in opposite order, which makes them face opposite
    // ways, so each shows where the other is turned away.
    const auto inside = make<ThreeDeeSegmentedShape>(top, bottom, NAVY);
    const auto outside = make<ThreeDeeSegmentedShape>(bottom, top, TEAL);
    const auto renderInside = [=](View view) {
        top->customLocate(view);
        bottom->customLocate(view);
        inside->updateRender();
    };
    // The outside locates nothing itself. It draws from the rows as the inside's callback left
    // them, so the inside has to come first.
    return together({{inside, renderInside}, {outside, [=](View) { outside->updateRender(); }}});
}

Showpiece showBezierShape(Root root, double size) {
    const auto shape = twoColored(make<ThreeDeeBezierShape>(root, *makeLeaf(size), X, Z));
    shape->setLineColor(NAVY);
    shape->setLineWeight(4);
    return shape;
}

Showpiece showCurvedGroup(Root root, double size) {
    // The bulge stays 200 long whatever the size, so only the leaves grow or shrink along it.
    const auto bulge = makePath({{0, 0}, {100, 50}, {200, 0}}, false);
    return showGroup(make<ThreeDeeBezierGroupShapeCurved>(root, *makeLeaves(size), *bulge, -30, 100));
}

// Takes the same leaves as the curved group, but turned into points first and laid flat in X and
// Y.
Showpiece showPointGroup(Root root, double size) {
    return showGroup(make<ThreeDeePointGroupShape>(
        root, *PointGroup::makeFromWeightedBezierGroup(*makeLeaves(size)), X, Y));
}

Showpiece showSlab(Root root, double size) {
    // A spine needs some length, so at size 0 only the skin and the thickness vanish.
    const auto spine = makePath({{0, 70}, {0, -70}}, false, 1.0 / 3);
    const auto skin = scaled(makePath({{-0.5, 1}, {-0.3, -1}, {0.3, -1}, {0.5, 1}}, true, 0.1), size);
    const auto slab =
        make<ThreeDeeFlexibleFormWithSpine>(root, *spine, *skin, skin->getPointDistroHandler(), CORAL, NAVY);
    slab->setThickness(size / 3);
    slab->setSegmentsColor(1, 2, GOLD);
    // The bent spine keeps the straight one's ends in y, 70 and -70, and leans to x = 20 at the
    // lower end. The second path runs from 0 to 140, the length of the straight spine, and rises
    // to 20 on the way.
    const auto bent = makePath({{0, 70}, {-5, 0}, {20, -70}}, false);
    bent->initNormalize();
    slab->updateSpinePath(bent, makePath({{0, 0}, {70, 20}, {140, 0}}, false));
    return slab;
}

Showpiece showDottedStrand(Root root, double size) {
    const auto arch = makeArch(size);
    // The line and the sloped dots are made from the same arch, so the picture shows whether the
    // dots keep to the strand.
    const auto strand = make<ThreeDeeBezierStrand>(root, *arch, X, Z);
    const auto line = make<Shape>();
    const auto traceStrand = [=](View view) {
        // The strand has to be arranged for the view before its destination path is read, or the
        // line would show the previous view.
        strand->arrange(view);
        line->graphics().clear();
        line->graphics().lineStyle(2, NAVY);
        strand->getDestPath()->simpleDraw(line->graphics(), 30);
    };
    // One style serves all three dotted forms, so they differ only in how their dots are laid out.
    const DotStyle style{Y, X, Z, GOLD, size / 8};
    const DotSpacing spacing{22, 5, 5};
    return together(
        {{line, traceStrand},
         twoColored(make<ThreeDeeDottedPathSloped>(root, *arch, style, spacing)),
         make<ThreeDeeDottedPathFromPointSet>(root, *PointSet::makeCircle(size / 4, 5), style),
         make<ThreeDeeDottedStrip>(root, Point2d{-size, -size}, Point2d{size, -size}, style, spacing)});
}

Showpiece showPebbles(Root root, double size) {
    const auto ground = make<ThreeDeeGroundPebblesSlideX>(root, size / 10, 200);
    ground->setColors(CORAL, NAVY);
    // `x` lives in the callback and grows with each call: 15, then 30, then 45. Each view
    // therefore shows the ground further along, and the picture depends on how many views came
    // before it.
    return {ground, [ground, x = 0.0](View view) mutable {
                ground->update(x += 15);
                ground->updateRender(view);
            }};
}

Showpiece showFloors(Root root, double size) {
    const auto still = make<ThreeDeeFloorSpeckles>(root, 3, 4, size / 10, 200, GOLD);
    const auto sliding = make<ThreeDeeFloorSpecklesSlideX>(root, size / 10, 200, TEAL);
    const auto roaming = make<ThreeDeeFloorSpecklesSlideXY>(root, size / 20, 200, NAVY);
    // Both moving floors are shifted once, here, so every view shows them at the same offset,
    // unlike the pebbles.
    sliding->step(330);
    roaming->step({25, -25, 0});
    // The inner callback copies the reference it is given, so each floor lives as long as its
    // showpiece.
    const auto show = [](const Ref<ThreeDeeFloorSpeckles>& floor) {
        return Showpiece(floor, [=](View view) { floor->updateRender(view); });
    };
    return together({show(still), show(sliding), show(roaming)});
}

Showpiece showSpace(Root root, double size) {
    const auto cloud = make<ThreeDeeSpaceSpeckles>(root, size / 12, 200, NAVY);
    const auto holder = make<DepthContainer>();
    // The holder displays the specks but knows nothing of the cloud that moves them. The callback
    // keeps the cloud and has it update the specks for each view.
    holder->addFgClips(cloud->getSpecks());
    cloud->setMaxAlpha(1);
    return {holder, [=](View view) { cloud->updateRender(view); }};
}

// The functions are passed uncalled, each with its caption, so that `showGallery` chooses the root
// and the size.
TEST(Gallery, RoundForms) {
    showGallery("round_forms", {{"disc", showDisc},
                                {"oval, specks", showSpeckledOval},
                                {"shaded ball", showShadedBall},
                                {"virtual disc", showVirtualDisc},
                                {"shared surfaces", showSharedSurfaces},
                                {"boy head", showBoyHead},
                                {"disc stack", showStack},
                                {"dots, strand", showDottedStrand}});
}

TEST(Gallery, FlatForms) {
    showGallery("flat_forms", {{"ring", showRing},
                               {"bisected", showBisected},
                               {"ribbon", showRibbon},
                               {"bezier shape", showBezierShape},
                               {"curved group", showCurvedGroup},
                               {"point group", showPointGroup},
                               {"flexible slab", showSlab}});
}

TEST(Gallery, Scenery) {
    showGallery("scenery", {{"pebbles", showPebbles}, {"floors", showFloors}, {"space", showSpace}});
}

} // namespace
} // namespace quillory::testing3d
