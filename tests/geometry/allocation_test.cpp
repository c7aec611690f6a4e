/*
 * Builds its shapes, morphs, samplers and slicer once, then passes them through one lambda that
 * does a frame's work at a given progress. Objects and buffers live outside the lambda, so later
 * calls can reuse them. One call warms them up, and the next two must make no heap allocation.
 */
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/morph/momentum_blender.h"
#include "geometry/morph/shape_matrix.h"
#include "geometry/points/bezier_slicer.h"
#include "shapes.h"
#include "support/allocations.h"

namespace quillory {
namespace {

TEST(Geometry, AWarmFrameAllocatesNothing) {
    const auto small = make<BezierGroup>(BezierPaths{makeBox(10, 10, {2, 3, 4, 5})});
    const auto large = small->clone();
    large->scalePoints(3);
    BezierGroupBlended morph(small, large);
    BezierGroupMatrix grid(2, 2, {small, large, large, small});
    BezierGroupMomentumBlender momentum(*small, 0.5);
    const auto result = BezierGroup::getEmptyGroupBasedOn(*small);
    const auto samples = PointGroup::makeFromWeightedBezierGroup(*small);
    const auto circle = makeCircle(10);
    BezierShapeSlicerVertical slicer(*circle, 8);
    BezierPointAngleBatch batch(20, true);

    const auto frame = [&](double t) {
        morph.setProg(t, {.polarSegments = true});
        grid.setBlend(t, t);
        momentum.applyBlendAndTrackMomentum(*momentum.stepApplyMomentum(morph), grid, *result, t);
        PointGroup::setPointGroupFromBezierGroup(*samples, *result);
        morph.getFirstPath()->pointIsWithin({1, 1});
        morph.getFirstPath()->getNormalizedPointBetween("a", "b", t);
        // The scaling compounds: the radius stays 10 at t = 0, then becomes 15 and 30, so the
        // lengths have to be measured anew.
        circle->scalePoints(1 + t);
        circle->initNormalize();
        batch.processNormalizedPointsAndAngles(*circle);
        slicer.updateFromPath(*circle);
    };
    // Left uncounted, so that buffers filled on first use don't count against the later frames.
    frame(0);
    for (const double t : {0.5, 1.0})
        EXPECT_EQ(allocationsDuring([&] { frame(t); }), 0);
}

} // namespace
} // namespace quillory
