#include "letters/k/letter_k.h"

#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_k {
namespace {

// The tabs are set up as soon as the module has its colours, before it has built its scene.
TEST(LetterK, PortalHasTheClosingGroundBeforeTheSceneIsBuilt) {
    TestStage stage;
    loadSceneContent("K");
    const Ref<Palette> palette = DataManager::getPaletteForKey("K");
    const Ref<LetterK> scene = stage.add(make<LetterK>());
    scene->setOrientation();
    scene->initLetter(palette, DataManager::getLetterDataForKey("K"), nullptr,
                      DataManager::getBezierPath("letter_bounce", "active"));

    ASSERT_NE(palette->getColor("finalBg"), palette->getColor("bg"));
    EXPECT_EQ(scene->getPortalBgColor(), palette->getColor("finalBg"));
}

} // namespace
} // namespace quillory::letter_k
