/*
 * Tests what lies between a device and the running app: the stage size chosen for a screen, the
 * mapping of window pixels to the stage, the pacing of steps, and touches passed through the app
 * delegate. The stage size test also reads shared static settings that sizing changes, so the
 * order of its cases matters. The app tests judge only by the values that reach the journal's
 * listener.
 */
#include "app/app_delegate.h"
#include "app/frame_pacer.h"
#include "app/letterbox.h"
#include "runtime/journal.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"
#include "sample/sample_picture.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(StageSize, FollowsTheDevice) {
    const struct {
        DeviceProfile device;
        double width, height, overflow;
        int index;
        bool isWide;
        double portalOffsetY;
    } cases[] = {
        {DeviceProfile::named("tablet"), 1024, 768, 1, 0, false, 40},
        {DeviceProfile::named("desktop"), 1365.33, 768, 1.33, 0, true, 40},
        {DeviceProfile::forScreen(1194, 834, 2), 1099.51, 768, 1.07, 0, true, 40},
        {DeviceProfile::forScreen(3440, 1440, 1), 1365.33, 768, 1.33, 0, true, 40},
        {DeviceProfile::forScreen(1080, 1920, 1), 1024, 768, 1, 0, false, 40},
        {DeviceProfile::named("phone"), 1026.29, 577, 1, 1, false, 46},
        {DeviceProfile::named("classic-phone"), 866, 577, 1, 2, false, 46},
        {DeviceProfile::named("wide-phone"), 1249.40, 577, 1.22, 1, true, 52},
        // Nothing of a phone's stays for a tablet after it.
        {DeviceProfile::named("tablet"), 1024, 768, 1, 0, false, 40},
    };
    // The width follows the screen's shape between two limits: 1194 by 834 gives 768*1194/834 =
    // 1099.51, while 3440 by 1440 would give 1834 and is held at 1365.33, and an upright screen
    // still gets 1024. The settings checked below are statics, set anew by each sizeStage call.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.device.screenWidth);
        const StageSize stage = sizeStage(each.device);
        EXPECT_NEAR(stage.width, each.width, 0.01);
        EXPECT_EQ(stage.height, each.height);
        EXPECT_NEAR(stage.overflowFactor, each.overflow, 0.01);
        EXPECT_EQ(AlphabetSettings::DEVICE_INDEX, each.index);
        EXPECT_EQ(SystemConfig::isWideiPad, each.isWide && each.index == 0);
        EXPECT_EQ(SystemConfig::isWidePhoneLikeX, each.isWide && each.index == 1);
        EXPECT_EQ(AlphabetSettings::PORTAL_OFFSET_Y, each.portalOffsetY);
    }
}

TEST(Letterbox, TouchesMapThroughTheBars) {
    // Both windows show the stage at half size, 512 by 384. The wide one leaves (1000-512)/2 = 244
    // pixels of bar on each side, the tall one (1000-384)/2 = 308 above and below.
    const Letterbox wide({1024, 768}, {1000, 384}), tall({1024, 768}, {512, 1000});
    EXPECT_EQ(wide.toStage({244 + 50, 100}), (Point2d{100, 200}));
    EXPECT_EQ(tall.toStage({50, 308 + 100}), (Point2d{100, 200}));
    // A touch on a bar or beyond is pulled to the stage's edge, but stays just below the width and
    // height, so that it still counts as on the stage.
    const Point2d onTheBar = wide.toStage({990, 999});
    EXPECT_LT(onTheBar.x, 1024);
    EXPECT_LT(onTheBar.y, 768);
    EXPECT_NEAR(onTheBar.x, 1024, 1e-9);
    EXPECT_NEAR(onTheBar.y, 768, 1e-9);

    for (const Letterbox& box : {wide, tall})
        for (const Point2d place : {Point2d{0, 0}, Point2d{100, 200}, Point2d{1023.5, 767.5}})
            EXPECT_EQ(box.toStage(box.toWindow(place)), place);
}

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const double rate : {24.0, 59.94, 60.0, 75.0, 120.0, 144.0}) {
        FramePacer pacer;
        Random jitter;
        pacer.restart(0);
        int steps = 0;
        int unevenFrames = 0;
        // Ten seconds of frames at each rate, each a little late by a random amount, must add up
        // to about 600 steps whatever the display.
        for (int frame = 0; frame < rate * 10; ++frame) {
            const int due = pacer.takeSteps(frame / rate + jitter.fraction() * 0.003);
            steps += due;
            unevenFrames += due != 1;
        }
        EXPECT_NEAR(steps, 600, 2) << rate;
        // On a display close to 60 Hz the lateness must not show as frames with no step or with
        // two.
        if (std::abs(rate - 60) < 1) {
            EXPECT_LE(unevenFrames, 1) << rate;
        }

        // A gap of about 90 seconds yields no more than the catch-up limit, and the rest is
        // dropped: asking again at the same time gives nothing.
        EXPECT_EQ(pacer.takeSteps(100), FramePacer::MAX_CATCH_UP);
        EXPECT_EQ(pacer.takeSteps(100), 0);
    }
}

class Shell : public testing::Test, public Object {
protected:
    Shell() {
        // The values are joined without a separator, so two events "held" and "rest" are heard as
        // "heldrest". The members are built before this body runs, so this listener hears nothing
        // of the app's own construction.
        Journal::setListener(bind([this](Journal::Kind, std::string_view value) { heard += value; }));
    }

    AppDelegate app{DeviceProfile::named("tablet"), SamplePicture::launch};
    std::string heard;
};

TEST_F(Shell, OnlyFourFingersInFourCornersOpenEveryLetter) {
    constexpr Point2d A{10, 10}, B{1000, 49}, C{975, 760}, D{1, 719};
    // The order of the fingers is free and a fifth after the four does no harm, but two in one
    // corner among the first four spoil it. A finger at 0,0 does not count, though one at x = 1
    // does.
    const struct {
        Array<Point2d> fingers;
        std::string_view heard;
    } cases[] = {
        {{D, B, A, C}, "Menu"},
        {{A, B, C, D, A}, "Menu"},
        {{A, A, B, C, D}, ""},
        {{{0, 0}, B, C, D}, ""},
    };
    for (const auto& each : cases) {
        for (int i = 0; i < each.fingers.count(); ++i)
            app.onTouchBegin(i, each.fingers[i]);
        for (int i = 0; i < each.fingers.count(); ++i)
            app.onTouchEnd(i);
        // Taking the text also empties it, so that each case hears only its own events.
        EXPECT_EQ(std::exchange(heard, {}), each.heard);
    }
}

TEST_F(Shell, GoingToTheBackgroundLiftsTheFingers) {
    // No touch end is ever sent: the "rest" has to come from the app going inactive. The step
    // after each change lets the scene take notice.
    app.onTouchBegin(1, {512, 384});
    app.step();
    app.setActive(false);
    app.setActive(true);
    app.step();
    EXPECT_EQ(heard, "heldrest");
}

} // namespace
} // namespace quillory
