/*
 * Flies through the eye, pane by pane, by driving the zoom handler with a zoom value the tests set
 * themselves. A step of the stage runs frame(), which passes that value on, steps the handler and
 * renders it. The lid starts shut, so tests that go beyond it call openLid() first. Between them
 * they check the lid, the spinning rings, the order in which panes drop out, the clouds left
 * undrawn and what a frame costs. A second fixture repeats the flight on a smaller stage with a
 * smaller eye.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "display/frame_bounds.h"
#include "letters/z/zebra/eyelid_form.h"
#include "letters/z/zoom/zoom_eye_handler.h"
#include "letters/z/zoom/zoom_pane_forest.h"
#include "letters/z/zoom/zoom_pane_sky.h"
#include "letters/z/zoom/zoom_pane_stars.h"
#include "runtime/journal.h"
#include "runtime/system_config.h"
#include "support/allocations.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "timing/curves.h"
#include "touch/touch_map.h"

#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

// The fixture's usual eye: a finger 270 from the centre is still within it.
constexpr double EYE_RAD = 300;

/// Five stripe borders across the face, the middle one through the eye at the origin, as the zebra gives
/// them in the close-up: 32 points each, from above the screen to below it.
PointSets makeStripes(double spacing = 420, int count = 32) {
    PointSets sets;
    for (int i = 0; i < 5; ++i) {
        auto set = make<PointSet>();
        for (int n = 0; n < count; ++n) {
            const double y = blendNumbers(-620, 620, ratio(n, count - 1));
            // The last term bows the outer borders inwards above and below the eye and leaves the
            // middle one alone. Border 3 stands at x 420 where y is 0, and at about 420 + 44 - 154
            // = 310 where y is 620.
            set->addPoint({(i - 2) * spacing + 50 * std::sin(y / 300) - 0.0004 * y * y * (i - 2), y});
        }
        sets.push(std::move(set));
    }
    return sets;
}

struct ZoomTunnel : testing::Test, Object {
    explicit ZoomTunnel(Point2d size = {1024, 768}, double eyeRad = EYE_RAD) : stage(size.x, size.y) {
        loadSceneContent("Z");
        // Of missing content only sounds are noted. The listener points at this fixture, so the
        // destructor has to remove it.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
            if (kind == Journal::Kind::Missing && event.starts_with("sound"))
                missing.push(std::string(event));
        }));
        const Ref<Palette> z = DataManager::getPaletteForKey("Z");
        eye = stage.addCentered(
            make<ZoomEyeHandler>(FrameBounds::width, FrameBounds::height, *z->getPalette("Zoom")));
        eye->setStripePointsAndEyeRad({.stripes = makeStripes(),
                                       .eyeRad = eyeRad,
                                       .faceWhite = z->getColor("zebra.face.white"),
                                       .faceBlack = z->getColor("zebra.face.black"),
                                       .sideWhite = z->getColor("zebra.side.white"),
                                       .sideBlack = z->getColor("zebra.side.black"),
                                       .lidPalette = z->getPalette("zebra.eye.lid"),
                                       .lidColor = z->getColor("zebra.face.black"),
                                       .zoom = 2.5,
                                       .background = z->getColor("bg")});
        stage.view().setBgColor(eye->getBgColor());
        eye->setTouchActive(true);
        // From here on a step of the stage runs a frame. The direct call after it renders the
        // first one, so a test finds the eye drawn before it has stepped at all.
        stage.onStep = [this] { frame(); };
        frame();
    }

    ~ZoomTunnel() override { Journal::setListener({}); }

    /// One frame of the zoom as the scene runs it.
    void frame() {
        // The stripes straighten over the first 0.025 of the zoom. The factor given to step()
        // falls from 1 to 0 between zoom 0.5 and 0.6, so at 0.55 it is 0.5.
        eye->setStraighten(curveScurve(fractionBetween(0, 0.025, zoom)));
        eye->setZoom(zoom);
        eye->step(1 - fractionBetween(0.5, 0.6, zoom));
        eye->render();
    }

    // Pulls the lid up by 200 from the middle and lets go; the 30 frames that follow give it time
    // to spring open and lock.
    void openLid() {
        stage.down(stage.center());
        stage.move(stage.center() + Point2d{0, -200}, 40);
        stage.up();
        stage.step(30);
    }

    int heardCount(std::string_view event) const {
        int count = 0;
        for (const std::string& sound : heard)
            count += sound == event;
        return count;
    }

    TestStage stage;
    Ref<ZoomEyeHandler> eye;
    double zoom = 0;
    Array<std::string> heard;
    Array<std::string> missing;
};

TEST_F(ZoomTunnel, TheLidOpensUnderADragAndFallsBackBelowHalfway) {
    savePicture("zoom_lid_shut", stage.picture());
    // A tap only lifts it a little, and it falls back.
    stage.tap(stage.center());
    stage.step(3);
    EXPECT_GT(eye->lidOpenFrac(), 0.1);
    EXPECT_LT(eye->lidOpenFrac(), 0.5);
    stage.step(60);
    EXPECT_TRUE(eye->eyeIsFullyClosed());
    EXPECT_EQ(heardCount("zoom.eye.open"), 1);

    // Let go at well under half open, it shuts; well over, it springs open and stays.
    for (const auto& [pull, opens] : {std::pair{100.0, false}, std::pair{240.0, true}}) {
        // The short pull has to come first: once the lid locks open its touch target is gone, and
        // a later drag would have nothing to take hold of.
        stage.down(stage.center());
        stage.move(stage.center() + Point2d{0, -pull}, 40);
        if (pull > 200) savePicture("zoom_lid_half_open", stage.picture());
        stage.up();
        stage.step(60);
        EXPECT_EQ(eye->eyeIsFullyOpen(), opens) << pull;
        EXPECT_EQ(eye->eyeIsFullyClosed(), !opens) << pull;
    }
    EXPECT_TRUE(eye->lidLockedOpen());
    EXPECT_FALSE(TouchMap::findTarget("zoomLid").has_value());
    savePicture("zoom_lid_open", stage.picture());
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(ZoomTunnel, TheFingerSpinsTheRingItLandsOnAndHoldingTheStarsSpinsBoth) {
    openLid();
    // Round the forest ring, outside the sky disc.
    const Point2d c = stage.center();
    // Twenty moves of 0.06 take the finger through 1.2 radians.
    stage.down(c + polarToPoint(270, 0));
    for (int i = 1; i <= 20; ++i)
        stage.move(c + polarToPoint(270, 0.06 * i));
    EXPECT_GT(std::abs(eye->forest()->getSpinVel()), 0.01);
    EXPECT_EQ(eye->sky()->getSpinVel(), 0);
    // The ring turns the way the finger went: a point of it moves round as the finger did.
    const Point3d turned = ThreeDeeTransform{rote3dAboutY(eye->forest()->getSpin())}.getValues(100, 0, 0);
    // The point starts on the x axis, at angle 0, and its z, negated, serves as the screen's y. An
    // angle above 0.3 shows that it went the way the finger's angle grew.
    EXPECT_GT(vectorAngle({turned.x, -turned.z}), 0.3);
    stage.up();
    const double coasting = eye->forest()->getSpinVel();
    stage.step();
    // A frame with no finger on the ring leaves 0.98 of its speed.
    EXPECT_NEAR(eye->forest()->getSpinVel(), coasting * 0.98, 1e-12);
    EXPECT_GT(heardCount("zoom.eye.spin.tick.0"), 0);

    // Holding the star disc in the middle turns the sky one way and the forest the other.
    stage.step(600);
    // The 600 frames just run let the first spin die away: at 0.98 a frame about five millionths
    // of it remain, so the speeds below come from this hold.
    stage.down(c);
    stage.step(30);
    EXPECT_GT(eye->sky()->getSpinVel(), 0.02);
    EXPECT_LT(eye->forest()->getSpinVel(), -0.02);
    stage.up();
    // The bound is the two speeds of 0.02 added with their signs dropped; opposite turns must not
    // cancel out.
    EXPECT_GT(eye->getCurrAbsSpinVel(), 0.04);
}

TEST_F(ZoomTunnel, ThePanesRushPastInTurnAndOnlyTheStarsAreLeft) {
    openLid();
    struct Shot {
        double zoom;
        const char* name;
    };
    int dropped = 0;
    for (const Shot shot :
         {Shot{0, "zoom_0_eye"}, Shot{0.04, "zoom_1_forest"}, Shot{0.12, "zoom_2_forest_near"},
          Shot{0.3, "zoom_3_sky"}, Shot{0.55, "zoom_4_clouds"}, Shot{0.8, "zoom_5_star_ring"},
          Shot{0.95, "zoom_6_stars"}, Shot{1, "zoom_7_space"}}) {
        while (zoom < shot.zoom) {
            // Capped at the shot's zoom, so the picture is taken at exactly the table's value and
            // not a rounding error beside it.
            zoom = std::min(zoom + 0.005, shot.zoom);
            stage.step();
            // How many of the three panes have left the handler. The number may not fall from one
            // step to the next, so a pane that has gone does not come back.
            const int gone = !eye->contains(*eye->stripes()) + !eye->contains(*eye->forest()) +
                             !eye->contains(*eye->sky());
            ASSERT_GE(gone, dropped) << zoom;
            dropped = gone;
        }
        savePicture(shot.name, stage.picture());
        // Comparing doubles exactly works here, because both sides come from the same literal.
        if (shot.zoom == 0.04) {
            EXPECT_TRUE(eye->contains(*eye->stripes()));
        }
        if (shot.zoom == 0.12) {
            EXPECT_FALSE(eye->contains(*eye->stripes()));
        }
        if (shot.zoom == 0.3) {
            EXPECT_TRUE(eye->sky()->fillsScreen());
        }
    }
    EXPECT_FALSE(eye->contains(*eye->eyelid()));
    EXPECT_FALSE(eye->contains(*eye->forest()));
    EXPECT_FALSE(eye->contains(*eye->sky()));
    EXPECT_TRUE(eye->getStarLayer()->fillsScreen());
    EXPECT_NEAR(eye->getStarAnchor()->depth(), 1, 1e-9);
    EXPECT_TRUE(missing.isEmpty());
}

// Adds up the shapes of the visible clouds. A hidden cloud counts as nothing, whatever its
// graphics still hold.
int puffsDrawn(const ZoomPaneSky& sky) {
    int count = 0;
    for (const Ref<ZoomCloud>& cloud : sky.clouds())
        count += cloud->visible() ? cloud->graphics().numShapelets() : 0;
    return count;
}

TEST_F(ZoomTunnel, BehindTheShutLidNoCloudIsDrawn) {
    stage.step();
    ASSERT_TRUE(eye->eyeIsFullyClosed());
    EXPECT_EQ(puffsDrawn(*eye->sky()), 0);
    openLid();
    // The zoom is still 0, so the open lid is what makes the difference.
    EXPECT_GT(puffsDrawn(*eye->sky()), 50);
}

TEST_F(ZoomTunnel, PuffsHiddenBehindTheStarDiscAreLeftOutAndThePictureStaysTheSame) {
    openLid();
    // The qualified name is needed to reach the free function, which this lambda's own name hides.
    const auto puffsDrawn = [this] { return letter_z::puffsDrawn(*eye->sky()); };
    int leftOut = 0;
    for (const double at : {0.3, 0.55, 0.7, 0.8}) {
        while (zoom < at) {
            zoom = std::min(zoom + 0.01, at);
            stage.step();
        }
        ASSERT_TRUE(eye->contains(*eye->sky())) << at;
        // The stars twinkle on at each drawing: they are left out of both pictures.
        for (const Ref<ZoomStarField>& field : eye->getStarLayer()->starFields())
            field->setVisible(false);
        const Image culled = stage.picture();
        const int drawn = puffsDrawn();
        // With no pane in front, the sky has nothing to leave puffs out for and draws them all.
        // Only render() is called between the two pictures, not a step, so zoom and spin stay as
        // they were.
        eye->sky()->setFrontPane(nullptr);
        eye->render();
        const Image whole = stage.picture();
        const int all = puffsDrawn();
        // Put back before the next steps, so that the way to the next zoom is culled again.
        eye->sky()->setFrontPane(eye->getStarLayer().get());
        for (const Ref<ZoomStarField>& field : eye->getStarLayer()->starFields())
            field->setVisible(true);
        EXPECT_LE(drawn, all) << at;
        leftOut += all - drawn;
        // Compared pixel by pixel: leaving out a puff must not show anywhere.
        EXPECT_TRUE(culled.pixels == whole.pixels) << at;
    }
    // Nearing the star ring, its disc stands in front of most of the sky.
    EXPECT_GT(leftOut, 50);
}

TEST_F(ZoomTunnel, AFrameOfTheTunnelIsCheap) {
    openLid();
    // The processor time of this thread, which a busy machine hardly changes.
    const auto threadMs = [] {
        // The answer is in milliseconds: 2 seconds and 500000 nanoseconds make 2000.5.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    double worst = 0, total = 0;
    int frames = 0, allocating = 0;
    // Calls frame() itself, without a step of the stage, so the stage's own work stays out of the
    // measure. Steps of 0.004 make about 250 frames.
    for (zoom = 0; zoom < 1; zoom += 0.004, ++frames) {
        const double start = threadMs();
        const long allocations = allocationsDuring([this] { frame(); });
        const double ms = threadMs() - start;
        worst = std::max(worst, ms);
        total += ms;
        // Counts the frames that allocate, not the allocations: a frame that makes five still adds
        // one.
        allocating += allocations > 0;
    }
    std::printf("tunnel frame: mean %.3f ms, worst %.3f ms, %d of %d frames allocate\n", total / frames,
                worst, allocating, frames);
#ifndef __SANITIZE_ADDRESS__ // The sanitizers make every frame several times slower.
    // The limit is on the mean, so a single slow frame is printed as the worst but does not fail
    // the test.
    EXPECT_LT(total / frames, 5);
#endif
    // Only a sound's first playing may make room for it.
    EXPECT_LE(allocating, 2);
}

/// A small, slow phone on a wide screen, with the smallest eye that still holds the sky.
struct ZoomTunnelOnAPhone : ZoomTunnel {
    ZoomTunnelOnAPhone() : ZoomTunnel({1100, 577}, 190) {}
    // Set for the whole suite, and so before the fixture's constructor builds the handler. The
    // value is global: the teardown puts 7 back for the suites that follow.
    static void SetUpTestSuite() { SystemConfig::iPadEquivalent = 2; }
    static void TearDownTestSuite() { SystemConfig::iPadEquivalent = 7; }
};

TEST_F(ZoomTunnelOnAPhone, FliesThroughToTheStarsAsWell) {
    openLid();
    EXPECT_TRUE(eye->lidLockedOpen());
    savePicture("zoom_phone_eye", stage.picture());
    // Each pass steps first and raises the zoom afterwards, so the loop ends with the zoom at 1
    // and no frame run there yet. The single step after the loop does that.
    for (; zoom < 1; zoom = std::min(zoom + 0.005, 1.0)) {
        stage.step();
        // Half a step either way picks out one frame, even though adding up 0.005 may miss 0.04 by
        // a rounding error.
        if (std::abs(zoom - 0.04) < 0.0025) savePicture("zoom_phone_forest", stage.picture());
    }
    stage.step();
    EXPECT_FALSE(eye->contains(*eye->sky()));
    EXPECT_TRUE(eye->getStarLayer()->fillsScreen());
    EXPECT_TRUE(missing.isEmpty());
}

} // namespace
} // namespace quillory::letter_z
