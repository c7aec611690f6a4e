/*
 * Checks the zebra's geometry, its drawn parts and its source poses against values worked out from
 * the scene content for "Z". The fixtures build on one another: the first loads the content and
 * rounds a pose to whole stripes, and the second wraps that pose in a model and forms one rendered
 * half from it. Tests then change an input such as twist, growth or inflation, run the update or
 * render that applies it, and read the resulting points. Paths have y down while the placed points
 * have z up, so expected values change sign between the two. The last tests compare the source
 * poses with one another and with the letter.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/z/zebra/eyelid_form.h"
#include "letters/z/zebra/mouth_open_form_handler.h"
#include "letters/z/zebra/zebra_crest.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zebra_ear.h"
#include "letters/z/zebra/zebra_eye.h"
#include "letters/z/zebra/zebra_mouth.h"
#include "letters/z/zebra/zebra_part.h"
#include "letters/z/zebra/zebra_render.h"
#include "letters/z/zebra/zebra_render_half.h"
#include "letters/z/zebra/zee_model_zebra.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"
#include "support/scene_content.h"

#include <set>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

/// The unzipped Z has the four paths of a zebra, in whole stripes.
struct ZebraModel : testing::Test {
    ZebraModel() {
        loadSceneContent("Z");
        // The clone is what gets rounded, so the group held by DataManager keeps its own sampling
        // for the tests that follow.
        shape = DataManager::getWeightedBezierGroup("Z_zipperEnd")->clone();
        shape->roundDistroToScale(segsPerStripe());
    }
    Ref<BezierGroup> shape;
};

TEST_F(ZebraModel, EveryStripeBoundaryHasAnAngleOnEachSide) {
    const ZeeModelZebra model(*shape);
    const int nodes = model.getTopStrip().getNumPts();
    // A path has one node more than it has segments, so whole stripes show in nodes - 1. With 61
    // nodes and 6 segments to a stripe there are 60 segments and 10 stripes.
    ASSERT_EQ((nodes - 1) % segsPerStripe(), 0);
    // The count divides the nodes, not the segments, so it comes out a little above the whole
    // number: 61 / 6 is about 10.17. The lean calculation below has to use this same fractional
    // value.
    EXPECT_DOUBLE_EQ(model.numStripes(), static_cast<double>(nodes) / segsPerStripe());
    auto& zebra = const_cast<ZeeModelZebra&>(model);
    const FloatArray& top = zebra.getMidAngleArrayTop();
    const FloatArray& btm = zebra.getMidAngleArrayBtm();
    // Stripes are bounded on both ends, which gives one angle more than there are stripes: 60 / 6
    // + 1 = 11.
    ASSERT_EQ(top.count(), (nodes - 1) / segsPerStripe() + 1);
    ASSERT_EQ(btm.count(), top.count());
    // Each side leaves the middle line turned by its own lean, drawn in hundredths of a right angle from the
    // nose to the tail.
    const BezierPath& middle = *shape->getPath("topInner");
    // The fraction is capped because the last border overshoots: with 61 nodes, border 10 is
    // divided by 9.17 and gives about 1.09. A curve height of 100 becomes PI / 2, a full right
    // angle.
    const auto lean = [&](std::string_view side, int border) {
        Ref<BezierPath> curve = DataManager::getBezierPath("Z_zebraStripeCurveAdjust", side)->clone();
        curve->zeroX();
        return curve->getYForXFrac(std::min(border / (model.numStripes() - 1), 1.0)) * PI / 200;
    };
    // Guards the comparisons below: if the curve were flat at zero, angles that ignored the lean
    // would pass them too.
    EXPECT_GT(lean("top", 0), 0);
    for (int i = 0; i < top.count(); ++i) {
        // Border i falls on node i * segsPerStripe(), so the angle of the middle line is read
        // there and not at node i.
        const double along = middle.getAngleAtDistroIndex(i * segsPerStripe());
        EXPECT_NEAR(top[i], along + lean("top", i), 1e-9) << i;
        EXPECT_NEAR(btm[i], along + lean("btm", i), 1e-9) << i;
    }
}

TEST_F(ZebraModel, TheStripsTakeTheShapeAsItIs) {
    const ZeeModelZebra model(*shape);
    const Ref<PointSet> outer = PointSet::makeFromWeightedBezierPath(*shape->getPath("btmOuter"));
    ASSERT_EQ(model.getBtmNodesOuter().numPoints(), outer->numPoints());
    // A step of 7 against 6 segments to a stripe samples nodes at differing places within their
    // stripes, not just on the borders.
    for (int i = 0; i < outer->numPoints(); i += 7)
        EXPECT_EQ(model.getBtmNodesOuter().getPoint(i), outer->getPoint(i)) << i;
}

TEST_F(ZebraModel, ATouchFindsTheNearestNodeOfTheMiddleLine) {
    const ZeeModelZebra model(*shape);
    const PointSet& spine = model.getTopNodesInner();
    const Point2d a = spine.getPoint(10);
    const Point2d b = spine.getPoint(11);
    // Touches come z up: a node at (x, y) is met at (x, -y).
    EXPECT_EQ(model.getNearestSpineIndexToPoint({a.x, -a.y}), 10);
    // A touch slightly off a node still resolves to that node, so no exact hit is needed.
    EXPECT_EQ(model.getNearestSpineIndexToPoint({b.x + 0.01, -b.y}), 11);
    // Halfway between the two nodes the lower index is expected, which pins down how a tie is
    // settled.
    EXPECT_EQ(model.getNearestSpineIndexToPoint({(a.x + b.x) / 2, -(a.y + b.y) / 2}), 10);
}

// Adds one rendered half, built on the model's top strip. The constructor body runs after the
// members are set up, so the half already has its positions when a test begins.
struct ZebraHalf : ZebraModel {
    ZebraHalf() { half.updateForm(model->getMidAngleArrayTop()); }
    static Point3d at(const ThreeDeePoint& point) { return point.toPoint3d(); }

    // The order of these members matters: C++ initialises them as declared, and the half takes the
    // root, the model and the palette in its own initialiser.
    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
    Ref<ZeeModelZebra> model = make<ZeeModelZebra>(*shape);
    Ref<Palette> palette = DataManager::getPaletteForKey("Z")->getPalette("zebra");
    ZebraRenderHalf half{root, model->topStrip(), 100, 1, *palette};
};

TEST_F(ZebraHalf, TheMuzzleIsBlackThenTheStripesTakeTurns) {
    const int stripes = half.getNumStripes();
    const int nodes = model->getTopStrip().getNumPts();
    // Integer division rounded up, so a leftover part of a stripe would count as one more: 61
    // nodes give (60 + 5) / 6 = 10, and 62 would give 11.
    EXPECT_EQ(stripes, (nodes - 1 + segsPerStripe() - 1) / segsPerStripe());
    ASSERT_EQ(half.getFaceSides().count(), stripes);
    const int black = palette->getColor("face.black");
    const int white = palette->getColor("face.white");
    // The face list runs from the last stripe to the first.
    const auto colorOf = [&](int stripe) { return half.getFaceSides()[stripes - 1 - stripe]->getColor(1); };
    // Stripes 0 to 2 are black together; from stripe 3 on, the odd ones sampled are white and the
    // even one black.
    for (const auto& [stripe, color] :
         {std::pair{0, black}, {1, black}, {2, black}, {3, white}, {4, black}, {5, white}})
        EXPECT_EQ(colorOf(stripe), color) << stripe;
    // Entry 0 is the last stripe. At 6 segments the total is 16, which is what two edges of 7
    // nodes and one bow point for each border add up to.
    EXPECT_EQ(half.getFaceSides()[0]->numPoints(), 2 * segsPerStripe() + 4);
}

TEST_F(ZebraHalf, EndBordersRunStraightAndSharpCornersKeepTheirNode) {
    const int stripes = half.getNumStripes();
    const int s = segsPerStripe();
    for (const int border : {0, stripes}) {
        const Point3d inner = at(*half.getInnerPointsNear()[border * s]);
        const Point3d outer = at(*half.getOuterPointsNear()[border * s]);
        const Point3d bow = at(*half.getCurvePointsNear()[border]);
        // The bow point is measured from the inner node, so half the way to the outer node means
        // the middle of a straight border, with no bend to either side.
        EXPECT_NEAR(bow.x, (outer.x - inner.x) / 2, 1e-9) << border;
        EXPECT_NEAR(bow.z, (outer.z - inner.z) / 2, 1e-9) << border;
    }
    EXPECT_NEAR(at(*half.getOuterPointsCurved()[7]).x, at(*half.getOuterPointsNear()[7 * s]).x, 1e-9);
    // Corner 3 is matched two nodes past its border, at node 20 when a stripe has 6 segments,
    // whereas corner 7 above sits right on its border at node 42.
    EXPECT_NEAR(at(*half.getOuterPointsCurved()[3]).x, at(*half.getOuterPointsNear()[3 * s + 2]).x, 1e-9);
    EXPECT_EQ(at(*half.getOuterPointsCurved()[3]).y, 0);
}

TEST_F(ZebraHalf, ATwistTurnsTheHeadAndFadesAlongTheNeck) {
    // These are copies of the coordinates. The half moves its points in place, so holding the
    // points themselves would compare them with their own later positions.
    const Point3d before = at(*half.getOuterPointsNear()[2]);
    const Point3d past = at(*half.getOuterPointsNear()[40]);
    half.setTwist(10, 20, 0);
    half.updateForm(model->getMidAngleArrayTop());
    EXPECT_EQ(at(*half.getOuterPointsNear()[2]).x, before.x);
    // The pivot is read while the twist is still zero, so it is the untwisted x of inner node 10,
    // about which the head turns.
    const double pivot = half.getInnerPointsNear()[10]->x;
    // Node 2 lies before node 10 and takes the whole 0.5 turn, while node 40 lies past node 20 and
    // takes none of it. The turn is in x and y, about an upright axis.
    half.setTwist(10, 20, 0.5);
    half.updateForm(model->getMidAngleArrayTop());
    const Point2d turned = rotatePoint({before.x - pivot, before.y}, 0.5);
    EXPECT_NEAR(half.getOuterPointsNear()[2]->x, turned.x + pivot, 1e-9);
    EXPECT_NEAR(half.getOuterPointsNear()[2]->y, turned.y, 1e-9);
    // Compared exactly, since a node beyond the fade has to be left as it was and not merely
    // turned by a tiny amount.
    EXPECT_EQ(at(*half.getOuterPointsNear()[40]).x, past.x);
    EXPECT_EQ(at(*half.getOuterPointsNear()[40]).y, past.y);
}

TEST_F(ZebraHalf, AnUninflatedZebraEndsItsStripesAlikeOnBothSides) {
    // Lean the two sides' stripes apart, as a zebra's would be.
    FloatArray& top = model->getMidAngleArrayTop();
    // Both references are to the model's live arrays, which the render shares through the model.
    // What is written here is its input, and what updateForm writes is read back through them.
    FloatArray& btm = model->getMidAngleArrayBtm();
    for (int i = 0; i < top.count(); ++i)
        top[i] += 0.3, btm[i] -= 0.1;
    // Copies are needed because updateForm(0) overwrites the live arrays; without them the
    // averages below would be checked against themselves.
    const FloatArray ownTop = top.copy();
    const FloatArray ownBtm = btm.copy();
    ZebraRender render(root, model, 100, *palette, 0, 0);
    // Fully inflated, the two sides keep the angles they were given, to the last bit.
    render.updateForm(1);
    for (int i = 0; i < top.count(); ++i) {
        EXPECT_EQ(top[i], ownTop[i]);
        EXPECT_EQ(btm[i], ownBtm[i]);
    }
    // Uninflated, both sides meet at the mean. If both started at angle a, they now hold a + 0.3
    // and a - 0.1, and both end at a + 0.1.
    render.updateForm(0);
    for (int i = 0; i < top.count(); ++i) {
        EXPECT_NEAR(top[i], btm[i], 1e-12) << i;
        EXPECT_NEAR(top[i], (ownTop[i] + ownBtm[i]) / 2, 1e-9) << i;
    }
    // With no band left on the bottom half past its first stripe, nothing of it flips colour.
    EXPECT_EQ(render.getHalf(1).getOuterSides().count(), 0);
}

TEST_F(ZebraModel, TheMouthOpensTheSameWayWhateverTheTilt) {
    const Ref<BezierGroup> sleep = DataManager::getWeightedBezierGroup("Z_zipperDrift")->clone();
    const Ref<BezierGroup> open = shape->clone();
    // Shifting a whole copy of the shape gives an open pose whose distance from rest is known for
    // its points: (12, -5).
    open->shiftPoints(12, -5);
    MouthOpenFormHandler mouth(*shape, *sleep, *open);
    // Reads point 3 of the path, not point 0, and returns its coordinates by value, so a result
    // stays put when the group is changed later.
    const auto firstPoint = [](const BezierGroup& group) {
        return group.getPath("topOuter")->getPoint(3)->toPoint();
    };
    struct Case {
        double opening;
        Point2d expected;
    };
    const Point2d base = firstPoint(*shape);
    // The scale has rest in the middle: 0 is the sleeping pose, 0.5 the base and 1 the open one.
    // An opening of 0.75 is therefore halfway from base to open, which moves a point by (6, -2.5).
    for (const Case& test : {Case{0.5, base}, Case{0, firstPoint(*sleep)}, Case{1, base + Point2d{12, -5}},
                             Case{0.75, base + Point2d{6, -2.5}}}) {
        // The pose is altered in place, so each case begins from a fresh copy and does not build
        // on the one before.
        const Ref<BezierGroup> pose = shape->clone();
        mouth.applyToGroup(*pose, test.opening);
        EXPECT_NEAR(firstPoint(*pose).x, test.expected.x, 1e-9) << test.opening;
        EXPECT_NEAR(firstPoint(*pose).y, test.expected.y, 1e-9) << test.opening;
    }
    // Tilted, the pose opens along the same turn.
    const Ref<BezierGroup> tilted = shape->clone();
    tilted->rotatePoints(0.4);
    const Point2d before = firstPoint(*tilted);
    // The handler receives just the pose and the opening, so it has to find the 0.4 turn from the
    // pose itself before it can add the movement.
    mouth.applyToGroup(*tilted, 1);
    const Point2d moved = firstPoint(*tilted) - before;
    // The movement is a direction and not a position, so turning (12, -5) about the origin is
    // enough, wherever the pose was rotated about.
    const Point2d expected = rotatePoint({12, -5}, 0.4);
    EXPECT_NEAR(moved.x, expected.x, 1e-6);
    EXPECT_NEAR(moved.y, expected.y, 1e-6);
}

TEST(ZebraMouthEdge, FindsHowFarAlongAnXLies) {
    // Two nodes share x = 20. That step has no width, so interpolating across it by x would have
    // nothing to divide by.
    const PointSet nodes(PointArray{{0, 0}, {10, 3}, {20, 1}, {20, 4}, {40, 0}});
    struct Case {
        double x;
        double frac;
    };
    // Below the first node the answer stays at 0. From x = 20 onwards it holds at 0.6, even past
    // the last node at 40, so callers can't count on it reaching 1.
    for (const Case& test :
         {Case{-5, 0}, Case{0, 0}, Case{5, 0.3}, Case{20, 0.6}, Case{30, 0.6}, Case{100, 0.6}})
        EXPECT_NEAR(getFracForX(nodes, test.x), test.frac, 1e-12) << test.x;
    // A line without any height answers 0, not an undefined fraction.
    EXPECT_EQ(getFracForX(PointSet(PointArray{{0, 0}, {10, 0}}), 5), 0);
}

TEST_F(ZebraHalf, TeethGrowInAndNeverReachPastTheOutline) {
    const auto row = [](std::string_view name) {
        return DataManager::getWeightedBezierPath("Z_zebraCurves", name);
    };
    // The model hands out its node sets by const reference, so the teeth are given a set of their
    // own with copied points.
    const auto nodes = [](const PointSet& set) { return make<PointSet>(set.getPoints().copy()); };
    const Ref<PointSet> mouth = nodes(model->getTopNodesInner());
    // A muzzle so thin at the corner that a full row would stand out past it.
    Ref<PointSet> outer = mouth->copy();
    // Leaves 4 units between the mouth line and the outline, so the outline is what limits the
    // teeth.
    outer->shift(0, -4);
    ZebraTeeth teeth(root, 100,
                     make<BezierPathBlended>(row("teethShut")->clone(), row("teethUpper")->clone()), mouth,
                     outer, *palette->getPalette("teeth"), half.getCap());
    teeth.setIntroProg(0);
    EXPECT_FALSE(teeth.isShown());
    EXPECT_FALSE(teeth.visible());
    teeth.setIntroProg(1);
    EXPECT_TRUE(teeth.isShown());
    double tallest = 0;
    for (const double reach : teeth.reaches()) {
        EXPECT_GE(reach, 0);
        EXPECT_LE(reach, 1);
        tallest = std::max(tallest, reach);
    }
    // At least one tooth must reach its full height; shrinking the whole row to fit the thin part
    // would otherwise satisfy the range check above.
    EXPECT_EQ(tallest, 1);
    // Just after the start the teeth are nearly flat, so they grow out of the gum line and don't
    // pop up at some height.
    teeth.setIntroProg(0.01);
    for (const double reach : teeth.reaches())
        EXPECT_LT(reach, 0.1);
}

/// A full row reaches past the corner of a mouth open only at its front; there it sinks into the corner
/// instead of standing on the cheek.
TEST_F(ZebraHalf, TheTeethEndInTheCornerOfTheMouth) {
    const auto row = [](std::string_view name) {
        return DataManager::getWeightedBezierPath("Z_zebraCurves", name)->clone();
    };
    const auto nodes = [](const PointSet& set) { return make<PointSet>(set.getPoints().copy()); };
    const Ref<PointSet> mouth = nodes(model->getTopNodesInner());
    ZebraTeeth teeth(root, 100, make<BezierPathBlended>(row("teethShut"), row("teethUpper")), mouth,
                     nodes(model->getTopNodesOuter()), *palette->getPalette("teeth"), half.getCap());
    teeth.setIntroProg(1);
    // The root goes first, because the screen positions of what hangs from it are worked out from
    // its own.
    root->locate();
    teeth.locate();
    // Rendering comes before reading, as it brings the tips up to date with the present corner.
    // The starting value lies far below any screen x, so the first tip replaces it.
    const auto farthestTip = [&] {
        teeth.customRender(ThreeDeeTransform::nullTransform());
        double farthest = -1e9;
        for (const Ref<ThreeDeePoint>& tip : teeth.toothTips())
            farthest = std::max(farthest, tip->vx);
        return farthest;
    };
    // Puts a temporary point on the front face, at y = -50, and locates it under the same root, so
    // that its x can be compared directly with that of the tips. The node's y is negated because z
    // points up.
    const auto nodeOnScreen = [&](int index) {
        const Point2d node = mouth->getPoint(index);
        const auto point = make<ThreeDeePoint>(root, node.x, -50, -node.y);
        point->locate();
        return point->vx;
    };
    // Measured before a corner is set, so this is the length of the full row.
    const double rowEnd = farthestTip();
    int corner = 0;
    // Stops at the first node at least 60 per cent of the way from the first node to the end of
    // the row: with those at 100 and 300, at x = 220 or beyond. The loop has no bound of its own
    // and relies on the mouth line running that far.
    while (nodeOnScreen(corner) < blendNumbers(nodeOnScreen(0), rowEnd, 0.6))
        ++corner;

    teeth.setMouthCornerIndex(corner);
    const double cornerX = nodeOnScreen(corner);
    // Without a row clearly longer than the mouth, the checks below would pass even if nothing
    // held the teeth back.
    ASSERT_GT(rowEnd, cornerX + 20) << "the row is longer than this mouth";
    const double end = farthestTip();
    EXPECT_LT(end, cornerX + 1e-6) << "no tooth past the corner";
    // The lower bound matters as much as the upper one: a row that stopped far too early would
    // also keep clear of the corner.
    EXPECT_GT(end, cornerX - 20) << "the row still runs up to it";
    EXPECT_NEAR(teeth.getCorners().near.x, cornerX, 1e-6) << "the row's far end is the corner";
}

TEST_F(ZebraHalf, TheLipGrowsFromItsRoot) {
    ZebraLip lip(root, 20, 1, 0, 0);
    const Ref<ThreeDeeLooseShape> face = lip.getNearFace();
    ASSERT_GT(face->numPoints(), 3);
    lip.setIntroProg(1);
    const double full = face->getPoint(face->numPoints() / 2)->x;
    lip.setIntroProg(0.5);
    // Half the growth gives half the distance from x = 0, so the lip scales in proportion from its
    // root.
    EXPECT_NEAR(face->getPoint(face->numPoints() / 2)->x, full / 2, 1e-9);
    // Rules out a point that never leaves the root, for which the comparison of halves would hold
    // trivially.
    EXPECT_NE(full, 0);
    EXPECT_EQ(face->parent(), nullptr);
}

TEST_F(ZebraHalf, AnEarIsFlickedByTheHeadAndSpringsBackAlone) {
    struct Case {
        int inner;
        double spring;
    };
    // The second case, with -1 in place of an inner colour, springs back half as strongly.
    for (const Case& test : {Case{palette->getColor("ear.inner"), 0.05}, Case{-1, 0.025}}) {
        ZebraEar ear(root, 0.5, 0.5, palette->getColor("face.white"), test.inner, 0, "ear");
        const double rest = ear.getFlap();
        ear.setRote(rest + 0.5);
        // Turning the head by 0.5 kicks the ear the opposite way by a tenth of that, so the flap
        // lags behind.
        EXPECT_NEAR(ear.getFlapVel(), -0.05, 1e-12);
        ear.step();
        // The pull covers the 0.5 gap and damping then keeps nine tenths: (-0.05 + 0.025) * 0.9 =
        // -0.0225 for the stronger spring and (-0.05 + 0.0125) * 0.9 = -0.03375 for the weaker.
        EXPECT_NEAR(ear.getFlapVel(), (-0.05 + 0.5 * test.spring) * 0.9, 1e-12) << test.spring;
        // However it swings, an ear that no finger holds passes nothing on.
        ear.pushVel(3);
        ear.step();
        EXPECT_EQ(ear.transmitVel, 0);
        EXPECT_FALSE(ear.isBeingTugged());
    }
}

/// The near ear's back shows the pink hollow of the ear down its middle and a dark tip, both within its
/// outline, laid over the back and under the inner face; the far ear, seen from behind, has the tip alone.
TEST_F(ZebraHalf, AnEarsBackShowsItsHollowAndDarkTipWithinItsOutline) {
    // Takes fills alone, so the points of other kinds of drawing don't count towards an outline.
    // The cast requires that the child really is a Shape.
    const auto fillPoints = [](const DisplayObject& child) {
        Array<Point2d> points;
        for (const Shapelet& piece : static_cast<const Shape&>(child).graphics().getShapelets())
            if (piece.kind == Shapelet::Kind::Fill)
                for (const Point2d point : piece.points)
                    points.push(point);
        return points;
    };
    const auto fillColors = [](const DisplayObject& child) {
        std::set<int> colors;
        for (const Shapelet& piece : static_cast<const Shape&>(child).graphics().getShapelets())
            if (piece.kind == Shapelet::Kind::Fill) colors.insert(piece.color);
        return colors;
    };
    const int white = palette->getColor("face.white");
    const int black = palette->getColor("face.black");
    for (const int inner : {palette->getColor("ear.inner"), -1}) {
        // Untwisted and untilted, the back faces the viewer squarely.
        ZebraEar ear(root, 0, 0, white, inner, black, "ear");
        ear.setCoords(0, -50, 0);
        // The children are read by index below, so the ear has to be located, drawn and sorted by
        // depth first.
        ear.customLocate(ThreeDeeTransform());
        ear.customRender(ThreeDeeTransform());
        ear.updateDepths();
        const bool near = inner != -1;
        ASSERT_EQ(ear.numChildren(), near ? 4 : 2) << "back, hollow, dark tip, inner face";
        const Array<Point2d> back = fillPoints(*ear.getChildAt(0));
        // Makes sure that the back has a real outline; the containment checks mean nothing without
        // one.
        ASSERT_GT(back.count(), 8);
        const auto inside = [&](Point2d point) {
            // A point on the outline itself counts as within it.
            for (const Point2d corner : back)
                if (pointDistance(corner, point) < 1e-6) return true;
            return pointIsInPolygon({back.begin(), back.end()}, point);
        };
        const Array<Point2d> tip = fillPoints(*ear.darkTipShape());
        // The tip comes straight after the hollow on the near ear and straight after the back on
        // the far one, which has no hollow.
        EXPECT_EQ(ear.getChildIndex(*ear.darkTipShape()), near ? 2 : 1);
        EXPECT_EQ(fillColors(*ear.darkTipShape()), std::set<int>{black});
        ASSERT_GT(tip.count(), 4);
        for (const Point2d point : tip)
            EXPECT_TRUE(inside(point)) << point.x << "," << point.y;
        // On the far ear child 1 is the dark tip, so the checks of the hollow must not run on it.
        if (!near) continue;
        const DisplayObject& hollow = *ear.getChildAt(1);
        const std::set<int> pink = fillColors(hollow);
        ASSERT_EQ(pink.size(), 1u);
        EXPECT_NE(*pink.begin(), white);
        // Compares the red byte with the blue one. The shift binds tighter than the mask, so
        // 0xFFAACC would give 255 against 204.
        EXPECT_GT(*pink.begin() >> 16 & 0xFF, *pink.begin() & 0xFF) << "a warm pink";
        for (const Point2d point : fillPoints(hollow))
            EXPECT_TRUE(inside(point)) << point.x << "," << point.y;
    }
}

TEST_F(ZebraHalf, TheManeStandsInWholeStripesAndGrowsOutOfTheOutline) {
    Ref<BezierPath> profile = DataManager::getBezierPath("Z_zebraCurves", "crest")->clone();
    profile->zeroX();
    profile->scalePointsY(-1);
    // A level guide from x = 0 to 600 at y = -100, which is z = 100 once placed, so any height of
    // the mane shows directly as z above 100.
    Ref<PointSet> guide = PointSet::make(61);
    for (int i = 0; i < 61; ++i)
        guide->setPoint(i, {10.0 * i, -100});
    const auto crestPalette = palette->getPalette("crest");
    ZebraCrest crest(root, *profile, guide, *crestPalette, 0.18, 0.5, nullptr);
    // The node and stripe numbers below hold for this density alone, so the test stops here if it
    // differs.
    ASSERT_EQ(segsPerStripe(), 6);
    // The fractions 0.18 and 0.5 of 61 nodes are 10.98 and 30.5, which end up as nodes 11 and 31.
    EXPECT_EQ(crest.firstNode(), 11);
    EXPECT_EQ(crest.lastNode(), 31);
    // Nodes 11 to 31 touch five of the body's stripes, those over nodes 6 to 12, 12 to 18, 18 to
    // 24, 24 to 30 and 30 to 36.
    EXPECT_EQ(crest.stripeCount(), 5);
    crest.setIntroProg(0);
    crest.onFormUpdate(0);
    // From node 11 to node 31 there are 21 nodes, counted here from 0. Ungrown, the mane has
    // neither height nor thickness, so it lies flat on the guide.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_NEAR(crest.topPointsNear()[i]->z, 100, 1e-9) << i;
        EXPECT_NEAR(crest.basePointsFar()[i]->y, 0, 1e-9) << i;
    }
    crest.setIntroProg(1);
    crest.onFormUpdate(0);
    EXPECT_GT(crest.topPointsNear()[10]->z, 100 + 20);
    EXPECT_NEAR(crest.basePointsFar()[10]->y, ZebraCrest::THICKNESS / 2, 1e-9);
}

TEST_F(ZebraHalf, TheFeaturesRideTheBodyAndTheEyeBlinksOnlyWhenAllowed) {
    ZebraRender render(root, model, 100, *palette, 0, 0);
    ZebraDecorations features(root, model, render, 100, {}, palette, nullptr, render.getHalf(0).getCap(),
                              render.getHalf(1).getCap());
    EXPECT_EQ(features.foreParts().count(), 5);
    EXPECT_EQ(features.midParts().count(), 1);
    EXPECT_EQ(features.aftParts().count(), 3);
    EXPECT_EQ(features.forePieces().count(), 2);
    // The eye sits on the top half, on the front face.
    const Point2d eye = model->getForeCoords(0.25, 0.5, true);
    // The parts get their places during rendering, so the eye's position is read after this call.
    features.customRenderWithHeadTwist(ThreeDeeTransform::nullTransform(), 0, 0, false);
    EXPECT_NEAR(features.getEyePos().pt.x, eye.x, 1e-9);
    EXPECT_NEAR(features.getEyePos().pt.y, -eye.y, 1e-9);
    // Half of the 100 units of depth, on the side facing the viewer.
    EXPECT_EQ(features.foreParts()[0]->anchorPoint->y, -50);
    EXPECT_EQ(features.earTwistDir(), -1);

    features.setAllowBlink(false);
    // Read before the eye is told to open, and checked further down, to show that it starts shut.
    // The cast relies on the eye being the first fore part.
    const double shut = static_cast<ZebraEye&>(*features.foreParts()[0]).eyelid().openProg();
    features.setEyeOpen(1);
    // The later loop runs for the same 400 frames and must meet a blink, which shows that this
    // span is long enough for their absence here to mean something.
    for (int frame = 0; frame < 400; ++frame) {
        features.step();
        ASSERT_EQ(static_cast<ZebraEye&>(*features.foreParts()[0]).eyelid().openProg(), 1) << frame;
    }
    EXPECT_EQ(shut, 0);
    features.setAllowBlink(true);
    double least = 1;
    for (int frame = 0; frame < 400; ++frame) {
        features.step();
        least = std::min(least, static_cast<ZebraEye&>(*features.foreParts()[0]).eyelid().openProg());
    }
    EXPECT_LT(least, 0.1);
}

TEST(ZebraPartTwist, TurnsItsPointAboutTheUprightThroughThePivot) {
    const auto root = ThreeDeePoint::makeRoot(1000);
    struct Case {
        double twist;
        Point3d expected;
    };
    // The pivot is at x = 20, so the point's offset is (50, -20). A half turn makes it (-50, 20),
    // which lands at (-30, 20); a quarter turn makes it (20, 50), which lands at (40, 50). The
    // height is untouched.
    for (const Case& test : {Case{0, {70, -20, 5}}, Case{PI, {-30, 20, 5}}, Case{HALF_PI, {40, 50, 5}}}) {
        // The twist moves the anchor point itself, so each case needs a new part.
        ZebraPart part(root);
        part.anchorPoint->setCoords(70, -20, 5);
        part.setHeadTwist(test.twist, 20);
        EXPECT_NEAR(part.anchorPoint->x, test.expected.x, 1e-9) << test.twist;
        EXPECT_NEAR(part.anchorPoint->y, test.expected.y, 1e-9) << test.twist;
        EXPECT_EQ(part.anchorPoint->z, test.expected.z);
    }
}

} // namespace
} // namespace quillory::letter_z

namespace quillory::letter_z {
namespace {

constexpr std::string_view ZEBRA_FAMILY[] = {"Z_zebraIntro", "Z_zebraSleep", "Z_zebraBase",  "Z_zebraOpen",
                                             "Z_zebraUpA",   "Z_zebraUpB",   "Z_zebraDownA", "Z_zebraDownB"};
constexpr std::string_view ZEBRA_PATHS[] = {"topOuter", "btmOuter", "topInner", "btmInner"};

// Projects p onto the segment and clamps the result to its ends. For a segment from (0, 0) to (10,
// 0), p = (5, 3) gives t = 0.5 and distance 3, while p = (14, 3) is clamped to t = 1 and gives 5.
// A segment without length falls back to the distance to a.
double distanceToSegment(Point2d p, Point2d a, Point2d b) {
    const Point2d d = b - a;
    const double length = dot(d, d);
    const double t = length == 0 ? 0 : clampToUnit(dot(p - a, d) / length);
    return pointDistance(p, a + d * t);
}

/// Every drawing of the zebra blends with every other: the same open paths, sampled alike in whole stripes,
/// the nose at node 0.
TEST(ZebraFamily, EveryPoseHasTheSamePathsInWholeStripesFromTheNose) {
    loadSceneContent("Z");
    // The base pose sets the node count that the others are held to; blending node by node needs
    // equal counts.
    const int nodes = ZeeUnitZebra::prepPath("Z_zebraBase")->getPath("topInner")->totalDistroPoints();
    EXPECT_EQ((nodes - 1) % segsPerStripe(), 0);
    EXPECT_GE((nodes - 1) / segsPerStripe(), 9);
    for (std::string_view name : ZEBRA_FAMILY) {
        const Ref<BezierGroup> group = ZeeUnitZebra::prepPath(name);
        EXPECT_EQ(group->numPaths(), 4) << name;
        for (std::string_view label : ZEBRA_PATHS) {
            const Ref<BezierPath> path = group->getPath(label);
            ASSERT_NE(path, nullptr) << name << " " << label;
            EXPECT_FALSE(path->doLoop()) << name << " " << label;
            EXPECT_EQ(path->totalDistroPoints(), nodes) << name << " " << label;
        }
        const Ref<PointSet> mouth = PointSet::makeFromWeightedBezierPath(*group->getPath("topInner"));
        // Checks the direction of travel: the mouth line must set off towards greater x, or
        // stripes counted from node 0 would start at the wrong end.
        EXPECT_LT(mouth->getPoint(0).x, mouth->getPoint(1).x) << name;
    }
}

/// Before it swells, the zebra is the Z: its outline nodes all lie on the letter's own outline, so that it
/// takes the Z's place without a jump.
TEST(ZebraFamily, TheFirstPoseLiesOnTheLettersOutline) {
    loadSceneContent("Z");
    const Ref<PointSet> letter = PointSet::makeFromWeightedBezierPath(
        *DataManager::getLetterDataForKey("Z")->getForm("default")->getFirstPath(), true);
    const Ref<BezierGroup> intro = ZeeUnitZebra::prepPath("Z_zebraIntro");
    // The inner paths are left out, since the middle line runs through the letter and not along
    // its edge.
    for (std::string_view label : {"topOuter", "btmOuter"}) {
        const Ref<PointSet> outline = PointSet::makeFromWeightedBezierPath(*intro->getPath(label));
        for (int i = 0; i < outline->numPoints(); ++i) {
            double nearest = INF;
            // Measures to the edges between letter nodes, as the two outlines are sampled
            // differently and their nodes need not coincide. The modulo adds the edge that closes
            // the letter.
            for (int k = 0; k < letter->numPoints(); ++k)
                nearest =
                    std::min(nearest, distanceToSegment(outline->getPoint(i), letter->getPoint(k),
                                                        letter->getPoint((k + 1) % letter->numPoints())));
            EXPECT_LT(nearest, 0.5) << label << " " << i;
        }
    }
}

} // namespace
} // namespace quillory::letter_z
