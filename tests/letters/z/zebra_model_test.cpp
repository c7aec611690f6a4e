#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/z/zebra/zebra_part.h"
#include "letters/z/zebra/zee_model_zebra.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

/// The unzipped Z has the four paths of a zebra, in whole stripes.
struct ZebraModel : testing::Test {
    ZebraModel() {
        loadSceneContent("Z");
        shape = DataManager::getWeightedBezierGroup("Z_zipperEnd")->clone();
        shape->roundDistroToScale(segsPerStripe());
    }
    Ref<BezierGroup> shape;
};

TEST_F(ZebraModel, EveryStripeBoundaryHasAnAngleOnEachSide) {
    const ZeeModelZebra model(*shape);
    const int nodes = model.getTopStrip().getNumPts();
    ASSERT_EQ((nodes - 1) % segsPerStripe(), 0);
    EXPECT_DOUBLE_EQ(model.numStripes(), static_cast<double>(nodes) / segsPerStripe());
    auto& zebra = const_cast<ZeeModelZebra&>(model);
    const FloatArray& top = zebra.getMidAngleArrayTop();
    const FloatArray& btm = zebra.getMidAngleArrayBtm();
    ASSERT_EQ(top.count(), (nodes - 1) / segsPerStripe() + 1);
    ASSERT_EQ(btm.count(), top.count());
    const BezierPath& middle = *shape->getPath("topInner");
    for (int i = 0; i < top.count(); ++i) {
        const double along = middle.getAngleAtDistroIndex(i * segsPerStripe());
        EXPECT_NEAR(top[i], along - HALF_PI, 1e-9) << i;
        EXPECT_NEAR(btm[i], along + HALF_PI, 1e-9) << i;
    }
}

TEST_F(ZebraModel, TheStripsTakeTheShapeAsItIs) {
    const ZeeModelZebra model(*shape);
    const Ref<PointSet> outer = PointSet::makeFromWeightedBezierPath(*shape->getPath("btmOuter"));
    ASSERT_EQ(model.getBtmNodesOuter().numPoints(), outer->numPoints());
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
    EXPECT_EQ(model.getNearestSpineIndexToPoint({b.x + 0.01, -b.y}), 11);
    EXPECT_EQ(model.getNearestSpineIndexToPoint({(a.x + b.x) / 2, -(a.y + b.y) / 2}), 10);
}

TEST(ZebraPartTwist, TurnsItsPointAboutTheUprightThroughThePivot) {
    const auto root = ThreeDeePoint::makeRoot(1000);
    struct Case {
        double twist;
        Point3d expected;
    };
    for (const Case& test : {Case{0, {70, -20, 5}}, Case{PI, {-30, 20, 5}}, Case{HALF_PI, {40, 50, 5}}}) {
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
