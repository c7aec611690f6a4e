/*
 * Plays the letter U's scene by touches and counted frames, from the first tap to the rise through
 * the clouds, and checks its phases, rolling, gravity and allocations. The tests wait for a phase
 * by stepping within a limit of frames, so one that does not come fails the test and cannot hang
 * it. The garment and sky tests do without the scene and drive their handlers directly. Content
 * has to be loaded before these objects are made, which the fixtures secure by the order of their
 * members.
 */
#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/u/face/face_handler.h"
#include "letters/u/letter_u.h"
#include "letters/u/motion/u_motion.h"
#include "letters/u/sky/sky_handler.h"
#include "letters/u/umbrella/umbrella_handler.h"
#include "letters/u/underwear/underwear_handler.h"
#include "support/allocations.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "threedee/three_dee_point.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillory::letter_u {
namespace {

struct UScene : testing::Test {
    struct Scene : LetterU {
        using LetterU::isPhase;
    };

    UScene() { stage.step(); }

    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }
    void tap(std::string_view target) { stage.tap(placeOf(target)); }
    // The phase is checked before each step, so none is taken if it is already there, and once
    // more at the end, so a phase entered on the last allowed frame still counts.
    bool reaches(std::string_view phase, int frames) {
        while (frames-- > 0 && !scene->isPhase(phase))
            stage.step();
        return scene->isPhase(phase);
    }
    void toTheUmbrella() {
        tap("letter");
        ASSERT_TRUE(reaches("underwear", 10));
        stage.step(100);
        tap("letter");
        ASSERT_TRUE(reaches("upsetOutro", 300));
        rollToAndFro(5);
        ASSERT_TRUE(reaches("umbrella", 600));
    }
    /// Frames that start a sound make its instance, and a new cloud is made now and then; the typical frame
    /// makes nothing.
    long medianFrameCost() {
        Array<long> costs;
        // The cost is measured before push is entered, so this array's own growth is not counted.
        // Of 61 sorted samples, index 30 is the median: up to 30 costly frames still give 0.
        for (int i = 0; i < 61; ++i)
            costs.push(allocationsDuring([this] { stage.step(); }));
        std::ranges::sort(costs);
        return costs[30];
    }
    void rollToAndFro(int times) {
        for (int i = 0; i < times; ++i) {
            // Looked up anew each round, because the letter may have rolled. The drag back reuses
            // this value and starts 260 to the right, where the first drag ended.
            const Point2d from = placeOf("letter");
            stage.drag(from, from + Point2d{260, 0}, 40);
            stage.drag(from + Point2d{260, 0}, from, 40);
        }
    }

    TestStage stage;
    // Members are initialised in the order they are declared, so this runs the load after the
    // stage exists and before the scene opens. The comma expression only turns the call into an
    // initialiser.
    int loaded = (loadSceneContent("U"), 0);
    Ref<Scene> scene = openLetter<Scene>(stage, "U");
};

// Each touchable part of the face tells the face only at its first release. Once all of them have been
// touched while the face was growing, a press on the letter counts instead, and rolling cheers the U up.
TEST_F(UScene, AfterEveryPartOfTheFaceWasTouchedEarlyPressingAndRollingTheLetterStillCheersItUp) {
    tap("letter");
    ASSERT_TRUE(reaches("underwear", 10));
    stage.step(100);
    tap("letter");
    ASSERT_TRUE(reaches("upset", 20));
    stage.step(70);
    for (const char* part : {"leftEar", "rightEar", "nose", "eyeLarge", "eyeSmall", "mouth"})
        tap(part);
    ASSERT_TRUE(reaches("upsetOutro", 200));
    EXPECT_EQ(scene->totalSpin(), 0);
    rollToAndFro(4);
    EXPECT_GT(scene->totalSpin(), TWO_PI);
    EXPECT_TRUE(reaches("umbrella", 600));
}

// Each pump after the first release makes the U lighter; a last one held until the U has landed again
// still lets it fly as the flight begins.
TEST_F(UScene, PumpsLightenTheUAndAfterALongLastPumpItFliesAtOnce) {
    toTheUmbrella();
    stage.step(100);
    tap("umbrella");
    stage.step(40);
    tap("umbrella");
    stage.step(30);
    const U_MotionManager& motion = scene->motion();
    EXPECT_EQ(motion.flight().getGravity(), -0.25) << "the first release after it opened only arms the count";
    // Each counted release adds 0.1, from -0.25 to -0.15 and -0.05. Such sums are not exact in
    // binary, hence the tolerance here, while the unchanged -0.25 is compared exactly.
    for (const double gravity : {-0.15, -0.05}) {
        tap("umbrella");
        EXPECT_NEAR(motion.flight().getGravity(), gravity, 1e-12);
        stage.step(30);
    }
    // At -0.05 the U still sinks, so 240 frames with the umbrella held bring it down to rolling.
    // Letting go adds another 0.1, which makes 0.05, and one frame later the scene is in its next
    // phase.
    const Point2d umbrella = placeOf("umbrella");
    stage.down(umbrella);
    stage.step(240);
    ASSERT_TRUE(motion.isRolling()) << "held shut, the U has come down again";
    stage.up();
    stage.step();
    ASSERT_TRUE(scene->isPhase("upwards"));
    EXPECT_NEAR(motion.flight().getGravity(), 0.05, 1e-12);
    EXPECT_FALSE(motion.isRolling());
}

