#include "letters/i/letter_i.h"
#include "letters/i/toss/ball_toss_model.h"
#include "letters/i/toss/ball_tosser.h"
#include "parts/kid_head.h"
#include "runtime/journal.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_i {
namespace {

struct IglooScene : testing::Test, Object {
    IglooScene() {
        loadSceneContent("I");
        Journal::setListener(
            bind([this](Journal::Kind, std::string_view event) { heard.push(std::string(event)); }));

        openLetter<LetterI>(stage, "I");
        stage.step();
    }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    /// Stops on the last frame of the small igloo, long after the iceberg's word has gone.
    void zoomIn() {
        stage.tap(placeOf("letter"));
        stage.step(300);
        stage.tap(placeOf("iceberg"));
        stage.step(300);
        stage.tap(placeOf("smallIgloo"));
        // This count ends one frame before "igloo" can be touched, so a change to the length of
        // the zoom must change it too.
        stage.step(58);
    }

    TestStage stage;
    // Names pile up from the opening onward, so a test that cares only about later events clears
    // the list first.
    Array<std::string> heard;
};

TEST_F(IglooScene, TheLargeIglooTakesTheSmallOnesPlaceUnnoticed) {
    zoomIn();
    ASSERT_FALSE(TouchMap::findTarget("igloo"));
    const Image small = stage.picture();
    stage.step();
    ASSERT_TRUE(TouchMap::findTarget("igloo"));
    const Image large = stage.picture();

    // The compared area is 800 by 500, or 400,000 pixels, so the limit allows a quarter of one
    // percent to differ.
    int changed = 0;
    for (int y = 100; y < 600; ++y)
        for (int x = 100; x < 900; ++x)
            changed += !looksLike(small.colorAt(x, y), large.colorAt(x, y));
    EXPECT_LT(changed, 1000);
}

TEST_F(IglooScene, TheGameGoesOnAfterTheBriefestTouchOfTheBall) {
    zoomIn();
    stage.step(10);
    stage.drag({400, 380}, {900, 380}, 20);
    stage.step(100);

    // With no step between them, the touch begins and ends within a single frame.
    stage.fingers().begin(0, placeOf("ball"));
    stage.fingers().end(0);
    heard.clear();
    stage.step(130);
    ASSERT_TRUE(heard.contains("ball.inflate"));
    EXPECT_GE(std::ranges::count(heard, "ball.bounce"), 2);
}

TEST_F(IglooScene, AKidGivesWayToACatchAndRecovers) {
    const auto root = make<ThreeDeePoint>(nullptr, 0, 1000, 0);
    BallTosser catcher(root, 2, 1, 13, 0);
    DepthContainer pieces;
    catcher.addToContainers(pieces, pieces, pieces);
    const KidHead* head = nullptr;
    for (const auto& piece : pieces.getChildren())
        if (!head) head = dynamic_cast<const KidHead*>(piece.get());
    const double standing = head->aX();

    BallTossModel game(2);
    double furthest = standing;
    while (game.getDir() == 1) {
        game.step();
        catcher.stepToss(game);
        furthest = std::max(furthest, head->aX());
    }
    EXPECT_GT(furthest, standing + 0.5);
    EXPECT_DOUBLE_EQ(head->aX(), standing);
}

TEST(KidOutfit, ANewChoiceIsAlwaysFoundAndAvoidsBothTakenOnes) {
    // Here -1 excludes nothing. Two exclusions out of three still leave a choice: old 0 and avoid
    // 2 leave only 1.
    for (int old = -1; old < 3; ++old) {
        for (int avoid = -1; avoid < 3; ++avoid) {
            const int index = getNewIndex(old, 3, avoid);
            EXPECT_TRUE(index >= 0 && index < 3 && index != old && index != avoid) << old << " " << avoid;
        }
    }
    // With a single choice there is nothing else to give, so the avoided index is returned.
    EXPECT_EQ(getNewIndex(-1, 1, 0), 0);
}

} // namespace
} // namespace quillory::letter_i
