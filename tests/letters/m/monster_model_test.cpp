#include "letters/m/monster/monster_model.h"
#include "runtime/device_motion.h"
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

/// The body falls the way the device is tilted, and straight down when it stands upright or lies flat.
TEST_F(MonsterModelTest, FallsWithTheDevicesGravity) {
    struct Case {
        const char* held;
        Point3d acceleration;
        double drift; ///< The sign of the body's sideways motion.
    };
    for (const Case c : {Case{"upright", {-1, 0, 0}, 0}, Case{"flat", {0, 0, -1}, 0},
                         Case{"tilted", {-0.8, 0.6, 0}, 1}, Case{"tilted back", {-0.8, -0.6, 0}, -1}}) {
        DeviceMotion::setReading({.acceleration = c.acceleration});
        const Ref<MonsterModel> body = make<MonsterModel>();
        body->setBounds({-2000, -INF, 2000, INF});
        for (int i = 0; i < 20; ++i)
            body->step();
        const Point2d motion = body->getTotalMotion();
        EXPECT_LT(motion.y, 0) << c.held;
        if (c.drift == 0)
            EXPECT_NEAR(motion.x, 0, 1e-6) << c.held;
        else
            EXPECT_GT(motion.x * c.drift, 0.1) << c.held;
    }
    DeviceMotion::setReading({});
}

TEST_F(MonsterModelTest, LockedMouthStaysOpen) {
    run(5, true);
    model->lockOpen();
    run(600);
    EXPECT_NEAR(model->getOpenFrac(), 1, 0.01);
}

} // namespace
} // namespace quillory::letter_m
