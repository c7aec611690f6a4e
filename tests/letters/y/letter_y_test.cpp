#include "letters/y/letter_y.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/y/mouths/y_handler.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_y {
namespace {

class OpenY : public LetterY {
public:
    using LetterModule::isPhase;
};

/// The scene of the Y, a frame into its mouths.
class SceneY : public testing::Test {
protected:
    SceneY() {
        loadSceneContent("Y");
        registryDistro = plainDistro();
        scene = openLetter<OpenY>(stage, "Y");
        stage.step(3);
    }

    static IntArray plainDistro() {
        const Ref<BezierGroup> plain = DataManager::getLetterDataForKey("Y")->getForm("default");
        IntArray counts = plain->getPath("left")->pointDistroData().copy();
        counts.concat(plain->getPath("right")->pointDistroData());
        return counts;
    }

    /// A place on the stage where only this zone takes a finger.
    Point2d placeOn(const LetterHitZone& zone) const {
        for (double y = 0; y < 768; y += 8)
            for (double x = 0; x < 1024; x += 8) {
                const auto& handler = *scene->yHandler();
                const int hits = handler.yawnZone()->hitTestPoint(x, y) +
                                 handler.yodelZone()->hitTestPoint(x, y) +
                                 handler.legZone()->hitTestPoint(x, y);
                if (zone.hitTestPoint(x, y) && hits == 1) return {x, y};
            }
        ADD_FAILURE() << "no place for the zone";
        return {};
    }

    void tap(const LetterHitZone& zone) { stage.tap(placeOn(zone)); }

    /// How many pixels of the picture show this colour of the mouths.
    static int pixelsOf(const Image& picture, std::string_view name) {
        const int color = DataManager::getPaletteForKey("Y")->getPalette("mouth")->getColor(name);
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                count += looksLike(picture.colorAt(x, y), color);
        return count;
    }

    TestStage stage;
    IntArray registryDistro;
    Ref<OpenY> scene;
};

TEST_F(SceneY, TheMirrorComesOnlyOnceBothMouthsOpenedFullyAndNoArmIsHeld) {
    const YHandler& mouths = *scene->yHandler();
    ASSERT_TRUE(scene->isPhase("mouths"));
    tap(*mouths.yawnZone());
    stage.step(900);
    EXPECT_TRUE(scene->isPhase("mouths")) << "the yodel is still to come";

    tap(*mouths.yodelZone());
    stage.step(120);
    stage.down(placeOn(*mouths.legZone()));
    stage.step(900);
    EXPECT_TRUE(scene->isPhase("mouths")) << "an arm is held";

    stage.up();
    stage.step(200);
    EXPECT_TRUE(scene->isPhase("yesterday"));
}

TEST_F(SceneY, PressesOnTheStemOpenEachMouthInTurn) {
    const YHandler& mouths = *scene->yHandler();
    for (const bool yawns : {true, false, true}) {
        tap(*mouths.legZone());
        stage.step(2);
        EXPECT_EQ(mouths.yawnZone()->isActive(), yawns);
        EXPECT_EQ(mouths.yodelZone()->isActive(), !yawns);
        stage.step(150);
    }
    EXPECT_EQ(mouths.getNumClicks(), 3);
}

// A tongue that lies outside the opening, or is sorted under the throat that it is seen through, is not
// drawn at all. Only the singing arm looks out of its wall.
TEST_F(SceneY, EachOpenMouthShowsItsTongueAndOnlyTheSingerHasEyes) {
    const YHandler& mouths = *scene->yHandler();
    struct Case {
        const LetterHitZone* zone;
        std::string_view mouth;
    };
    for (const auto& [zone, mouth] :
         {Case{mouths.yawnZone().get(), "yawn"}, Case{mouths.yodelZone().get(), "yodel"}}) {
        tap(*zone);
        for (int frame = 0; frame < 60 && zone->getCounterProg() < 1; ++frame)
            stage.step();
        stage.step(10); // The letter's swivel settles.
        ASSERT_EQ(zone->getCounterProg(), 1) << mouth;
        const Image picture = stage.picture();
        EXPECT_GT(pixelsOf(picture, "tongue.fore"), 400) << mouth;
        const int eyes = pixelsOf(picture, "eye");
        if (mouth == "yodel")
            EXPECT_GT(eyes, 400);
        else
            EXPECT_EQ(eyes, 0);
        stage.step(300);
        ASSERT_EQ(zone->getCounterProg(), 0) << mouth;
    }
}

// The copy in the mirror is sampled its own way; the registry's forms, which the next visit builds from,
// are left as they were.
TEST_F(SceneY, TheMirrorLeavesTheRegistrysFormsAlone) {
    EXPECT_EQ(plainDistro(), registryDistro);
    scene = nullptr;
    stage.onStep = nullptr;
    TestStage again;
    const Ref<OpenY> second = openLetter<OpenY>(again, "Y");
    EXPECT_EQ(plainDistro(), registryDistro);
}

} // namespace
} // namespace quillory::letter_y
