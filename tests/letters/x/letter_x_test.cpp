/*
 * Plays the whole X scene through taps and drags, from the lens over the letter to the bones and
 * then the xylophone. The fixture listens to the journal, keeping the latest phase and the list of
 * sounds, and the tests judge the scene mostly by these two and by which touch targets exist.
 * Helpers bring the scene to a given point: bringInLens, then zoomIn, then sweepStage to roll the
 * bones over. Time passes only through the stage's steps, so waits are counted in frames.
 */
#include "letters/x/letter_x.h"
#include "runtime/journal.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace quillory::letter_x {
namespace {

struct XScene : testing::Test, Object {
    XScene() {
        loadSceneContent("X");
        // The listener is set before the letter opens, so that whatever is announced during
        // opening is recorded too. Sounds pile up in order, while a new phase replaces the last.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Phase) phase = event;
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
        }));
        scene = openLetter<LetterX>(stage, "X");
        // The root asks every frame until the answer is yes.
        stage.onStep = [this] {
            scene->metaStep();
            // Once the answer has been yes it is kept, and the scene is not asked again.
            complete = complete || scene->stepModuleComplete();
        };
        stage.step();
    }

    // Asking for a target that is not there throws, which ends the test at that point.
    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    /// Until the lens has swung all the way in.
    void bringInLens() {
        stage.tap(placeOf("letter"));
        stage.step(100);
    }

    bool heardSound(std::string_view event) const { return heard.contains(std::string(event)); }

    /// Frames until the sound is heard, or -1.
    int stepUntilSound(std::string_view event, int frames) {
        // Sounds are not cleared here, so one that was heard earlier gives 1 after a single step.
        // Callers have to wait for a sound that is new.
        for (int frame = 1; frame <= frames; ++frame) {
            stage.step();
            if (heardSound(event)) return frame;
        }
        return -1;
    }

    /// Taps the lens into zooming, and waits for the picture to fill the stage.
    void zoomIn() {
        bringInLens();
        // The place is looked up once, before the taps, and stays the same for all of them.
        const Point2d lens = placeOf("lens");
        for (int i = 0; i < 14; ++i) {
            stage.tap(lens);
            stage.step(2);
        }
        // The bound of 300 frames ends the wait even if the phase never comes; the caller's own
        // expectations then fail.
        for (int frame = 0; frame < 300 && phase != "bones"; ++frame)
            stage.step();
    }

    /// One finger over every row of the stage, with a look after each frame.
    void sweepStage(const std::function<void()>& eachFrame = [] {}) {
        stage.down({0, 40});
        for (double y = 40; y < 740; y += 25)
            for (int i = 1; i <= 24; ++i) {
                // Each row is a trip there and back: moves 1 to 12 go right to the edge, and 13 to
                // 24 return to x = 0, 12 lower. With rows 25 apart the finger passes about every
                // 12 pixels, in 28 rows from y = 40 to 715.
                const double across = i <= 12 ? i / 12.0 : 2 - i / 12.0;
                stage.move({1024 * across, y + (i <= 12 ? 0 : 12)}, 1);
                eachFrame();
            }
        stage.up();
    }

    static int differingPixels(const Image& a, const Image& b) {
        int changed = 0;
        // Every second pixel each way is compared, leaving out a border of 60: 452 by 324 samples,
        // or 146448 in all.
        for (int y = 60; y < 708; y += 2)
            for (int x = 60; x < 964; x += 2)
                changed += !looksLike(a.colorAt(x, y), b.colorAt(x, y), 24);
        return changed;
    }

    TestStage stage;
    Ref<LetterX> scene;
    bool complete = false;
    std::string phase;
    Array<std::string> heard;
};

TEST_F(XScene, ManyTouchesOnTheLensBringTheZoomAsSoonAsItRestsOpen) {
    bringInLens();
    const Point2d lens = placeOf("lens");
    for (int i = 0; i < 14; ++i) {
        stage.tap(lens);
        stage.step(2);
    }
    // Opening takes 30 frames, and the lens is already resting over the middle.
    stage.step(30);
    EXPECT_TRUE(heardSound("xray.zoom"));
}

TEST_F(XScene, WithoutEnoughTouchesTheLensWaitsUntilThePhaseIsOldEnough) {
    stage.tap(placeOf("letter"));
    const int swingIn = 100;
    stage.step(swingIn);
    stage.tap(placeOf("lens"));
    // One touch takes 90 frames off the 1200 that the phase waits.
    const int age = swingIn + 2 + stepUntilSound("xray.zoom", 1500);
    EXPECT_NEAR(age, 1200 - 90, 3);
}

