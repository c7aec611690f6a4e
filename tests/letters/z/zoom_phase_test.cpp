/*
 * Plays the end of the letter from its bookmarks and follows it through what the scene gives out:
 * sounds, labels, missing content, menu icon colours and the touch targets on offer. The fixture
 * records these in arrays while the tests touch and step the stage, waiting for a sound or a
 * colour with a limit on the frames. One test flies from the shut eyelid into space; the other
 * starts at the stars and waits for the menu icon to glow.
 */
#include "letters/z/letter_z.h"
#include "runtime/journal.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <string>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

struct ZoomPhase : testing::Test, Object {
    ZoomPhase() {
        loadSceneContent("Z");
        // Set before the letter opens, so what it reports while opening is recorded too. The
        // listener points at this fixture, so the destructor takes it away before the arrays it
        // fills are gone.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
            if (kind == Journal::Kind::Label) labels.push(std::string(event));
            if (kind == Journal::Kind::Missing) missing.push(std::string(event));
        }));
        scene = openLetter<LetterZ>(stage, "Z");
        scene->setMenuIconUpdateCallbackListener(bind([this](int color) { icon.push(color); }));
        stage.step();
    }
    ~ZoomPhase() override { Journal::setListener({}); }

    static std::optional<Point2d> findTarget(std::string_view name) { return TouchMap::findTarget(name); }

    int heardCount(std::string_view event) const {
        int count = 0;
        for (const std::string& sound : heard)
            count += sound == event;
        return count;
    }

    void hold(Point2d place, int frames) {
        stage.down(place);
        stage.step(frames);
        stage.up();
    }

    /// Steps until the sound is heard, and answers how many frames that took, or -1.
    int stepUntilHeard(std::string_view event, int most) {
        // Only a new playing counts, as the sound may have been heard before. The first step that
        // brings it answers 1, so an answer of 0 or more means it came.
        const int before = heardCount(event);
        for (int frame = 1; frame <= most; ++frame) {
            stage.step();
            if (heardCount(event) > before) return frame;
        }
        return -1;
    }

    TestStage stage;
    Ref<LetterZ> scene;
    Array<std::string> heard;
    Array<std::string> labels;
    Array<std::string> missing;
    Array<int> icon;
};

TEST_F(ZoomPhase, TheLidOpenedAndTheStarsHeldFlyTheEyeIntoSpace) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("zoom");
    stage.step();
    EXPECT_EQ(heardCount("zoom.intro.eye"), 1);
    // While the lid is shut, spinning the rings from the face around it starts nothing.
    const Point2d c = stage.center();
    stage.down(c + polarToPoint(340, 0));
    // Sixty moves of 0.05 make 3 radians, nearly half a turn.
    for (int i = 1; i <= 60; ++i)
        stage.move(c + polarToPoint(340, 0.05 * i));
    stage.up();
    stage.step(30);
    EXPECT_EQ(heardCount("zoom.zooming"), 0);
    const Point2d lid = findTarget("zoomLid").value();
    stage.down(lid);
    stage.move(lid + Point2d{0, -200}, 20);
    stage.step(30);
    stage.up();
    stage.step(30);
    EXPECT_FALSE(findTarget("zoomLid").has_value());
    hold(findTarget("starDisc").value(), 350);
    EXPECT_GT(heardCount("zoom.zooming"), 0);
    // The finger is up by now, so the flight has to finish on its own within these 400 frames.
    EXPECT_GE(stepUntilHeard("zoom.space.bg", 400), 0);
    EXPECT_EQ(heardCount("zoom.intro.space"), 3);
    EXPECT_FALSE(findTarget("zoomBg").has_value());
    EXPECT_TRUE(findTarget("kid0").has_value());
    // The word comes a moment later, among the kids.
    stage.step(85);
    EXPECT_TRUE(labels.isEmpty());
    // With the check above, this places the word between 86 and 95 frames after the space sound.
    stage.step(10);
    EXPECT_EQ(labels.count(), 1);
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(ZoomPhase, TheMenuIconGlowsOnceTheClosingWordsHaveGone) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("stars");
    stage.step();
    EXPECT_TRUE(findTarget("kid0").has_value());
    ASSERT_GE(stepUntilHeard("theEnd.intro", 1200), 0);
    // Colours sent earlier are dropped, so the first one found below is the glow's own start.
    icon.clear();
    // The letters stay a good while on their own; the glow waits for the last to leave.
    int frames = 0;
    while (icon.isEmpty() && frames < 2500)
        stage.step(), ++frames;
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_GT(frames, 1200);
    const int dim = scene->getColor("linkStars");
    EXPECT_TRUE(looksLike(icon.first(), dim, 1));
    stage.step(90);
    bool brightened = false;
    // The hide mark differs from the dim colour without being a brighter one, so it must not
    // count.
    for (const int color : icon)
        brightened |= !looksLike(color, dim) && color != AlphabetModule::HIDE_ICON;
    EXPECT_TRUE(brightened);
    // And again, a while later.
    const int glows = icon.count();
    stage.step(700);
    EXPECT_GT(icon.count(), glows + 30);
    EXPECT_TRUE(missing.isEmpty());
}

} // namespace
} // namespace quillory::letter_z
