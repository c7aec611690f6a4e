/*
 * Checks the nose's view angles and blend as plain functions, and the neck with its bow tie on a
 * test stage. The neck fixture grows both in full, turns touch on and then steps and renders the
 * neck in each stage frame. Its tests touch the tie or the sleeve at their projected points and
 * follow the bend of the head, the nod callback and the swing of the spine over the frames after.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/n/neck/neck_handler.h"
#include "letters/n/nose/nose_form.h"
#include "letters/n/nose/nose_handler.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_n {
namespace {

// A strongly turned view can carry the depth guide further across the screen than the anchor's depth factor;
// the turn must stay a number, or every point of the nose becomes one.
TEST(Nose, TheViewTurnStaysANumberInAStronglyTurnedView) {
    struct Case {
        Point2d guideY;
        double depth;
        double turn;
    };
    const Point2d anchor{100, 100};
    const Point2d up{100, 99};
    // The expected turns fit an arccosine of the guide's leftward offset over the depth, held
    // between -1 and 1. No offset gives PI / 2, 1.2 to the left gives 0 and 1.3 to the right gives
    // PI; without the limit the last two would not be numbers.
    for (const Case c : {Case{{100, 100.5}, 1, PI / 2}, {{98.8, 100}, 1, 0}, {{101.3, 100}, 1, PI}}) {
        const Point2d turn = NoseHandler::viewTurn(anchor, c.guideY, up, c.depth);
        EXPECT_NEAR(turn.x, c.turn, 1e-9) << c.guideY.x;
        EXPECT_TRUE(std::isfinite(turn.y));
    }
}

TEST(Nose, TheTurnedDrawingRunsOnButTheLiftStopsAtItsDrawing) {
    // The first part passes 1, reaching about 1.43 at a turn of 0 and falling to 0 at a quarter
    // turn. The second is held to the range 0 to 1.
    EXPECT_NEAR(Nose_PointVersion::blendForView(0, 0).x, 1 / 0.7, 1e-12);
    EXPECT_NEAR(Nose_PointVersion::blendForView(PI / 2, 0).x, 0, 1e-12);
    EXPECT_EQ(Nose_PointVersion::blendForView(0, 2).y, 1);
    EXPECT_EQ(Nose_PointVersion::blendForView(0, -1).y, 0);
}

/// The neck grown in full, seen straight on from a root in the middle of the stage.
class Neck : public testing::Test, public Object {
protected:
    Neck() {
        loadSceneContent("N");
        neck = make<NeckHandler>(NeckHandler::Config{
            .anchor = ThreeDeePoint::makeRoot(1000),
            .letterThickness = 100,
            .faceColor = 0xFFC4A3,
            .sideColor = 0xD98E6B,
            .bowtiePalette = DataManager::getPaletteForKey("N")->getPalette("bowtie"),
            .alignmentOffset = {120, 0},
            .onNod = bind([this] { ++nods; }),
        });
        stage.addCentered(neck->getForm());
        neck->setNeckGrow(1);
        neck->setBowtieGrow(1);
        neck->setTouchActive(true);
        stage.onStep = [this] {
            neck->step(ThreeDeeTransform::nullTransform(), true);
            neck->updateRender(ThreeDeeTransform::nullTransform());
        };
        // The tie's and the sleeve's screen points are read from the last render, so frames must
        // run before a test aims at them.
        stage.step(2);
    }

    Point2d tieOnStage() const { return stage.center() + neck->bowtie()->anchorPoint->vPoint(); }

    TestStage stage;
    Ref<NeckHandler> neck;
    int nods = 0;
};

TEST_F(Neck, ATapOnTheTieNodsTheHeadThroughAndCallsBackOnce) {
    stage.tap(tieOnStage());
    int frames = 0;
    // Stops on the very frame of the callback, so the bend checked below is the one the head has
    // at that moment.
    for (; frames < 60 && nods == 0; ++frames)
        stage.step();
    EXPECT_EQ(nods, 1);
    EXPECT_LE(frames, 20) << "the nod runs its course after the finger has gone";
    EXPECT_NEAR(neck->getLetterBend(), 0, 1e-9) << "the head is down";
    // Long enough to show both that the callback does not repeat and that the head has risen
    // again.
    stage.step(200);
    EXPECT_EQ(nods, 1);
    EXPECT_GT(neck->getLetterBend(), 0.25) << "and comes back up";
}

TEST_F(Neck, TheTieIsHitWithinItsReachAsGrownAndNotBefore) {
    BowTie& tie = *neck->bowtie();
    const Point2d centre = tieOnStage();
    const double reach = BowTie::hitRadius();
    EXPECT_TRUE(tie.hitTestPoint(centre.x + reach - 1, centre.y));
    EXPECT_FALSE(tie.hitTestPoint(centre.x + reach + 1, centre.y));

    neck->setBowtieGrow(0.5);
    // The new growth is tested after a frame has passed with it. At 0.5 the reach is halved, so
    // one inside half the radius hits and one outside misses.
    stage.step();
    EXPECT_TRUE(tie.hitTestPoint(centre.x + reach / 2 - 1, centre.y));
    EXPECT_FALSE(tie.hitTestPoint(centre.x + reach / 2 + 1, centre.y));
}

TEST_F(Neck, ADragOnTheNeckSwingsItAndTheHeadNeverFoldsBelowItsFloor) {
    const Point2d middle = stage.center() + neck->sleeve()->getSpinePoint(12)->vPoint();
    stage.down(middle);
    stage.move(middle + Point2d{-160, 40}, 20);
    stage.step(10);
    stage.up();
    // Only frames after the release are sampled. The floor they are held against is 2 * -0.6 + 0.5
    // = -0.7.
    double lowest = 1;
    for (int i = 0; i < 200; ++i) {
        stage.step();
        lowest = std::min(lowest, neck->getLetterBend());
    }
    EXPECT_FALSE(neck->doingLetterBend());
    EXPECT_GE(lowest, 2 * -0.6 + 0.5);
    EXPECT_NE(neck->spine()->getNodeAngleVel(1), 0) << "it is still swinging";
}

} // namespace
} // namespace quillory::letter_n
