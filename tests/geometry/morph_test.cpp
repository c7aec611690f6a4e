/*
 * Blends poses and checks the results against numbers that can be worked by hand. Most shapes are
 * strokes whose x alone differs, so a single coordinate shows which poses were mixed and in what
 * shares. The cases go from single handles and paths to groups, sequences and matrices, then to
 * motion carried over between frames and a skin driven by a spine. Parts of groups are paired by
 * label, and a blend writes into its own result, not into the poses.
 */
#include "geometry/morph/bezier_sequence.h"
#include "geometry/morph/bezier_shape_with_spine.h"
#include "geometry/morph/momentum_blender.h"
#include "geometry/morph/point_sequence.h"
#include "geometry/morph/shape_matrix.h"
#include "runtime/journal.h"
#include "shapes.h"
#include "timing/curve_handler.h"

namespace quillory {
namespace {

TEST(Blending, TurnsHandlesTheWayItIsTold) {
    // Angles 3 and -3 lie close together across PI. Mode 0 takes that short way and passes (-10,
    // 0), while -1 turns through falling angles and passes (10, 0). For lengths 1 and 10 the
    // length averages to 5.5, but the direction is that of the longer handle, whichever side it is
    // on. The linear case averages coordinates instead.
    const struct {
        Point2d from, to;
        bool linear;
        int mode;
        Point2d halfway;
    } cases[] = {
        {polarToPoint(10, 3), polarToPoint(10, -3), false, 0, {-10, 0}},
        {polarToPoint(10, 3), polarToPoint(10, -3), false, -1, {10, 0}},
        {{1, 0}, {0, 10}, false, 0, {0, 5.5}},
        {{0, 10}, {1, 0}, false, 0, {0, 5.5}},
        {{10, 0}, {0, 10}, true, 0, {5, 5}},
    };
    for (const auto& [from, to, linear, mode, halfway] : cases) {
        BezierPathPoint result;
        BezierPathPoint::blendPoints(BezierPathPoint({}, from), BezierPathPoint({}, to), result, 0.5, linear,
                                     mode);
        EXPECT_THAT(result.getHandleCoords(0), isAt(halfway));
    }
}

TEST(Blending, ASwingingLimbKeepsItsLength) {
    BezierPathBlended limb(makePolyline({{0, 0}, {10, 0}}), makePolyline({{0, 0}, {0, 10}}));
    limb.getPaths()[0]->initialVertexFrac = 0.9;
    limb.getPaths()[1]->initialVertexFrac = 0.2;
    // Averaging the end points would give (5, 5) and shorten the limb to about 7.07. Polar
    // segments blend length and angle separately, so it stays 10 long at 45 degrees.
    limb.setProg(0.5, {.polarSegments = true});
    EXPECT_THAT(limb.getPointAtFrac(1), isAt(polarToPoint(10, PI / 4)));
    // The fraction goes the short way over the seam: 0.9 to 1.2 has its middle at 1.05, which is
    // 0.05.
    EXPECT_NEAR(limb.initialVertexFrac, 0.05, 1e-9);
}

TEST(Blending, LeavesThePosesCountsAlone) {
    const auto coarse = makeBox(1, 1, {2, 2, 2, 2});
    const auto fine = makeBox(2, 2, {8, 8, 8, 8});
    const auto result = BezierPath::getEmptyPathBasedOn(*coarse);
    BezierPath::blendPaths(*coarse, *fine, *result, 0.5);
    BezierPathBlended(coarse, fine).setProg(1);
    EXPECT_EQ(coarse->pointDistroData()[0], 2);
    // The blend changes the result's data, (2 + 8) / 2 = 5, but its total stays at the 4 * 2
    // samples it took from the coarse box.
    EXPECT_EQ(result->pointDistroData()[0], 5);
    EXPECT_EQ(result->totalDistroPoints(), 8);
}

TEST(Blending, AddsPosesOntoAControlByLabel) {
    const auto control = makeStrokes({{"arm", 10}, {"leg", 20}});
    const auto target = BezierGroup::getEmptyGroupBasedOn(*control);
    const BezierGroups poses{makeStrokes({{"leg", 30}, {"arm", 10}}),
                             makeStrokes({{"arm", 14}, {"leg", 22}})};
    // A pose adds its weight times its difference from the control: arm 10 + 0.5 * 0 - 1 * 4 = 6,
    // leg 20 + 0.5 * 10 - 1 * 2 = 23. The first pose lists leg before arm, so pairing by position
    // would fail.
    BezierGroup::blendMultipleGroupsFromControl(*target, *control, poses, {0.5, -1});
    EXPECT_NEAR(strokeX(*target, "arm"), 6, 1e-9);
    EXPECT_NEAR(strokeX(*target, "leg"), 23, 1e-9);

    const auto circle = makeCircle(10);
    const auto turned = makeCircle(20);
    turned->rotatePoints(1);
    // Adding the whole difference between the turned circle and an equal of the start must give
    // the turned circle. A fraction between corners is read, so the handles count too.
    BezierPath::addPath(*circle, *makeCircle(10), *turned, 1, false);
    EXPECT_THAT(circle->getPointAtFrac(0.1), isAt(turned->getPointAtFrac(0.1)));
}

TEST(Blending, PathsThatDoNotMatchShareWhatTheyHaveAndReportTheRest) {
    using Operation = void (*)(BezierPath & longer, BezierPath & shorter, BezierPath & result);
    // The label becomes part of the report, so a different one in each case shows which case it
    // came from.
    const struct {
        const char* shortLabel;
        Operation operation;
        double sharedY;
    } cases[] = {
        {"blendShortSecond", [](auto& l, auto& s, auto& r) { BezierPath::blendPaths(l, s, r, 0.5); }, 5},
        {"blendShortFirst", [](auto& l, auto& s, auto& r) { BezierPath::blendPaths(s, l, r, 0.5); }, 5},
        {"add", [](auto& l, auto& s, auto& r) { BezierPath::addPaths(l, s, r); }, 10},
        {"addOnto", [](auto& l, auto& s, auto& r) { BezierPath::addPath(r, s, l, 1); },
         -20}, // adds each frame
    };
    Array<std::string> reports;
    Object listener;
    Journal::setListener(listener.bind([&](Journal::Kind kind, std::string_view what) {
        if (kind == Journal::Kind::Missing) reports.push(std::string(what));
    }));
    for (const auto& [shortLabel, operation, sharedY] : cases) {
        reports.clear();
        const auto longer = makePolyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, false, {4, 4, 4});
        const auto shorter = makePolyline({{0, 10}, {10, 10}, {20, 10}}, false, {2, 2});
        shorter->label = shortLabel;
        const auto result = makePolyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, false, {4, 4, 4});
        // Two frames must leave a single report per case. The operation that adds onto its result
        // moves it by 0 - 10 each time and so reaches -20, while the others start afresh and give
        // the same answer twice.
        for (int frame = 0; frame < 2; ++frame)
            operation(*longer, *shorter, *result);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(result->getPoint(i)->y, sharedY, 1e-9) << shortLabel << ' ' << i;
        // The fourth point has no partner in the shorter path and keeps the place it has in the
        // longer one.
        EXPECT_THAT(*result->getPoint(3), isAt({30, 0})) << shortLabel;
        EXPECT_EQ(listOf(reports),
                  std::vector<std::string>{"bezier point " + std::string(shortLabel) + "/3"});
    }
}

