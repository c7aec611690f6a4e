#include "letters/s/letter_s.h"
#include "letters/s/socks/sock_handler.h"
#include "runtime/journal.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_s {
namespace {

struct SScene : testing::Test, Object {
    SScene() {
        loadSceneContent("S");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view what) {
            if (kind == Journal::Kind::Phase) phase = what;
        }));
        scene = openLetter<LetterS>(stage, "S");
        stage.tap(TouchMap::findTarget("letter").value());
        stage.step(60);
    }
    ~SScene() override { Journal::setListener({}); }

    /// On the spine of the upper or the lower bowl.
    Point2d onBowl(bool upper) const {
        return stage.center() + (upper ? Point2d{10, -150} : Point2d{0, 100});
    }

    TestStage stage;
    Ref<LetterS> scene;
    std::string phase;
};

TEST_F(SScene, ThePressThatStartsTheSceneFreesTheSockAtItsOwnEndAtOnce) {
    // The upper bowl is where the stem's path begins.
    stage.down(onBowl(true));
    EXPECT_EQ(phase, "blendToSock");
    EXPECT_TRUE(scene->sockHandler().getSock(SockHandler::BTM_SOCK).isReleased());
    EXPECT_FALSE(scene->sockHandler().getSock(SockHandler::TOP_SOCK).isReleased());
    stage.up();
}

TEST_F(SScene, TheSleeveTakesOverFromTheLetterUnnoticed) {
    stage.down(onBowl(true));
    Image before = stage.picture();
    for (int i = 0; i < 20 && phase != "socks"; ++i) {
        before = stage.picture();
        stage.step();
    }
    ASSERT_EQ(phase, "socks");
    const Image after = stage.picture();

    int changed = 0;
    for (int y = 100; y < 700; ++y)
        for (int x = 200; x < 850; ++x)
            changed += !looksLike(before.colorAt(x, y), after.colorAt(x, y));
    // Only a pixel along the edges: a jump of the stem, or a missing piece, changes tens of thousands.
    EXPECT_LT(changed, 5000);
}

} // namespace
} // namespace quillory::letter_s
