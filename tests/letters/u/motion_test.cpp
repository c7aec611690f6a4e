/*
 * Checks how the U rolls on the floor, flies and lands, how a finger and the umbrella act on it,
 * and how the umbrella's canopy is built and shown. The motion is put into roll mode first and
 * switched to flight from there, and then stepped by hand. The umbrella is stepped separately,
 * ahead of the motion that reacts to it. In the motion's plane y points up and the floor is at 0,
 * while on the stage y points down, so touches are converted before they are made.
 */
#include "data/data_manager.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/u/motion/u_motion.h"
#include "letters/u/umbrella/umbrella_form.h"
#include "letters/u/umbrella/umbrella_handler.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_point.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"
#include "touch/coord_translator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_u {
namespace {

/// The U's motion on a stage, with its touch space at the stage's middle, y up, and an umbrella beside it.
struct Motion : testing::Test {
    Motion() {
        space->setPosition(stage.center() + Point2d{0, 350});
        // The filled square gives the space an area to touch, 100 units to each side of its
        // origin.
        space->graphics().beginFill(0xFFFFFF);
        space->graphics().drawRect(-100, -100, 200, 200);
        space->graphics().endFill();
        anchor->locate();
    }
    /// Where a point of the motion's plane is on the stage.
    Point2d onStage(Point2d place) const { return space->position() + Point2d{place.x, -place.y}; }
    Point2d lowestOnFloor() {
        const PointAnglePair pair = motion.getPosAng();
        // The outline has to be turned to the present angle first, because its lowest point
        // depends on the rotation. Added to the U's position, a y of 0 means that it just touches
        // the floor.
        motion.outline().updateToRotation(pair.ang);
        return pair.pt + motion.outline().getLowestPoint();
    }
    // The third argument of step limits how far the umbrella may open: 1 lets it open all the way
    // and 0 shuts it.
    void openUmbrella(int frames) {
        for (int i = 0; i < frames; ++i)
            umbrella->step({}, 1, 1, 0);
    }

