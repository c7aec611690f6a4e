/*
 * Tries out the parts of the U's face one by one, without opening the scene: the tears, the mouth,
 * the large eye's lid and the tracker that turns the gaze. Each part is built directly on a root
 * point and stepped by hand, so one call of step stands for one frame. The tests then read back
 * counts, positions, outlines or touch progress. The parts that take colours need the U's content
 * loaded before their palettes are asked for.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/u/face/face_handler.h"
#include "letters/u/face/tears.h"
#include "letters/u/face/u_eye_large.h"
#include "letters/u/face/u_mouth.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "threedee/three_dee_point.h"
#include "threedee/three_dee_transform.h"

#include <gtest/gtest.h>

namespace quillory::letter_u {
namespace {

struct FaceParts : testing::Test {
    FaceParts() { anchor->locate(); }

    TestStage stage;
    // The value is of no use; the member exists to load the content while the fixture is being
    // built. It has to stay above face, which looks up its palette in that content.
    int loaded = (loadSceneContent("U"), 0);
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    Ref<Palette> face = DataManager::getPaletteForKey("U.face");
    ThreeDeeTransform view;
};

/// Weeps with the given eye touch until the frame count runs out, and counts the tears that set off.
int tearsLaunched(TearManager& tears, const ThreeDeeTransform& view, int frames, double eyeTouch) {
    int launched = 0;
    for (int i = 0; i < frames; ++i) {
        const int before = tears.numTears();
        tears.step(view, 0, 300, 40, eyeTouch);
        // A launch is seen as a rise in the number, at most one a frame. A tear that vanished on
        // the same frame would cancel it out.
        if (tears.numTears() > before) ++launched;
    }
    return launched;
}

TEST_F(FaceParts, TearsComeAfterASecondThenEveryTenFramesFasterWhileTheEyeIsTouchedAndNeverWhenHappy) {
    // At factor 1 the first tear comes after frame 60 and by frame 70, and frame 100 makes four.
    // With the eye touched the same 100 frames give eight, and at factor 0 even 600 touched frames
    // give none.
    for (const auto& [factor, touch, frames, count] :
         {std::tuple{1.0, 0.0, 59, 0}, std::tuple{1.0, 0.0, 60, 0}, std::tuple{1.0, 0.0, 70, 1},
          std::tuple{1.0, 0.0, 100, 4}, std::tuple{1.0, 1.0, 100, 8}, std::tuple{0.0, 1.0, 600, 0}}) {
        SCOPED_TRACE(testing::Message() << factor << " " << touch << " " << frames);
        // A new manager for each row, so that no tear or waiting time carries over from the row
        // before.
        TearManager tears(anchor, {-118, 290}, 0x9AD8FF);
        tears.setFrequencyFactor(factor);
        EXPECT_EQ(tearsLaunched(tears, view, frames, touch), count);
    }
}

TEST_F(FaceParts, ATearFallsSplashesOnTheFloorAndIsGoneThirtyFramesLaterThenIsWeptAgain) {
    TearManager tears(anchor, {-118, 290}, 0x9AD8FF);
    tears.setFrequencyFactor(1);
    tearsLaunched(tears, view, 70, 0);
    ASSERT_EQ(tears.numTears(), 1);
    // Keeps this one tear in hand, so that it can still be asked for after the manager has dropped
    // it. Others may set off while it falls, so the number of tears would tell nothing about it.
    const Ref<TearDrop> first = tears.tears().first();
    EXPECT_GT(first->pos().z, 250) << "it starts by the eye";
    int fall = 0;
    while (!first->isSplashing() && fall < 200) {
        tears.step(view, 0, 300, 40, 0);
        ++fall;
    }
    ASSERT_TRUE(first->isSplashing());
    EXPECT_EQ(first->pos().z, 0) << "on the floor, not below it";
    // Stops the weeping, so that only tears already on their way are left. The splashing one must
    // stay listed for 29 more frames and go on the thirtieth.
    tears.setFrequencyFactor(0);
    for (int i = 0; i < 29; ++i)
        tears.step(view, 0, 300, 40, 0);
    EXPECT_TRUE(tears.tears().contains(first));
    tears.step(view, 0, 300, 40, 0);
    EXPECT_FALSE(tears.tears().contains(first));
}

TEST_F(FaceParts, AForcedTouchOpensTheMouthForSixtyFramesOnceAndThenCountsAsItsFirstRelease) {
    U_Mouth mouth(anchor, *face->getPalette("mouth"));
    int firstReleases = 0;
    Object owner;
    mouth.configTouch(owner.bind([&] { ++firstReleases; }), "mouth");
    mouth.forceTouch();
    int open = 0;
    for (int i = 0; i < 120; ++i) {
        // Two steps a pass make 240 frames in all, but the touch is read only once a pass. More
        // than 10 open passes therefore stand for about 20 frames or more.
        mouth.step();
        mouth.step();
        if (mouth.getTouchProg() > 0.5) ++open;
    }
    EXPECT_EQ(firstReleases, 1);
    EXPECT_GT(open, 10) << "it opened";
    EXPECT_LT(std::abs(mouth.getTouchProg()), 0.1) << "and closed again";
    mouth.forceTouch();
    for (int i = 0; i < 60; ++i)
        mouth.step();
    EXPECT_EQ(firstReleases, 1) << "only the first release tells the face";
}

TEST_F(FaceParts, TheSadMouthWobblesAndTheHappyOneKeepsStill) {
    U_Mouth mouth(anchor, *face->getPalette("mouth"));
    auto outlineAfterAStep = [&] {
        mouth.step();
        mouth.customRender(view);
        // A copy, so that the next render cannot change an outline still waiting to be compared.
        return mouth.outline().getPoints().copy();
    };
    mouth.setHappy(0);
    // The two calls may run in either order, which does no harm, as only a difference between
    // neighbouring frames is asked for.
    EXPECT_NE(outlineAfterAStep(), outlineAfterAStep());
    mouth.setHappy(1);
    const PointArray still = outlineAfterAStep();
    EXPECT_EQ(still, outlineAfterAStep());
}

TEST_F(FaceParts, TheLowerLidIsABagWhileUpsetAndALidOnceHappyThatRisesAsTheEyeLooksUp) {
    U_EyeLarge eye(anchor, *face->getPalette("eye"), 0xFFD0B5, {1024, 768});
    // A factor of 1 or more means the bag and anything below 1 the lid. Negative gazeY is upwards.
    for (const double gazeY : {-300.0, 0.0, 300.0})
        EXPECT_GE(eye.lidFactor(gazeY), 1) << "upset at " << gazeY;
    eye.setEyelidEmerge(1);
    EXPECT_LT(eye.lidFactor(0), 1);
    EXPECT_LT(eye.lidFactor(-300), eye.lidFactor(300)) << "looking up, the lid rises higher";
}

TEST(LookTracker, ANamedAimRepeatedEveryFrameHoldsTheGazeAndFollowsItsPoint) {
    TestStage stage;
    U_LookTracker tracker({1024, 768});
    // The point moves one unit a frame, from 100 to 129. Repeating the name "tip" has to continue
    // the same aim, because a fresh swing on each frame would leave the gaze trailing behind the
    // point.
    for (int i = 0; i < 30; ++i) {
        tracker.setLookCoordsOverride("tip", {100.0 + i, 200}, 60);
        tracker.step();
    }
    EXPECT_EQ(tracker.trackPos(), Point2d(129, 200)) << "one swing, then it follows";
    stage.down({500, 500});
    stage.step();
    tracker.step();
    EXPECT_EQ(tracker.target(), Point2d(129, 200)) << "a finger does not take the gaze while the aim lasts";
    // The last aim was given for 60 frames and one has passed, so these 60 outlast it. The finger
    // is still down at {500, 500} and takes over.
    for (int i = 0; i < 60; ++i)
        tracker.step();
    EXPECT_EQ(tracker.target(), Point2d(500, 500)) << "but does once it has run out";
}

} // namespace
} // namespace quillory::letter_u
