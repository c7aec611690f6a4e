/*
 * Checks the wagon wheel, the axle model that turns it and the places where layers are slotted
 * between rows of water. The fixtures load the scene content, then hang an anchor point 100 behind
 * a root point, and each test builds its own wheel, axle or water on top. The wheel tests drive
 * the locate and render calls by hand, since no letter runs to do it, and then measure the result
 * on the stage.
 */
#include "letters/w/wagon/wagon_wheel.h"
#include "letters/w/waves/wave_hills.h"
#include "runtime/system_config.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_w {
namespace {

struct WagonPartsBundle : testing::Test {
    WagonPartsBundle() { loadSceneContent("W"); }
    TestStage stage;
};

struct WagonParts : WagonPartsBundle {
    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>(root, 0, 0, -100);
};

TEST_F(WagonParts, RimsAreFinerOnlyOnTheLargestScreens) {
    // The step to the finer rim lies between levels 5 and 6, so both neighbours are checked.
    const struct {
        int level;
        int points;
    } cases[] = {{7, 72}, {6, 72}, {5, 36}, {2, 36}};
    // The level is static and shared with other tests, so it is put back after the loop. A failed
    // EXPECT does not return, which means the restore is still reached.
    const int saved = SystemConfig::iPadEquivalent;
    for (const auto& [level, points] : cases) {
        SystemConfig::iPadEquivalent = level;
        EXPECT_EQ(WagonWheel::getRimPoints(anchor).count(), points) << "at level " << level;
    }
    SystemConfig::iPadEquivalent = saved;
}

TEST_F(WagonParts, AWheelAtScaleZeroCollapsesToItsCentre) {
    auto wheel = stage.add(make<WagonWheel>(anchor, 0xFF0000, 0x880000));
    Sprite shadowLayer;
    wheel->configShadow(anchor, 0, -50, 0, shadowLayer);
    // The scale has to be set before the render, and the anchor located before the wheel that
    // hangs on it, because the bounds are read from what was just drawn.
    const auto sizeAt = [&](double scale) {
        wheel->setScale(scale);
        anchor->locate();
        wheel->customLocate(ThreeDeeTransform());
        wheel->customRender(ThreeDeeTransform(), 0.3, shadowLayer.graphics());
        return wheel->getBounds(&stage.root()).width;
    };
    EXPECT_NEAR(sizeAt(1), 2 * WagonWheel::outerR, 5);
    EXPECT_LE(sizeAt(0), 1);
}

TEST_F(WagonParts, ASpinningAxleSlowsByFivePercentEachFrame) {
    WagonWheelModel axle(135);
    axle.spinVel = 0.2;
    // A step turns by the present speed first and slows it afterwards, so the first turn is the
    // full 0.2.
    axle.step();
    EXPECT_DOUBLE_EQ(axle.getRote(), 0.2);
    EXPECT_DOUBLE_EQ(axle.spinVel, 0.2 * WagonWheelModel::SPIN_DRAG);
    for (int i = 0; i < 200; ++i)
        axle.step();
    // The turns form a geometric series whose limit is 0.2 / (1 - drag). With a drag of 0.95 that
    // is 4, and after 201 steps only about 0.00013 is still to come, well within the tolerance.
    EXPECT_NEAR(axle.getRote(), 0.2 / (1 - WagonWheelModel::SPIN_DRAG), 1e-3);
}

/// The wheels stand among the rows of water: the rows in front of each layer hide its lower part.
TEST_F(WagonParts, WheelsSlotInBetweenTheRowsOfWater) {
    auto water = make<WaveHillsHandler>(
        anchor, WaveHillsHandler::Options{
                    .width = 1024, .depth = 1350, .rows = 15, .hiddenRows = 5, .colorA = 1, .colorB = 2});
    auto fore = make<DepthContainer>();
    auto aft = make<DepthContainer>();
    // Layers are counted with the 5 hidden rows included: layer 9 goes just behind stripe 9 - 5 =
    // 4, and layer 7 just behind stripe 2.
    water->insertAtYLayer(fore, 9);
    water->insertAtYLayer(aft, 7);
    const auto& stripes = water->getStripes();
    // Stripes up to index 4 are read below, so a wrong count has to stop the test here.
    ASSERT_EQ(stripes.count(), 10);
    const auto after = [&](const DisplayObject& object, int stripe) {
        return water->getChildIndex(object) > water->getChildIndex(*stripes[stripe]);
    };
    EXPECT_TRUE(after(*aft, 1));
    EXPECT_FALSE(after(*aft, 2));
    EXPECT_TRUE(after(*fore, 3));
    EXPECT_FALSE(after(*fore, 4));
    // The back stripe takes the second colour, and they alternate from there.
    EXPECT_EQ(stripes[0]->getColor(1), 2);
    EXPECT_EQ(stripes[1]->getColor(1), 1);
}

} // namespace
} // namespace quillory::letter_w
