/*
 * Runs a letter scene on a test stage and checks it through frames, touches and pixels: the pop
 * that starts it, its faces, its give under a finger, its words and its bookmarks. Scene exposes
 * the LetterModule members that the tests read, and the Letter fixture loads the content, opens
 * the scene and records journal values. Time moves by stage.step, and tests that need a standing
 * letter call pop() first.
 */
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_display_data.h"
#include "letters/framework/letter_module.h"
#include "runtime/journal.h"
#include "sound/sound_coordinator.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "threedee/input/touch_view_sphere_cumulative.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

/// The letter E with one word and two phases.
struct Scene : LetterModule {
    using LetterModule::_labelManager;
    using LetterModule::_letter;
    using LetterModule::_poseData;
    using LetterModule::activateLabel;
    using LetterModule::deactivateLabel;
    using LetterModule::isPhase;

    void initBehaviors() override {
        LetterModule::initBehaviors();
        // The label's text is "Egg", but it is looked up as "egg" from here on.
        _labelManager.addLabel({.text = "Egg", .x = 350, .y = 0, .size = 40});
        addStaticPhase("letter");
        // Entering this phase activates the word, which is what the bookmark test expects to be
        // held back.
        addStaticPhase("later", {.init = bind([this] { activateLabel("egg"); })});
        activateLetterFaceTouch();
        initBookmarks();
        addBookmark({"later"});
    }

    void step() override {
        ++steps;
        stepPhase();
        stepLetter();
    }

    int steps = 0;
};

struct Letter : testing::Test, Object {
    Letter() {
        loadSceneContent("E");
        SoundCoordinator::activateSet("nav");
        // Set before the scene opens, so that values told while it opens are kept too. Their kind
        // is ignored.
        Journal::setListener(
            bind([this](Journal::Kind, std::string_view value) { heard.push(std::string(value)); }));

        scene = openLetter<Scene>(stage, "E");
        scene->initLetterPop(false);
        stage.step();
    }

    void pop() {
        stage.tap(stage.center());
        // Forty frames outlast the pop, whose voice is heard on the 26th frame stepped after the
        // taps in the first test.
        stage.step(40);
    }

    int timesHeard(std::string_view event) const { return std::ranges::count(heard, event); }
    const LabelHandler& word() const { return *scene->_labelManager.getLabelHandler("egg"); }

    TestStage stage;
    Ref<Scene> scene;
    Array<std::string> heard;
};

TEST_F(Letter, LiesFlatUntilTouchedThenPopsOnceAndSaysItsName) {
    stage.step(100);
    EXPECT_EQ(scene->_poseData.thickness, 0);

    for (int i = 0; i < 5; ++i)
        stage.tap(stage.center());
    stage.step(25);
    EXPECT_EQ(timesHeard("voice.letter"), 0);
    stage.step();
    EXPECT_EQ(timesHeard("letter.pop"), 1);
    EXPECT_EQ(timesHeard("voice.letter"), 1);
    // The scene's own step has not run yet, though the stage has stepped over a hundred frames.
    EXPECT_EQ(scene->steps, 0);
    EXPECT_NEAR(scene->_poseData.thickness, DataManager::getPoseForKey("default", "E")->thickness, 1e-6);
}

TEST_F(Letter, ShowsOnlyTheFaceThatLooksAtTheViewer) {
    constexpr int BACK = 0x123456;
    const Point2d middle = stage.center();
    pop();
    scene->_letter->createBackShape();
    scene->_letter->setBackColor(BACK);
    scene->_letter->forceUpdate();
    stage.step();
    EXPECT_TRUE(looksLike(stage.picture().colorAt(middle.x, middle.y), scene->getColor("letter.face")));

    scene->_letter->forceUpdate();
    // The letter's upright axis is z and y is its depth, so half a turn about z brings the back to
    // the viewer.
    scene->_letter->customRender({rote3dAboutZ(PI)});
    EXPECT_TRUE(looksLike(stage.picture().colorAt(middle.x, middle.y), BACK));
}

TEST_F(Letter, FindsItsCornersInAFormWithOtherSampleCounts) {
    DisplayLetterSection& section = *scene->_letter->getSections()[0];
    const Ref<BezierPath> form = section.getPath()->cloneAsWeighted();
    // Three more samples on the first segment move each later corner three samples on, so a corner
    // must be found by its index in the path, not by a fixed sample.
    form->setDistroForSeg(0, form->getDistroForSeg(0) + 3);
    section.arrangePoints(form);
    for (int i = 0; i < form->numPoints(); ++i) {
        const ThreeDeePoint& corner = *section.getFrontPointBySourceIndex(i);
        EXPECT_NEAR(form->getPoint(i)->distanceFrom({corner.x, -corner.z}), 0, 1e-6) << i;
    }
}

