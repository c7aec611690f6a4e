/*
 * Builds sample solids, sleeves, tubes, holes and bridges and hands them to showGallery in named
 * groups; it holds no expectations of its own. Each entry pairs a label with a maker that takes a
 * root and a size and returns a form or a Showpiece, which joins a clip to a function that renders
 * it for a view. Makers set shape and colour once, while work that depends on the view is repeated
 * in the render function. There, points are located first, and bridges, shadows and depth sorting
 * follow because they read the located points.
 */
#include "display/display_short_cuts.h"
#include "gallery.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/points/point_set.h"
#include "threedee/drawing/chunk_renderer.h"
#include "threedee/drawing/semi_three_dee_bridge_util.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/drawing/three_dee_shadow_util.h"
#include "threedee/holes/three_dee_compound_disc_mask.h"
#include "threedee/holes/three_dee_hole.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/sleeves/three_dee_bezier_sleeve.h"
#include "threedee/sleeves/three_dee_sleeve_bisected.h"
#include "threedee/solids/three_dee_cone.h"
#include "threedee/solids/three_dee_cube.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/solids/three_dee_dome_chain.h"
#include "threedee/solids/three_dee_pac_sphere.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "threedee/tubes/hollow_tube.h"
#include "timing/curve_handler.h"

namespace quillory::testing3d {
namespace {

// Also used as an ordinary side colour in showBox, so a change here alters more than the shadows.
constexpr int SHADOW = 0xC9C0AE;

// Takes and returns the exact tube type, so a maker can go on to call methods that only that type
// has, as the "segmented" and "between edges" entries do.
template <class Form>
Ref<Form> capped(Ref<Form> tube) {
    tube->setColors(CORAL, GOLD, TEAL);
    return tube;
}

// Depths are updated after locating, because their order changes with the view. The lambda holds
// its own Ref, which keeps the part alive for later renders.
Showpiece sorted(Ref<ThreeDeePart> part) {
    return {part, [part](View view) {
                part->locateAndRender(view);
                part->updateDepths();
            }};
}

/// A drawing made afresh for each view, under forms that are rendered first.
Showpiece drawnUnder(const Showpiece& forms, std::function<void(Graphics&, View)> draw) {
    // The holder's own graphics lie beneath its children, so the forms cover what is drawn here.
    // They are rendered first because the draw function reads their located places, and the clear
    // stops one view's drawing from piling up on the last.
    const auto holder = make<Sprite>();
    holder->addChild(forms.clip);
    return {holder, [=](View view) {
                forms.render(view);
                holder->graphics().clear();
                draw(holder->graphics(), view);
            }};
}

// The place is given relative to the root. Callers that put the ball inside another form's
// container still have to locate it themselves.
Ref<ThreeDeeCircle> makeBall(Root root, Point3d place, double radius) {
    auto ball = make<ThreeDeeCircle>(root, radius);
    ball->setCoords(place);
    ball->setColor(CORAL);
    return ball;
}

Showpiece showBox(Ref<ThreeDeeCubeSimple> box) {
    // One colour for each of the six faces, so that a face in the wrong place or order shows up at
    // once.
    box->setSideColors({CORAL, GOLD, TEAL, NAVY, SHADOW, 0x8E6BBF});
    return sorted(box);
}

TEST(Gallery, Solids) {
    showGallery(
        "solids",
        {
            {"cone",
             [](Root root, double size) { return twoColored(make<ThreeDeeCone>(root, size / 2, size)); }},
            {"curve cone",
             [](Root root, double size) {
                 return twoColored(make<ThreeDeeCurveCone>(root, size / 2, size * 2));
             }},
            {"sphere cone",
             [](Root root, double size) { return make<ThreeDeeSphereCone>(root, size / 2, size * 1.2, X); }},
            {"cylinder",
             [](Root root, double size) {
                 auto cylinder = make<ThreeDeeCylinder>(root, size / 2, size * 1.5);
                 cylinder->setColors(CORAL, TEAL, GOLD);
                 return cylinder;
             }},
            {"hollow cylinder",
             [](Root root, double size) {
                 const auto tube = make<HollowCylinder>(root, size / 2, size);
                 tube->setColors(CORAL, TEAL, GOLD);
                 // The ball is displayed inside the tube but hangs from the root in space, so the
                 // render function locates both. Its radius of size / 3 fits within the tube's
                 // size / 2.
                 const auto ball = tube->innerContainer->addChild(makeBall(root, {}, size / 3));
                 ball->setColor(NAVY);
                 return Showpiece(tube, [=](View view) {
                     tube->locateAndRender(view);
                     ball->locateAndRender(view);
                 });
             }},
            {"box",
             [](Root root, double size) {
                 return showBox(make<ThreeDeeCubeSimple>(root, size * 0.8, size / 3, size / 2));
             }},
            {"hinged box",
             [](Root root, double size) {
                 const auto flap = make<ThreeDeeCubeHinged>(root, size / 2, size / 8, size / 2);
                 flap->setHingeOffset(size / 2, 0, 0);
                 return showBox(flap);
             }},
        });
}

TEST(Gallery, DomesAndSlabs) {
    showGallery(
        "domes",
        {
            {"dome", [](Root root, double size) { return twoColored(make<ThreeDeeDome>(root, size)); }},
            {"dome chain",
             [](Root root, double size) {
                 auto chain = make<ThreeDeeDomeChain>(root);
                 // Point2d serves only as a pair of numbers here: x and y are the two arguments of
                 // addDome, both scaled by size, and not a place in the plane.
                 for (const Point2d dome : {Point2d{-0.8, 0.3}, {0, 0.5}, {0.9, 0.25}})
                     chain->addDome(dome.x * size, dome.y * size);
                 tintBy(*chain, TEAL, 0.4);
                 return chain;
             }},
            {"pac sphere",
             [](Root root, double size) {
                 auto jaw = twoColored(make<ThreeDeePacSphere>(root, size, size * 0.9, 24));
                 // The two angles lie evenly about zero, which makes an opening 0.8 radians wide.
                 jaw->setOpenAngles(-0.4, 0.4);
                 return jaw;
             }},
            {"thick shape",
             [](Root root, double size) {
                 // Five points make the outline a pentagon, which is then given a thickness of
                 // size / 2.
                 return twoColored(
                     make<ThreeDeeThickShape>(root, *PointSet::makeCircle(size, 5), size / 2, X, Z, Y));
             }},
        });
}

// Adds caps and colours to a sleeve and centres it. Its callers build sleeves 2 * size long that
// start at x = 0, so moving them back by size puts their middle on the root. A sleeve of another
// length would sit off centre.
Showpiece showSleeve(Ref<ThreeDeeSleeve> sleeve, double size) {
    sleeve->setAX(-size);
    // The caps have to be made before baseCap and endCap can be coloured.
    sleeve->makeBaseCap();
    sleeve->makeEndCap();
    sleeve->baseCap->setColor(CORAL);
    sleeve->endCap->setColor(NAVY);
    // Even sides are teal and odd ones gold. Counting with numSides lets the same loop serve the
    // sleeves with four sides and the one with six.
    for (int side = 0; side < sleeve->numSides(); ++side)
        sleeve->setSideColor(side, 0, side % 2 ? GOLD : TEAL);
    return sorted(sleeve);
}

Showpiece showTwistedSleeve(Root root, double size) {
    constexpr int SEGS = 12;
    // Triangles are used because the twist takes the four corners of a side out of one plane,
    // while three corners always lie flat.
    const auto sleeve = make<ThreeDeeQuadSleeve>(root, SEGS, 2 * size, SleeveFacets::Triangles);
    sleeve->setThickness(size * 0.7, size * 0.5);
    // There is one more ring than there are segments, hence the <=. Each turn is measured from the
    // rest pose, so ring * 0.12 is the total: ring 12 ends up turned by 1.44 radians, and
    // neighbouring rings differ by 0.12.
    for (int ring = 0; ring <= SEGS; ++ring)
        sleeve->setPosAndApplyLocalTransformToSeg(ring, {2 * size * ratio(ring, SEGS), 0, 0},
                                                  {rote3dAboutX(ring * 0.12)});
    return showSleeve(sleeve, size);
}

Showpiece showSunkenSleeve(Root root, double size) {
    // The lattice starts out without the wanted section, so both rings are laid out by hand as
    // hexagons of radius size / 2. Corner i gets the same angle on each ring, which keeps the six
    // sides straight.
    const auto lattice = make<ThreeDeeSleeveLattice>(6, 1, 2 * size);
    for (const int ring : {0, 1})
        for (int i = 0; i < 6; ++i)
            PointArc{size / 2, 0, -TWO_PI, Y, Z}.arrange(*lattice->getPoint(ring, i), i, 6);
    const auto sleeve = make<ThreeDeeSleeveBisected>(root, lattice);
    const Showpiece piece = showSleeve(sleeve, size);
    sleeve->setAntiColor(0x9CC9E8);
    // The sleeve is centred on z = 0 with a radius of size / 2, so a surface at -size / 8 cuts it
    // a little below the middle.
    sleeve->setSurfaceZ(-size / 8);
    return piece;
}

Showpiece showShadedArch(Root root, double size) {
    constexpr int SEGS = 10;
    const auto sleeve = make<ThreeDeeBezierSleeve>(root, SEGS, size);
    sleeve->setThickness(size / 2, size / 3);
    sleeve->makeBaseCap();
    sleeve->makeEndCap();
    // The loop below gives each side facet its own colour, so coral can remain only on the caps.
    sleeve->setColor(CORAL);
    for (int segment = 0; segment < SEGS; ++segment) {
        for (int side = 0; side < 4; ++side) {
            // The share of navy grows with the segment, from 0 at the first to 0.9 at the last, so
            // each step along the arch is darker and the blending between segments can be seen.
            const int color = blendColors(side % 2 ? GOLD : TEAL, NAVY, ratio(segment, SEGS));
            sleeve->setSideColors(segment, side, color, color);
        }
    }
    // Places a ring on a half circle, from (radius, 0) over the top to (-radius, 0). The
    // callback's third argument is the length given to the sleeve, which serves as the radius
    // here.
    const ThreeDeeBezierSleeve::PlaceRing onArch = [](int, double fraction, double radius,
                                                      ThreeDeeTransform& turn) {
        const Point2d place = polarToPoint(radius, PI * fraction);
        // The extra quarter turn points the ring's axis along the arch, so the section stays
        // square to the path. At fraction 0 the path runs straight up.
        turn.insertRotation(rote3dAboutY(PI * fraction + HALF_PI));
        // Lowering the arch by half its radius makes it reach from -radius / 2 to radius / 2, so
        // it is centred in height.
        return Point3d{place.x, 0, place.y - radius / 2};
    };
    return {sleeve, [=](View view) {
                // The order counts: the sleeve is located, the rings are placed for that same
                // view, and only then can the facets be drawn and sorted by depth.
                sleeve->customLocate(view);
                sleeve->updateSpine(onArch, view);
                sleeve->updateRenderWithBlending();
                sleeve->updateDepths();
            }};
}

Showpiece showBlendedSleeve(Root root, double size) {
    // Gives a rounded, closed section through four points. Both sections start at the same corner
    // and run the same way round, so blending pairs matching corners and does not twist the
    // sleeve.
    const auto section = [](double y, double z) {
        return makePath({{y, 0}, {0, -z}, {-y, 0}, {0, z}}, true, 0.27);
    };
    // The sleeve changes from a wide, low section to a narrow, tall one.
    BezierPathBlended sections(section(size * 0.7, size / 4), section(size / 4, size * 0.6));
    return showSleeve(make<ThreeDeeBlendedBezierSleeve>(root, X, sections, 8, 6, CurveHandlerSCurve(),
                                                        2 * size, CurveHandler()),
                      size);
}

TEST(Gallery, Sleeves) {
    showGallery("sleeves", {{"quad", showTwistedSleeve},
                            {"bisected", showSunkenSleeve},
                            {"bezier", showShadedArch},
                            {"blended", showBlendedSleeve}});
}

// A radius that shrinks evenly along a tube, from 0.4 * size at the start to 0.2 * size at the
// end; halfway it is 0.3 * size. It is passed whole to setSpine, or asked for one disc at a time.
struct Taper : CurveHandler {
    explicit Taper(double size) : size(size) {}
    double getVal(double along) const override { return size * blendNumbers(0.4, 0.2, along); }
    double size;
};

// An open path, whose second coordinate is used as height when it becomes a tube's spine.
Ref<BezierPath> makeBend(double size) {
    return makePath({{-size, -size / 4}, {0, size / 4}, {size, 0}}, false);
}

// Lays the discs along an arc of radius 2 * size, turned to face along it, with radii from Taper.
// The numDiscs passed in has to match the number the tube was made with, or the discs would not
// cover the whole arc.
template <class Tube>
Ref<Tube> bent(Ref<Tube> tube, int numDiscs, double size) {
    for (int i = 0; i < numDiscs; ++i) {
        const double along = ratio(i, numDiscs - 1);
        const double angle = blendNumbers(-0.6, 0.6, along);
        // The arc spans 1.2 radians. Taking away 0.9 puts the middle at 0.2 * size and the ends
        // near -0.15 * size, so the bend lies roughly level with the root.
        tube->setSegPos(i, 2 * size * std::sin(angle), 0, 2 * size * (std::cos(angle) - 0.9));
        tube->setSegOrient(i, {std::cos(angle), 0, -std::sin(angle)});
        tube->setSegRad(i, Taper(size).getVal(along));
    }
    return tube;
}

Ref<ThreeDeeStripedTube> makeStripedTube(Root root, double size) {
    auto tube = bent(make<ThreeDeeStripedTube>(root, 21, 12), 21, size);
    // The 21 discs bound 20 segments, so each of the five stripes is four segments long. Grouping
    // by colour has to follow, since it reads the stripes.
    tube->addStripes(5, 0, {CORAL, GOLD, TEAL});
    tube->initSegmentBreaksByColor();
    return tube;
}

Showpiece showTubeGroups(Root root, double size) {
    const auto tube = makeStripedTube(root, size);
    return drawnUnder(
        {tube, [tube](View view) { tube->customLocate(view); }}, [tube](Graphics& graphics, View view) {
            tube->prepareRangeRender(view);
            const int groups = tube->getNumGroupedSegments();
            // A larger depth is nearer to the viewer. Drawing begins with the far end, so that
            // nearer groups cover the ones behind them. Index 20 is the last of the 21 discs made
            // by makeStripedTube.
            const bool endIsNear = tube->getSegment(20)->depth() > tube->getSegment(0)->depth();
            for (int i = 0; i < groups; ++i)
                tube->renderSegmentFromIndexToGraphics(graphics, endIsNear ? i : groups - 1 - i);
        });
}

TEST(Gallery, Tubes) {
    showGallery("tubes",
                {
                    {"discs",
                     [](Root root, double size) {
                         return capped(bent(make<ThreeDeeCurvableSleeveDisc>(root, 12), 12, size));
                     }},
                    {"between edges",
                     [](Root root, double size) {
                         auto vase = capped(make<ThreeDeeCurvableSleeveDisc>(root, 16));
                         // The two edges mirror each other, so the spine between them is straight
                         // and the vase is widest near its middle, where the edges are 1.2 * size
                         // apart.
                         vase->setSpineFromBezierEdgePair(
                             *makePath({{0, size / 4}, {size, size * 0.6}, {2 * size, size / 3}}, false),
                             *makePath({{0, -size / 4}, {size, -size * 0.6}, {2 * size, -size / 3}}, false));
                         // The edges run from x = 0 to 2 * size, so this shift centres the vase.
                         vase->shiftX(-size);
                         return vase;
                     }},
                    {"segmented",
                     [](Root root, double size) {
                         auto tube = capped(
                             bent(make<ThreeDeeCurvableSleeveWithSegmentedColors>(root, 10, true), 10, size));
                         // These come after capped has coloured the whole tube, so that the navy
                         // band is not painted over.
                         for (const int segment : {3, 4, 5})
                             tube->setSegColor(segment, NAVY);
                         return tube;
                     }},
                    {"disc capped",
                     [](Root root, double size) {
                         auto spout = capped(make<ThreeDeeCurvableSleevePseudoDiscCapped>(root, 12));
                         // A single call sets both the places and the radii, with Taper giving the
                         // radius along the path.
                         spout->setSpine(*makeBend(size), Taper(size));
                         return spout;
                     }},
                    {"balls",
                     [](Root root, double size) {
                         auto worm = make<ThreeDeeCurvableSleeveSphere>(root, 12, true);
                         worm->setColor(GOLD);
                         worm->setSegColor(0, CORAL);
                         for (int i = 0; i < 12; ++i) {
                             // Dividing by 11 puts the first and last of the twelve balls exactly
                             // on the ends of the path.
                             worm->setSegPos(i, makeBend(size)->getPointAtFrac(ratio(i, 11)));
                             worm->setSegRad(i, Taper(size).getVal(ratio(i, 11)));
                         }
                         return worm;
                     }},
                    {"striped", makeStripedTube},
                    {"striped, by groups", showTubeGroups},
                });
}

Showpiece showCompoundMask(Root root, double size) {
    const auto disc = twoColored(make<ThreeDeeDisc>(root, size / 2));
    const auto mask = make<ThreeDeeCompoundDiscMask>(disc, size);
    const auto rod = make<ThreeDeeCylinder>(root, size / 5, 2.5 * size);
    rod->setColors(NAVY, NAVY, GOLD);
    // The rod gets a plain pointer. The mask's own entry below holds a Ref to it, and its render
    // function updates the mask for each view.
    rod->setTextureMask(mask.get());
    return together({disc, rod, {mask, [mask](View) { mask->updateRender(); }}});
}

TEST(Gallery, Holes) {
    showGallery(
        "holes",
        {
            {"masked",
             [](Root root, double size) { return twoColored(make<ThreeDeeHole>(root, size, size * 0.8)); }},
            {"no mask",
             [](Root root, double size) {
                 return twoColored(make<ThreeDeeHoleNoMask>(root, size, size * 0.8, X));
             }},
            {"simple",
             [](Root root, double size) {
                 return make<ThreeDeeSimpleHole>(root, 24, size, size * 0.8, CORAL, TEAL, X);
             }},
            {"masked disc",
             [](Root root, double size) {
                 const auto window = make<ThreeDeeMaskedDisc>(root, size);
                 window->setHoleColor(NAVY);
                 const auto ball = window->innerShell->addChild(makeBall(root, {0, size * 0.8, 0}, size / 2));
                 // As with the hollow cylinder, the ball is shown inside the window's inner shell
                 // but is located by a call of its own.
                 return Showpiece(window, [=](View view) {
                     window->locateAndRender(view);
                     ball->locateAndRender(view);
                 });
             }},
            {"compound mask", showCompoundMask},
        });
}

Showpiece showBentLimb(Root root, double size) {
    const auto hip = makeBall(root, {-size, 0, -size / 2}, size / 3);
    const auto knee = makeBall(root, {0, 0, size}, size / 4);
    const auto foot = makeBall(root, {size, 0, -size / 2}, size / 6);
    // The knee only steers the bend, so it is hidden. It still goes into together, because the
    // bridge needs its place in each view.
    knee->setVisible(false);
    return drawnUnder(together({hip, knee, foot}), [=](Graphics& graphics, View) {
        graphics.setNumCurvePoints(12);
        ThreeDeeBridgeUtil::bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(
            graphics, graphics, &graphics, GOLD, *hip, *knee, *foot, 0.6, 0.6);
    });
}

Showpiece showDiscBridge(Root root, double size) {
    const auto wide = twoColored(make<ThreeDeeDisc>(root, size * 0.7));
    const auto narrow = twoColored(make<ThreeDeeDisc>(root, size * 0.3));
    wide->setAX(-size / 2);
    narrow->setAX(size);
    return drawnUnder(together({wide, narrow}), [=](Graphics& graphics, View) {
        // The bridge call takes no colour, so the fill has to be begun before it.
        graphics.beginFill(GOLD);
        ThreeDeeBridgeUtil::bridgeDiscs(graphics, *wide, *narrow);
    });
}

Showpiece showWaist(Root root, double size) {
    const auto body = twoColored(make<ThreeDeeOval>(root, size * 0.35, size * 0.55));
    const auto head = makeBall(root, {size / 3, 0, size * 0.8}, size / 4);
    body->setAZ(-size * 0.7);
    return drawnUnder(together({body, head}), [=](Graphics& graphics, View) {
        // The same control is used in all four places, which gives the waist an even curve on both
        // sides.
        const BridgeControl control{0.4, size / 12};
        graphics.setNumCurvePoints(12);
        graphics.beginFill(GOLD);
        SemiThreeDeeBridgeUtil::bridgeOvalToCircle(graphics, *body, *head,
                                                   {control, control, control, control});
    });
}

Showpiece showShadows(Root root, double size) {
    // The floor is not among the forms that drawnUnder renders, so the draw function has to locate
    // it before casting the shadows.
    const auto floor = make<ThreeDeePoint>(root, 0, 0, -size * 0.8);
    const auto cone = twoColored(make<ThreeDeeCone>(root, size / 3, size, Vector3D{0.8, 0, 0.6}));
    const auto ball = makeBall(root, {-size * 0.8, 0, 0}, size / 4);
    return drawnUnder(together({ball, cone}), [=](Graphics& graphics, View view) {
        floor->customLocate(view);
        // The cone's shadow is built from its base disc and its tip. Both have been located
        // already, since the forms are rendered first.
        ThreeDeeShadowUtil::drawConeShadow(graphics, SHADOW, floor, view, *cone->disc, *cone->tipPt);
        ThreeDeeShadowUtil::drawCircleShadow(graphics, SHADOW, floor, view, *ball->anchorPoint, ball->r);
    });
}

Showpiece showRibbon(Root root, double size) {
    constexpr int RUNGS = 40;
    // One closed outline: indices 0 to 39 climb the lower edge and 40 to 79 come back along the
    // upper one. Points i and 79 - i therefore face each other across the ribbon, 0 with 79 and 39
    // with 40.
    const auto outline = make<ThreeDeePointSet>(root, 2 * RUNGS);
    for (int i = 0; i < RUNGS; ++i) {
        const double along = blendNumbers(-1, 1, ratio(i, RUNGS - 1));
        // The angle runs from -2 to 2 radians while the height rises from -size to size, so the
        // ribbon winds as it climbs and shows both of its faces.
        const Point2d edge = polarToPoint(size / 2, along * 2);
        outline->setPoint(i, edge.x, edge.y, along * size);
        outline->setPoint(2 * RUNGS - 1 - i, edge.x, edge.y, along * size + size / 3);
    }
    const auto shape = make<Shape>();
    return {shape, [=, chunks = make<ChunkRenderer>()](View view) {
                outline->customLocate(view);
                // This piece does not go through drawnUnder, so it locates its points and clears
                // its drawing itself.
                shape->graphics().clear();
                chunks->renderShape3d(shape->graphics(), shape->graphics(), *outline, TEAL, CORAL);
            }};
}

Showpiece showStraightBridges(Root root, double size) {
    const auto big = makeBall(root, {-size * 0.8, 0, size / 2}, size / 3);
    const auto small = makeBall(root, {size * 0.8, 0, size / 2}, size / 6);
    std::array<Ref<ThreeDeeDisc>, 4> rings;
    for (int i = 0; i < 4; ++i) {
        // The four angles are -1, -1/3, 1/3 and 1, and the radii fall from 0.3 * size to 0.15 *
        // size in equal steps.
        const double angle = blendNumbers(-1, 1, ratio(i, 3));
        rings[i] = twoColored(make<ThreeDeeDisc>(root, size * blendNumbers(0.3, 0.15, ratio(i, 3)),
                                                 Vector3D{std::sin(angle), 0, std::cos(angle)}));
        rings[i]->setCoords(size * std::sin(angle), 0, size * (std::cos(angle) - 1.3));
    }
    // Only the two end rings are displayed; the middle two serve as controls for the bridge
    // between them.
    return drawnUnder(together({big, small, rings[0], rings[3]}), [=](Graphics& graphics, View) {
        graphics.setNumCurvePoints(12);
        graphics.beginFill(GOLD);
        ThreeDeeBridgeUtil::bridgeCircleToCircleSimple(graphics, *big, *small);
        // The navy bridge joins the same two balls as the gold one and is drawn later, so it lies
        // on top and the two shapes can be compared.
        graphics.beginFill(NAVY);
        const BridgeControl waist{0.35, -size / 25};
        SemiThreeDeeBridgeUtil::bridgeCircleToCircle(graphics, *big, *small, {waist, waist, waist, waist});
        graphics.beginFill(GOLD);
        ThreeDeeBridgeUtil::bridgeDiscToDiscWithControls(graphics, *rings[0], *rings[1], *rings[2],
                                                         *rings[3]);
    });
}

Showpiece showLinesAndMasks(Root root, double size) {
    const auto floor = make<ThreeDeePoint>(root, 0, 0, -size * 0.8);
    const auto disc = twoColored(make<ThreeDeeDisc>(root, size / 3, Vector3D{0.6, 0, 0.8}));
    disc->setCoords(size / 2, 0, -size / 5);
    const auto from = make<ThreeDeePoint>(root, -size, 0, size / 2);
    const auto to = make<ThreeDeePoint>(root, size, 0, size / 2);
    const auto hub = make<ThreeDeePoint>(root, -size / 2, 0, -size / 2);
    // With both ends included, the five points stand a quarter of PI apart over the half circle
    // above the hub.
    const auto fan = make<ThreeDeePointSet>(hub, PointArc{size / 3, 0, PI, X, Z, ArcEnds::Both}, 5);
    const auto line = make<Shape>();
    const Showpiece lines(line, [=](View view) {
        // The fan's points hang from the hub, so the hub is located before the fan.
        for (const auto& point : {from, to, hub})
            point->customLocate(view);
        fan->customLocate(view);
        line->graphics().clear();
        ThreeDeeDrawUtil::drawDottedLine(*line, *from, *to, 4, 6, NAVY);
        // Drops the line style used for the dots, so that it does not carry over to the fan.
        line->graphics().lineStyle();
        ThreeDeeDrawUtil::renderCircuitToFocalPoint(line->graphics(), GOLD, *fan, *hub);
    });
    // Because lines is one of the forms, the fan has been located by the time its shadow is drawn.
    return drawnUnder(together({disc, lines}), [=](Graphics& graphics, View view) {
        floor->customLocate(view);
        ThreeDeeShadowUtil::drawDiscShadow(graphics, SHADOW, floor, view, *disc);
        graphics.beginFill(SHADOW);
        ThreeDeeShadowUtil::drawPointsShadow(graphics, *fan, floor, view);
        graphics.beginFill(TEAL);
        ThreeDeeDrawUtil::drawDiscMask(graphics, *disc, 0.5, 0.5);
    });
}

TEST(Gallery, BridgesAndShadows) {
    showGallery("bridges", {{"bent limb", showBentLimb},
                            {"disc bridge", showDiscBridge},
                            {"waist", showWaist},
                            {"straight bridges", showStraightBridges},
                            {"shadows", showShadows},
                            {"lines, masks", showLinesAndMasks},
                            {"ribbon", showRibbon}});
}

} // namespace
} // namespace quillory::testing3d
