/*
 * Plays a whole letter scene by touch, from quacking through the quake to the sewing of the quilt.
 * The fixture opens the scene, taps the letter once and keeps a list of the sounds heard. Helpers
 * then carry a test to the phase it needs, finding their targets by name in the touch map and
 * letting frames pass between touches. The phases follow in a fixed order, so a test about the
 * quilt has to play through the quake first.
 */
#include "letters/q/ducks/duck_herd.h"
#include "letters/q/letter_q.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "threedee/three_dee_maths.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace quillory::letter_q {
namespace {

/// Where the quilt's empty places show on a tablet, from the stage's centre.
Point2d slotOffset(int col, int row) {
    // The outer index is the column, and rows run downward: column 2, row 0 is (44, -248), above
    // and to the right of the centre.
    static constexpr std::array<std::array<Point2d, 4>, 4> SLOTS{{
        {{{-209, -263}, {-207, -132}, {-205, 2}, {-204, 140}}},
        {{{-79, -257}, {-77, -126}, {-74, 6}, {-70, 139}}},
        {{{44, -248}, {50, -123}, {57, 4}, {66, 134}}},
        {{{171, -249}, {181, -127}, {191, -1}, {199, 130}}},
    }};
    return SLOTS[col][row];
}

struct QScene : testing::Test, Object {
    // Makes the phase check public, so that tests can ask which phase the scene is in.
    struct Scene : LetterQ {
        using LetterQ::isPhase;
    };

    QScene() {
        loadSceneContent("Q");
        // The listener is set before the scene opens, so that its earliest sounds are heard too.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
        }));
        scene = openLetter<Scene>(stage, "Q");
        stage.step();
        tap("letter");
        stage.step(60);
    }

    // The place is looked up afresh for each touch, since targets move. A target that is not there
    // makes value throw, which fails the test.
    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }
    void tap(std::string_view target) { stage.tap(placeOf(target)); }

    bool reaches(std::string_view phase, int frames) {
        // With a limit of 10 the phase is checked before each of up to 10 steps and once more
        // after the last.
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }

    int timesHeard(std::string_view event) const { return std::ranges::count(heard, event); }

    /// Quacks until the herd has come and answered, and the letter trembles.
    void quackUntilTheQuake() {
        for (int quack = 0; quack < 30 && !scene->isPhase("quakeBuildup"); ++quack) {
            tap("letter");
            stage.step(60);
        }
    }

    // Returns void because a fatal assertion leaves a function by a bare return. The waits of 280
    // and 40 frames let the trembling and the flight of the chunks run before the taps that move
    // the scene on.
    void reachTheQuilt() {
        quackUntilTheQuake();
        ASSERT_TRUE(scene->isPhase("quakeBuildup"));
        stage.step(280);
        tap("letter");
        ASSERT_TRUE(reaches("quake", 10));
        stage.step(40);
        tap("chunks");
        ASSERT_TRUE(reaches("quilt", 10));
        stage.step(60);
    }

    void sew(std::string_view patch, int col, int row) {
        stage.down(placeOf(fmt::format("patch{}", patch)));
        // The patch is dragged over 20 frames and held for 10 before it is let go, then given 40
        // to settle.
        stage.move(stage.center() + slotOffset(col, row), 20);
        stage.step(10);
        stage.up();
        stage.step(40);
    }

    TestStage stage;
    Ref<Scene> scene;
    Array<std::string> heard;
};

TEST_F(QScene, NoQuackingShakesTheLetterBeforeTheHerdHasCome) {
    // With the tap in the fixture this makes eight quacks, each given time to end before the next.
    for (int quack = 0; quack < 7; ++quack) {
        tap("letter");
        stage.step(41);
    }
    EXPECT_TRUE(scene->isPhase("quack"));
    EXPECT_FALSE(TouchMap::findTarget("duck0"));
    EXPECT_GE(timesHeard("quack.big"), 7);

    quackUntilTheQuake();
    EXPECT_TRUE(scene->isPhase("quakeBuildup"));
}

