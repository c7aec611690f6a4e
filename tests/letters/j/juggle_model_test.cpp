/*
 * Runs the juggling model frame by frame without a stage, and checks its hands and balls through
 * their modes and counts. The fixture starts with one hand, and a helper adds the second and fills
 * both. From there the tests add a third ball, or play the finger by calling a ball's touch
 * methods directly, with a drag source that gives the finger's place.
 */
#include "letters/j/juggle/juggle_model.h"

#include <gtest/gtest.h>

#include "runtime/random.h"

namespace quillory::letter_j {
namespace {

using Mode = JuggleHand::Mode;

constexpr double HAND_HEIGHT = 800;
constexpr double DROP = 550;

class Juggler : public testing::Test {
protected:
    // A fixed seed makes random draws repeat from run to run, so the frame counts below can be
    // relied on.
    Juggler() { seedRandom(1); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i)
            model.step();
    }

    /// Drops a ball into each hand, and waits until both are held.
    void fillBothHands() {
        model.addHand(200, 0);
        model.addBall(-200, DROP);
        model.addBall(200, DROP);
        step(100);
    }

    JuggleModel model{{.juggleHeight = HAND_HEIGHT, .gravityFactor = 0.8, .ballRadius = 50}};
    // Must be declared after the model, since members are built in order and this one is made by
    // it.
    Ref<JuggleHand> right = model.addHand(-200, 0);
};

TEST_F(Juggler, ThirdBallStartsACascadeThatEvensOutAndNeverDrops) {
    fillBothHands();
    ASSERT_EQ(model.numBallsHeld(), 2);
    EXPECT_FALSE(model.isJuggling());
    model.addBall(-200, DROP);
    step(1500);

    // Three balls go round in two tosses and two flights, so one hand throws every 90 frames.
    int lastToss = -1;
    for (int frame = 0; frame < 2000; ++frame) {
        const bool wasTossing = right->currMode() == Mode::Toss;
        model.step();
        ASSERT_TRUE(model.isJuggling()) << frame;
        // A throw is the frame on which the hand leaves Toss, so frames without that change are
        // passed over.
        if (!wasTossing || right->currMode() == Mode::Toss) continue;
        if (lastToss >= 0) {
            EXPECT_NEAR(frame - lastToss, 90, 3);
        }
        lastToss = frame;
    }
    // Shows that the throws went on to the end. At 90 frames apart, give or take 3, the last must
    // fall later than frame 1900.
    EXPECT_GT(lastToss, 1900);
}

TEST_F(Juggler, LoneHandKeepsItsBallWhenAnotherFallsOnIt) {
    const auto held = model.addBall(-200, DROP);
    step(100);
    const auto second = model.addBall(-200, DROP);
    step(100);
    EXPECT_EQ(right->getCatchTarget(), held.get());
    EXPECT_EQ(right->currMode(), Mode::Hold);
    // The second ball was never caught, so it cannot have taken the place of the held one.
    EXPECT_FALSE(second->firstCatchFlag);
}

TEST_F(Juggler, FingerThatLiftsLateDoesNotDisturbACaughtBall) {
    fillBothHands();
    JuggleBall& ball = *model.getBalls().first();
    ball.setDragSource([] { return Point2d{-200, HAND_HEIGHT + DROP}; });
    ball.onTouchBegin();
    // The second begin is deliberate: a repeated touch must not upset the drag.
    ball.onTouchBegin();
    step(30);
    EXPECT_EQ(right->currMode(), Mode::Free);

    ball.onTouchRelease();
    step(62);
    ASSERT_EQ(right->currMode(), Mode::Hold);
    // The ball has been caught by now, so a release that comes late must neither launch it again
    // nor empty the hand.
    const double flightTime = ball.getLaunchTime();
    ball.onTouchRelease();
    EXPECT_EQ(ball.getLaunchTime(), flightTime);
    EXPECT_EQ(model.numBallsHeld(), 2);
}

TEST_F(Juggler, BallPressedTowardTheFloorEndsUpGroundedWheneverItIsLetGo) {
    // At x = 600 the ball is far from the only hand, at -200, so nothing catches it on the way
    // down.
    JuggleBall& ball = *model.addBall(600, 0);
    ball.setDragSource([] { return Point2d{600, -100}; });
    for (int frames = 1; frames < 14; ++frames) {
        // The same ball serves all 13 rounds, so each one first throws it clear of the ground.
        ball.launch({600, 300}, {});
        ASSERT_FALSE(ball.isGrounded());
        ball.onTouchBegin();
        step(frames);
        ball.onTouchRelease();
        step(900);
        EXPECT_TRUE(ball.isGrounded()) << "let go after " << frames << ", it lies at " << ball.getPos().y;
    }
}

} // namespace
} // namespace quillory::letter_j
