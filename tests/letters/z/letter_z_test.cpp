/*
 * Plays the scene of the Z through simulated touches, from the first zipper to the close-up of the
 * zebra's eye. A press grows a zipper; drawing its tab past the end lets the halves fly off and
 * makes the next Z the outer one, which waits for its own touch. After three zippers comes the
 * zebra, which inflates, wakes when its ear is tugged, opens its eye and is zoomed into. The tests
 * follow this through the journal's events, the touch targets and the state of the stack. Some of
 * them jump ahead by bookmark instead of playing every step.
 */
#include "letters/z/letter_z.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/zee_model.h"
#include "letters/z/zipper/zee_stack.h"
#include "letters/z/zipper/zipper_render.h"
#include "letters/z/zipper/zipper_tab.h"
#include "letters/z/zipper/zipper_unit.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <string>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

struct ZScene : testing::Test, Object {
    ZScene() {
        loadSceneContent("Z");
        // Listening starts before the letter opens, so events from its opening are recorded too.
        // The phase keeps just the latest value, while sounds, labels and missing items pile up
        // for the whole test.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Phase) phase = event;
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
            if (kind == Journal::Kind::Label) labels.push(std::string(event));
            if (kind == Journal::Kind::Missing) missing.push(std::string(event));
        }));
        scene = openLetter<LetterZ>(stage, "Z");
        stage.step();
    }

    static std::optional<Point2d> findTarget(std::string_view name) { return TouchMap::findTarget(name); }
    static std::string indexed(std::string_view stem, int index) {
        return std::string(stem) + std::to_string(index);
    }

    int heardCount(std::string_view event) const {
        int count = 0;
        // Matches by prefix, so a sound whose name goes on after the given text counts as well.
        for (const std::string& sound : heard)
            count += sound.starts_with(event);
        return count;
    }

    ZeeStackManager& stack() const { return *scene->stack(); }
    ZeeUnitWithZipper& outerZipper() const {
        // Looks up the outer Z afresh on each call, so the result changes once the stack moves on.
        // The cast to a reference throws if that unit has no zipper, as when the zebra is the
        // outer one.
        return dynamic_cast<ZeeUnitWithZipper&>(*stack().getCurrUnit());
    }
    const ZeeModelWithZipper& model() const { return outerZipper().model(); }

    /// Presses the letter and waits for the zipper to grow in.
    void openZipper() {
        // A missing target makes value() throw, which fails the test here instead of tapping at a
        // made-up place.
        stage.tap(findTarget("letter").value());
        stage.step(30);
    }

    /// Takes hold of the outer zipper's tab and draws it along the line from `from` to `to`, `speed` of the
    /// line a frame (backwards when `to` is the smaller).
    void dragTab(double from, double to, double speed) {
        // The tab must have finished growing in, or there may be no target to take hold of.
        const Point2d tab = findTarget(indexed("zipperTab", stack().currIndex())).value();
        stage.down(tab);
        dragOn(from, to, speed);
    }

    void dragOn(double from, double to, double speed) {
        // Keeps hold of the Z that was outer when the drag began. Its line is asked for again at
        // every move, so the finger follows the line even if the letter turns meanwhile.
        ZeeUnitWithZipper& unit = outerZipper();
        const double step = to > from ? speed : -speed;
        // Multiplying by the signed step lets one condition serve both directions: going from 0.5
        // to -0.2, both factors are negative until the end is reached. The move after the loop
        // lands exactly on `to`, whatever rounding the steps have gathered.
        for (double frac = from; (to - frac) * step > 0; frac += step)
            stage.move(unit.zipperLineOnStage(frac));
        stage.move(unit.zipperLineOnStage(to), 20);
    }

    /// Unzips the outer Z and lets go past its end.
    void unzip() {
        dragTab(-0.05, 1.12, 0.01);
        stage.up();
    }

    /// Unzips the first two Zs and readies the spotted one's zip.
    void reachSpottedZ() {
        openZipper();
        for (int index = 0; index < 2; ++index) {
            unzip();
            // Waiting out the whole flight makes the next Z the outer one before it is tapped. The
            // second wait lets its zipper grow, so that the next round finds a tab.
            stage.step(ZeeStackManager::OUTRO_LENGTH + 2);
            stage.tap(findTarget(indexed("zeeUnit", index + 1)).value());
            stage.step(ZeeUnitWithZipper::GROW_LENGTH + 2);
        }
    }

    TestStage stage;
    Ref<LetterZ> scene;
    std::string phase;
    Array<std::string> heard;
    Array<std::string> labels;
    Array<std::string> missing;
};

