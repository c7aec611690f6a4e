/*
 * Plays the letter W's scene from the press that sets it on its wagon, through the walrus, to the
 * waves, and checks movement, timing, sounds and allocations. The fixture listens to the journal
 * and counts each sound by name, so tests can tell how often something was fired. Most timings are
 * pinned from both sides: one check just before a change is due and one just after it. Later
 * phases are reached only by playing the earlier ones, so the helpers build on each other.
 */
#include "letters/w/letter_w.h"
#include "runtime/journal.h"
#include "support/allocations.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_w {
namespace {

struct WBundle : testing::Test {
    WBundle() { loadSceneContent("W"); }
    TestStage stage;
};

/// The scene, with a count of the sounds it fires.
struct WScene : WBundle, Object {
    struct Scene : LetterW {
        using LetterW::getPhaseAge;
        using LetterW::getPhaseName;
        using LetterW::isPhase;
        using LetterW::phasesComplete;
        WagonHandler& wagonToPush() { return const_cast<WagonHandler&>(wagon()); }
    };

    WScene() {
        Journal::setListener(bind(&WScene::hear));
        scene->initLetterPop(false);
        stage.step();
        stage.tap(stage.center());
        stage.step(60);
    }
    // The listener is bound to this fixture, so it is taken away before the members it writes to
    // are destroyed.
    ~WScene() override { Journal::setListener({}); }

    void hear(Journal::Kind kind, std::string_view value) {
        if (kind == Journal::Kind::Sound) ++heard[std::string(value)];
    }
    int timesHeard(std::string_view event) { return heard[std::string(event)]; }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    bool reaches(std::string_view phase, int frames) {
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }

    /// Sets the W on its wagon and lets go at once.
    void pressAndLetGo() {
        stage.down(placeOf("letter"));
        stage.step(5);
        stage.up();
    }

    void reachWalrusOut() {
        pressAndLetGo();
        ASSERT_TRUE(reaches("walrus", 800));
        stage.step(70);
    }

