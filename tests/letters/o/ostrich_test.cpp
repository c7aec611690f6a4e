/*
 * Drives the ostrich's behaviour manager directly, with its body held at one fixed place, to check
 * when it finds the orange in range, pokes it or walks to it. The orange is a real model that the
 * tests move or mark as held between steps, and the manager reads it as it then stands. The last
 * test runs a whole ostrich model instead, which needs its scene content loaded first.
 */
#include "letters/o/orange/orange_roll_model.h"
#include "letters/o/ostrich/ostrich_behavior.h"
#include "letters/o/ostrich/ostrich_model.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_o {
namespace {

constexpr double SCALE = 3;
constexpr Point2d BODY{0, 430};
constexpr double BALL_HEIGHT = 55;

/// The middle of the distances at which the ostrich wants the orange, with its body at BODY.
double wantedDistance() {
    // Pythagoras with a rise of 55 - 430 = -375: reaches of 450 and 540 leave level distances of
    // about 248.7 and 388.6, whose middle is about 318.7.
    const double rise = BALL_HEIGHT - BODY.y;
    return (std::sqrt(450.0 * 450 - rise * rise) + std::sqrt(540.0 * 540 - rise * rise)) / 2;
}

class Behavior : public testing::Test {
protected:
    Behavior() { ball.setPos({wantedDistance(), BALL_HEIGHT}); }

    /// Frames until the head first pokes, or -1.
    int stepUntilPoke(int frames) {
        // Counts from 0, so 0 means the very first step poked.
        for (int i = 0; i < frames; ++i) {
            behavior.step(BODY, false, 0);
            if (behavior.currentGesture() == OstrichGestureHandler::POKE) return i;
        }
        return -1;
    }

    // Declared before the behaviour, which is built from it: members are constructed in this
    // order.
    OrangeRollModel ball{55, 0};
    PointAnglePair raised{{330, 990}, -PI / 8};
    OstrichBehaviorManager behavior{SCALE, 0, ball, raised};
};

TEST_F(Behavior, TheWantedDistancesComeFromTheOrangesHeight) {
    // At equal height the reaches apply unchanged. A rise of 500 exceeds 450, so the low end is 0,
    // and the high end is about 204. A rise of 600 exceeds both, leaving 0 to 20.
    const struct {
        double height;
        double low;
        double high;
    } cases[] = {
        {BODY.y, 450, 540}, {BODY.y + 500, 0, std::sqrt(540.0 * 540 - 500 * 500)}, {BODY.y + 600, 0, 20}};
    for (const auto& c : cases) {
        const FloatPair range = behavior.getRanges(BODY, c.height);
        EXPECT_NEAR(range.a, c.low, 1e-9) << c.height;
        EXPECT_NEAR(range.b, c.high, 1e-9) << c.height;
    }
}

// The window lies ahead of the ostrich, and a larger tolerance widens it.
TEST_F(Behavior, TheOrangeIsInRangeOnlyAheadWithinTheWindow) {
    EXPECT_TRUE(behavior.ballWithinRange(BODY));
    // About 10 past the far edge at 388.6, so a tolerance of 5 has to widen the window by more
    // than its own number.
    ball.setPos({wantedDistance() + 80, BALL_HEIGHT});
    EXPECT_FALSE(behavior.ballWithinRange(BODY));
    EXPECT_TRUE(behavior.ballWithinRange(BODY, 5));
    ball.setPos({-wantedDistance(), BALL_HEIGHT});
    EXPECT_FALSE(behavior.ballWithinRange(BODY, 5));
}

TEST_F(Behavior, TargetsStayWithinReachOfTheBody) {
    // A target 2000 away is pulled in to 630, while one only 100 away comes back exactly as given.
    const Point2d far = OstrichBehaviorManager::limitDistFromBody({2000, 430}, BODY, 0, 630);
    EXPECT_NEAR(pointDistance(far, BODY), 630, 1e-9);
    EXPECT_EQ(OstrichBehaviorManager::limitDistFromBody({100, 430}, BODY, 0, 630), (Point2d{100, 430}));
}

TEST_F(Behavior, ItPokesOnlyOnceAllowedAndNeverAHeldOrange) {
    behavior.followBall();
    EXPECT_EQ(stepUntilPoke(300), -1);
    EXPECT_EQ(behavior.currentGesture(), OstrichGestureHandler::WATCH);

    ball.setDragging(true);
    // Permission is given once, while the orange is held, and must still count after the release.
    behavior.allowPoke();
    EXPECT_EQ(stepUntilPoke(300), -1);
    ball.setDragging(false);
    EXPECT_GE(stepUntilPoke(300), 0);
}

TEST_F(Behavior, ItWalksTowardAnOrangeAheadAndStopsWhereItWantsIt) {
    ball.setPos({wantedDistance() + 1500, BALL_HEIGHT});
    for (int i = 0; i < 60; ++i)
        behavior.step(BODY, false, 0);
    EXPECT_GT(behavior.getWalkVel(), 0);
    EXPECT_LE(behavior.getWalkVel(), 6);
    for (int i = 0; i < 2000; ++i)
        behavior.step(BODY, false, 0);
    // The window reaches about 70 either side of its middle, so the ostrich may stop well short of
    // 1500.
    EXPECT_NEAR(behavior.getWalkPos(), 1500, 120);
    EXPECT_TRUE(behavior.ballWithinRange(BODY, 5));
}

// The body leans toward the head a little at a time, and never far back.
TEST(OstrichModel, TheBodyTiltsGentlyAndNeverFarBack) {
    loadSceneContent("O");
    OrangeRollModel ball(55, 0);
    // Far behind the ostrich, to draw its head and body back.
    ball.setPos({-1200, 400});
    OstrichModel model(
        {.scale = 3, .headScale = 0.75, .bodyRadius = 140, .bodyCenterZOffset = 42, .startOffset = 0}, ball);
    model.followBall();
    double tilt = model.getBodyAngle();
    for (int i = 0; i < 400; ++i) {
        model.step();
        // At most 5.625 degrees a step, and never further back than 22.5 degrees.
        EXPECT_LE(std::abs(model.getBodyAngle() - tilt), PI / 32 + 1e-12);
        EXPECT_GE(model.getBodyAngle(), -PI / 8);
        tilt = model.getBodyAngle();
    }
    EXPECT_EQ(model.getBodyCollisionPoint().rad, 140);
    EXPECT_EQ(model.getHeadCollisionPointAndVelWithBall(ball.getPos()).rad, 0);
    for (const Point2d node : model.getNeckNodes())
        EXPECT_TRUE(std::isfinite(node.x) && std::isfinite(node.y));
}

} // namespace
} // namespace quillory::letter_o