// The umbrella comes out of the middle of the right arm's top, between the two corners that the letter's
// drawing labels there, and stays there while the U rocks on the floor as it pushes the umbrella out.
TEST_F(UScene, TheUmbrellaComesOutOfTheTopOfTheRightArm) {
    toTheUmbrella();
    const BezierPath& drawn = *DataManager::getLetterDataForKey("U")->getForm("default")->getPaths().first();
    const Point2d outer = drawn.getPointByLabel("upperRight")->toPoint();
    const Point2d inner = drawn.getPointByLabel("upperRightInner")->toPoint();
    const Point2d top = blendPoint2d(outer, inner, 0.5);
    for (int check = 1; check <= 3; ++check) {
        stage.step(20);
        const PointAnglePair u = scene->motion().getPosAng();
        // The drawing's y is negated first, then the offset is turned by the U's angle and only
        // then moved to its position; shifting before turning would swing the point round the
        // wrong centre.
        const Point2d expected = u.pt + rotatePoint({top.x, -top.y}, u.ang);
        EXPECT_LT(pointDistance(scene->umbrella().attachment(), expected), 0.1 * pointDistance(outer, inner))
            << check;
    }
}

// Each measurement plays 61 frames itself and so moves the scene on; the waits that follow have to
// allow for them.
TEST_F(UScene, ATypicalFrameAllocatesNothingInAnyAct) {
    tap("letter");
    ASSERT_TRUE(reaches("underwear", 10));
    stage.step(100);
    EXPECT_EQ(medianFrameCost(), 0) << "in its underpants";
    tap("letter");
    ASSERT_TRUE(reaches("upset", 10));
    stage.step(70);
    EXPECT_EQ(medianFrameCost(), 0) << "growing its face";
    ASSERT_TRUE(reaches("upsetOutro", 300));
    stage.down(placeOf("letter"));
    EXPECT_EQ(medianFrameCost(), 0) << "crying, held";
    stage.up();
    rollToAndFro(5);
    ASSERT_TRUE(reaches("umbrella", 600));
    EXPECT_EQ(medianFrameCost(), 0) << "pushing out the umbrella";
    for (int pump = 0; pump < 8 && !scene->isPhase("upwards"); ++pump) {
        tap("umbrella");
        stage.step(40);
    }
    ASSERT_TRUE(reaches("upwards", 200));
    EXPECT_EQ(medianFrameCost(), 0) << "lifting off, its canopy spinning";
    stage.step(400);
    EXPECT_EQ(medianFrameCost(), 0) << "rising through the clouds";
}

TEST_F(UScene, WithoutASecondPressTheUKeepsItsUnderpantsAndRolls) {
    tap("letter");
    ASSERT_TRUE(reaches("underwear", 10));
    stage.step(300);
    EXPECT_TRUE(scene->isPhase("underwear"));
    const double before = scene->motion().getPosAng().pt.x;
    rollToAndFro(1);
    EXPECT_TRUE(scene->isPhase("upset")) << "the drag was a press";
    EXPECT_NE(scene->motion().getPosAng().pt.x, before);
}

struct Garment : testing::Test {
    Garment() { anchor->locate(); }

    TestStage stage;
    int loaded = (loadSceneContent("U"), 0);
    // The underpants are built from this anchor and from a loaded palette, so they have to stay
    // declared after both.
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    UnderwearHandler pants{anchor, 100, *DataManager::getPaletteForKey("U.underpants")};
};

TEST_F(Garment, TheUnderpantsArriveFromBelowLooseAndSettleOntoTheLetter) {
    // The slide comes before the fit: by 0.85 the height has gone from -400 to 0 while the
    // thickness is still 150, and the remaining progress brings that to 100.
    for (const auto& [prog, height, thickness] :
         {std::tuple{0.0, -400.0, 150.0}, std::tuple{0.85, 0.0, 150.0}, std::tuple{1.0, 0.0, 100.0}}) {
        SCOPED_TRACE(prog);
        pants.setIntroProg(prog, 100);
        EXPECT_NEAR(pants.slideHeight(), height, 1e-9);
        EXPECT_NEAR(pants.thickness(), thickness, 1e-9);
    }
}

TEST_F(Garment, BlendingToTheFaceAgainAtTheSameProgressChangesNothing) {
    pants.blendToFace(0.5, 100);
    // A new thickness counts only when the progress changes too: 160 is ignored at 0.5 and taken
    // at 0.6.
    pants.blendToFace(0.5, 160);
    EXPECT_EQ(pants.thickness(), 100);
    pants.blendToFace(0.6, 160);
    EXPECT_EQ(pants.thickness(), 160);
}

TEST(Sky, TheFirstCloudComesAfterAHundredUnitsOfRiseAndCloudsBelowTheStageComeRoundAgain) {
    TestStage stage;
    loadSceneContent("U");
    const auto anchor = ThreeDeePoint::makeRoot(1000);
    const Ref<SkyHandler> sky =
        stage.add(make<SkyHandler>(anchor, 0xFFFFFF, 0xDDDDFF, 0x6C74C4, Point2d{1024, 768}));
    int rise = 0;
    // Every step rises by 1, so 100 steps make no cloud and step 101 makes the first. The limit of
    // 1000 ends the loop if none comes.
    while (sky->skyUnits().isEmpty() && rise < 1000) {
        sky->step(0, -1);
        ++rise;
    }
    EXPECT_EQ(rise, 101);
    const Ref<SkyUnit> first = sky->skyUnits().first();
    const bool near = first->isNear();
    for (int i = 0; i < 900 && sky->numUnused() == 0; ++i)
        sky->step(0, -2);
    ASSERT_EQ(sky->numUnused(), 1) << "the first cloud has passed the bottom";
    for (int i = 0; i < 3000 && !sky->skyUnits().contains(first); ++i)
        sky->step(0, -2);
    ASSERT_TRUE(sky->skyUnits().contains(first)) << "and comes round again";
    EXPECT_EQ(first->isNear(), near) << "with the sound it was made with";
}

} // namespace
} // namespace quillory::letter_u