TEST_F(Letter, GivesUnderAFingerAndSpringsBackWhenSmushIsOn) {
    pop();
    // This setting is global and is put back at the end. EXPECT lets the test run on to that line,
    // where a failed ASSERT would leave it on for later tests.
    AlphabetSettings::DO_SMUSH = true;
    // A reference to the live point, so that later reads see it move, while flat keeps the
    // starting depth.
    const ThreeDeePoint& corner = *scene->_letter->getSections()[0]->getFrontPointBySourceIndex(0);
    const double flat = corner.y;
    stage.down(scene->_letter->localToGlobal(corner.vPoint()) + Point2d{15, 5});
    stage.step(6);
    EXPECT_NEAR(corner.y - flat, 20, 3);
    stage.up();
    stage.step(11);
    EXPECT_EQ(corner.y, flat);
    EXPECT_FALSE(scene->_letter->isTouchActivity());
    AlphabetSettings::DO_SMUSH = false;
}

TEST_F(Letter, AWordLivesOnceAndATouchHoldsItBackFromFading) {
    pop();
    scene->activateLabel("egg", 10);
    stage.step(10 + 5);
    EXPECT_FALSE(word().hasBeenShown());
    stage.step(240 + 100);
    // The word counts as clicked although no tap has landed on it: the wait alone gets it there.
    EXPECT_TRUE(word().hasBeenClicked());
    EXPECT_LT(word().label()->alpha(), 0.3);

    stage.tap(stage.center() + Point2d{350, 0});
    stage.step(5);
    EXPECT_EQ(word().label()->alpha(), 1);

    stage.step(200);
    scene->activateLabel("egg");
    stage.step(20);
    EXPECT_TRUE(scene->_labelManager.allLabelsComplete());
    EXPECT_EQ(word().label()->alpha(), 0);
}

TEST_F(Letter, AWordKeepsItsStagePlaceInAZoomedLayer) {
    pop();
    const auto layer = scene->addChild(make<Sprite>());
    layer->setScaleXY(4);
    layer->setPosition({-90, 30});
    const auto label = layer->addChild(scene->_labelManager.removeLabelObject("egg"));
    scene->activateLabel("egg");
    stage.step(10);
    EXPECT_NEAR(label->localToGlobal({}).x, stage.center().x + 350, 1e-6);
    // A scale of 1 / 4 undoes the layer's 4, as the label's place undoes the layer's offset, so a
    // new parent leaves the word where it was on the stage.
    EXPECT_NEAR(label->scaleX(), 0.25, 1e-9);
}

TEST_F(Letter, ABookmarkSkipsThePopAndKeepsWordsQuiet) {
    // Only one bookmark is added above, so 99 lies past it, and the scene lands on "later" all the
    // same.
    scene->gotoBookmark(99);
    stage.step(20);
    EXPECT_TRUE(scene->isPhase("later"));
    EXPECT_FALSE(scene->_letter->visible());
    EXPECT_FALSE(word().hasBeenActivated());
}

/// A scene whose letter spins on a ball that is pulled back upright, in place of the usual tipping view.
struct ElasticScene : Scene {
    using LetterModule::_finalViewTransform;
    using LetterModule::_touchViewSphere;
    using LetterModule::getTouchViewSphereZX;

    void initBehaviors() override {
        Scene::initBehaviors();
        initTouchViewSphere();
    }
    void initTouchViewSphere() override {
        const double radius = 1024 * FrameBounds::horizontalOverflowFactor;
        _touchViewSphere = make<TouchViewSphereElastic>(_pedestalBasePoint, radius, ThreeDeeTransform(),
                                                        *_defaultContent, false);
        setTouchOscillation(0.01, 0.0025);
    }
    void step() override {
        Scene::step();
        stepTouchViewSphere();
    }
};

TEST(LetterView, AScenePutsAnotherKindOfBallInPlaceOfTheTippingOne) {
    loadSceneContent("E");
    TestStage stage;
    const auto scene = openLetter<ElasticScene>(stage, "E");
    scene->initLetterPop(false);
    stage.step(40);
    ASSERT_NE(dynamic_cast<TouchViewSphereElastic*>(scene->_touchViewSphere.get()), nullptr);
    EXPECT_EQ(scene->getTouchViewSphereZX(), nullptr) << "a call only the tipping ball has is skipped";

    // A copy, since a reference would compare the transform with itself after the drag.
    const ThreeDeeTransform resting = scene->_finalViewTransform;
    stage.drag(stage.center(), stage.center() + Point2d{120, 0}, 10);
    EXPECT_NE(scene->_finalViewTransform, resting) << "the letter turns with the ball";
}

} // namespace
} // namespace quillory
