/*
 * Checks the water model: its surface heights, the waves that cover the view, the intro sweep and
 * the grid of rows. The model moves only when stepped with a view offset and a strength, and a
 * test reads heights or grid points after stepping. Tests that need waves call initViewX first;
 * the flat-floor test leaves it out. The view offset runs opposite to the model's x, so an offset
 * of -300 looks at the water around 300.
 */
#include "geometry/point_array.h"
#include "letters/w/waves/wave_model.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_w {
namespace {

constexpr double WIDTH = 1024;
constexpr double DEPTH = 1350;
// The covered window is a quarter wider than the stage: 1280, or 640 to either side of the view's
// centre.
constexpr double WINDOW = 1.25 * WIDTH;

struct WaterBundle : testing::Test {
    WaterBundle() { loadSceneContent("W"); }
    TestStage stage;
};

struct Water : WaterBundle {

    /// How many waves lie over x.
    int wavesOver(double x) const {
        int count = 0;
        // Both comparisons are strict, so an x exactly on the edge of a wave does not count as
        // covered by it.
        for (const auto& block : model->stack().getBlocks())
            count += block->getMinX() < x && x < block->getMaxX();
        return count;
    }

    void stepFor(int frames, double viewOffset, double strength) {
        for (int i = 0; i < frames; ++i)
            model->step(viewOffset, strength);
    }

    Ref<WaveModel> model = make<WaveModel>(WIDTH, DEPTH, 15, 5);
};

TEST_F(Water, IsAFlatFloorUntilItsFirstWave) {
    stepFor(3, 0, 1);
    for (const double x : {-400.0, 0.0, 250.0}) {
        EXPECT_EQ(model->getZAtCoords(x, 0), 0);
        EXPECT_EQ(model->getSurfaceAngAtPoint({x, 0}), 0);
        EXPECT_EQ(model->getVelYAtX(x), 0);
    }

    // A wheel meets the floor where its centre comes lower than its radius.
    const PointArray& band = model->getPointsInRange({-10, 30}, {10, 30}, 40, 50);
    // The loop below leaves out the last two points, which close the outline away from the
    // surface. With at least four points it has two or more to check.
    ASSERT_GE(band.count(), 4);
    for (int i = 0; i < band.count() - 2; ++i)
        EXPECT_NEAR(band[i].y, 40, 1e-9);
    EXPECT_TRUE(pointIsInPointArray(band, {0, 30}));
    EXPECT_FALSE(pointIsInPointArray(band, {0, 50}));
}

TEST_F(Water, CoversTheWindowWithOverlappingWavesAsTheViewMoves) {
    model->initViewX(0);
    for (const double viewOffset : {0.0, -300.0, -900.0, 200.0}) {
        stepFor(30, viewOffset, 1);
        // Subtracting the offset turns a place in the window into the model's x: with an offset of
        // -300, the left edge at -640 becomes -340.
        for (double x = -WINDOW / 2; x <= WINDOW / 2; x += 37)
            EXPECT_GE(wavesOver(x - viewOffset), 1) << "at " << x << " with the view at " << -viewOffset;
    }
}

TEST_F(Water, KeepsAWaveWhenTheViewJumpsFarInOneStep) {
    model->initViewX(0);
    stepFor(5, 0, 1);
    // The second jump spans 2e5, from one far side to the other, so no earlier wave can still be
    // near the view.
    for (const double viewOffset : {-1e5, 1e5}) {
        model->step(viewOffset, 1);
        // At least one wave has to survive the jump itself; covering the new view may take the two
        // further steps.
        ASSERT_FALSE(model->stack().getBlocks().isEmpty());
        stepFor(2, viewOffset, 1);
        EXPECT_GE(wavesOver(-viewOffset), 1);
        EXPECT_TRUE(std::isfinite(model->getZAtCoords(-viewOffset, 0)));
    }
}

TEST_F(Water, IsDeepestMidwayAndFlatAtItsFrontEdge) {
    // The front edge lies at -675, where the scale reaches 0. Equal distances before and behind
    // the middle give the same scale.
    const struct {
        double depth;
        double scale;
    } cases[] = {{-DEPTH / 2, 0}, {0, 1}, {225, 0.92}, {-225, 0.92}};
    for (const auto& [depth, scale] : cases)
        EXPECT_NEAR(model->getHScaleForY(depth), scale, 0.01) << "at depth " << depth;
}

TEST_F(Water, RisesOnlyWithItsStrength) {
    model->initViewX(0);
    // At strength 0 the surface stays exactly flat even after 60 steps, so the comparison needs no
    // tolerance.
    stepFor(60, 0, 0);
    for (double x = -500; x <= 500; x += 50)
        EXPECT_EQ(model->getZAtCoords(x, 0), 0);

    stepFor(120, 0, 1);
    double highest = 0;
    for (double x = -500; x <= 500; x += 10)
        highest = std::max(highest, model->getZAtCoords(x, 0));
    EXPECT_GT(highest, 10);
}

TEST_F(Water, SweepsInFromTheRightAndThenFollowsTheView) {
    model->initViewX(0);
    model->setIntroSweep(0.5, 0);
    model->step(0, 0);
    const double front = model->getWaveFrontX();
    // During the sweep no grid point may lie left of the wave front, and the first point sits
    // right on it.
    for (int i = 0; i < model->numSteps(); ++i)
        EXPECT_GE(model->getPoint(i, 0).x, front);
    EXPECT_EQ(model->getPoint(0, 0).x, front);

    model->releaseIntroSweep();
    // Releasing takes effect with the next step. The offset of -100 then shifts the window of -640
    // to 640 so that it runs from -540 to 740.
    model->step(-100, 0);
    EXPECT_NEAR(model->getPoint(0, 0).x, -WINDOW / 2 + 100, 1e-9);
    EXPECT_NEAR(model->getPoint(model->numSteps() - 1, 0).x, WINDOW / 2 + 100, 1e-9);
}

TEST_F(Water, RowsRunFromTheBackToTheFrontEdge) {
    model->step(0, 0);
    EXPECT_NEAR(model->getPoint(0, 0).y, 225, 1e-9);
    EXPECT_NEAR(model->getPoint(0, model->numRows() - 1).y, -DEPTH / 2, 1e-9);
    // Rows are 1350 / 15 = 90 apart. Leaving out the 5 hidden ones puts the back at 675 - 450 =
    // 225, and the ten remaining strips need 11 lines to bound them.
    EXPECT_EQ(model->numRows(), 11);
}

} // namespace
} // namespace quillory::letter_w
