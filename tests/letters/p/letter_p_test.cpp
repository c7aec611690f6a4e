#include "data/palette.h"
#include "geometry/points/bezier_slicer.h"
#include "letters/p/letter_p.h"
#include "letters/p/paper/paper_handler.h"
#include "letters/p/paper/paper_wheel_model.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace quillory::letter_p {
namespace {

struct PScene : testing::Test, Object {
    PScene() {
        loadSceneContent("P");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Phase) phase = event;
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
        }));
        scene = openLetter<LetterP>(stage, "P");
        stage.step();
    }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    /// Until the wheel has unfolded and its pages can be taken.
    void openWheel() {
        stage.tap(placeOf("letter"));
        for (int frame = 0; frame < 120 && !TouchMap::findTarget("page0"); ++frame)
            stage.step();
        ASSERT_EQ(phase, "paper");
    }

    /// Drags whichever page can be taken a little to the side, slowly.
    void dragAPage() {
        for (int i = 0; i < scene->paperHandler().pages().count(); ++i)
            if (const auto place = TouchMap::findTarget(fmt::format("page{}", i))) {
                stage.drag(*place, *place + Point2d{-60, 0}, 30);
                return;
            }
        FAIL() << "no page can be taken";
    }

    bool folding() const { return scene->getCounterProg("pageCollapse") > 0; }

    /// Frames until the pages begin to fold, or -1.
    int framesUntilFold(int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            stage.step();
            if (folding()) return frame;
        }
        return -1;
    }

    TestStage stage;
    Ref<LetterP> scene;
    std::string phase;
    Array<std::string> heard;
};

TEST_F(PScene, TheWheelWaitsForItsFirstDragHoweverLongItTakes) {
    openWheel();
    stage.step(3000);
    EXPECT_FALSE(folding());
    EXPECT_EQ(phase, "paper");
}

TEST_F(PScene, ThePagesFoldOnlyAfterLongEnoughInAllAndSinceTheLastDrag) {
    openWheel();
    dragAPage();
    // 240 idle frames in all, then 60 since the last drag.
    EXPECT_NEAR(framesUntilFold(400), 300, 3);
}

TEST_F(PScene, ADragDuringThePauseRestartsOnlyThePause) {
    openWheel();
    dragAPage();
    stage.step(270);
    ASSERT_FALSE(folding());
    dragAPage();
    EXPECT_NEAR(framesUntilFold(400), 60, 3);
}

TEST_F(PScene, ADragDuringTheIdleCountDoesNotRestartIt) {
    openWheel();
    dragAPage();
    stage.step(100);
    dragAPage();
    // The 32 frames of the second drag do not count, and the pause follows the rest of the 240.
    EXPECT_NEAR(framesUntilFold(400), 140 + 60, 3);
}

TEST_F(PScene, APagePointingIntoTheDepthCannotBeTaken) {
    openWheel();
    int turnedAway = 0;
    for (int frame = 0; frame < 300; frame += 10) {
        stage.step(10);
        const auto& pages = scene->paperHandler().pages();
        for (int i = 0; i < pages.count(); ++i) {
            if (std::sin(pages[i]->spoke().getTipAngle()) < 0.5) continue;
            ++turnedAway;
            EXPECT_FALSE(TouchMap::findTarget(fmt::format("page{}", i))) << i << " at " << frame;
        }
    }
    EXPECT_GT(turnedAway, 0);
}

TEST(PaperLetter, EverySliceMeetsEachPieceTopFirst) {
    loadSceneContent("P");
    const Ref<BezierGroup> letter = DataManager::getBezierGroup("P_paperLetter");
    BezierGroupSlicer slicer(*letter, 40);
    const auto& upper = slicer.getPointsLeft()->getSets();
    const auto& lower = slicer.getPointsRight()->getSets();
    ASSERT_EQ(upper.count(), 3);
    for (int piece = 0; piece < upper.count(); ++piece)
        for (int i = 0; i < upper[piece]->numPoints(); ++i)
            EXPECT_LT(upper[piece]->getPoint(i).y, lower[piece]->getPoint(i).y - 1) << piece << " " << i;
}

TEST(PaperHandler, ThereIsAPageForEachPaperColourInTheOrderOfTheirNames) {
    loadSceneContent("P");
    Palette palette;
    for (const auto& [key, color] : {std::pair{"c", 0x3030C0}, {"a", 0xC03030}, {"b", 0x30C030}}) {
        palette.addColor(fmt::format("{}.light", key), color);
        palette.addColor(fmt::format("{}.dark", key), 0);
    }
    const auto handler =
        make<PaperHandler>(make<ThreeDeePoint>(), *DataManager::getBezierGroup("P_paperLetter"), palette);
    ASSERT_EQ(handler->pages().count(), 3);
    EXPECT_EQ(handler->pages()[0]->lightColor(), 0xC03030);
    EXPECT_EQ(handler->pages()[1]->lightColor(), 0x30C030);
    EXPECT_EQ(handler->pages()[2]->lightColor(), 0x3030C0);
    EXPECT_EQ(handler->pages()[0]->midColor(), 0x601818);
    // A chunk for each 25 quads of each of the three pieces.
    const int chunksPerPiece =
        (handler->numSlicesPerSeg() + PaperPage::CHUNK_SIZE - 1) / PaperPage::CHUNK_SIZE;
    for (const auto& page : handler->pages())
        EXPECT_EQ(page->page().getRenderChunks().count(), 3 * chunksPerPiece);
}

} // namespace
} // namespace quillory::letter_p