    /// Where a finger lands on a drawing's middle.
    Point2d middleOf(const DisplayObject& object) const {
        // The bounds are taken relative to the stage's root, so the middle can be used directly as
        // a place to touch.
        const Rectangle box = object.getBounds(&const_cast<TestStage&>(stage).root());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // The content is already loaded here, because the base class WBundle is constructed before
    // this class's members.
    Ref<Scene> scene = openLetter<Scene>(stage, "W");
    std::map<std::string, int> heard;
};

TEST_F(WScene, PressSetsTheWOnItsWheelsAndItWaitsForItsFirstRelease) {
    stage.down(placeOf("letter"));
    stage.step(100);
    ASSERT_TRUE(scene->isPhase("wagon"));
    const WagonHandler& wagon = scene->wagon();
    EXPECT_NEAR(wagon.getLetterPosAng().pt.y, WagonWheel::outerR + WagonHandler::rotationOffsetZ, 1);
    EXPECT_TRUE(wagon.onGround());
    EXPECT_TRUE(wagon.isDragging());

    // These 600 frames are well beyond the 370 allowed after the release, so it is the missing
    // release that keeps the phase from ending, not a lack of time.
    stage.step(600);
    EXPECT_TRUE(scene->isPhase("wagon")) << "never let go";
    stage.up();
    EXPECT_TRUE(reaches("walrus", 370));
    EXPECT_GE(timesHeard("wagon.intro"), 1);
}

TEST_F(WScene, ADragIsCappedAtFiftyAFrame) {
    stage.down(placeOf("letter"));
    stage.step(60);
    const WagonHandler& wagon = scene->wagon();
    // Measured from the middle of the stage this is about 335 away, far more than one frame may
    // cover. The slanted direction matters: a cap on each axis alone could let the length reach
    // about 70.
    stage.move(stage.center() + Point2d{300, -150});
    stage.step();
    EXPECT_NEAR(pointLength(wagon.getVel().pt), WagonHandler::MAX_DRAG_SPEED, 1);
}

TEST_F(WScene, AFreeTiltedWagonLevelsOutOnTheFloor) {
    pressAndLetGo();
    stage.step(60);
    WagonHandler& wagon = scene->wagonToPush();
    for (const double tilt : {0.5, 0.9, 1.3, -1.0}) {
        wagon.setLetterPosAng({{0, 420}, tilt});
        // Clears the speed left from the tilt before, so that each case starts at rest.
        wagon.setVel({});
        stage.step(200);
        EXPECT_LT(std::abs(wagon.getLetterPosAng().ang), 0.02) << "from " << tilt;
        EXPECT_TRUE(wagon.onGround()) << "from " << tilt;
    }
}

TEST_F(WScene, TheHeadRoarsOnceForEachTouchAfterTheLastRoar) {
    reachWalrusOut();
    const Point2d head = middleOf(*scene->walrusHead().getHitForms().first());
    stage.tap(head);
    stage.step(10);
    EXPECT_TRUE(scene->walrusHead().isRoaring());
    stage.tap(head);
    EXPECT_EQ(timesHeard("walrus.roar"), 1) << "a touch during a roar does not restart it";

    // The next touch has to wait for the end of the roar, since one made during it adds no sound.
    while (scene->walrusHead().isRoaring())
        stage.step();
    EXPECT_FALSE(scene->walrusHead().getForm()->mouthShows());
    stage.tap(head);
    EXPECT_EQ(timesHeard("walrus.roar"), 2);
    EXPECT_TRUE(scene->walrusHead().hasBeenTouched());
}

TEST_F(WScene, HeldFlippersClapEveryTwentyFramesWithOneSoundEach) {
    reachWalrusOut();
    const auto& flippers = scene->walrusFlippers().getFlippers();
    stage.down(middleOf(*flippers[1]));
    // Three claps 20 frames apart fit into 58 frames only if the first comes by frame 18, so the
    // flippers do not wait a full interval before they start.
    stage.step(58);
    EXPECT_EQ(timesHeard("walrus.flippers.clap"), 3);

    stage.up();
    // Time enough for about three more claps if the release had not stopped them.
    stage.step(60);
    EXPECT_EQ(timesHeard("walrus.flippers.clap"), 3);
    EXPECT_FALSE(scene->walrusFlippers().isFlapping());
}

TEST_F(WScene, TheHeadComesOutInFrontOfTheLetterOnceAndStays) {
    pressAndLetGo();
    ASSERT_TRUE(reaches("walrus", 800));
    const WalrusHeadForm& head = *scene->walrusHead().getForm();
    stage.step(12);
    EXPECT_FALSE(head.frontPartsInFront());
    stage.step(12);
    EXPECT_TRUE(head.frontPartsInFront());
    stage.step(300);
    EXPECT_TRUE(head.frontPartsInFront());
}

TEST_F(WScene, WavesSweepInThenTheSceneCompletes) {
    pressAndLetGo();
    ASSERT_TRUE(reaches("walrus", 800));
    // 446 frames and the 4 allowed below make the full 450, so the change may come neither before
    // frame 447 nor after frame 450.
    stage.step(446);
    EXPECT_TRUE(scene->isPhase("walrus")) << "for 300 frames and then the 150 of the turn";
    EXPECT_TRUE(reaches("waves", 4));
    EXPECT_TRUE(scene->phasesComplete());
    EXPECT_TRUE(scene->water().showsWaveFront());
    // The front still shows after 88 frames and is gone after 90, although the phases already
    // count as complete when the waves begin.
    stage.step(88);
    EXPECT_TRUE(scene->water().showsWaveFront());
    stage.step(2);
    EXPECT_FALSE(scene->water().showsWaveFront());
    EXPECT_EQ(timesHeard("waves.intro"), 1);
}

/// Frames that start a sound make its instance; the typical frame makes nothing.
TEST_F(WScene, ATypicalFrameAllocatesNothingInAnyAct) {
    const auto medianFrameCost = [this] {
        Array<long> costs;
        for (int i = 0; i < 61; ++i)
            costs.push(allocationsDuring([this] { stage.step(); }));
        std::ranges::sort(costs);
        return costs[30];
    };
    stage.down(placeOf("letter"));
    stage.step(100);
    EXPECT_EQ(medianFrameCost(), 0) << "held on its wheels";
    stage.up();
    stage.step(100);
    EXPECT_EQ(medianFrameCost(), 0) << "standing while the view turns";
    ASSERT_TRUE(reaches("walrus", 800));
    stage.step(100);
    stage.down(placeOf("wagon"));
    EXPECT_EQ(medianFrameCost(), 0) << "with the walrus out, held";
    stage.up();
    // The walrus phase lasts about 450 frames, of which the 100 steps and the 61 measured ones
    // have used 161; the remaining 289 fit within this limit.
    ASSERT_TRUE(reaches("waves", 400));
    stage.step(200);
    EXPECT_EQ(medianFrameCost(), 0) << "afloat";
}

} // namespace
} // namespace quillory::letter_w