TEST_F(ZScene, PressingTheLetterGrowsTheFirstZipperAndItsWord) {
    savePicture("z_before_press", stage.picture());
    stage.tap(findTarget("letter").value());
    savePicture("z_after_press", stage.picture());
    EXPECT_EQ(phase, "zipper");
    EXPECT_EQ(heardCount("zipper.appear"), 1);
    ASSERT_TRUE(outerZipper().zipperVisible());
    stage.step(ZeeUnitWithZipper::GROW_LENGTH);
    EXPECT_NEAR(outerZipper().tabAndSlider().scaleX(), 1, 1e-9);
    EXPECT_TRUE(findTarget("zipperTab0").has_value());
    // The word is due more than 60 and at most 80 frames after the zipper has grown.
    stage.step(60);
    EXPECT_TRUE(labels.isEmpty());
    stage.step(20);
    EXPECT_EQ(labels.count(), 1);
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(ZScene, TheZipPointFollowsTheHeadAndTicks) {
    openZipper();
    dragTab(-0.05, 0.5, 0.01);
    const double halfway = model().getZipProg();
    // The finger stands at 0.5, but the zip point trails behind it.
    EXPECT_GT(halfway, 0.3);
    EXPECT_LT(halfway, 0.5);
    EXPECT_GT(heardCount("zipper.tug.tick"), 3);
    EXPECT_NEAR(outerZipper().getUnzipProg(), halfway, 1e-12);

    // Back past the zip point by more than the head's length pushes it back, never below 0.
    dragOn(0.5, -0.2, 0.01);
    EXPECT_LT(model().getZipProg(), halfway - 0.2);
    EXPECT_GE(model().getZipProg(), 0);
    stage.up();
    EXPECT_FALSE(model().isFullyUnzipped());
}

TEST_F(ZScene, PastTheEndTheZipperLetsGoAndKeepsOpening) {
    openZipper();
    dragTab(-0.05, 1.12, 0.01);
    ASSERT_TRUE(model().isFullyUnzipped());
    // A finger turning back as it lets go does not run the halves shut.
    dragOn(1.12, 0.6, 0.02);
    stage.up();
    double before = model().getZipProg();
    for (int frame = 0; frame < 20; ++frame) {
        stage.step();
        // Equality is allowed, since the zip may reach its limit within these 20 frames.
        EXPECT_GE(model().getZipProg(), before);
        before = model().getZipProg();
    }
    EXPECT_EQ(model().getZipDir(), -1);
}

TEST_F(ZScene, AnOpenZipFliesApartAndTheNextZWaitsForATouch) {
    openZipper();
    // Taken before the drag, so this stays the second Z even after it becomes the outer one.
    auto& next = dynamic_cast<ZeeUnitLetter&>(*stack().getInnerUnit());
    EXPECT_EQ(next.staticForm().foreLayer->parent(), nullptr);
    // The next Z slides in between this one's layers as soon as the zip opens, to show through it.
    dragTab(-0.05, 0.2, 0.01);
    ASSERT_GT(model().getZipProg(), 0);
    EXPECT_NE(next.staticForm().foreLayer->parent(), nullptr);
    EXPECT_NE(next.staticForm().backLayer->parent(), nullptr);
    // A zipper Z takes no shade while it waits.
    EXPECT_EQ(next.staticForm().foreLayer->tintFrac(), 0);
    dragOn(0.2, 1.12, 0.01);
    stage.up();
    ASSERT_TRUE(stack().isDoingOutro());
    stage.step(ZeeStackManager::OUTRO_LENGTH);
    ASSERT_EQ(stack().currIndex(), 1);
    // Becoming the outer Z is not enough: without a touch its zipper stays hidden and has no tab
    // to hold.
    EXPECT_FALSE(outerZipper().zipperVisible());
    EXPECT_FALSE(findTarget("zipperTab1").has_value());

    const int appeared = heardCount("zipper.appear");
    stage.tap(findTarget("zeeUnit1").value());
    EXPECT_EQ(heardCount("zipper.appear"), appeared + 1);
    stage.step(ZeeUnitWithZipper::GROW_LENGTH);
    EXPECT_TRUE(findTarget("zipperTab1").has_value());
}

TEST_F(ZScene, TappingTheNextZOnlyCountsOnceTheZipIsOpen) {
    openZipper();
    dragTab(-0.05, 0.5, 0.01);
    stage.up();
    ASSERT_TRUE(findTarget("zeeUnit1").has_value());
    stage.tap(findTarget("zeeUnit1").value());
    // The one sound is from the first zipper: the tap on the half-covered Z was ignored, although
    // that Z already had a target.
    EXPECT_EQ(heardCount("zipper.appear"), 1);

    // Starts part of the way along, because the first drag has already opened the zip beyond 0.3.
    dragTab(0.3, 1.12, 0.01);
    stage.up();
    ASSERT_TRUE(model().isFullyUnzipped());
    stage.tap(findTarget("zeeUnit1").value());
    // A tap during the flight cuts it short. A third of the usual length is enough here, where an
    // untouched Z is given all of OUTRO_LENGTH.
    stage.step(ZeeStackManager::OUTRO_LENGTH / 3 + 2);
    ASSERT_EQ(stack().currIndex(), 1);
    // The tap readied it: it grows its zip as soon as it is the outer one.
    EXPECT_TRUE(outerZipper().zipperVisible());
    EXPECT_EQ(heardCount("zipper.appear"), 2);
}

TEST_F(ZScene, TheHalvesFadeOnlyAtTheEndOfTheirFlight) {
    openZipper();
    unzip();
    // The index is checked as well, so the loop ends even if the flight finishes before this
    // progress is seen. The assertion after it then tells the two endings apart.
    while (stack().currIndex() == 0 && stack().outroProg() < 0.69)
        stage.step();
    ASSERT_EQ(stack().currIndex(), 0);
    EXPECT_EQ(outerZipper().zipperRender().frontLayer->tintFrac(), 0);
    stage.step(20);
    // These 20 frames may complete the flight. The outer zipper would then be the second Z's,
    // whose tint says nothing about the halves that flew off.
    if (stack().currIndex() == 0) {
        EXPECT_GT(outerZipper().zipperRender().frontLayer->tintFrac(), 0);
    }
}

TEST_F(ZScene, ThreeZipsLeadDownToTheSpottedZ) {
    openZipper();
    for (int index = 0; index < 2; ++index) {
        unzip();
        stage.step(ZeeStackManager::OUTRO_LENGTH + 2);
        ASSERT_EQ(stack().currIndex(), index + 1);
        stage.tap(findTarget(indexed("zeeUnit", index + 1)).value());
        stage.step(ZeeUnitWithZipper::GROW_LENGTH + 2);
    }
    // Casting a pointer gives null for another kind of unit, so a wrong Z is reported as a failed
    // check instead of an exception.
    EXPECT_NE(dynamic_cast<ZeeUnitWithZipperAndSpots*>(stack().getCurrUnit()), nullptr);
    dragTab(-0.05, 0.6, 0.01);
    savePicture("z_spots_splitting", stage.picture());
    stage.up();
}

/// Pulls an ear out sideways and lets it go.
void tugEar(TestStage& stage, Point2d ear) {
    stage.down(ear);
    // Ten moves carry the ear 60 to the left and 40 in y, about 72 in all, which the tests rely on
    // to count as one full tug.
    for (int i = 1; i <= 10; ++i)
        stage.move(ear + Point2d{-6.0 * i, -4.0 * i});
    stage.up();
    stage.step(40);
}

TEST_F(ZScene, TheSpottedZOpensOntoAStripedZThatGrowsIntoAZebra) {
    openZipper();
    for (int index = 0; index < 3; ++index) {
        unzip();
        if (index == 2) {
            stage.step(ZeeStackManager::OUTRO_LENGTH / 2);
            savePicture("zebra_waiting_inside", stage.picture());
        }
        stage.step(ZeeStackManager::OUTRO_LENGTH + 2);
        ASSERT_EQ(stack().currIndex(), index + 1);
        // The zebra is left untouched here, since the tap on it starts its transformation and the
        // checks below need the state before that.
        if (index < 2) {
            stage.tap(findTarget(indexed("zeeUnit", index + 1)).value());
            stage.step(ZeeUnitWithZipper::GROW_LENGTH + 2);
        }
    }
    ZeeUnitZebra& zebra = *scene->zebra();
    EXPECT_EQ(stack().getCurrUnit(), &zebra);
    EXPECT_EQ(phase, "zipper");
    savePicture("zebra_outer_before_touch", stage.picture());
    stage.tap(findTarget("zeeUnit3").value());
    EXPECT_EQ(phase, "zebra");
    EXPECT_EQ(heardCount("zebra.transform"), 1);
    // Halfway through the blend the inflation need not be exactly 0.5, so a wide band is accepted.
    // The wait further down covers the other half and the delay of the label.
    stage.step(LetterZ::ZEBRA_BLEND_LENGTH / 2);
    savePicture("zebra_inflating", stage.picture());
    EXPECT_GT(zebra.inflation(), 0.2);
    EXPECT_LT(zebra.inflation(), 0.8);
    stage.step(LetterZ::ZEBRA_BLEND_LENGTH / 2 + LetterZ::ZEBRA_LABEL_DELAY + 2);
    savePicture("zebra_asleep", stage.picture());
    EXPECT_EQ(zebra.inflation(), 1);
    EXPECT_TRUE(findTarget("zebraBody").has_value());
    EXPECT_FALSE(findTarget("zebraEye").has_value());

    // Touching the sleeping zebra's eye does nothing, even where it would show.
    tugEar(stage, findTarget("earNear").value());
    // The first tug wakes the zebra, with its sound.
    EXPECT_EQ(zebra.earIsTuggedEnoughCount(), 1);
    EXPECT_EQ(heardCount("zebra.awaken"), 1);
    EXPECT_TRUE(zebra.isAwake());
    EXPECT_EQ(labels.count(), 2);
    savePicture("zebra_awake", stage.picture());
    // The second tug is counted but does not repeat the waking sound. After it the eye opens, and
    // it can be touched once EYE_OPEN_LENGTH frames have passed.
    tugEar(stage, findTarget("earNear").value());
    EXPECT_EQ(zebra.earIsTuggedEnoughCount(), 2);
    EXPECT_EQ(heardCount("zebra.awaken"), 1);
    stage.step(ZeeUnitZebra::EYE_OPEN_LENGTH);
    savePicture("zebra_eye_open", stage.picture());
    ASSERT_TRUE(findTarget("zebraEye").has_value());

    stage.tap(findTarget("zebraEye").value());
    stage.step(LetterZ::ZOOM_IN_LENGTH / 2);
    savePicture("zebra_zooming", stage.picture());
    // Once touched, the eye stays out of reach while the view flies into it.
    EXPECT_FALSE(findTarget("zebraEye").has_value());
    // The phase changes when the flight into the eye ends, not when the eye is touched.
    EXPECT_EQ(phase, "zebra");
    stage.step(LetterZ::ZOOM_IN_LENGTH / 2);
    EXPECT_EQ(phase, "zoom");
    // The message is built only when the check fails, so first() is not called on an empty list.
    EXPECT_TRUE(missing.isEmpty()) << missing.first();
}

TEST_F(ZScene, ATapOnTheWaitingZebraStartsItAsSoonAsTheSpottedZHasFlown) {
    reachSpottedZ();
    unzip();
    ASSERT_TRUE(stack().isDoingOutro());
    // It is touched where its striped body shows through the opening.
    stage.tap(findTarget("zeeUnit3").value());
    // The tap is remembered but changes nothing yet: the phase moves on when the zebra becomes the
    // outer unit, after the shortened flight.
    EXPECT_EQ(phase, "zipper");
    stage.step(ZeeStackManager::OUTRO_LENGTH / 3 + 2);
    EXPECT_EQ(stack().getCurrUnit(), scene->zebra().get());
    EXPECT_EQ(phase, "zebra");
    EXPECT_EQ(heardCount("zebra.transform"), 1);
}

TEST_F(ZScene, ASkipLandsOnTheZebraAndADragBendsItsNeck) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("zebraSkip");
    EXPECT_EQ(phase, "zebra");
    EXPECT_EQ(stack().getCurrUnit(), scene->zebra().get());
    stage.step(LetterZ::ZEBRA_BLEND_LENGTH + 2);
    ZeeUnitZebra& zebra = *scene->zebra();
    EXPECT_EQ(zebra.inflation(), 1);
    // A tilt of 0.5 is the neutral pose, to which the neck returns after a drag.
    EXPECT_DOUBLE_EQ(zebra.tiltProg(), 0.5);
    EXPECT_NEAR(zebra.getHeadTwist(), 0, 1e-12);

    const Point2d body = findTarget("zebraBody").value();
    stage.down(body);
    for (int i = 1; i <= 20; ++i)
        stage.move(body + Point2d{-5.0 * i, -4.0 * i});
    savePicture("zebra_dragged", stage.picture());
    // The drag, 100 to the left and 80 in y, must move the chain and also show in the tilt, in
    // either direction.
    EXPECT_GT(zebra.chain().getTotalAngleMotion(), 0);
    EXPECT_GT(std::abs(zebra.tiltProg() - 0.5), 0.01);
    EXPECT_GT(heardCount("zebra.move"), 0);
    stage.up();
    stage.step(200);
    // Released, the neck has 200 frames to swing back; it need only be near neutral, not exactly
    // there.
    EXPECT_NEAR(zebra.tiltProg(), 0.5, 0.05);
}