/// A duck seen from the side shows one eye in the middle of its cheek; one that looks toward the eye or away
/// from it shows the eye near the edge of its head, with its bill standing up off it or hidden behind it.
TEST_F(QScene, EveryGatheredDuckIsSeenFromTheSideAsItLooksUpAtTheLetter) {
    // 575 frames in all, in which the herd must come without any further quack.
    stage.step(320 + 15 + 120 + 120);
    const auto& ducks = scene->getDuckHerd().getDucks();
    ASSERT_EQ(ducks.count(), 5);
    for (int i = 0; i < ducks.count(); ++i) {
        const DuckHead& head = ducks[i]->getHead();
        ASSERT_TRUE(ducks[i]->getNav().isPaused()) << "duck " << i << " has not arrived";
        const CircleForm ball(*head.getBall());
        int eyesSeen = 0;
        for (const auto& eye : head.getEyes()) {
            if (!eye->visible()) continue;
            ++eyesSeen;
            // The offset is measured from the centre of the head on the screen; for a head of
            // radius 40 the eye must lie less than 10 to either side.
            const Point2d offset = eye->anchorPoint->vPoint() - ball.center;
            EXPECT_LT(std::abs(offset.x), 0.25 * ball.radius) << "duck " << i;
        }
        EXPECT_EQ(eyesSeen, 1) << "duck " << i;
    }
}

TEST_F(QScene, APatchDroppedOnATakenPlaceKnocksTheOtherOut) {
    reachTheQuilt();
    sew("00", 0, 0);
    const Point2d slot = stage.center() + slotOffset(0, 0);
    // Neighbouring places lie more than 120 apart, so a patch within 40 of one cannot be in
    // another.
    EXPECT_LT(pointLength(placeOf("patch00") - slot), 40);

    sew("10", 0, 0);
    stage.step(60);
    EXPECT_LT(pointLength(placeOf("patch10") - slot), 40);
    // y grows downward, so this is well below the centre, while the place it was knocked from lies
    // 263 above.
    EXPECT_GT(placeOf("patch00").y, stage.center().y + 100) << "the patch that was there fell to the floor";
}

TEST_F(QScene, APatchTakenFromOnePlaceOfTheQuiltGoesToTheNext) {
    reachTheQuilt();
    sew("10", 0, 0);
    // The second drag picks the patch up from where the first one left it, in the quilt.
    sew("10", 0, 1);
    stage.step(60);
    EXPECT_LT(pointLength(placeOf("patch10") - (stage.center() + slotOffset(0, 1))), 40);
}

TEST_F(QScene, APatchDroppedBackOnItsOwnPlaceStaysThere) {
    reachTheQuilt();
    sew("20", 2, 0);
    sew("20", 2, 0);
    stage.step(60);
    EXPECT_LT(pointLength(placeOf("patch20") - (stage.center() + slotOffset(2, 0))), 40);
}

TEST_F(QScene, NothingThatHasComeToRestKeepsSounding) {
    quackUntilTheQuake();
    ASSERT_TRUE(scene->isPhase("quakeBuildup"));
    // Time for the chunks to come to rest; only what sounds after the list is cleared counts.
    stage.step(150);
    heard.clear();
    stage.step(100);
    EXPECT_EQ(timesHeard("quake.bounce"), 0);

    // Brings the wait to the 280 frames that the way to the quilt takes elsewhere: 150 + 100 + 30.
    stage.step(30);
    tap("letter");
    ASSERT_TRUE(reaches("quake", 10));
    stage.step(40);
    tap("chunks");
    ASSERT_TRUE(reaches("quilt", 10));
    stage.step(400);
    heard.clear();
    stage.step(100);
    EXPECT_EQ(timesHeard("quilt.bounce"), 0);
}

TEST_F(QScene, TheSceneCompletesWithTheQuiltSewnWrong) {
    reachTheQuilt();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            // Two patches trade places.
            const int patchCol = row == 0 && col < 2 ? 1 - col : col;
            sew(fmt::format("{}{}", patchCol, row), col, row);
        }
    bool complete = false;
    for (int frame = 0; frame < 400 && !complete; ++frame) {
        stage.step();
        // Asked once after each frame, and no more once it has answered yes.
        complete = scene->stepModuleComplete();
    }
    EXPECT_TRUE(complete);
    // The scene may end with a wrong quilt, but the sound for a right one must stay silent.
    EXPECT_EQ(timesHeard("quilt.complete"), 0);
}

} // namespace
} // namespace quillory::letter_q