    TestStage stage;
    // Loads the content while the members are being built. It must stay above the umbrella and the
    // motion, which take their palette and their outline from it.
    int loaded = (loadSceneContent("U"), 0);
    Ref<Shape> space = stage.add(make<Shape>());
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    Object owner;
    Ref<UmbrellaHandler> umbrella = make<UmbrellaHandler>(
        anchor, *DataManager::getPaletteForKey("U.umbrella"), *space, owner.bind([](bool) {}));
    // Declared last, because it is built from the space and the umbrella and must be destroyed
    // before them. Its holdsUmbrella always answers no, so a finger in these tests is left to the
    // U.
    U_MotionManager motion{*DataManager::getLetterDataForKey("U")->getForm("default")->getPaths().first(),
                           *umbrella,
                           {.space = *space,
                            .target = TouchInterface::makeGlobalYes(true),
                            .translator = make<CoordTranslator>(true),
                            .holdsUmbrella = owner.bind([](const Ref<TouchTracker>&) { return false; })},
                           owner.bind([] {})};
};

TEST_F(Motion, RollingFreelyTheUKeepsItsLowestPointOnTheFloorAndTravelsWithoutLeapsRoundAWholeTurn) {
    motion.initRollMode();
    Point2d last = motion.getPosAng().pt;
    double leftmost = 0;
    for (int frame = 0; frame < 130; ++frame) {
        // Set again on each frame, so that rocking back cannot slow the roll. 130 frames at 0.05
        // make 6.5, just over the 6.28 of a whole turn.
        motion.roll().tipVel = 0.05;
        motion.step(0, 0);
        const Point2d now = motion.getPosAng().pt;
        ASSERT_NEAR(lowestOnFloor().y, 0, 1e-6) << frame;
        ASSERT_LT(pointDistance(now, last), 40) << "no leap at frame " << frame;
        leftmost = std::min(leftmost, now.x);
        last = now;
    }
    EXPECT_LT(leftmost, -300) << "a turn the positive way rolls it to the left";
}

TEST_F(Motion, LetGoItRocksBackUprightAndRestsAlsoOnAWholeTurn) {
    motion.initRollMode();
    motion.roll().tipPos = 0.6;
    for (int frame = 0; frame < 900; ++frame)
        motion.step(0, 0);
    EXPECT_TRUE(motion.isStill());
    // No step follows, so this asks only how a resting angle is judged. The speed is cleared as
    // well, since stillness should not hinge on what the rocking left behind.
    motion.roll().tipPos = TWO_PI;
    motion.roll().tipVel = 0;
    EXPECT_TRUE(motion.isStill()) << "a whole turn is upright";
}

TEST_F(Motion, ASlowLandingEndsTheFlightAndAFastOneBounces) {
    motion.initRollMode();
    motion.switchToFlight();
    motion.step(0, 0);
    EXPECT_TRUE(motion.isRolling()) << "from the floor it drops back at once";

    motion.switchToFlight();
    motion.flight().pushPosY(200);
    int frames = 0;
    // Height counts upwards, so the speed is zero or negative until the U hits the floor, and the
    // first positive value is the bounce. The limit of 200 frames keeps a missing bounce from
    // hanging the test.
    while (motion.flight().getTotalFlightVel().y <= 0 && frames++ < 200)
        motion.step(0, 0);
    EXPECT_FALSE(motion.isRolling());
    EXPECT_GT(motion.flight().getTotalFlightVel().y, 0) << "it bounced";
    EXPECT_NEAR(motion.flight().getLowestPoint().y, 0, 1e-6) << "pushed back up to the floor";
}

TEST_F(Motion, AFingerOnTheSwingsPivotCannotSpinIt) {
    motion.initRollMode();
    motion.switchToFlight();
    motion.flight().pushPosY(150);
    // The finger lands exactly on the flight position, which leaves no distance between pivot and
    // grip and so no direction to turn by. Dividing by that distance would make the position
    // infinite or not a number, hence the last check.
    stage.down(onStage(motion.flight().getFlightPos()));
    for (int frame = 0; frame < 30; ++frame) {
        // The stage goes first, so that the motion sees this frame's touch.
        stage.step();
        motion.step(0, 0);
    }
    EXPECT_TRUE(motion.isDragging());
    EXPECT_LT(std::abs(motion.getPosAng().ang), 0.5) << "a grab there cannot turn it";
    EXPECT_TRUE(std::isfinite(motion.getPosAng().pt.x));
}

TEST_F(Motion, ClosingTheUmbrellaLiftsTheUOffTheFloor) {
    motion.initRollMode();
    openUmbrella(200);
    ASSERT_GT(umbrella->openProg(), 0.99);
    // One step with the umbrella fully open shows that being open is not enough to lift the U.
    // Only the change towards closing, made next, does that.
    motion.step(0, 0);
    EXPECT_TRUE(motion.isRolling()) << "opening does not lift it";
    umbrella->step({}, 1, 0, 0);
    motion.step(0, 0);
    EXPECT_FALSE(motion.isRolling());
}

TEST_F(Motion, TheUmbrellaNeverOpensBeyondItsLimitAndAfterTheFirstReleaseATapShutsItLonger) {
    for (int i = 0; i < 200; ++i) {
        umbrella->step({}, 1, 0, 0);
        ASSERT_EQ(umbrella->openProg(), 0);
    }
    for (int i = 0; i < 200; ++i) {
        umbrella->step({}, 1, 0.3, 0);
        // The limit goes through the S-curve, so the opening is held to curveScurve(0.3) and not
        // to 0.3 itself. The tiny allowance is for rounding.
        ASSERT_LE(umbrella->openProg(), curveScurve(0.3) + 1e-12);
    }
    umbrella->setTouchActive(true);
    // Opens the umbrella fully before each tap, so that both runs start alike, then counts the
    // frames out of 60 on which it is moving shut.
    auto framesClosingAfterATap = [&] {
        openUmbrella(300);
        stage.tap(onStage({0, 0}));
        int closing = 0;
        for (int i = 0; i < 60; ++i) {
            umbrella->step({}, 1, 1, 0);
            stage.step();
            if (umbrella->openVel() < 0) ++closing;
        }
        return closing;
    };
    const int quick = framesClosingAfterATap();
    umbrella->updateAfterFirstRelease();
    // The hold grows by 20 frames, but the count covers only frames of actual closing, which need
    // not grow by as many. Eight more are enough to tell the two apart.
    EXPECT_GE(framesClosingAfterATap(), quick + 8) << "ten frames of hold became thirty";
}

struct Canopy : testing::Test {
    // The content has to be there before pushedOut asks for the umbrella's palette.
    Canopy() { loadSceneContent("U"); }

