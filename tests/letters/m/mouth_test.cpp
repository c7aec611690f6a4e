#include "data/data_manager.h"
#include "letters/m/mouth/mouth.h"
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

} // namespace
} // namespace quillory::letter_m
