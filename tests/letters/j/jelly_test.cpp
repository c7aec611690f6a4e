/*
 * Checks how the jelly stretches, snaps, settles and shines, using a plain bar in place of the
 * drawn jellyfish. The fixture runs the bar's jiggle, position and render on each stage step, so
 * the tests need only touch the stage and let frames pass. A second fixture adds a palette and
 * counts bright pixels in the stage's picture. The fade of the tails is a plain calculation,
 * tested without a stage.
 */
#include <gtest/gtest.h>

#include "display/color_tools.h"
#include "letters/j/arm/arm_handler_jiggle.h"
#include "letters/j/jellyfish/jellyfish_render.h"
#include "support/colors.h"
#include "support/test_stage.h"

namespace quillory::letter_j {
namespace {

/// An upright bar of jelly, 400 long and 80 wide, in the middle of the stage.
class Jelly : public testing::Test {
protected:
    Jelly() {
        const ArmForm bar{make<BezierPath>(BezierPathPoints{make<BezierPathPoint>(0, 200, 100, HALF_PI),
                                                            make<BezierPathPoint>(0, -200, 100, HALF_PI)}),
                          {80, 80}};
        arm = stage.addCentered(make<ArmHandlerJiggle>(anchor, bar, bar));
        arm->setFormShift(0);
        arm->beginTouchResponse({});
        // The order matters within a frame: the jiggle moves first, the spine is placed from it,
        // and only then is the result drawn.
        stage.onStep = [this] {
            arm->stepJiggle();
            arm->updatePositionAndSpine({});
            arm->updateRender();
        };
        stage.step();
    }

    // Pulls sideways from the middle and holds for 30 frames before letting go. No step follows
    // the release, so a test reads the state as the finger left it.
    void tug(double distance) {
        stage.down(stage.center());
        stage.move(stage.center() + Point2d{distance, 0}, 10);
        stage.step(30);
        stage.up();
    }

    TestStage stage;
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    Ref<ArmHandlerJiggle> arm;
};

TEST_F(Jelly, OnlyALongTugSnapsAndItSettlesAfterwards) {
    tug(250);
    EXPECT_EQ(arm->numSnapCounts(), 0);
    stage.step(400);
    EXPECT_TRUE(arm->isStill());

    tug(350);
    // The counters run over the life of the arm, so this one includes the short tug, while the
    // snap belongs to the long one alone.
    EXPECT_EQ(arm->numTimesTouched(), 2);
    EXPECT_EQ(arm->numSnapCounts(), 1);
    EXPECT_FALSE(arm->isStill());
}

/// Pixels in the glint of the shine, near white and far lighter than the face and the sides, counted well
/// inside the bar so that its edges against the stage do not count. The face and sides are plain colours.
class ShiningJelly : public Jelly {
protected:
    static constexpr int FACE = 0xE0304F;
    // Red alone would not do, as the face has 0xE0 and the sides 0xFF. Green rules both out, at
    // 0x30 and 0x9A.
    static constexpr int GLINT_LEAST = 0xC0; ///< In every channel; the sides' green is 0x9A.

    ShiningJelly() {
        auto palette = make<Palette>();
        palette->addColor("front", FACE);
        palette->addColor("side", 0xFF9AAA);
        palette->addColor("inner", 0xFF9AAA);
        arm->setArmPalette(*palette, 0x46349A, noShade, 1);
        stage.step();
    }

    int shinePixels() {
        const Image picture = stage.picture();
        const Point2d middle = stage.center();
        int count = 0;
        // The bar reaches 200 up and down and 40 to each side, so this window of 361 by 61 pixels
        // leaves a margin of 20 and 10.
        for (int y = floorToInt(middle.y) - 180; y <= floorToInt(middle.y) + 180; ++y) {
            for (int x = floorToInt(middle.x) - 30; x <= floorToInt(middle.x) + 30; ++x) {
                const int color = picture.colorAt(x, y);
                count += ((color >> 16) & 0xFF) >= GLINT_LEAST && ((color >> 8) & 0xFF) >= GLINT_LEAST &&
                         (color & 0xFF) >= GLINT_LEAST;
            }
        }
        return count;
    }

    ArmShade noShade = [](double) { return 0.0; };
};

TEST_F(ShiningJelly, ShinesOnlyAfterAMomentAndStopsWhenItBecomesAnArm) {
    EXPECT_EQ(shinePixels(), 0) << "no shine until it is asked for";
    arm->setGloss(1);
    stage.step();
    EXPECT_EQ(shinePixels(), 0) << "the shine does not flash on";
    stage.step(30);
    EXPECT_GT(shinePixels(), 100);
    arm->setGloss(0);
    stage.step(30);
    EXPECT_EQ(shinePixels(), 0);
}

TEST_F(Jelly, FingerRestingOnItsEndLeavesEveryRingFinite) {
    const auto& sleeve = static_cast<const ThreeDeeSleeve&>(*arm->getChildAt(0));
    // The end of the bar lies 200 from the middle, so the finger rests 5 beyond it.
    stage.down(stage.center() + Point2d{0, -205});
    stage.step(5);
    ASSERT_TRUE(arm->isTugged());
    // A sleeve of n segments has n + 1 rings, hence the inclusive bound.
    for (int ring = 0; ring <= sleeve.numSegs(); ++ring)
        EXPECT_TRUE(std::isfinite(sleeve.getSegmentPoints(ring).first()->vx)) << ring;
}

TEST(JellyfishTails, FadeAsTheMiddleOfTheirRingWhileItHasNoSize) {
    // With no size, a plain division would be 0 / 0. A NaN would fail here, since it equals
    // nothing, not even another NaN.
    EXPECT_EQ(JellyfishRender::getTailFade(0, 0), JellyfishRender::getTailFade(0, 40));
    EXPECT_LT(JellyfishRender::getTailFade(-40, 40), JellyfishRender::getTailFade(40, 40));
}

} // namespace
} // namespace quillory::letter_j
