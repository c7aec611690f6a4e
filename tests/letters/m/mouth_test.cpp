#include "data/data_manager.h"
#include "letters/m/mouth/mouth.h"
#include "letters/m/mouth/tongue_render.h"
#include "motion/webs/node_chain.h"
#include "runtime/journal.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_m {
namespace {

struct MouthTest : testing::Test, Object {
    MouthTest() {
        loadSceneContent("M");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound && event == "mouth.tooth.collide") ++knocks;
        }));
        handler = make<MouthHandler>();
        handler->setPalette(*DataManager::getPaletteForKey("M")->getPalette("mouth"));
        handler->setFadeIn(1);
        mouth = handler->getMouthScene();
    }

    /// Holds the first tooth's tip against the second's, or well away from it, for some frames.
    void press(bool together, int frames) {
        const Ref<Node>& a = mouth->getTeeth()[0]->getTipNode();
        const Ref<Node>& b = mouth->getTeeth()[1]->getTipNode();
        for (int i = 0; i < frames; ++i) {
            const Point2d apart = b->toPoint() - a->toPoint();
            const Point2d at = together ? b->toPoint() - scalePointToLength(apart, 100)
                                        : b->toPoint() - scalePointToLength(apart, 400);
            a->setPos(at);
            a->setVel(0, 0);
            handler->step();
        }
    }

    Ref<MouthHandler> handler;
    Ref<Mouth> mouth;
    int knocks = 0;
};

/// Two teeth knock once as they meet; held together they stay quiet; parted and pressed again, they knock
/// again.
TEST_F(MouthTest, TeethKnockOnlyWhenTheyFirstMeet) {
    ASSERT_TRUE(mouth);
    press(false, 3);
    EXPECT_EQ(knocks, 0);
    press(true, 10);
    EXPECT_EQ(knocks, 1);
    press(false, 3);
    press(true, 3);
    EXPECT_EQ(knocks, 2);
}

/// A tongue laid straight is two bands 160 wide and 120 apart, the light one over the dark, that run into one
/// round tip 100 beyond the last node. Its chain runs up the screen, which the mouth's plane turns down.
TEST(TongueRender, StraightTongueIsTwoRoundEndedBandsMeetingInItsTip) {
    const Ref<NodeChain> chain = make<NodeChain>();
    Ref<Node> previous;
    for (int k = 0; k <= 5; ++k)
        previous = chain->addNodeToChain(0, -50.0 * k, 0, previous);
    const Ref<TongueRender> tongue = make<TongueRender>(chain);
    tongue->setColors(0x800000, 0xFF0000);
    tongue->render();
    const Graphics& dark = tongue->getChildAt(0)->graphics();
    const Graphics& light = tongue->getChildAt(1)->graphics();

    struct Case {
        const char* where;
        Point2d at;
        bool inDark;
        bool inLight;
    };
    const Case cases[] = {
        {"the dark band's outer edge", {-139, 150}, true, false},
        {"beyond the dark band", {-141, 150}, false, false},
        {"the light band's outer edge", {139, 150}, false, true},
        {"beyond the light band", {141, 150}, false, false},
        {"where the bands overlap", {0, 150}, true, true},
        {"the dark band's inner edge", {21, 150}, false, true},
        {"the end of the tip", {0, 429}, true, true},
        {"past the tip", {0, 431}, false, false},
        {"beside the end of the tip, which is round", {-70, 425}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dark.hitTestPoint(c.at.x, c.at.y, true), c.inDark) << c.where;
        EXPECT_EQ(light.hitTestPoint(c.at.x, c.at.y, true), c.inLight) << c.where;
    }
}

} // namespace
} // namespace quillory::letter_m