TEST_F(XScene, TheZoomWaitsWhileAFingerHoldsTheLensEvenWhenItHasSeenEverything) {
    bringInLens();
    const Point2d start = placeOf("lens");
    stage.down(start);
    Point2d finger = start;
    // The drag goes to the upper left, across to the right, down through the middle to the lower
    // left, across again and back. The steps add up to (1, 0), so the finger ends beside its
    // start.
    for (const Point2d step :
         {Point2d{-95, -160}, {245, 0}, {-122, 160}, {-122, 160}, {245, 0}, {-150, -160}}) {
        const Point2d to = finger + step;
        stage.move(to, 25);
        finger = to;
    }
    // The finger stays down for 200 frames with everything seen, which shows that holding alone
    // keeps the zoom back; it has to come within 120 frames of letting go.
    stage.step(200);
    EXPECT_FALSE(heardSound("xray.zoom"));
    stage.up();
    stage.step(120);
    EXPECT_TRUE(heardSound("xray.zoom"));
}

TEST_F(XScene, TheLensWindowBecomesTheStageWithoutAJump) {
    bringInLens();
    const Point2d lens = placeOf("lens");
    for (int i = 0; i < 14; ++i) {
        stage.tap(lens);
        stage.step(2);
    }
    stepUntilSound("xray.zoom", 100);
    // The first picture has to be the last one before the change of phase. If the zoom's length
    // changes, this count must change with it, since a later start would compare two pictures of
    // the same phase.
    stage.step(118);
    const Image before = stage.picture();
    stage.step();
    ASSERT_EQ(phase, "bones");
    // Up to about 0.2 percent of the samples may differ between the two frames.
    EXPECT_LT(differingPixels(before, stage.picture()), 300);
}

TEST_F(XScene, BonesRollOverOnlyOnceTheZoomHasBegun) {
    bringInLens();
    // Earlier sounds are dropped so that the expectations speak of the sweep alone.
    heard.clear();
    sweepStage();
    EXPECT_FALSE(heardSound("xray.bone.small.touch"));
    EXPECT_FALSE(heardSound("xray.bone.large.touch"));
}

TEST_F(XScene, EachVertebraRingsOnceAndTheXylophoneCanBePlayedOnlyOnceItLiesFlat) {
    zoomIn();
    int touchableEarly = 0;
    // The check both counts frames in which the bar could be touched too early and answers whether
    // it can be touched now, so the sweep and the later wait share it.
    const auto lookAtTheFirstBar = [&] {
        const bool touchable = TouchMap::findTarget("bar00").has_value();
        touchableEarly += touchable && phase != "xylophone";
        return touchable;
    };
    sweepStage(lookAtTheFirstBar);
    // The finger passes a vertebra more than once during the sweep, yet each note may sound only
    // once.
    for (int note = 0; note < 13; ++note)
        EXPECT_EQ(std::ranges::count(heard, "xray.bone.small." + std::to_string(note)), 1) << note;
    EXPECT_EQ(std::ranges::count(heard, "xray.bone.large.touch"), 2);
    int frame = 0;
    for (; frame < 200 && !lookAtTheFirstBar(); ++frame)
        stage.step();
    EXPECT_LT(frame, 200);
    EXPECT_EQ(phase, "xylophone");
    EXPECT_EQ(touchableEarly, 0);
}

TEST_F(XScene, AJumpToTheXylophoneLaysItFlatAtOnce) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("xylophone");
    stage.step();
    ASSERT_EQ(phase, "xylophone");
    // Bar 12 is the last and largest, and rings note 12 - 12 = 0.
    stage.tap(placeOf("bar12"));
    EXPECT_GT(stepUntilSound("xylophone.hit.0", 60), 0);
}

TEST_F(XScene, AJumpToTheBonesShowsThemReadyToRollOver) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("bones");
    stage.step();
    ASSERT_EQ(phase, "bones");
    // One sweep rolls all the bones over, which is what moves the scene on to the next phase.
    sweepStage();
    EXPECT_TRUE(heardSound("xray.bone.large.touch"));
    EXPECT_EQ(phase, "introXylophone");
}

TEST_F(XScene, SevenStrikesAndAQuietMomentCompleteTheScene) {
    zoomIn();
    sweepStage();
    for (int frame = 0; frame < 300 && !TouchMap::findTarget("bar00"); ++frame)
        stage.step();
    // Waiting for the note before the next strike keeps the strikes apart; bar 0 rings note 12 and
    // bar 5 rings note 7.
    const auto strike = [this](int bar) {
        stage.tap(placeOf(fmt::format("bar{:02}", bar)));
        stepUntilSound(fmt::format("xylophone.hit.{}", 12 - bar), 60);
    };
    for (int bar = 0; bar < 6; ++bar)
        strike(bar);
    // Six strikes are not enough, however long the quiet lasts afterwards.
    stage.step(300);
    EXPECT_FALSE(complete);

    strike(6);
    // The quiet moment is counted from the seventh note: 55 frames are too few and 65 are enough.
    stage.step(55);
    EXPECT_FALSE(complete);
    stage.step(10);
    EXPECT_TRUE(complete);
}

} // namespace
} // namespace quillory::letter_x