TEST_F(ZScene, AJumpToTheCloseUpPassesTheZebraWithoutAWord) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("zoom");
    EXPECT_EQ(phase, "zoom");
    EXPECT_EQ(stack().getCurrUnit(), scene->zebra().get());
    EXPECT_EQ(stack().numQueuedItems(), 2);
    // The jump still sounds the transformation once on its way through the zebra, but leaves no
    // label to appear during the close-up.
    EXPECT_EQ(heardCount("zebra.transform"), 1);
    stage.step(10);
    EXPECT_TRUE(labels.isEmpty());
}

TEST_F(ZScene, TheZebraHoldsStillForTheCloseUpOfItsEye) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("zebraSkip");
    stage.step(LetterZ::ZEBRA_BLEND_LENGTH + 2);
    ZeeUnitZebra& zebra = *scene->zebra();
    // At a throttle of 0 the chain still answers the finger, as the check on its motion shows, but
    // none of that reaches the tilt or the twist of the head.
    zebra.throttleMotion(0);
    const Point2d body = findTarget("zebraBody").value();
    stage.down(body);
    for (int i = 1; i <= 20; ++i)
        stage.move(body + Point2d{-5.0 * i, -4.0 * i});
    EXPECT_GT(zebra.chain().getTotalAngleMotion(), 0);
    EXPECT_EQ(zebra.tiltProg(), 0.5);
    EXPECT_NEAR(zebra.getHeadTwist(), 0, 1e-12);
    stage.up();
}