TEST(BezierGroupSequence, SharesProgressOutAmongItsSteps) {
    BezierGroupSequence sequence(
        {makeStrokes({{"s", 0}}), makeStrokes({{"s", 10}}), makeStrokes({{"s", 30}})});
    const auto xAt = [&](double prog) {
        sequence.setProg(prog);
        return strokeX(sequence, "s");
    };
    // Two steps share the progress evenly, and the end steps run on: -0.25 is half a step before
    // 0, giving -5, and 1.25 is half a step past 30, giving 40.
    EXPECT_NEAR(xAt(-0.25), -5, 1e-9);
    EXPECT_NEAR(xAt(1.25), 40, 1e-9);

    sequence.getGroup(1)->label = "middle";
    sequence.getGroup(2)->label = "end";
    sequence.setProgBetweenStates("end", "middle", 0.25);
    EXPECT_NEAR(strokeX(sequence, "s"), 25, 1e-9);

    sequence.setWeighting(1, 3);
    sequence.setEasing(0, make<CurveHandlerOf<Curves::quadEaseIn>>());
    // With weights 1 and 3 the first step ends at 0.25. At 0.125 it is half done, which the easing
    // makes a quarter: 2.5. Progress outside 0 to 1 now stops at the ends.
    for (const auto& [prog, x] :
         {std::pair{-1.0, 0.0}, {0.125, 2.5}, {0.25, 10}, {0.625, 20}, {1, 30}, {2, 30}})
        EXPECT_NEAR(xAt(prog), x, 1e-9) << prog;

    // Poses are read again at each setProg, so moving one shows without rebuilding the sequence.
    sequence.getGroup(2)->shiftPoints(5, 0);
    EXPECT_NEAR(xAt(1), 35, 1e-9);
}

