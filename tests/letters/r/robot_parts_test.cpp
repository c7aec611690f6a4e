/*
 * Checks the geometry of three robot pieces: the dots around a joint or foot, the bar between two
 * hinges, and the outline of the foot that rain meets. The dot tests set the device through the
 * static SystemConfig fields, build a ring and measure its first and last dots. The bar test
 * locates both hinges, renders the bar and compares its front face with the projected midpoint.
 * The foot test moves the outline to an ankle position and reads its bounds.
 */
#include "data/palette.h"
#include "geometry/points/point_group.h"
#include "geometry/points/point_set.h"
#include "letters/r/robot/robot_foot.h"
#include "letters/r/robot/robot_part.h"
#include "letters/r/robot/robot_segment.h"
#include "runtime/system_config.h"
#include "support/test_stage.h"
#include "threedee/three_dee_point.h"

#include <gtest/gtest.h>

namespace quillory::letter_r {
namespace {

// Gives all five names the same grey, since the tests here measure positions and no colours.
Ref<Palette> plainPalette() {
    const auto palette = make<Palette>();
    for (const char* name : {"light", "med", "dark", "bright", "dot"})
        palette->addColor(name, 0x808080);
    return palette;
}

struct DotRing : RobotPart {
    DotRing(const Ref<ThreeDeePoint>& anchor, double endAngle, bool closed) : RobotPart(plainPalette()) {
        // The ring has radius 45, and its dots run from angle 0 to endAngle. When closed is false
        // the last dot stops one step short of endAngle, so a full turn does not put two dots on
        // one spot.
        addDotRing(dots, anchor, *this, 0, endAngle, 45, 0, closed);
    }
    Discs dots;
};

struct Device {
    int iPadEquivalent;
    bool phone;
};

struct Devices : testing::Test {
    // The settings are static and would leak into later tests. Restoring them here also covers a
    // test that an ASSERT ends early.
    ~Devices() override {
        SystemConfig::iPadEquivalent = saved.iPadEquivalent;
        SystemConfig::isPhoneOrPod = saved.phone;
    }
    static void use(Device device) {
        SystemConfig::iPadEquivalent = device.iPadEquivalent;
        SystemConfig::isPhoneOrPod = device.phone;
    }
    // Read while the fixture is being built, before a test body can call use().
    Device saved{SystemConfig::iPadEquivalent, SystemConfig::isPhoneOrPod};
    Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
};

// A joint's rim: fewer dots on slower devices, and never two on one spot where the ring closes.
TEST_F(Devices, AJointsRimHasFewerDotsOnSlowerDevices) {
    for (const auto& [device, count] :
         {std::pair{Device{4, false}, 18}, std::pair{Device{7, true}, 18}, std::pair{Device{3, false}, 15},
          std::pair{Device{3, true}, 15}, std::pair{Device{2, true}, 11}}) {
        SCOPED_TRACE(device.iPadEquivalent);
        use(device);
        DotRing ring(anchor, TWO_PI, false);
        ASSERT_EQ(ring.dots.count(), count);
        const Point3d first = ring.dots.first()->getCoords();
        const Point3d last = ring.dots.last()->getCoords();
        // Neighbours on an even ring are one chord apart. With 18 dots the step is 20 degrees, so
        // the chord is 90 * sin(10 degrees), about 15.6. A last dot lying on the first would give
        // 0.
        EXPECT_NEAR(point3dDistance(first, last), 2 * 45 * std::sin(PI / count), 1e-9) << "evenly round";
    }
}

TEST_F(Devices, AFootsHalfRingHasADotAtEachEnd) {
    use({4, false});
    DotRing ring(anchor, PI, true);
    ASSERT_EQ(ring.dots.count(), 9);
    EXPECT_NEAR(ring.dots.first()->aX(), 45, 1e-9);
    EXPECT_NEAR(ring.dots.last()->aX(), -45, 1e-9);
    EXPECT_NEAR(ring.dots.last()->aZ(), 0, 1e-9);
}

// The bar is built along x and turned toward the second hinge: it must reach it, whichever way that lies.
TEST(RobotSegment, TheBarSpansFromOneHingeToTheOther) {
    TestStage stage;
    const auto root = ThreeDeePoint::makeRoot(1000);
    for (const Point3d toB : {Point3d{200, 0, 0}, Point3d{120, 0, 160}, Point3d{-50, 0, -190}}) {
        SCOPED_TRACE(toB.z);
        const auto hingeA = make<ThreeDeePoint>(root, 30, 0, 20);
        const auto hingeB = make<ThreeDeePoint>(root, Point3d{30, 0, 20} + toB);
        const auto bar = stage.add(make<RobotSegment>(hingeA, hingeB, plainPalette(), 96, 80));
        stage.add(bar->foreContainer);
        // Both hinges are located before the bar is rendered and before their projected points are
        // read below.
        hingeA->locate();
        hingeB->locate();
        bar->updateRender(ThreeDeeTransform());
        const Rectangle front = bar->foreContainer->getGlobalBounds();
        // The front face is half the bar's thickness nearer than the hinges.
        const Point2d middle = (hingeA->vPoint() + hingeB->vPoint()) / 2 * (1000.0 / (1000 - 40));
        EXPECT_NEAR(front.x + front.width / 2, middle.x, 1);
        EXPECT_NEAR(front.y + front.height / 2, middle.y, 1);
    }
}

// The rain meets the foot where it is drawn: round over the ankle, square down to the sole on the ground.
TEST(RobotFoot, TheRainMeetsTheFootWhereItIsDrawn) {
    const auto anchor = ThreeDeePoint::makeRoot(1000);
    RobotFoot foot(anchor, plainPalette(),
                   {.radius = 60, .thickness = 128, .heelLength = 48, .barWidth = 96, .barThickness = 80});
    PointGroup outlines;
    // The outline is read back through this group after the update, so the group must share the
    // foot's point set and not hold an earlier copy.
    foot.addRainCollisionSetsToGroup(outlines);
    // The ankle stands 48 above the ground, which is the heel length, so the sole lands at y = 0.
    // With radius 60 the sides fall at 100 - 60 = 40 and 100 + 60 = 160.
    foot.updateRainCollisionPointSet({100, -48}, 0);
    const Bounds box = outlines.getSets().first()->determineBounds();
    EXPECT_NEAR(box.yMin, -48 - 60, 1) << "the top of the round";
    EXPECT_NEAR(box.yMax, 0, 1e-9) << "the sole, on the ground";
    EXPECT_NEAR(box.xMin, 40, 1e-9);
    EXPECT_NEAR(box.xMax, 160, 1e-9);
}

} // namespace
} // namespace quillory::letter_r
