#include "data/palette.h"
#include "letters/n/letter_n.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_n {
namespace {

struct Scene : LetterN {
    using LetterN::getPhaseName;
};

// The palette outlives the scene, so a second visit must not add the shutters' colours again.
TEST(LetterN, OpensOnItsWindowsAndColoursThemOnceOverTwoVisits) {
    loadSceneContent("N");
    const Ref<Palette> palette = DataManager::getPaletteForKey("N");
    std::array<int, 2> windowEntries{};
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

} // namespace
} // namespace quillory::letter_n
