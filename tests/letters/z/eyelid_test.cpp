/*
 * Checks how a pair of eyelids opens over a sphere, both as a bare form and inside the zebra's
 * eye. Setting the openness decides whether the content shows and whether a mask is attached;
 * locating and rendering then place the points of the lids, which must stay within the sphere. The
 * remaining tests cover the point where a lid's edge changes colour, the way a blink combines with
 * the openness asked for, and the number of points chosen for a device class.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/z/zebra/eyelid_form.h"
#include "letters/z/zebra/zebra_eye.h"
#include "runtime/system_config.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

struct Eyelids : testing::Test {
    Eyelids() {
        loadSceneContent("Z");
        // The 80 is the radius that the sphere test below holds every lid point to.
        lids->config(80, *DataManager::getPaletteForKey("Z")->getPalette("zebra.eye.lid"), 0x000000, 1);
        anchor->locate();
    }

    // The order of these fields matters: each is built from the ones above it, and all of them
    // exist before the constructor body loads the scene and configures the lids.
    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>(root);
    Ref<Shape> content = make<Shape>();
    Ref<EyelidForm> lids = make<EyelidForm>(anchor, content);
};

TEST_F(Eyelids, TheMaskLeavesOnceTheyAreOpenAndComesBackAsTheyClose) {
    EXPECT_FALSE(content->visible());
    EXPECT_NE(lids->backContainer->textureMask(), nullptr);
    lids->setOpen(0.99);
    EXPECT_TRUE(content->visible());
    lids->setOpen(1);
    EXPECT_EQ(lids->backContainer->textureMask(), nullptr);
    EXPECT_FALSE(lids->backContainer->visible());
    // Asking for fully open a second time must not bring the mask back.
    lids->setOpen(1);
    EXPECT_EQ(lids->backContainer->textureMask(), nullptr);
    lids->setOpen(0.99);
    EXPECT_EQ(lids->backContainer->textureMask(), lids->contentMask.get());
    EXPECT_TRUE(lids->backContainer->visible());
}

TEST_F(Eyelids, TheLidsSwingApartOverTheSphere) {
    for (const double open : {0.0, 0.3, 0.7}) {
        lids->setOpen(open);
        lids->customLocate(ThreeDeeTransform::nullTransform());
        lids->customRender(ThreeDeeTransform::nullTransform(), true);
        for (const auto& lid : {lids->topLid, lids->btmLid})
            for (const auto& set : {lid->lipPoints, lid->arcPoints, lid->rimPointsLeft, lid->rimPointsRight})
                for (const Ref<ThreeDeePoint>& point : *set) {
                    ASSERT_TRUE(std::isfinite(point->vx) && std::isfinite(point->vy)) << open;
                    // The factor leaves 0.008 of slack, for rounding on points that lie on the
                    // sphere itself.
                    EXPECT_LE(std::hypot(point->x, point->y, point->z), 80 * 1.0001) << open;
                }
    }
    // Half open, the upper lid's edge stands above the hinge and the lower one's below.
    lids->setOpen(0.5);
    EXPECT_GT(lids->topLid->lipPoints->get(lids->numEyelidPoints())->z, 0);
    EXPECT_LT(lids->btmLid->lipPoints->get(lids->numEyelidPoints())->z, 0);
}

TEST(EyelidRim, ChangesColourAtTheJointWhicheverWayTheEdgeRuns) {
    struct Case {
        std::vector<double> xs;
        double jointX;
        int split;
    };
    // The split is the last index still on the first point's side of the joint. With the joint at
    // 5, the points 40 and 20 lie before it and 0 has crossed, which gives 1. A point exactly on
    // the joint counts as crossed, and a joint that is never reached gives the last index, 4.
    const Case cases[] = {
        {{40, 20, 0, -20, -40}, 5, 1},   // right to left on screen
        {{-40, -20, 0, 20, 40}, 5, 2},   // left to right, as the close-up turns
        {{40, 20, 0, -20, -40}, 30, 0},  // the joint next to the first corner
        {{40, 20, 0, -20, -40}, -50, 4}, // the joint never reached
        {{-40, -20, 0, 20, 40}, 0, 1},   // a point exactly on the joint
    };
    for (const Case& c : cases) {
        const int split = lastPointBeforeJoint(
            static_cast<int>(c.xs.size()), [&](int i) { return c.xs[i]; }, c.jointX);
        EXPECT_EQ(split, c.split) << "first x " << c.xs.front() << ", joint at " << c.jointX;
    }
}

TEST(ZebraEyeBlink, ShutsTheLidsMidwayAndNeverOpensThemWiderThanAsked) {
    loadSceneContent("Z");
    ZebraEye eye(ThreeDeePoint::makeRoot(1000), 20,
                 *DataManager::getPaletteForKey("Z")->getPalette("zebra.eye"), 0);
    struct Case {
        double asked;
        double blink;
        double open;
    };
    // These values fit the smaller of the openness asked for and |1 - 2 * blink|. At a blink of
    // 0.25 that limit is 0.5, so lids asked to open to 1 stop at 0.5, while lids at 0.3 stay there
    // instead of being scaled down to 0.15.
    for (const Case& test : {Case{0.6, 0, 0.6}, Case{0.6, 0.5, 0}, Case{0.6, 1, 0.6}, Case{1, 0.5, 0},
                             Case{1, 0.25, 0.5}, Case{0.3, 0.25, 0.3}, Case{0, 0, 0}}) {
        eye.setOpen(test.asked);
        eye.setBlink(test.blink);
        EXPECT_NEAR(eye.eyelid().openProg(), test.open, 1e-12) << test.asked << " " << test.blink;
    }
}

TEST(EyelidPoints, FollowTheDeviceClass) {
    loadSceneContent("Z");
    for (const auto& [level, points] : {std::pair{5, 18}, std::pair{6, 36}}) {
        // The device class is global state, so it is put back before the checks. The counts must
        // already be fixed by then: level 5 gives 18 arc points and 36 lip points.
        const int saved = SystemConfig::iPadEquivalent;
        SystemConfig::iPadEquivalent = level;
        auto lids = make<EyelidForm>(ThreeDeePoint::makeRoot(1000), make<Shape>());
        lids->config(50, *DataManager::getPaletteForKey("Z")->getPalette("zebra.eye.lid"), 0, 1);
        SystemConfig::iPadEquivalent = saved;
        EXPECT_EQ(lids->topLid->lipPoints->count(), 2 * points);
        EXPECT_EQ(lids->btmLid->arcPoints->count(), points);
    }
}

} // namespace
} // namespace quillory::letter_z
