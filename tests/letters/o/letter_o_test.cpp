#include "letters/o/letter_o.h"
#include "letters/o/orange/orange_intro_handler.h"
#include "letters/o/orbit/orbit_handler.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quillory::letter_o {
namespace {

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

/// The solar system, reached by touches.
class OrbitPhase : public OrangePhase, public Object {
protected:
    OrbitPhase() {
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound && event == "orbit.collapse") ++collapses;
        }));
        for (int i = 0; i < 120 && !scene->labelShown("orange"); ++i)
            stage.step();
        release(2);
        stepUntil([this] { return scene->getPhaseName() == "orbit"; }, 300);
    }
    ~OrbitPhase() override { Journal::setListener({}); }

    bool stepUntil(const std::function<bool()>& done, int frames) {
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
    stage.step(400);
    EXPECT_EQ(collapses, 1);
    for (const char* planet : {"venus", "earth", "mars", "jupiter"})
        EXPECT_TRUE(scene->orbitHandler()->model().getModel(planet)->inFreeFall()) << planet;
    EXPECT_FALSE(scene->orbitHandler()->model().getModel("moon")->inFreeFall());
    EXPECT_DOUBLE_EQ(scene->orbitHandler()->viewTiltX(), 0);
}

// A jump from the letter straight to the solar system or to the ostrich lands in that phase, with only its
// own bodies to touch, and the scene runs on from there to its word. Mars starts in front of the O, where the
// orange came out.
struct Bookmarks : testing::Test, Object {
    ~Bookmarks() override { Journal::setListener({}); }
};

TEST_F(Bookmarks, EachJumpLandsInItsPhaseAndRunsOnToItsWord) {
    struct Case {
        const char* bookmark;
        const char* touchable;
        const char* gone;
        const char* phaseAfter;
        bool startsInTheO;
    };
    constexpr Case CASES[] = {{"introOrbit", "mars", "ostrichBall", "orbit", true},
                              {"ostrich", "ostrichBall", "mars", "ostrich", false}};
    for (const Case& test : CASES) {
        TestStage stage;
        loadSceneContent("O");
        Array<std::string> missing;
        Journal::setListener(bind([&](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Missing) missing.push(std::string(event));
        }));
        const Ref<Scene> scene = openLetter<Scene>(stage, "O");
        stage.step(2);
        scene->initBookmarks();
        scene->gotoBookmarkByName(test.bookmark);
        EXPECT_EQ(scene->getPhaseName(), test.bookmark);
        stage.step();
        const std::optional<Point2d> body = TouchMap::findTarget(test.touchable);
        ASSERT_TRUE(body.has_value()) << test.bookmark;
        EXPECT_TRUE(!test.startsInTheO || pointDistance(*body, stage.center()) < 150) << test.bookmark;
        EXPECT_EQ(TouchMap::countTargets(test.gone), 0) << test.bookmark;
        EXPECT_EQ(TouchMap::countTargets("letter"), 0) << test.bookmark;
        for (int frame = 0; frame < 600 && !scene->labelShown(test.phaseAfter); ++frame)
            stage.step();
        EXPECT_EQ(scene->getPhaseName(), test.phaseAfter);
        EXPECT_TRUE(scene->labelShown(test.phaseAfter)) << test.bookmark;
        EXPECT_TRUE(missing.isEmpty()) << test.bookmark;
    }
}

} // namespace
} // namespace quillory::letter_o
