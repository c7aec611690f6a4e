/*
 * Opens letter N on a stage and touches it at places worked out from its own three-dimensional
 * view, to check what brings the nose and then the neck. The fixture first opens the windows; the
 * tests then tug heads, press the N's side or hold the nose. Most waits are bounded numbers of
 * frames, so a test can also show that a phase does not come too soon.
 */
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "letters/n/letter_n.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_n {
namespace {

// Derives from the letter to make its phase and label queries public and to read the members that
// placeOnStage() needs.
struct Scene : LetterN {
    using LetterN::getPhaseName;
    using LetterN::isPhase;
    using LetterN::labelShown;

    /// Where a window at this place on the N's face, or on its top at depth 0, shows on the stage.
    Point2d placeOnStage(double x, double depth, double z) {
        // Hung from the letter's own centre point and located with the current view, so the result
        // holds only for the view at the time of the call.
        const auto point = make<ThreeDeePoint>(_letter->getCenterAdjustPoint(), x, depth, z);
        point->customLocate(_finalViewTransform);
        return _defaultContent->localToGlobal(point->vPoint());
    }
};

// The palette outlives the scene, so a second visit must not add the shutters' colours again.
TEST(LetterN, OpensOnItsWindowsAndColoursThemOnceOverTwoVisits) {
    loadSceneContent("N");
    const Ref<Palette> palette = DataManager::getPaletteForKey("N");
    std::array<int, 2> windowEntries{};
    // Each pass has its own stage and scene, gone before the next begins; colours added twice
    // would make the second count larger.
    for (int& entries : windowEntries) {
        TestStage stage;
        const Ref<Scene> scene = openLetter<Scene>(stage, "N");
        stage.step(2);
        EXPECT_EQ(scene->getPhaseName(), "neighbors");
        entries = palette->getPalette("window")->getNumChildren();
    }
    EXPECT_EQ(windowEntries[0], windowEntries[1]);
    EXPECT_EQ(palette->getColor("window.face"), palette->getColor("letter.face"));
    EXPECT_EQ(palette->getColor("topWindow.face"), palette->getColor("letter.side"));
}

/// The N with every window opened by a touch, the top ones included.
class Windows : public testing::Test {
protected:
    Windows() {
        loadSceneContent("N");
        scene = openLetter<Scene>(stage, "N");
        stage.step(2);
        const double face = -0.5 * 100;
        const Ref<ObjPosSet> windows = DataManager::getObjPosSet("N_neighbors");
        // The records' y runs opposite to the scene's z, hence the minus sign. The two top windows
        // are tapped separately below.
        for (const auto& record : windows->getObjects())
            stage.tap(scene->placeOnStage(record->x, face, -record->y));
        for (const double x : {120.0, -122.0})
            stage.tap(scene->placeOnStage(x, 0, 400));
    }

    void tug(std::string_view head) {
        const Point2d place = TouchMap::findTarget(head).value();
        stage.down(place);
        stage.move(place + Point2d{30, -20}, 8);
        stage.up();
    }

    // Steps at most the given number of frames, and none if the phase is already on. When the
    // phase does not come, all the frames are spent, so the tests also use a false result as a
    // wait.
    bool reaches(std::string_view phase, int frames) {
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }

    TestStage stage;
    Ref<Scene> scene;
};

TEST_F(Windows, OnlyTheSecondTugAfterEveryoneHasBeenOutAWhileBringsTheNose) {
    stage.step(120);
    ASSERT_TRUE(TouchMap::findTarget("head2"));
    tug("head2");
    tug("head3");
    EXPECT_FALSE(reaches("noseEmerge", 240)) << "tugs before the wait is over do not count";
    EXPECT_TRUE(scene->labelShown("neighbors"));

    // Had either early tug counted, this one would be the second and bring the nose.
    tug("head4");
    EXPECT_FALSE(reaches("noseEmerge", 120));
    tug("head5");
    EXPECT_TRUE(reaches("noseEmerge", 120));
}

TEST_F(Windows, APressOnTheRightSideBringsTheNoseOnceTheWordHasShown) {
    const Point2d side = scene->placeOnStage(168, 0, 200);
    stage.tap(side);
    EXPECT_FALSE(reaches("noseEmerge", 5)) << "before the word";
    // Waits for the word and also shows that the early press was not kept for later.
    ASSERT_FALSE(reaches("noseEmerge", 400));
    ASSERT_TRUE(scene->labelShown("neighbors"));
    stage.tap(scene->placeOnStage(168, 0, 200));
    EXPECT_TRUE(reaches("noseEmerge", 5));
}

TEST_F(Windows, ANoseLetGoOnceSwollenPastHalfGrowsTheNeckOnTheThirdFrameOfItsShrinking) {
    ASSERT_FALSE(reaches("noseEmerge", 400));
    stage.tap(scene->placeOnStage(168, 0, 200));
    ASSERT_TRUE(reaches("nose", 100));
    for (int i = 0; i < 60 && !TouchMap::findTarget("nose"); ++i)
        stage.step();
    const Point2d nose = TouchMap::findTarget("nose").value();

    stage.tap(nose);
    EXPECT_FALSE(reaches("neckGrow", 90)) << "a quick tap never swells it past half";

    stage.down(nose);
    stage.step(14);
    stage.up();
    EXPECT_TRUE(scene->isPhase("nose"));
    // The neck must come on the second step after the release, not on the first.
    stage.step();
    EXPECT_TRUE(scene->isPhase("nose"));
    stage.step();
    EXPECT_TRUE(scene->isPhase("neckGrow"));
}

} // namespace
} // namespace quillory::letter_n
