/*
 * Plays the letter O on a stage from the first press through the orange to the orbiting planets.
 * Each fixture builds on the one before: OrangePhase presses the letter and waits for the orange,
 * and OrbitPhase then waits for the word, releases the orange and steps on to the orbit phase.
 * Tests tap named touch targets, step the stage up to a frame limit and compare phase names,
 * labels and the state of the bodies.
 */
#include "letters/o/letter_o.h"
#include "letters/o/orange/orange_intro_handler.h"
#include "letters/o/orbit/orbit_handler.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillory::letter_o {
namespace {

// The using declarations make these members of LetterO public, so tests can call them without the
// class itself being changed.
struct Scene : LetterO {
    using LetterO::getPhaseName;
    using LetterO::labelComplete;
    using LetterO::labelShown;
    using LetterO::onLetterPress;
    using LetterO::orangeHandler;
    using LetterO::orangeRad;
    using LetterO::orbitHandler;
};

class OrangePhase : public testing::Test {
protected:
    OrangePhase() {
        loadSceneContent("O");
        scene = openLetter<Scene>(stage, "O");
        stage.step(2);
        // Called directly in place of a touch on the letter; the 62 frames after it carry the
        // scene into the orange phase.
        scene->onLetterPress(nullptr);
        stage.step(62);
    }

    /// A tap on the orange, after this many releases.
    void release(int releasesBefore) {
        // The count is overwritten, not added to, so release(2) makes this tap the third whatever
        // came before.
        scene->orangeHandler()->setReleaseCount(releasesBefore);
        stage.tap(TouchMap::findTarget("orange").value());
    }

    TestStage stage;
    Ref<Scene> scene;
};

TEST_F(OrangePhase, TheOrangeIsSizedByTheDepthOfItsPose) {
    // 105 * 600 / 1000 = 63.
    EXPECT_DOUBLE_EQ(scene->orangeRad(), 105 * (1000 - 400) / 1000.0);
}

// Before the word, no release lets the orange go; once it shows, the third in all does; once it has faded,
// any does.
TEST_F(OrangePhase, ReleasesEndTheOrangeOnlyAfterItsWord) {
    ASSERT_EQ(scene->getPhaseName(), "orange");
    // Even a sixth release changes nothing while the word has not shown.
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
    // With the count at 0 this is a first release, which would not be enough while the word is
    // still showing.
    release(0);
    EXPECT_EQ(scene->getPhaseName(), "outroOrange");
}

/// The solar system, reached by touches.
class OrbitPhase : public OrangePhase, public Object {
protected:
    OrbitPhase() {
        // The listener is shared by the whole program and captures this fixture, so the destructor
        // must take it off before the fixture is gone.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound && event == "orbit.collapse") ++collapses;
        }));
        for (int i = 0; i < 120 && !scene->labelShown("orange"); ++i)
            stage.step();
        // The third release ends the orange only once its word shows, hence the wait before it.
        release(2);
        stepUntil([this] { return scene->getPhaseName() == "orbit"; }, 300);
    }
    ~OrbitPhase() override { Journal::setListener({}); }

    bool stepUntil(const std::function<bool()>& done, int frames) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frame and one met by the final step still counts.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            stage.step();
        }
        return done();
    }

    int collapses = 0;
};

TEST_F(OrbitPhase, PlanetsComeOnlyAfterABodyIsLetGo) {
    ASSERT_EQ(scene->getPhaseName(), "orbit");
    EXPECT_EQ(scene->orbitHandler()->activeBodies().count(), 2);
    // Without a touch, the count must stay at two however long the scene runs.
    stage.step(700);
    EXPECT_EQ(scene->orbitHandler()->activeBodies().count(), 2);

    stage.tap(TouchMap::findTarget("mars").value());
    EXPECT_TRUE(stepUntil([this] { return scene->orbitHandler()->allPlanetsAppeared(); }, 1200));
}

// The system comes apart once, the planets fall, and what is left fades into the ground.
TEST_F(OrbitPhase, TheSystemCollapsesOnceAndThePlanetsFall) {
    stage.tap(TouchMap::findTarget("mars").value());
    ASSERT_TRUE(stepUntil([this] { return scene->orbitHandler()->allPlanetsAppeared(); }, 1200));
    ASSERT_TRUE(stepUntil([this] { return collapses > 0; }, 600));
    // These frames leave room for a second collapse to be counted and for all four planets to be
    // let go.
    stage.step(400);
    EXPECT_EQ(collapses, 1);
    for (const char* planet : {"venus", "earth", "mars", "jupiter"})
        EXPECT_TRUE(scene->orbitHandler()->model().getModel(planet)->inFreeFall()) << planet;
    EXPECT_FALSE(scene->orbitHandler()->model().getModel("moon")->inFreeFall());
    EXPECT_DOUBLE_EQ(scene->orbitHandler()->viewTiltX(), 0);
}

} // namespace
} // namespace quillory::letter_o