TEST_F(ZScene, TheCloseUpCentresTheEyeAtASizeTheSkyCanFill) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("zebraSkip");
    stage.step(LetterZ::ZEBRA_BLEND_LENGTH + 2);
    // Waking the zebra and starting its eye directly replaces the two tugs at the ear. The eye
    // still needs its opening time before it offers a target.
    scene->zebra()->setAwake();
    scene->zebra()->activateEye();
    stage.step(ZeeUnitZebra::EYE_OPEN_LENGTH + 2);
    stage.tap(findTarget("zebraEye").value());
    stage.step(LetterZ::ZOOM_IN_LENGTH);
    ASSERT_EQ(phase, "zoom");
    savePicture("zebra_zoomed_in", stage.picture());
    const ZebraDecorations& features = scene->zebra()->getDecorations();
    const Point2d eye = features.getEyePos().pt;
    const LetterPose pose = scene->getZoomPose(eye);
    // The view must face the eye without rotation about x or z. The zoom then turns the eye's own
    // radius into its radius on the stage, which is what the stripe points are measured against.
    EXPECT_EQ(pose.xRote, 0);
    EXPECT_EQ(pose.zRote, 0);
    const double radius = features.getEyeVizRad() * pose.zoom;
    EXPECT_GT(radius, 260);
    EXPECT_LT(radius, 380);
    // The eye sits on a stripe border, between its neighbours: the close-up shows the border through it.
    const Ref<PointSet> border = scene->getStripePoints(7, pose, nullptr);
    const Ref<PointSet> before = scene->getStripePoints(6, pose, nullptr);
    const Ref<PointSet> after = scene->getStripePoints(8, pose, nullptr);
    ASSERT_EQ(border->numPoints(), LetterZ::stripeCurvePoints());
    // Each point nearer to the centre than the eye's radius adds one. At least three must lie
    // inside so that the border visibly crosses the eye, while its first point lies outside, so
    // the curve comes in from beyond the edge.
    int inside = 0;
    for (int i = 0; i < border->numPoints(); ++i)
        inside += pointLength(border->getPoint(i)) < radius;
    EXPECT_GE(inside, 3);
    EXPECT_FALSE(pointLength(border->getPoint(0)) < radius);
    // The neighbouring borders must keep all their points outside the eye, which leaves border 7
    // as the only one of the three seen through it.
    for (const Ref<PointSet>& other : {before, after})
        for (int i = 0; i < other->numPoints(); ++i)
            EXPECT_GT(pointLength(other->getPoint(i)), radius) << i;
}

} // namespace
} // namespace quillory::letter_z
