#include "letters/m/monster/monster_model.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_m {
namespace {

struct MonsterModelTest : testing::Test, Object {
    MonsterModelTest() {
        loadSceneContent("M");
        model = make<MonsterModel>();
        model->setBounds({-2000, 0, 2000, INF});
    }

    void run(int frames, bool held = false) {
        for (int i = 0; i < frames; ++i) {
            model->setMouthOpen(held);
            model->step();
        }
    }

    Ref<MonsterModel> model;
};

/// Left alone the monster stands on the ground: its lowest leg point is lifted to y = 0.
TEST_F(MonsterModelTest, SettlesOnItsFeet) {
    run(120);
    EXPECT_TRUE(model->isTouchingGround());
    double lowest = INF;
    for (const auto& leg : {model->getLeftLegPoints(), model->getRightLegPoints()})
        for (const Point2d point : leg->getPoints())
            lowest = std::min(lowest, point.y + model->getYOffset());
    EXPECT_NEAR(lowest, 0, 0.01);
}

/// Held, the mouth springs open; let go, it stays open for 90 frames before it closes slowly.
TEST_F(MonsterModelTest, MouthLingersOpenAfterItIsLetGo) {
    run(5, true);
    EXPECT_TRUE(model->getMouthOpenEnough());
    run(80);
    EXPECT_GT(model->getOpenFrac(), 0.9);
    run(40);
    EXPECT_LT(model->getOpenFrac(), 0.9);
    run(400);
    EXPECT_LT(model->getOpenFrac(), 0.05);
}

TEST_F(MonsterModelTest, LockedMouthStaysOpen) {
    run(5, true);
    model->lockOpen();
    run(600);
    EXPECT_NEAR(model->getOpenFrac(), 1, 0.01);
}

} // namespace
} // namespace quillory::letter_m
