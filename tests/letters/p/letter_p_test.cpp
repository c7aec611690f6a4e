/*
 * Plays the letter P frame by frame on a test stage and checks its paper wheel, pinwheel and
 * parade, mostly through their state and in places through the drawn picture. The fixture listens
 * to the journal before it opens the letter, so phases, sounds and words are on record from the
 * start. Its helpers reach the paper wheel by touch and the pinwheel by bookmark, and tests jump
 * to the parade by bookmark too, with the bookmarks set up before the jump. Fingers are aimed
 * through named touch targets, which come and go as the scene moves. The tests outside the fixture
 * load the content themselves and examine letter shapes or single handlers without opening the
 * scene.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/points/bezier_slicer.h"
#include "letters/p/letter_p.h"
#include "letters/p/paper/paper_handler.h"
#include "letters/p/paper/paper_page.h"
#include "letters/p/paper/paper_wheel_model.h"
#include "letters/p/parade/crazy_hair.h"
#include "letters/p/parade/crown_and_beak.h"
#include "letters/p/parade/fluff_cap.h"
#include "letters/p/parade/jester_cap.h"
#include "letters/p/parade/parade_baton.h"
#include "letters/p/parade/parade_cymbals.h"
#include "letters/p/parade/parade_drum.h"
#include "letters/p/parade/parade_flag.h"
#include "letters/p/parade/parade_handler.h"
#include "letters/p/parade/parade_horn.h"
#include "letters/p/parade/parade_tail.h"
#include "letters/p/pinwheel/pinwheel_handler.h"
#include "runtime/journal.h"
#include "runtime/system_config.h"
#include "support/colors.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace quillory::letter_p {
namespace {

struct PScene : testing::Test, Object {
    PScene() {
        loadSceneContent("P");
        // Only the latest phase is kept, while sounds and words pile up in order until a test
        // clears them. The event is a view that owns no text, hence the copies.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Phase) phase = event;
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
            if (kind == Journal::Kind::Label) words.push(std::string(event));
        }));
        scene = openLetter<LetterP>(stage, "P");
        stage.step();
    }

    // An absent target makes value() throw, so the test fails here instead of touching some
    // arbitrary point.
    static Point2d placeOf(std::string_view target) { return TouchMap::findTarget(target).value(); }

    /// Until the wheel has unfolded and its pages can be taken.
    void openWheel() {
        stage.tap(placeOf("letter"));
        // Stops at the first frame on which page0 can be touched, or gives up after 120.
        for (int frame = 0; frame < 120 && !TouchMap::findTarget("page0"); ++frame)
            stage.step();
        // A fatal assertion in a helper leaves the helper only; the calling test goes on.
        ASSERT_EQ(phase, "paper");
    }

    /// Drags whichever page can be taken a little to the side, slowly.
    void dragAPage() {
        // Which pages can be taken changes as the wheel turns, so the first one with a target at
        // this moment is used.
        for (int i = 0; i < scene->paperHandler().pages().count(); ++i)
            if (const auto place = TouchMap::findTarget(fmt::format("page{}", i))) {
                stage.drag(*place, *place + Point2d{-60, 0}, 30);
                return;
            }
        FAIL() << "no page can be taken";
    }

    // Counts exact names only: "pinwheel.spin" would not match "pinwheel.spin.tick".
    int count(std::string_view sound) const { return std::ranges::count(heard, std::string(sound)); }

    /// Straight to the pinwheel, and on until its blades have curled.
    void openPinwheel() {
        scene->initBookmarks();
        scene->gotoBookmarkByName("pinwheel");
        // Leaves as soon as the curl counter is complete, so later frame counts start from the
        // moment of curling and not from a fixed frame.
        for (int frame = 0; frame < 200 && !scene->counterComplete("pinwheelCurl"); ++frame)
            stage.step();
        ASSERT_EQ(phase, "pinwheel");
    }

    /// A finger once round the hub.
    void spinThePinwheel() {
        const Point2d hub = scene->pinwheel().stemEndGlobalCoords();
        // The finger goes down at angle 0, where the circle below also ends: 40 moves of 9 degrees
        // each, with i = 10 at a quarter turn and i = 40 back at the start.
        stage.down(hub + Point2d{150, 0});
        for (int i = 1; i <= 40; ++i)
            stage.move(hub + polarToPoint(150, TWO_PI * i / 40), 1);
        stage.up();
    }

    // True from the first frame on which the fold has made any progress, not when it is finished.
    bool folding() const { return scene->getCounterProg("pageCollapse") > 0; }

    /// Frames until the pages begin to fold, or -1.
    int framesUntilFold(int frames) {
        // Counts from 1, so a result of 60 means the sixtieth step showed the fold. The -1 for no
        // fold fails every range the tests compare it with.
        for (int frame = 1; frame <= frames; ++frame) {
            stage.step();
            if (folding()) return frame;
        }
        return -1;
    }

    // Declared before the scene that is opened on it, so the scene's reference is let go first.
    TestStage stage;
    Ref<LetterP> scene;
    std::string phase;
    Array<std::string> heard;
    Array<std::string> words;
};

TEST_F(PScene, TheWheelWaitsForItsFirstDragHoweverLongItTakes) {
    openWheel();
    // Ten times the 300 frames after which a wheel that has been dragged once folds.
    stage.step(3000);
    EXPECT_FALSE(folding());
    EXPECT_EQ(phase, "paper");
}

TEST_F(PScene, ThePagesFoldOnlyAfterLongEnoughInAllAndSinceTheLastDrag) {
    openWheel();
    dragAPage();
    // 240 idle frames in all, then 60 since the last drag.
    EXPECT_NEAR(framesUntilFold(400), 300, 3);
}

TEST_F(PScene, ADragDuringThePauseRestartsOnlyThePause) {
    openWheel();
    dragAPage();
    // The 240 idle frames are over and about 30 of the 60 frames of pause are spent. The second
    // drag brings back the full 60; had it restarted the idle count as well, the fold would take
    // about 300.
    stage.step(270);
    ASSERT_FALSE(folding());
    dragAPage();
    EXPECT_NEAR(framesUntilFold(400), 60, 3);
}

TEST_F(PScene, ADragDuringTheIdleCountDoesNotRestartIt) {
    openWheel();
    dragAPage();
    // This leaves 140 of the 240 idle frames. A drag that restarted the count would put the fold
    // at about 300 instead of 200.
    stage.step(100);
    dragAPage();
    // The 32 frames of the second drag do not count, and the pause follows the rest of the 240.
    EXPECT_NEAR(framesUntilFold(400), 140 + 60, 3);
}

TEST_F(PScene, APagePointingIntoTheDepthCannotBeTaken) {
    openWheel();
    int turnedAway = 0;
    for (int frame = 0; frame < 300; frame += 10) {
        // The wheel turns on its own, so 30 looks at ten-frame intervals catch the pages at
        // different angles.
        stage.step(10);
        const auto& pages = scene->paperHandler().pages();
        for (int i = 0; i < pages.count(); ++i) {
            // A sine of at least 0.5 means a tip angle between 30 and 150 degrees, plainly into
            // the depth. Pages nearer to side-on are left out, as are those that point at the
            // viewer.
            if (std::sin(pages[i]->spoke().getTipAngle()) < 0.5) continue;
            ++turnedAway;
            EXPECT_FALSE(TouchMap::findTarget(fmt::format("page{}", i))) << i << " at " << frame;
        }
    }
    // Without this the test would pass if no page had ever turned away.
    EXPECT_GT(turnedAway, 0);
}

TEST_F(PScene, TheFoldEndsThePaperWheelAndOpensThePinwheel) {
    openWheel();
    dragAPage();
    ASSERT_GT(framesUntilFold(400), 0);
    // Time for the fold to run its course and for the next phase to begin.
    stage.step(120);
    EXPECT_EQ(phase, "pinwheel") << scene->getCounterProg("pageCollapse");
    EXPECT_FALSE(scene->paperHandler().visible());
}

// Frames between looks at a curled wheel turning in the breeze, so that each finds the blades elsewhere.
constexpr int BREEZE_MOMENTS[] = {0, 45, 90, 135};

TEST_F(PScene, ThePinSitsOnTheTopOfTheStick) {
    openPinwheel();
    // The stick is found in the picture by its palette colour, so the check covers what is drawn
    // and not only where the handler says the hub is.
    const int stick = DataManager::getPaletteForKey("P.pinwheel")->getColor("stem");
    for (const int frames : BREEZE_MOMENTS) {
        // The steps add up: the looks fall 0, 45, 135 and 270 frames after the curl.
        stage.step(frames);
        const Image picture = stage.picture();
        // The stick shows alone near the foot of the stage; the pin hides its top.
        double sum = 0;
        int count = 0;
        // Averages the x of every stick-coloured pixel in one row, which gives the middle of the
        // stick: pixels 500 to 510 average 505.
        for (int x = 0; x < picture.width; ++x)
            if (looksLike(picture.colorAt(x, picture.height - 20), stick)) sum += x, ++count;
        // Too few pixels would make the average meaningless, and none at all would divide by zero.
        ASSERT_GT(count, 5) << frames;
        EXPECT_NEAR(sum / count, scene->pinwheel().stemEndGlobalCoords().x, 1.5) << frames;
    }
}

TEST_F(PScene, EachBladeShowsTheSameShadeUnderTheNextOne) {
    openPinwheel();
    const PinWheelHandler& pinwheel = scene->pinwheel();
    for (const int frames : BREEZE_MOMENTS) {
        stage.step(frames);
        const Image picture = stage.picture();
        const Point2d hub = pinwheel.stemEndGlobalCoords();
        // The last blade's root lies under the first, as every other's under the next: its shade shows no
        // more than theirs.
        Array<int> shade;
        // Gathers the count for each blade so that a failure shows them all side by side.
        std::string counts;
        for (int i = 0; i < PinWheelHandler::NUM_BLADES; ++i) {
            // Blades are told apart by their own shadow colour, matched within a tolerance of 3.
            const int tone = pinwheel.getBlade(i).shadowColor();
            int count = 0;
            // Scans a square of about 300 by 300 pixels round the hub, where the roots overlap.
            // The start is floored because pixels need whole coordinates.
            for (int y = floorToInt(hub.y) - 150; y < hub.y + 150; ++y)
                for (int x = floorToInt(hub.x) - 150; x < hub.x + 150; ++x)
                    count += looksLike(picture.colorAt(x, y), tone, 3);
            shade.push(count);
            counts += fmt::format(" {}", count);
        }
        const auto [least, most] = std::ranges::minmax(shade);
        // With a smallest count of 1000 the largest may be 1320. The added 20 keeps a few stray
        // pixels from mattering when the counts are small.
        EXPECT_LE(most, 1.3 * least + 20) << frames << ":" << counts;
    }
}

TEST_F(PScene, AnUntouchedPinwheelWaitsForATouchOnItsHub) {
    openPinwheel();
    // More than twice the 900 frames after which a wheel that has been spun pops by itself.
    stage.step(2000);
    EXPECT_EQ(count("pinwheel.outro"), 0);
    // Off the exact centre, so the hub has to answer over an area and not at one point.
    stage.tap(scene->pinwheel().stemEndGlobalCoords() + Point2d{0, 40});
    EXPECT_EQ(count("pinwheel.outro"), 1);
    EXPECT_TRUE(scene->pinwheel().bladesPopping());
}

TEST_F(PScene, ASpunPinwheelPopsOffByItselfAfterItIsLeftAlone) {
    openPinwheel();
    spinThePinwheel();
    // Drops what was heard up to the end of the spin, so the loop and the final count see only
    // what the time-out causes.
    heard.clear();
    int frames = 0;
    while (frames < 1000 && count("pinwheel.outro") == 0) {
        stage.step();
        ++frames;
    }
    // Counting begins with the first spin and pauses only while the wheel is held.
    EXPECT_GT(frames, 900 - 45);
    // The spin uses up fewer than 45 frames of the count, so the rest lies between 856 and 900. A
    // wheel that never pops leaves the loop at 1000 and fails here.
    EXPECT_LE(frames, 900);
    // The time-out pops the blades as the hub would, and says so once more.
    EXPECT_EQ(count("pinwheel.outro"), 2);
}

TEST_F(PScene, AHubTouchDuringTheSpreadPopsAtOnceButTheBladesUncurlOnlyOnceCurled) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("pinwheel");
    // Early enough that the blades are still curling, which the check on pinwheelCurl confirms
    // after the tap.
    stage.step(30);
    stage.tap(scene->pinwheel().stemEndGlobalCoords());
    EXPECT_TRUE(scene->pinwheel().bladesPopping());
    EXPECT_FALSE(scene->counterComplete("pinwheelCurl"));
    // The pop is already marked, but the uncurling has to wait for the curl to finish; otherwise
    // two counters would pull the blades' shape in opposite directions.
    EXPECT_EQ(scene->getCounterProg("popOffUnfurl"), 0);
    stage.step(130);
    EXPECT_GT(scene->getCounterProg("popOffUnfurl"), 0);
}

TEST_F(PScene, TheWheelTicksEveryTenthOfATurnUntilTheBladesPop) {
    openPinwheel();
    heard.clear();
    const double before = scene->pinwheel().spin();
    spinThePinwheel();
    const double after = scene->pinwheel().spin();
    // Spin times 5 / PI is the number of tenths of a turn, and the floors give the tenth at each
    // end. From 0.1 to 6.4 radians that is 0 to 10, so ten ticks.
    const int tenths = std::abs(floorToInt(after * 5 / PI) - floorToInt(before * 5 / PI));
    // At least half a turn must really have happened, or the comparison with the tick count would
    // show little.
    EXPECT_GE(tenths, 5);
    EXPECT_NEAR(count("pinwheel.spin.tick"), tenths, 2);
    // Popping comes before the sounds are cleared, so the second round, the same as the first,
    // must add no tick at all.
    stage.tap(scene->pinwheel().stemEndGlobalCoords());
    heard.clear();
    spinThePinwheel();
    stage.step(60);
    EXPECT_EQ(count("pinwheel.spin.tick"), 0);
}

TEST_F(PScene, PoppedBladesLeaveAtRightAnglesAndFall) {
    openPinwheel();
    PinWheelHandler& pinwheel = scene->pinwheel();
    // Taken before the pop, since each launch direction is judged against the angle its blade had
    // on the wheel.
    Array<double> angles;
    for (int i = 0; i < PinWheelHandler::NUM_BLADES; ++i)
        angles.push(pinwheel.getRotationForIndex(i));
    const double wheelVel = pinwheel.spinVel();
    pinwheel.popOffBlades();
    for (int i = 0; i < PinWheelHandler::NUM_BLADES; ++i) {
        const PinWheelAnchorHandler& blade = pinwheel.getBladeHandler(i);
        // Every blade leaves at speed 10, a quarter turn back from its own angle. angleDifference
        // is used because atan2 wraps: 179 and -179 degrees are only 2 apart.
        EXPECT_NEAR(pointLength(blade.getLaunchVel()), 10, 1e-9);
        EXPECT_NEAR(
            angleDifference(std::atan2(blade.getLaunchVel().y, blade.getLaunchVel().x), angles[i] - HALF_PI),
            0, 1e-9);
        // A blade keeps the wheel's own turning speed, give or take 0.05, so the pop does not show
        // as a jump in its rotation.
        EXPECT_LE(std::abs(blade.getRoteVel() - wheelVel), 0.05);
        EXPECT_LE(std::abs(blade.getTwistVel()), 0.05);
    }
    // A copy, so stepping it by hand leaves the scene's blade where it is.
    PinWheelAnchorHandler blade = pinwheel.getBladeHandler(0);
    const Point2d launch = blade.getLaunchVel();
    const double spin = blade.getRoteVel();
    blade.step();
    EXPECT_NEAR(blade.getLaunchVel().x, launch.x * 0.975, 1e-9);
    // The 0.5 comes off before the damping: a speed of 10 becomes 9.5 * 0.975 = 9.2625, where
    // damping first would give 9.25.
    EXPECT_NEAR(blade.getLaunchVel().y, (launch.y - 0.5) * 0.975, 1e-9);
    EXPECT_NEAR(blade.getRoteVel(), spin * 0.995, 1e-12);
}

TEST_F(PScene, FlatBladesDoNotCatchTheBreeze) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("pinwheel");
    stage.step();
    const double spin = scene->pinwheel().spin();
    PinWheelHandler& pinwheel = scene->pinwheel();
    for (int frame = 0; frame < 300; ++frame) {
        // The pinwheel is stepped here without the stage, so the scene cannot curl the blades
        // between this call and the step.
        pinwheel.setCurlProg(0);
        pinwheel.step();
    }
    // Exact equality, because even a faint breeze would add up over 300 steps.
    EXPECT_EQ(pinwheel.spin(), spin);
}

TEST_F(PScene, TheParadeCompletesAWhileAfterItsWord) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    bool complete = false;
    int frames = 0;
    for (; frames < 1000 && !complete; ++frames) {
        stage.step();
        // Asked once after each frame, and the loop ends at the first yes, so frames holds how
        // long it took.
        complete = scene->stepModuleComplete();
        // The word reaches this list through the journal. Until it has been said, the module may
        // not report that it is complete.
        if (!words.contains("parade")) {
            EXPECT_FALSE(complete) << frames;
        }
    }
    EXPECT_TRUE(complete);
    EXPECT_EQ(phase, "parade");
}

TEST_F(PScene, MarchersStandBackToFrontAndAGrabDoesNotMoveThem) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    // The intro turns into the parade by itself. The loop waits for that and gives up after 600
    // frames.
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    const auto& members = scene->parade().members();
    ASSERT_EQ(members.count(), 6);
    for (int i = 1; i < members.count(); ++i) {
        // Equal scales are allowed, but the child indices must still rise strictly, so that
        // marchers of one size keep a definite order.
        EXPECT_LE(members[i - 1]->scale(), members[i]->scale());
        EXPECT_LT(scene->parade().getChildIndex(*members[i - 1]), scene->parade().getChildIndex(*members[i]));
    }
    EXPECT_LT(scene->parade().getChildIndex(scene->parade().trees()),
              scene->parade().getChildIndex(*members[0]));

    ParadeMember& marcher = scene->parade().getMember("c");
    const Point2d before{marcher.getOffsetX(), marcher.getOffsetY()};
    // Pressing and stepping once must not snap the marcher to the finger; the margin of 4 is for
    // movement it makes of its own accord.
    stage.down(placeOf("marcherC"));
    stage.step();
    EXPECT_TRUE(marcher.isDragging());
    EXPECT_NEAR(marcher.getOffsetX(), before.x, 4);
    EXPECT_NEAR(marcher.getOffsetY(), before.y, 4);
    // Sideways it follows the finger and stays; up and down it springs back.
    stage.move(placeOf("marcherC") + Point2d{120, -120}, 20);
    stage.up();
    stage.step(60);
    // More than half of the 120 sideways has to remain after 60 frames, while of the 120 upward
    // less than 20 may be left.
    EXPECT_GT(marcher.getOffsetX() - before.x, 60);
    EXPECT_LT(std::abs(marcher.getOffsetY() - before.y), 20);
}

TEST_F(PScene, ADraggedCrownsPointsLagBehindAndItsOthersStay) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& marcher = scene->parade().getMember("f");
    // The casts in this and the next test rely on this order, tail first and crown second. A cast
    // to a reference throws if a piece has another type.
    ASSERT_EQ(marcher.decorations().count(), 2);
    const auto& crown = dynamic_cast<const ParadeCrown&>(*marcher.decorations()[1]);
    stage.down(placeOf("marcherF"));
    stage.move(placeOf("marcherF") + Point2d{-150, 0}, 6);
    // A tenth of the oscillator's position, the other way round: a position of -30 from a pull to
    // the left gives a lag of 3 to the right.
    const Point2d lag = marcher.configMotionOscillator().getPos() * -0.1;
    // If there were hardly any lag, the points that follow it could not be told from those that
    // stay.
    ASSERT_GT(lag.x, 0.5);
    for (int i = 0; i < crown.sourcePoints().numPoints(); ++i) {
        // Only the indices listed in MOTION_INDICES take the lag. The others must match their
        // source point to within rounding.
        const bool lags =
            std::ranges::find(ParadeCrown::MOTION_INDICES, i) != ParadeCrown::MOTION_INDICES.end();
        const Point2d expected = crown.sourcePoints().getPoint(i) + (lags ? lag : Point2d{});
        EXPECT_NEAR(crown.workPoints().getPoint(i).x, expected.x, 1e-9) << i;
        EXPECT_NEAR(crown.workPoints().getPoint(i).y, expected.y, 1e-9) << i;
    }
    stage.up();
}

TEST_F(PScene, TheLastMarchersTailLeavesItsStemStreamsBackAndNeverDropsThroughItsFloor) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& marcher = scene->parade().getMember("f");
    const auto& tail = dynamic_cast<const ParadeTail&>(*marcher.decorations()[0]);
    // The same rules are checked while walking, after a drag down and after the release, because
    // each state strains the chain differently.
    const auto checkChain = [&](std::string_view when) {
        const NodeChain& chain = tail.chain();
        // Here y grows downward and 0 is the floor, so a node's lower edge, its y plus its radius,
        // may reach 0 but not pass it.
        for (int i = 0; i < chain.numNodes(); ++i)
            EXPECT_LE(chain.getNode(i)->y + chain.getNode(i)->r, 1e-9) << when << " node " << i;
        // The root rides on the stem, in the marcher's parent's frame.
        const PointAnglePair at = marcher.getAttachPointAtFrac(false, 0.675);
        // The attach point is given in the marcher's own frame, so its offset is added to compare
        // it with the chain, which lives in the parent's.
        const Point2d root = at.pt + Point2d{marcher.getOffsetX(), marcher.getOffsetY()};
        // The root may trail its attach point a little. At a marcher's scale of 1 the tail scale
        // is about 0.217, which allows about 3.2.
        EXPECT_LT(pointDistance(chain.getNode(0)->toPoint(), root), 2 * tail.tailScale() * 5 + 1) << when;
    };
    stage.step(120);
    checkChain("walking");
    // Left alone it streams backwards, and sags below its root.
    const NodeChain& chain = tail.chain();
    // Compared with node 1 and not with the root, which is tied to the stem.
    EXPECT_LT(chain.getLastNode()->x, chain.getNode(1)->x);
    EXPECT_GT(chain.getLastNode()->y, chain.getNode(1)->y);
    // Its base disc is about a stem wide, and the discs shrink to the tip.
    EXPECT_NEAR(2 * tail.tailScale() * 130, 95 * 0.7 * marcher.scale() * 0.85, 1e-6);
    // 95 * 0.7 * 0.85 is about 56.5 for a marcher of scale 1. The margin of 2 is for measuring the
    // drawn disc.
    EXPECT_NEAR(tail.disc(0).getInternalWidth(), 95 * 0.7 * marcher.scale() * 0.85, 2);
    for (int i = 1; i < ParadeTail::NUM_DISCS; ++i)
        EXPECT_LT(tail.disc(i).getInternalWidth(), tail.disc(i - 1).getInternalWidth()) << i;
    stage.down(placeOf("marcherF"));
    // Down, but not so far that its rump goes through the floor, which the tail may not.
    stage.move(placeOf("marcherF") + Point2d{-150, 120}, 6);
    stage.step(30);
    checkChain("dragged down");
    stage.up();
    stage.step(60);
    checkChain("let go");
}

TEST_F(PScene, TouchingTheDrummerStrikesOnTheSecondFrameAndATouchAgainRestarts) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    const Point2d drummer = placeOf("marcherB");
    // Clears earlier strokes, so the counts below belong to the touches alone.
    heard.clear();
    stage.down(drummer);
    // The press by itself is silent; the stroke sounds one frame later.
    EXPECT_EQ(count("parade.drum"), 0);
    stage.step();
    EXPECT_EQ(count("parade.drum"), 1);
    stage.up();
    stage.step(10);
    // The second press has to fall inside a stroke that is still running, or it would only show a
    // fresh start and not a restart.
    ASSERT_TRUE(scene->parade().drum().isDrumming());
    stage.down(drummer);
    stage.step();
    EXPECT_EQ(count("parade.drum"), 2);
    stage.up();
}

TEST_F(PScene, WithoutTheBandTheDrumstickRests) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    stage.step();
    ParadeDrum& drum = scene->parade().drum();
    // Progress 0 is the stick at rest and 0.5, halfway through the swing, is its contact with the
    // drum. The drum is stepped directly, so the scene does not set another progress in between.
    drum.setOscProg(0);
    drum.step(1);
    EXPECT_DOUBLE_EQ(drum.stick().swingAngle(), drum.stick().restAngle());
    drum.setOscProg(0.5);
    drum.step(1);
    EXPECT_NEAR(drum.stick().swingAngle(), drum.stick().contactAngle(), 1e-12);
}

TEST_F(PScene, TheHornPlaysItsTuneOnlyWhenItsTopOrBellIsTouchedAndTheBellSwells) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeHandler& parade = scene->parade();
    ParadeMember& player = parade.getMember("e");
    auto& horn = dynamic_cast<ParadeHorn&>(*player.decorations()[0]);
    // A marcher dragged away still has its horn judged where it is drawn.
    stage.drag(placeOf("marcherE"), placeOf("marcherE") + Point2d{-40, 0}, 10);
    // Lets the marcher settle after the drag, so that the point searched for below is still on the
    // horn when it is used.
    stage.step(60);
    // Searches the stage in steps of 3 for the first point inside the second hit form, so the test
    // depends on no fixed position of the horn.
    std::optional<Point2d> onHorn;
    for (double y = 0; y < 768 && !onHorn; y += 3)
        for (double x = 0; x < 1024 && !onHorn; x += 3)
            if (horn.hitForms()[1]->hitTestPoint(x, y, true)) onHorn = Point2d{x, y};
    ASSERT_TRUE(onHorn);
    // The drag began with a press on this marcher, which may have set the horn blowing. Touches
    // count afresh only once it is quiet.
    while (horn.isBlowing())
        stage.step();
    heard.clear();
    // onTouch takes a point in the parade's frame, hence the conversion. The second call comes
    // while the horn is blowing and must not start the tune again.
    horn.onTouch(parade.globalToLocal(*onHorn));
    horn.onTouch(parade.globalToLocal(*onHorn));
    EXPECT_EQ(count("parade.horn.right"), 1);
    stage.step(12);
    EXPECT_GT(horn.swell(), 0.9);
    for (int frame = 0; frame < 300 && horn.isBlowing(); ++frame)
        stage.step();
    ASSERT_FALSE(horn.isBlowing());
    // 300 further down is off the horn but still a touch for its player: it gives the wrong note
    // and leaves the count of the right one at 1.
    horn.onTouch(parade.globalToLocal(*onHorn + Point2d{0, 300}));
    EXPECT_EQ(count("parade.horn.wrong"), 1);
    EXPECT_EQ(count("parade.horn.right"), 1);
}

TEST_F(PScene, CymbalsRestOpenAndLevelAndClashOnTheSecondFrameOfATouch) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    stage.step();
    ParadeCymbals& cymbals = scene->parade().cymbals();
    // Progress 0 with no clash running is the resting pose: no swing in depth, and the two tilted
    // by 30 degrees in opposite directions.
    cymbals.setOscProg(0);
    cymbals.step(1);
    for (int i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(cymbals.cymbal(i).swingPoint().z, 0);
    EXPECT_DOUBLE_EQ(cymbals.cymbal(0).swingAngle(), -cymbals.cymbal(1).swingAngle());
    EXPECT_NEAR(std::abs(cymbals.cymbal(0).swingAngle()), PI / 6, 1e-12);
    heard.clear();
    cymbals.onTouch({});
    // The first step after the touch is silent and the second sounds, which gives the plates time
    // to begin moving.
    cymbals.step(1);
    EXPECT_EQ(count("parade.cymbals"), 0);
    cymbals.step(1);
    EXPECT_EQ(count("parade.cymbals"), 1);
    // They meet by the fourth frame, and are back apart when the clash is over.
    cymbals.step(1);
    // The fourth step since the touch. The angle, 30 degrees at rest, must now be within 0.05
    // radians of level.
    cymbals.step(1);
    EXPECT_NEAR(cymbals.cymbal(1).swingAngle(), 0, 0.05);
    // Long enough for the clash to end and for both cymbals to return to their resting tilt.
    for (int frame = 0; frame < 30; ++frame)
        cymbals.step(1);
    EXPECT_FALSE(cymbals.isClashing());
    EXPECT_NEAR(std::abs(cymbals.cymbal(0).swingAngle()), PI / 6, 1e-12);
}

TEST_F(PScene, TheFlagpoleStartsOnThePinwheelsStick) {
    openPinwheel();
    stage.tap(scene->pinwheel().stemEndGlobalCoords());
    for (int frame = 0; frame < 300 && phase != "paradeIntro"; ++frame)
        stage.step();
    ASSERT_EQ(phase, "paradeIntro");
    // The tip is given in the pinwheel's frame, so it goes through global coordinates into the
    // bearer's before the two poles are compared.
    const PointAnglePair stick = scene->pinwheel().getPoleTipCoords();
    ParadeMember& bearer = scene->parade().getMember("a");
    const Point2d tip = bearer.globalToLocal(scene->pinwheel().localToGlobal(stick.pt));
    const Point2d centre = scene->parade().flag().poleCentre();
    // Upright, its middle half a pole below the stick's tip.
    EXPECT_NEAR(stick.ang, -HALF_PI, 0.05);
    EXPECT_NEAR(centre.x, tip.x, 2 * ParadeFlag::POLE_R + 1);
    // Half a pole is 400 * 0.85 = 340 for a bearer of scale 1, measured down from the tip since y
    // grows downward.
    EXPECT_NEAR(centre.y, tip.y + 400 * bearer.scale() * 0.85, 2);
    // The cloth has no points to draw yet, so at the changeover only the pole is seen and it can
    // pass for the stick.
    EXPECT_EQ(scene->parade().flag().numRenderPts(), 0);
}

TEST_F(PScene, TheHairWavesEachStrandButKeepsItsRoots) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& bearer = scene->parade().getMember("a");
    const auto& hair = dynamic_cast<const CrazyHair&>(*bearer.decorations()[0]);
    stage.drag(placeOf("marcherA"), placeOf("marcherA") + Point2d{80, 0}, 8);
    double tipsMoved = 0;
    // Waving and resting strands are paired by index, which holds as long as both groups keep the
    // same order of paths.
    for (int i = 0; i < hair.strands().numPaths(); ++i) {
        const BezierPath& strand = *hair.strands().getPaths()[i];
        const BezierPath& rest = *hair.restingStrands().getPaths()[i];
        EXPECT_NEAR(pointDistance(strand.getPoint(0)->toPoint(), rest.getPoint(0)->toPoint()), 0, 1e-9) << i;
        tipsMoved += pointDistance(strand.getLastPoint()->toPoint(), rest.getLastPoint()->toPoint());
    }
    // The sum over all strands, so a single strand may happen to be near its resting place at this
    // moment.
    EXPECT_GT(tipsMoved, 5);
}

// The finger on the marcher, not on the baton: the marcher passes both its press and its lift on.
TEST_F(PScene, AHeldBatonSpeedsUpAndTwirlsAndSlowsOnceLetGo) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& twirler = scene->parade().getMember("c");
    const Baton* baton = nullptr;
    // The baton is looked up by its type, so its place among the decorations does not matter. The
    // pointer form of the cast gives null for other pieces.
    for (const auto& piece : twirler.decorations())
        if (const auto* found = dynamic_cast<const Baton*>(piece.get())) baton = found;
    ASSERT_NE(baton, nullptr);
    ASSERT_EQ(baton->speedUp(), 0);

    stage.down(placeOf("marcherC"));
    stage.step(3);
    EXPECT_TRUE(baton->isTwirling());
    // Press and steps make four frames at 3/30 each. After the lift it loses 1/30 a frame, the
    // lift itself included: 11/30 at once, 1/30 after ten more, then 0.
    EXPECT_NEAR(baton->speedUp(), 12.0 / 30, 1e-12);
    stage.up();
    EXPECT_FALSE(baton->isTwirling());
    EXPECT_NEAR(baton->speedUp(), 11.0 / 30, 1e-12);
    stage.step(10);
    EXPECT_NEAR(baton->speedUp(), 1.0 / 30, 1e-12);
    stage.step();
    EXPECT_EQ(baton->speedUp(), 0);
    stage.step(60);
    // Once at rest the speed stays at exactly 0 and does not run on below it.
    EXPECT_EQ(baton->speedUp(), 0);
}

TEST_F(PScene, TheFluffyCapSwingsGentlyWithTheStrideAndFarWithADrag) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& wearer = scene->parade().getMember("d");
    const auto& cap = dynamic_cast<const FluffCap&>(*wearer.decorations()[0]);
    // The largest swing in either direction over 200 frames of walking. The upper limit shows it
    // is gentle, the lower one that it swings at all.
    double widest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        stage.step();
        widest = std::max(widest, std::abs(cap.motionFactor()));
    }
    EXPECT_LE(widest, 0.2 + 1e-12);
    EXPECT_GT(widest, 0.1);
    // 400 to the left in only 4 moves, a jerk far beyond the stride, which pushes the factor past
    // the 0.2 that walking is held to.
    stage.drag(placeOf("marcherD"), placeOf("marcherD") + Point2d{-400, 0}, 4);
    EXPECT_GT(cap.motionFactor(), 0.5);
}

TEST_F(PScene, JesterBellsLagAtMostSeventyAndBendTheArmsTowardTheLag) {
    scene->initBookmarks();
    scene->gotoBookmarkByName("paradeIntro");
    for (int frame = 0; frame < 600 && phase != "parade"; ++frame)
        stage.step();
    ParadeMember& wearer = scene->parade().getMember("b");
    const JesterCap* cap = nullptr;
    for (const auto& piece : wearer.decorations())
        if (const auto* found = dynamic_cast<const JesterCap*>(piece.get())) cap = found;
    ASSERT_NE(cap, nullptr);
    stage.down(placeOf("marcherB"));
    double widest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // The target is looked up again in each round and the distance from it grows by 60, so the
        // pull keeps up through all six moves.
        stage.move(placeOf("marcherB") + Point2d{60.0 * (frame + 1), 0}, 1);
        for (int h = 0; h < 5; ++h) {
            EXPECT_LE(std::abs(cap->arm(h).lag().x), JesterCapArm::MAX_LAG + 1e-9);
            // Bells that trail to the left have a negative lag, so the sign is turned to make the
            // largest trail a positive number.
            widest = std::max(widest, -cap->arm(h).lag().x);
        }
    }
    stage.up();
    // Pulled to the right, the bells trail to the left and the arms take the left-leaning poses.
    EXPECT_GT(widest, 20);
    // The middle one of the five arms. Below 0.5 the blend leans to the left-hand poses.
    EXPECT_LT(cap->arm(2).blend().x, 0.5);
}

TEST(ParadeWalk, EveryPoseIsAWholePOnLegsWithEachCostumeOnItsOwnPartOfTheStem) {
    loadSceneContent("P");
    enum class Part { Front, Back, Top, FrontCorner };
    // One costume's place: how far along the stem's outline it sits, which side that must be, and
    // the direction of the outline there, with HALF_PI pointing down and -HALF_PI up.
    struct Seat {
        const char* wearer;
        double fraction;
        Part part;
        double angle;
    };
    // Down the front, up the back, and along the top, where the shako's spot slopes by a sixteenth of a turn
    // so that the hat, which is turned back by as much, stands upright.
    constexpr Seat SEATS[] = {{"horn", 0.125, Part::Front, HALF_PI},  {"drum", 0.2, Part::Front, HALF_PI},
                              {"baton", 0.225, Part::Front, HALF_PI}, {"tail", 0.675, Part::Back, -HALF_PI},
                              {"shako", 0.95, Part::Top, PI / 8},     {"caps", 0.999, Part::FrontCorner, 0}};
    // The three poses share one table of fractions, so a costume stays on its part of the stem
    // throughout the walk only if the outline is divided alike in each.
    for (const auto key : {"P_paradeWalkA", "P_paradeWalkB", "P_paradeWalkC"}) {
        const Ref<BezierGroup> walk = DataManager::getWeightedBezierGroup(key);
        const BezierPath& stem = *walk->getPath("stem");
        const Bounds bowl = walk->getPath("arc")->getBounds();
        const double front = bowl.xMin;
        const double top = bowl.yMin;
        // The back edge is the smallest x among the stem's points on its top line, found by
        // starting at the front and moving left.
        double back = front;
        for (int i = 0; i < stem.numPoints(); ++i)
            if (stem.getPoint(i)->y < top + 1) back = std::min(back, stem.getPoint(i)->x);
        for (const Seat& seat : SEATS) {
            const PointAnglePair at = stem.getPointAndAngleAtFrac(seat.fraction);
            const std::string where = fmt::format("{} {}", key, seat.wearer);
            // 0.05 radians is just under 3 degrees.
            EXPECT_NEAR(at.ang, seat.angle, 0.05) << where;
            switch (seat.part) {
            case Part::Front: EXPECT_NEAR(at.pt.x, front, 0.5) << where; break;
            case Part::Back:
                EXPECT_NEAR(at.pt.x, back, 0.5) << where;
                // A larger y is lower, so this puts the tail beneath the bowl.
                EXPECT_GT(at.pt.y, bowl.yMax) << where << ": below the bowl, on the rump";
                break;
            case Part::Top: EXPECT_NEAR(at.pt.y, top, 1) << where; break;
            case Part::FrontCorner:
                EXPECT_NEAR(at.pt.y, top, 1) << where;
                // At 0.999 the outline is nearly closed, so this spot has to lie where the top
                // line meets the front.
                EXPECT_NEAR(at.pt.x, front, 2) << where;
                break;
            }
        }
        // Off the lines of the stem's front, back and top are only its legs, which part well below the bowl,
        // or the letter reads as an R.
        const double stemWidth = front - back;
        for (int i = 0; i < stem.numPoints(); ++i) {
            const Point2d point = stem.getPoint(i)->toPoint();
            // A point is on the stem if it lies on any one of the three lines; what remains
            // belongs to the legs.
            const bool onStem = std::abs(point.x - front) < 0.5 || std::abs(point.x - back) < 0.5 ||
                                std::abs(point.y - top) < 1;
            if (!onStem) {
                // With a stem 80 wide, the legs may part no higher than 40 below the bowl.
                EXPECT_GT(point.y, bowl.yMax + stemWidth / 2) << key << " point " << i;
            }
        }
    }
}

TEST(ParadeHandler, WithoutTheBandTheMarchersWalkAtAFixedPace) {
    loadSceneContent("P");
    // The three poses of the walk, in the order in which the sequence runs through them.
    const auto walk =
        make<BezierGroupSequence>(BezierGroups{DataManager::getWeightedBezierGroup("P_paradeWalkA"),
                                               DataManager::getWeightedBezierGroup("P_paradeWalkB"),
                                               DataManager::getWeightedBezierGroup("P_paradeWalkC")});
    const auto places = DataManager::getObjPosSet("P_parade");
    const auto palette = DataManager::getPaletteForKey("P");
    const auto parade =
        make<ParadeHandler>(ParadeHandler::Setup{*walk, *palette->getPalette("parade"), *places, 0, 1024});
    // A rolling sound does not start at signal 0, as before the pan.
    for (int frame = 0; frame < 8; ++frame)
        parade->step(0);
    // Eight silent steps advance the walk by exactly eight times the fixed rate, whatever the
    // sound does later.
    EXPECT_NEAR(parade->walkProg(), 8 * ParadeHandler::SILENT_WALK_RATE, 1e-12);

    // Off stage before the parade; in place after it, a little further left on a classic phone, and by depth.
    for (const auto& [classic, shift] : {std::pair{false, 0.0}, {true, -25.0}}) {
        // This setting is shared by the whole program and outlives the test, so it is put back at
        // the end.
        SystemConfig::isClassicPhoneSize = classic;
        for (const double x : {0.0, 1.0}) {
            parade->setViewShiftX(x);
            for (const auto& member : parade->members()) {
                // Turns the scale back into a depth: 1.1 gives 200. The expected factor 0.0005 *
                // (200 + 2000) is then 1.1 again, so this marcher shifts by -1210 before the
                // parade and by -27.5 after it on a classic phone.
                const double depth = (member->scale() - 1) / 0.0005;
                EXPECT_NEAR(member->getViewShiftX(), blendNumbers(-1100, shift, x) * 0.0005 * (depth + 2000),
                            1e-9);
            }
        }
    }
    SystemConfig::isClassicPhoneSize = false;
}

TEST(PaperLetter, EverySliceMeetsEachPieceTopFirst) {
    loadSceneContent("P");
    const Ref<BezierGroup> letter = DataManager::getBezierGroup("P_paperLetter");
    BezierGroupSlicer slicer(*letter, 40);
    // The slicer's left side is taken as the upper edge of each piece and its right side as the
    // lower.
    const auto& upper = slicer.getPointsLeft()->getSets();
    const auto& lower = slicer.getPointsRight()->getSets();
    ASSERT_EQ(upper.count(), 3);
    // Points with the same index lie on the same cut, so each upper one must be at least 1 above
    // its partner. A piece drawn in the other direction would swap the two.
    for (int piece = 0; piece < upper.count(); ++piece)
        for (int i = 0; i < upper[piece]->numPoints(); ++i)
            EXPECT_LT(upper[piece]->getPoint(i).y, lower[piece]->getPoint(i).y - 1) << piece << " " << i;
}

TEST(PaperHandler, ThereIsAPageForEachPaperColourInTheOrderOfTheirNames) {
    loadSceneContent("P");
    Palette palette;
    // Added as c, a, b on purpose: the pages must come out as a, b, c, so neither the order of
    // adding nor the colour decides.
    for (const auto& [key, color] : {std::pair{"c", 0x3030C0}, {"a", 0xC03030}, {"b", 0x30C030}}) {
        palette.addColor(fmt::format("{}.light", key), color);
        palette.addColor(fmt::format("{}.dark", key), 0);
    }
    const auto handler =
        make<PaperHandler>(make<ThreeDeePoint>(), *DataManager::getBezierGroup("P_paperLetter"), palette);
    ASSERT_EQ(handler->pages().count(), 3);
    EXPECT_EQ(handler->pages()[0]->lightColor(), 0xC03030);
    EXPECT_EQ(handler->pages()[1]->lightColor(), 0x30C030);
    EXPECT_EQ(handler->pages()[2]->lightColor(), 0x3030C0);
    // Halfway between light and dark, channel by channel. Dark is 0 here, so C0 becomes 60 and 30
    // becomes 18.
    EXPECT_EQ(handler->pages()[0]->midColor(), 0x601818);
    // A chunk for each 25 quads of each of the three pieces.
    const int chunksPerPiece =
        (handler->numSlicesPerSeg() + PaperPage::CHUNK_SIZE - 1) / PaperPage::CHUNK_SIZE;
    // The division above rounds up, so a last chunk that is only partly filled counts: 60 slices
    // in chunks of 25 make 3 for a piece, and 9 for a page.
    for (const auto& page : handler->pages())
        EXPECT_EQ(page->page().getRenderChunks().count(), 3 * chunksPerPiece);
}

/// Pages of pale paper whose back, seen as they turn, is plainly deeper than their front.
TEST(PaperHandler, EveryPageIsPaleInFrontAndPlainlyDeeperBehind) {
    loadSceneContent("P");
    const auto handler =
        make<PaperHandler>(make<ThreeDeePoint>(), *DataManager::getBezierGroup("P_paperLetter"),
                           *DataManager::getPaletteForKey("P")->getPalette("paper"));
    // A weighted brightness from 0 to 1 in which green counts most, as it does to the eye.
    // 0xC03030 comes to about 0.31.
    const auto lightness = [](int color) {
        return (0.2126 * ((color >> 16) & 255) + 0.7152 * ((color >> 8) & 255) + 0.0722 * (color & 255)) /
               255;
    };
    // Makes sure that there are pages to look at; the loop would pass on an empty wheel.
    ASSERT_GE(handler->pages().count(), 5);
    for (const auto& page : handler->pages()) {
        EXPECT_GE(lightness(page->lightColor()), 0.85) << std::hex << page->lightColor();
        EXPECT_GE(lightness(page->lightColor()) - lightness(page->midColor()), 0.1)
            << std::hex << page->midColor();
    }
}

/// The pages of the wheel never pass through each other, so the whole of the nearer page is drawn over the
/// whole of the farther, hinge included; within a page the nearer end is drawn last.
TEST(PaperHandler, PagesAreDrawnWholeFarthestFirstAndEachFromItsFarEnd) {
    loadSceneContent("P");
    const Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>(ThreeDeePoint::makeRoot(1200), 0, 0, -200);
    const auto handler = make<PaperHandler>(anchor, *DataManager::getBezierGroup("P_paperLetter"),
                                            *DataManager::getPaletteForKey("P")->getPalette("paper"));
    // Fully open, so the pages are spread round the wheel and differ in depth.
    handler->setUnfoldProg(1);
    // Before the first render the chunks' depth points stand at their letter x, their distance from the
    // hinge.
    Array<Array<double>> places;
    // Kept by page and chunk index, in the same order as the loops below read them.
    for (const auto& sequence : handler->pages()) {
        Array<double>& place = places.push({});
        for (const auto& point : sequence->page().getRenderChunkDepthPoints())
            place.push(point->x);
    }
    // A slight tilt about the x axis, so the order is tested in a view that is not square-on.
    const ThreeDeeTransform view{rote3dAboutX(0.3)};
    for (int frame = 0; frame < 90; ++frame) {
        // The order matters: step turns the wheel, locating works out the depths for this view,
        // and rendering leaves the children in the order that is read below.
        handler->step(view, 1);
        handler->customLocate(view);
        handler->customRender(view);

        Array<std::pair<double, int>> pages; // (depth, first and last child index)
        int facingChecked = 0;
        for (int p = 0; p < handler->pages().count(); ++p) {
            const auto& sequence = handler->pages()[p];
            const PaperPage& page = sequence->page();
            Array<int> indices;
            for (const auto& chunk : page.getRenderChunks())
                indices.push(handler->getDepthIndex(*chunk));
            const auto [low, high] = std::ranges::minmax(indices);
            // Chunks at indices 4 to 9 give 9 - 4 + 1 = 6, the number of chunks. A piece of
            // another page in between would make the span larger.
            ASSERT_EQ(high - low + 1, indices.count()) << "a page is drawn in one piece";
            // Since the page's indices have no gaps, the lowest one is enough to place the whole
            // page among the others.
            pages.push({page.getDepthPoint()->depth(), low});

            // Chunks in order of their distance from the hinge, outward when the page points at the viewer.
            const int facing = std::sin(sequence->spoke().getBaseRote()) > 0 ? -1 : 1;
            // When the page points into the depth, facing is -1 and the outer chunk must have the
            // lower index. Pairs within 1 of each other are skipped, as their order is not fixed
            // by distance.
            for (int i = 0; i < indices.count(); ++i)
                for (int j = 0; j < indices.count(); ++j)
                    if (facing * (places[p][j] - places[p][i]) > 1) {
                        EXPECT_LT(indices[i], indices[j]) << frame;
                        ++facingChecked;
                    }
        }
        // Some pair must have been compared in this frame, or the order within the pages would go
        // unchecked.
        EXPECT_GT(facingChecked, 0);
        // Sorts by depth, smallest and so farthest first. The child indices must then rise in the
        // same order.
        std::ranges::sort(pages);
        for (int i = 1; i < pages.count(); ++i)
            EXPECT_LT(pages[i - 1].second, pages[i].second) << "farther pages first, frame " << frame;
    }
}

} // namespace
} // namespace quillory::letter_p