    /// An umbrella of this size pushed all the way out, seen from this far.
    static Ref<UmbrellaForm> pushedOut(double scale = 0.825, double distance = 1000) {
        const Ref<UmbrellaForm> form = make<UmbrellaForm>(
            ThreeDeePoint::makeRoot(distance), *DataManager::getPaletteForKey("U.umbrella"), scale);
        form->setExtendProg(1);
        return form;
    }

    TestStage stage;
};

TEST_F(Canopy, OpeningByAThousandthOrLessDoesNotRebuildIt) {
    const Ref<UmbrellaForm> form = pushedOut();
    const int before = form->top().rebuildCount();
    form->setOpenProg(0.5);
    // 0.5009 is only 0.0009 away from 0.5, so the canopy stays as it is. The 0.502 further down is
    // more than a thousandth from both earlier values and has it built once more.
    form->setOpenProg(0.5009);
    EXPECT_EQ(form->top().rebuildCount(), before + 1);
    form->setOpenProg(0.502);
    EXPECT_EQ(form->top().rebuildCount(), before + 2);
}

TEST_F(Canopy, ClosedAndATenthOpenItFitsTheWindowItEmergesThrough) {
    for (const double scale : {0.825, 0.7}) {
        const Ref<UmbrellaForm> form = pushedOut(scale);
        form->setOpenProg(0.1);
        // Each point of each rib must stay within 250 of the umbrella's axis. Its place along the
        // axis, z, plays no part in whether it fits.
        for (const ThreeDeePointSet& rib : form->top().ribs())
            for (const Ref<ThreeDeePoint>& point : rib)
                ASSERT_LT(std::hypot(point->x, point->y), 250);
    }
}

/// Seen straight from under its rim every panel of the open canopy shows its inside, behind the stem, and
/// seen straight from over its top every one its outside, in front of the stem; the scalloped flaps along the
/// rim too.
TEST_F(Canopy, FromUnderneathEveryPanelShowsItsInsideAndFromAboveItsOutside) {
    // Three times the usual distance weakens the perspective, so that panels on opposite sides are
    // seen at nearly the same angle.
    const Ref<UmbrellaForm> form = pushedOut(0.825, 3000);
    form->setOpenProg(1);
    struct View {
        const char* from;
        double tilt;
        bool inside;
    };
    for (const View view : {View{"underneath", -HALF_PI, true}, View{"above", HALF_PI, false}}) {
        form->locateAndRender(ThreeDeeTransform{rote3dAboutZ(0.3), rote3dAboutX(view.tilt)});
        for (const UmbrellaSection& section : form->top().sections()) {
            const Array<UmbrellaSection::Panel>& panels = section.panels();
            // The last panel of a section is its flap, which the message names. The part behind
            // the stem must be visible from underneath and hidden from above, for flaps as for the
            // other panels.
            for (int i = 0; i < panels.count(); ++i)
                ASSERT_EQ(panels[i].behind->visible(), view.inside)
                    << "from " << view.from << ", panel " << i
                    << (i == panels.count() - 1 ? ", the flap" : "");
        }
    }
}

} // namespace
} // namespace quillory::letter_u