TEST(PointSequences, SetsStopAtTheirEndsAndGroupsRunOn) {
    PointSetBlended set(make<PointSet>(PointArray{{0, 0}, {10, 0}}),
                        make<PointSet>(PointArray{{0, 0}, {0, 10}}));
    set.setProg(-3);
    EXPECT_THAT(set.getPoint(1), isAt({10, 0}));
    set.setProgWithBlendedSegmentLengths(0.5);
    EXPECT_THAT(set.getPoint(1), isAt(polarToPoint(10, PI / 4)));

    const auto group = PointGroupSequence::makeFromBezierGroupArray(
        {makeStrokes({{"b", 1}, {"a", 2}}), makeStrokes({{"a", 4}, {"b", 11}})});
    // The groups list their strokes in different orders. By label, b runs from 1 past 11 to 16,
    // and a from 2 past 4 to 5.
    group->setProg(1.5);
    EXPECT_THAT(listOf(group->getSet("b")->getPoints()), areAt({{16, 0}, {16, 3}, {16, 6}, {16, 9}}));
    EXPECT_THAT(PointGroup::getMinXPoint(*group), isAt({5, 0}));
}

TEST(Matrices, BlendAcrossColumnsThenRows) {
    BezierGroups groups;
    BezierPaths paths;
    PointGroups pointGroups;
    PointSets sets;
    for (const double x : {0, 10, 30, 100, 110, 130}) {
        paths.push(groups.push(makeStrokes({{"s", x}}))->getFirstPath());
        sets.push(pointGroups.push(PointGroup::makeFromWeightedBezierGroup(*groups.last()))->getSet("s"));
    }
    // The reference returned is to the caller's temporary matrix, which dies at the end of the
    // full expression, so the reading must be part of the same statement.
    const auto blended = [](auto&& matrix) -> auto& {
        matrix.setBlend(0.75, 0.25);
        return matrix;
    };
    // 0.75 across three columns is halfway from the second to the third: 20 in the first row, 120
    // in the second. A quarter of the way down gives 45.
    EXPECT_NEAR(strokeX(blended(BezierGroupMatrix(2, 3, groups.copy())), "s"), 45, 1e-9);
    EXPECT_NEAR(blended(BezierPathMatrix(2, 3, paths.copy())).getPointAtFrac(1).x, 45, 1e-9);
    EXPECT_NEAR(blended(PointGroupMatrix(2, 3, pointGroups.copy())).getSet("s")->getPoint(3).x, 45, 1e-9);
    EXPECT_NEAR(blended(PointSetMatrix(2, 3, sets.copy())).getPoint(3).x, 45, 1e-9);
}

TEST(MomentumBlender, CarriesTheLastFramesMotionOnAndLetsItDie) {
    const auto source = makeStrokes({{"s", 0}});
    const auto target = makeStrokes({{"s", 80}});
    const auto result = source->clone();
    BezierGroupMomentumBlender blender(*source, 0.5);
    // The last tracked move is 72 to 80. Half of that 8 is carried on, then half again: 80 + 4, +
    // 2, + 1. The second round shows that new tracking clears the old drift.
    for (int round = 0; round < 2; ++round) {
        for (const double t : {0.5, 0.9, 1.0})
            blender.applyBlendAndTrackMomentum(*source, *target, *result, t);
        for (const double x : {84, 86, 87})
            EXPECT_NEAR(strokeX(*blender.stepApplyMomentum(*target), "s"), x, 1e-9);
    }
}

TEST(BezierShapeWithSpine, TheSkinFollowsItsSpine) {
    for (const bool rotate : {false, true}) {
        for (const bool normalize : {false, true}) {
            const auto skin = makeBox(100, 20, {5, 1, 5, 1});
            const auto spine = makePolyline({{0, 10}, {30, 10}, {100, 10}});
            BezierShapeWithSpine body(*skin, *spine, *skin->getPointDistroHandler(),
                                      {.rotateSkinWithSpine = rotate, .normalizeSpine = normalize});
            body.replaceSkinBezier(*skin, true);
            // Skin and spine get the same move, so the moved skin's own samples are the expected
            // answer. Turning is left out where the skin isn't set to rotate with its spine.
            for (BezierPath* path : {spine.get(), skin.get()}) {
                path->rotatePoints(rotate ? 2 : 0);
                path->shiftPoints(7, -3);
            }
            // The new spine must be in place before the skin points are worked out from it.
            body.updateSpineBezier(spine);
            const PointSet& points = *body.updateSkinPoints();
            ASSERT_EQ(body.generateSpinePoints().count(), 12);
            for (int i = 0; i < 12; ++i)
                EXPECT_THAT(points.getPoint(i), isAt(skin->getPointAtDistroIndex(i), 1e-6));
        }
    }
}

} // namespace
} // namespace quillory
