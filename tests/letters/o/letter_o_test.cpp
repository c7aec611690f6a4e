#include "letters/o/letter_o.h"
#include "letters/o/orange/orange_intro_handler.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_o {
namespace {

struct Scene : LetterO {
    using LetterO::getPhaseName;
    using LetterO::labelComplete;
    using LetterO::labelShown;
    using LetterO::onLetterPress;
    using LetterO::orangeHandler;
    using LetterO::orangeRad;
};

class OrangePhase : public testing::Test {
protected:
    OrangePhase() {
        loadSceneContent("O");
        scene = openLetter<Scene>(stage, "O");
        stage.step(2);
        scene->onLetterPress(nullptr);
        stage.step(62);
    }

    /// A tap on the orange, after this many releases.
    void release(int releasesBefore) {
        scene->orangeHandler()->setReleaseCount(releasesBefore);
        stage.tap(TouchMap::findTarget("orange").value());
    }

    TestStage stage;
    Ref<Scene> scene;
};

TEST_F(OrangePhase, TheOrangeIsSizedByTheDepthOfItsPose) {
    EXPECT_DOUBLE_EQ(scene->orangeRad(), 105 * (1000 - 400) / 1000.0);
}

// Before the word, no release lets the orange go; once it shows, the third in all does; once it has faded,
// any does.
TEST_F(OrangePhase, ReleasesEndTheOrangeOnlyAfterItsWord) {
    ASSERT_EQ(scene->getPhaseName(), "orange");
    release(5);
    EXPECT_EQ(scene->getPhaseName(), "orange");

    for (int i = 0; i < 120 && !scene->labelShown("orange"); ++i)
        stage.step();
    ASSERT_TRUE(scene->labelShown("orange"));
    release(0);
    release(1);
    EXPECT_EQ(scene->getPhaseName(), "orange");
    release(2);
    EXPECT_EQ(scene->getPhaseName(), "outroOrange");
}

TEST_F(OrangePhase, AnyReleaseEndsItOnceTheWordHasFaded) {
    for (int i = 0; i < 2000 && !scene->labelComplete("orange"); ++i)
        stage.step();
    ASSERT_TRUE(scene->labelComplete("orange"));
    release(0);
    EXPECT_EQ(scene->getPhaseName(), "outroOrange");
}

} // namespace
} // namespace quillory::letter_o
