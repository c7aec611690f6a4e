/*
 * Plays letter M by touch, frame by frame, and checks what moves it from one phase to the next.
 * The journal feeds phases and labels to the fixture, while the stage's hook steps the scene,
 * counts frames and notes when it is complete. The helpers build on one another: the march leads
 * to the standing letter, and a tap on that to the monster. The last test needs no scene.
 */
#include "letters/m/letter_m.h"
#include "letters/m/monster/monster_handler.h"
#include "letters/m/monster/monster_model.h"
#include "letters/m/mouth/mouth.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <string>

namespace quillory::letter_m {
namespace {

struct MScene : testing::Test, Object {
    MScene() {
        loadSceneContent("M");
        // Set before the letter opens, so that phases reported while it opens are caught. A phase
        // replaces the one before, but labels pile up, so a test can count repeats.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Phase) phase = event;
            if (kind == Journal::Kind::Label) labels.push(std::string(event));
        }));
        scene = openLetter<LetterM>(stage, "M");
        stage.onStep = [this] {
            scene->metaStep();
            // Keeps the first complete frame: once completeAt is 0 or more, stepModuleComplete()
            // is not called again.
            completeAt = completeAt < 0 && scene->stepModuleComplete() ? frame : completeAt;
            ++frame;
        };
        stage.step();
    }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    // Takes no step if the phase is already on. A failed ASSERT leaves this helper only, and the
    // calling test runs on.
    void stepUntilPhase(std::string_view wanted, int frames) {
        for (int i = 0; i < frames && phase != wanted; ++i)
            stage.step();
        ASSERT_EQ(phase, wanted);
    }

    /// A long hold on the marching letter, then the march to its end.
    void march() {
        stepUntilPhase("march", 10);
        stage.step();
        stage.down(placeOf("marcher"));
        stage.step(35);
        stage.up();
        stepUntilPhase("letter2", 700);
    }

    void becomeMonster() {
        march();
        stage.tap(placeOf("letter"));
        stepUntilPhase("monster", 60);
        stage.step(40);
    }

    TestStage stage;
    Ref<LetterM> scene;
    std::string phase;
    Array<std::string> labels;
    int frame = 0;
    int completeAt = -1;
};

/// A press matters only to the letter standing again after its march.
TEST_F(MScene, LetterPressAdvancesOnlyAfterTheMarch) {
    stepUntilPhase("march", 10);
    stage.step();
    stage.tap(placeOf("marcher"));
    stage.step(60);
    EXPECT_EQ(phase, "march");
    march();
    EXPECT_TRUE(labels.contains("march"));
    stage.tap(placeOf("letter"));
    stage.step(2);
    EXPECT_EQ(phase, "fattenForMonster");
}

/// The opened mouth, touched again, takes the view inside; the word comes once, and the scene is complete
/// 450 frames into the mouth.
TEST_F(MScene, TouchingTheOpenedMouthZoomsInAndCompletes) {
    becomeMonster();
    EXPECT_TRUE(labels.contains("monster"));
    const Point2d mouth = placeOf("monsterMouth");
    stage.down(mouth);
    stage.step(10);
    stage.up();
    EXPECT_TRUE(scene->getMonster()->getModel()->getMouthOpenEnough());
    EXPECT_EQ(phase, "monster");
    stage.tap(mouth);
    stage.step(2);
    EXPECT_EQ(phase, "monsterToMouth");
    stepUntilPhase("mouth", 70);
    // The count has already moved past the frame that began the mouth. Begun in frame 200 and
    // complete in 649, it lasts 649 - 200 + 1 = 450 frames.
    const int mouthBegan = frame - 1;
    stage.step(460);
    const int framesOfMouth = completeAt - mouthBegan + 1;
    EXPECT_EQ(framesOfMouth, 450);
    EXPECT_EQ(std::ranges::count(labels, std::string("mouth")), 1);
}

TEST_F(MScene, ShutMouthTouchedOnlyOpensIt) {
    becomeMonster();
    stage.tap(placeOf("monsterMouth"));
    stage.step(5);
    EXPECT_EQ(phase, "monster");
}

TEST(MouthGuide, TooFewLipPointsAreUnfit) {
    struct Case {
        int closed;
        int open;
        bool usable;
    };
    // Fifteen points are enough, but 16 against 15 is refused because the counts differ.
    for (const Case c : {Case{14, 14, false}, Case{15, 15, true}, Case{16, 16, true}, Case{16, 15, false}}) {
        const Ref<BezierPath> closed = BezierPath::makeWithNumPoints(c.closed, true);
        const Ref<BezierPath> open = BezierPath::makeWithNumPoints(c.open, true);
        EXPECT_EQ(MouthHandler::isUsableGuide(closed.get(), open.get()), c.usable)
            << c.closed << " " << c.open;
    }
    EXPECT_FALSE(MouthHandler::isUsableGuide(nullptr, nullptr));
}

} // namespace
} // namespace quillory::letter_m
