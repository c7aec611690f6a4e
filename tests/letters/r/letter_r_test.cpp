/*
 * Plays a letter scene in which the letter brings rain and then turns into a wind-up robot, and
 * checks its rules, its sounds and its pictures. The fixture opens the scene, and its helpers tap
 * and wait until the rain or the robot is reached. Tests then read the state of the scene, the
 * rain and the robot, or count pixels in pictures of the stage. Knocks on the letter and the
 * showing of each phase's word together decide when the scene moves on. The last test needs no
 * scene and measures the robot's outlines alone.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_set.h"
#include "letters/r/letter_r.h"
#include "letters/r/rain/rain_handler.h"
#include "letters/r/robot/robot_handler.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_r {
namespace {

struct RScene : testing::Test {
    // Makes the checks of phase and word public, so that tests can wait on them.
    struct Scene : LetterR {
        using LetterR::isPhase;
        using LetterR::labelComplete;
        using LetterR::labelShowing;
        using LetterR::labelShown;
    };

    // Runs after the members below are built, so the scene is already open; one frame passes
    // before a test looks for its targets.
    RScene() { stage.step(); }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }
    void tap(std::string_view target) { stage.tap(placeOf(target)); }

    bool reaches(std::string_view phase, int frames) {
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }
    // The condition is asked again after the last step, so something that comes true on the final
    // frame still counts.
    bool waitFor(const std::function<bool()>& done, int frames) {
        while (frames-- > 0 && !done())
            stage.step();
        return done();
    }
    void toTheRain() {
        tap("letter");
        ASSERT_TRUE(reaches("rain", 100));
    }
    void toTheRobot() {
        toTheRain();
        // Once the word has come and gone a single knock turns the letter, so one tap is enough
        // here whatever was counted before.
        ASSERT_TRUE(waitFor([this] { return scene->labelComplete("rain"); }, 2000));
        tap("letter");
        ASSERT_TRUE(reaches("robot", 60));
    }
    const RobotModel& model() const { return scene->robot().getRunModel(); }

    TestStage stage;
    // Members are built in the order they are declared. This one exists only to load the content
    // after the stage is made and before the scene opens; the comma operator drops the call's
    // result and leaves 0.
    int loaded = (loadSceneContent("R"), 0);
    Ref<Scene> scene = openLetter<Scene>(stage, "R");
};

TEST_F(RScene, TheFirstPressBringsTheRainAndItsKnocksCountButCannotTurnTheLetter) {
    tap("letter");
    ASSERT_TRUE(scene->isPhase("introRain"));
    EXPECT_EQ(scene->knockCount(), 0) << "the first press is no knock";
    // Three knocks are enough to turn the letter later, but during the intro they may only be
    // counted.
    for (int knock = 0; knock < 3; ++knock) {
        tap("letter");
        stage.step(5);
    }
    EXPECT_TRUE(scene->isPhase("introRain"));
    EXPECT_EQ(scene->knockCount(), 3);

    ASSERT_TRUE(reaches("rain", 90));
    ASSERT_TRUE(waitFor([this] { return scene->labelShowing("rain"); }, 200));
    // The count carries over from the intro, so this fourth knock turns the letter as soon as the
    // word is showing.
    tap("letter");
    EXPECT_TRUE(scene->isPhase("introRobotA")) << "three knocks were counted already";
}

TEST_F(RScene, InTheRainKnocksTurnTheLetterOnlyOnceItsWordHasBeenSeen) {
    struct Case {
        // Each case ends with one more knock than it lists, except the first, which is judged
        // before its word appears. Two listed knocks and the last make three, which turns the
        // letter; one and the last make two, which does not.
        const char* name;
        int knocksBeforeWord;
        int knocksWhileShowing; ///< Before the one that counts.
        bool waitTillWordGone;
        bool turns;
    };
    for (const Case& c :
         {Case{"while the word waits", 3, 0, false, false}, Case{"showing, with three", 0, 2, false, true},
          Case{"showing, with two", 0, 1, false, false}, Case{"gone, with one", 0, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a stage and a scene of its own, so no knocks carry over from the case
        // before.
        TestStage caseStage;
        loadSceneContent("R");
        const auto caseScene = openLetter<Scene>(caseStage, "R");
        caseStage.step();
        caseStage.tap(placeOf("letter"));
        for (int frame = 0; frame < 100 && !caseScene->isPhase("rain"); ++frame)
            caseStage.step();
        ASSERT_TRUE(caseScene->isPhase("rain"));

        auto knock = [&] {
            caseStage.tap(placeOf("letter"));
            caseStage.step(2);
        };
        for (int i = 0; i < c.knocksBeforeWord; ++i)
            knock();
        // The case where the word still waits is settled here: three knocks have been made and the
        // scene must not have moved. It takes no closing knock.
        if (c.knocksBeforeWord > 0) {
            EXPECT_FALSE(caseScene->labelShown("rain"));
            EXPECT_TRUE(caseScene->isPhase("rain"));
            continue;
        }
        for (int frame = 0; frame < 200 && !caseScene->labelShowing("rain"); ++frame)
            caseStage.step();
        for (int i = 0; i < c.knocksWhileShowing; ++i)
            knock();
        // The loop is skipped at once unless the case waits for the word to go.
        for (int frame = 0; frame < 2000 && c.waitTillWordGone && !caseScene->labelComplete("rain"); ++frame)
            caseStage.step();
        caseStage.tap(placeOf("letter"));
        EXPECT_EQ(caseScene->isPhase("introRobotA"), c.turns);
    }
}

// A drop that falls beside the letter, within its thickness, must still reach the ground and go.
TEST_F(RScene, RainOverTheLetterDoesNotGatherDrops) {
    toTheRain();
    // By now as many drops should land as fall. Over the next 900 frames the number may grow by
    // fewer than 20; drops caught beside the letter would pile up past that.
    stage.step(600);
    const int settled = scene->rain().numDrops();
    stage.step(900);
    EXPECT_GT(settled, 100);
    EXPECT_LT(scene->rain().numDrops(), settled + 20);
}

TEST_F(RScene, SingleHitsFallSilentAsTheSteadyRainSwells) {
    toTheRain();
    EXPECT_GT(scene->rain().getDropSoundFactor(), 0.5);
    // The factor must come down to exactly 0, not just near it, for single hits to be silent.
    stage.step(240);
    EXPECT_EQ(scene->rain().getDropSoundFactor(), 0);
}

TEST_F(RScene, TheLetterGivesWayToTheRobotWithoutAJump) {
    toTheRain();
    ASSERT_TRUE(waitFor([this] { return scene->labelComplete("rain"); }, 2000));
    tap("letter");
    ASSERT_TRUE(reaches("introRobotA", 1));
    // Skips the early part of the turn, so that the few frames watched below take in the change to
    // the robot.
    stage.step(25);
    Image earlier;
    Image letter;
    Image shown = stage.picture();
    for (int frame = 0; frame < 10 && !scene->isPhase("introRobotB"); ++frame) {
        stage.step();
        // Moves the pictures along by one: the new one goes to shown, the old shown to letter and
        // the old letter to earlier. When the loop ends, shown is the robot's first frame and the
        // other two are the letter's last two. At least two rounds are needed before earlier holds
        // a picture.
        earlier = std::exchange(letter, std::exchange(shown, stage.picture()));
    }
    ASSERT_TRUE(scene->isPhase("introRobotB"));
    const Image& robot = shown;

    // Rain falls through every picture, so any two frames differ a little.
    int rainOnly = 0;
    // Each pixel that differs adds one. The change between two frames of the letter measures the
    // rain alone, and the change from letter to robot is held against it.
    int handOver = 0;
    for (int y = 0; y < robot.height; ++y)
        for (int x = 0; x < robot.width; ++x) {
            rainOnly += !looksLike(earlier.colorAt(x, y), letter.colorAt(x, y));
            handOver += !looksLike(letter.colorAt(x, y), robot.colorAt(x, y));
        }
    // If rain alone changes 1000 pixels, the hand-over may change fewer than 1400; a jump in shape
    // or place would add whole edges to the count.
    EXPECT_LT(handOver, 1.4 * rainOnly) << "the letter's last frame against the one before";
}

// The two legs cross as the robot runs: the far one must show in its own shade, and every colour it wears
// must be one the far paint has.
TEST_F(RScene, TheFarLegStandsInShadeBehindTheLitOne) {
    toTheRobot();
    stage.step(20);
    const Image shot = stage.picture();
    const Ref<Palette> near = DataManager::getPaletteForKey("R.robot");
    const Ref<Palette> far = DataManager::getPaletteForKey("R.robotFar");
    int nearFaces = 0;
    int farFaces = 0;
    int missing = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const int pixel = shot.colorAt(x, y);
            // The narrow tolerance of 4 keeps the near and far shades of the same paint apart.
            nearFaces += looksLike(pixel, near->getColor("light"), 4);
            farFaces += looksLike(pixel, far->getColor("light"), 4);
            missing += looksLike(pixel, Palette::MISSING_COLOR, 4);
        }
    EXPECT_EQ(missing, 0);
    // The far leg is partly hidden, so it need show only a fifth as much: with 500 near pixels,
    // more than 100 far ones. The check that near pixels exist keeps this from being met against
    // an empty count.
    EXPECT_GT(farFaces, 0.2 * nearFaces) << "near " << nearFaces << ", far " << farFaces;
    EXPECT_GT(nearFaces, 0);
}

TEST_F(RScene, ADragBeforeTheRobotsWordNeverMakesItRun) {
    toTheRain();
    ASSERT_TRUE(waitFor([this] { return scene->labelComplete("rain"); }, 2000));
    tap("letter");
    ASSERT_TRUE(reaches("robot", 60));
    // The drag has to begin before the word shows, or it would not test what an early drag does.
    ASSERT_FALSE(scene->labelShowing("robot"));
    stage.drag(placeOf("robot"), placeOf("robot") + Point2d{-120, -40}, 20);
    // Long enough for the word to appear, which the tap further down depends on, and for any run
    // started by the drag to show itself.
    stage.step(200);
    EXPECT_EQ(model().getRunStrength(), 0);
    EXPECT_FALSE(scene->labelShown("run"));
    EXPECT_EQ(scene->robot().getWindVal(), 0) << "the key winds only while it runs";

    ASSERT_TRUE(scene->labelShowing("robot"));
    tap("robot");
    // Strength must reach its full 1 within 12 frames of the tap. It then fades, so 300 frames
    // later it is below 1 while the key has wound past 1.
    EXPECT_TRUE(waitFor([this] { return model().getRunStrength() == 1; }, 12)) << "a tap is enough";
    stage.step(300);
    EXPECT_TRUE(scene->labelShown("run"));
    EXPECT_GT(scene->robot().getWindVal(), 1);
    EXPECT_LT(model().getRunStrength(), 1);
}

TEST_F(RScene, TheRainDiesWhileTheRobotIsCarriedAndReturnsWhenItStands) {
    toTheRobot();
    stage.step(60);
    // The rain must be at full strength before the robot is lifted, or its absence later would
    // prove nothing.
    ASSERT_EQ(scene->rain().getActiveProg(), 1);
    const double standingHeight = model().getHeadPos().y;
    stage.down(placeOf("robot"));
    stage.move(placeOf("robot") + Point2d{0, -150}, 10);
    stage.step(36);
    EXPECT_EQ(scene->rain().getActiveProg(), 0);
    // y grows downward, so a smaller y is higher. The pointer rises by 150, and the head must
    // follow by more than 50.
    EXPECT_LT(model().getHeadPos().y, standingHeight - 50) << "carried up";
    stage.up();
    EXPECT_TRUE(waitFor([this] { return scene->rain().getActiveProg() == 1; }, 400));
}

// A slab's face judges which way it faces from three of its points, a third of the way round from each
// other. If those three turned against the outline, the head would show its back face and its far
// edges in front.
TEST(RobotDrawing, TheHeadsSlabsFaceTheWayTheirOutlinesRun) {
    loadSceneContent("R");
    const Ref<BezierGroup> drawing = DataManager::getWeightedBezierGroup("R_robot");
    // Twice the signed area of the triangle a, b, c, whose sign tells which way the three points
    // turn: (0, 0), (1, 0), (0, 1) gives 1, and swapping the last two gives -1.
    auto turn = [](Point2d a, Point2d b, Point2d c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (const char* label : {"top", "bottom"}) {
        SCOPED_TRACE(label);
        const Ref<PointSet> outline = PointSet::makeFromWeightedBezierPath(*drawing->getPath(label), true);
        const int count = outline->numPoints();
        double area = 0;
        // Adds the triangles between the origin and each edge, which comes to twice the outline's
        // signed area wherever the origin lies. The wrapped point closes the last edge back to the
        // first point.
        for (int i = 0; i < count; ++i)
            area += turn({0, 0}, outline->getPoint(i), outline->getWrappedPoint(i + 1));
        // Whole-number division picks the points: an outline of 10 is judged by points 0, 3 and 6.
        const double judged =
            turn(outline->getPoint(0), outline->getPoint(count / 3), outline->getPoint(2 * count / 3));
        // The product is positive only when both turn the same way; three points in a line give 0
        // and fail as well.
        EXPECT_GT(area * judged, 0);
    }
}

} // namespace
} // namespace quillory::letter_r
