/*
 * Drives the touch controls with a made-up finger and checks which way the view or a dragged point
 * ends up. A test queues touches through the fixture, steps a sphere for some frames and reads its
 * transform, or asks a plane handler for coordinates directly. Touch and device state is static
 * and outlives a test, so the fixture's constructor resets it before the stage becomes the root.
 */
#include "display/sprite.h"
#include "runtime/device_motion.h"
#include "scene_fixture.h"
#include "threedee/input/plane_touch_handlers.h"
#include "threedee/input/touch_view_sphere_cumulative.h"
#include "threedee/input/touch_view_sphere_zx.h"
#include "touch/touch_intake.h"
#include "touch/touch_manager.h"

namespace quillory::testing3d {
namespace {

class Input3d : public ::testing::Test {
protected:
    Input3d() {
        TouchManager::init();
        DeviceMotion::setReading({});
        DeviceMotion::resetRotations();
        stage.setAsRoot();
    }

    // The begin is processed before the move is sent, so the grab is registered at the starting
    // place. The move gets no pass of its own here.
    void drag(Point2d from, Point2d to) {
        fingers.begin(1, from);
        TouchManager::processPendingTouches();
        fingers.move(1, to);
    }

    void lift() {
        fingers.end(1);
        TouchManager::processPendingTouches();
    }

    /// Where the side that faced the viewer points after some frames.
    static Point3d faceAfter(TouchViewSphere& sphere, int frames) {
        // Steps add up over successive calls on the same sphere. The count must not be negative,
        // or the loop would not stop at zero.
        while (frames--)
            sphere.step();
        return sphere.getTransform().getValues(0, -1, 0);
    }

    Sprite stage;
    TouchIntake fingers;
    Ref<ThreeDeePoint> root = makeSceneRoot();
};

// A drag of 100 on a radius of 200 moves the face by 100 / 200 = 0.5, and y is what is left of a
// unit vector, -sqrt(1 - 0.25). Screen y is negated because up on screen is positive z.
TEST_F(Input3d, TheViewFollowsTheFingerAndSpringsBack) {
    TouchViewSphereZX sphere(root, 200, {}, stage);
    for (const Point2d to : {Point2d{100, 0}, {0, -100}}) {
        drag({}, to);
        EXPECT_THAT(faceAfter(sphere, 40), isNear3d({to.x / 200, -std::sqrt(0.75), -to.y / 200}));
        lift();
        EXPECT_THAT(faceAfter(sphere, 200), isNear3d({0, -1, 0}));
    }
}

TEST_F(Input3d, TheViewStopsAtTheRimAndAtItsFloor) {
    TouchViewSphereZX sphere(root, 200, {}, stage);
    sphere.setXRoteFloor(-0.1);
    // The finger ends far outside the radius of 200, so the turn tops out at a quarter. That limit
    // is approached over the frames and needs a tolerance, while the floor is met exactly.
    drag({}, {900, -300});
    faceAfter(sphere, 40);
    EXPECT_NEAR(sphere.getCurrRoteZ(), HALF_PI, 1e-3);
    EXPECT_EQ(sphere.getCurrRoteX(), -0.1);
}

TEST_F(Input3d, ALowThrottleFadesTheSway) {
    TouchViewSphereZX sphere(root, 200, {}, stage);
    sphere.setOscillation(0, 0.2);
    sphere.setThrottle(0.05);
    // The sway reaches 0.05 at frame 30 and 0.1 at frame 90, a quarter and a half of the 0.2 that
    // was set.
    EXPECT_NEAR(faceAfter(sphere, 30).x, std::sin(0.05), 1e-9);
    EXPECT_NEAR(faceAfter(sphere, 60).x, std::sin(0.1), 1e-9);
}

TEST_F(Input3d, TheDeviceNudgesTheViewUnlessItIsJolted) {
    TouchViewSphereZX sphere(root, 200, {}, stage);
    faceAfter(sphere, 60);
    DeviceMotion::setReading({.rotationRate = {20, 0, 0}});
    EXPECT_EQ(faceAfter(sphere, 5).x, 0);
    DeviceMotion::setReading({.rotationRate = {21, 0, 0}});
    EXPECT_GT(std::abs(faceAfter(sphere, 5).x), 0.01);
    // The reading is static, so it is put back to rest for whatever runs next.
    DeviceMotion::setReading({});
}

// Both spheres listen to the same stage, so one drag turns them both. After the lift the free one
// coasts on to more than five times its first frame's turn.
TEST_F(Input3d, ASpunBallKeepsItsTurnUnlessItIsElastic) {
    TouchViewSphereCumulative free(root, 200, {}, stage);
    TouchViewSphereElastic elastic(root, 200, {}, stage);
    drag({}, {40, -30});
    const Point3d flicked = faceAfter(free, 1);
    EXPECT_GT(faceAfter(elastic, 1).x, 0);
    lift();

    const Point3d atRest = faceAfter(free, 600);
    EXPECT_GT(atRest.x, 5 * flicked.x);
    EXPECT_GT(atRest.z, 5 * flicked.z);
    EXPECT_THAT(faceAfter(elastic, 600), isNear3d({0, -1, 0}, 1e-3));
    // The face alone would not reveal a leftover twist about the line of sight, so a second axis
    // is checked.
    EXPECT_THAT(elastic.getTransform().getValues(1, 0, 0), isNear3d({1, 0, 0}, 1e-3));
}

// One handler's plane faces the viewer at the point's own distance, and the other's turns with the
// view. The point starts at y 0, within the turning plane, so its place on screen is a fair grab
// for both.
TEST_F(Input3d, ADraggedPointStaysUnderTheFinger) {
    const ThreeDeeTransform view{rote3dAboutZ(0.5), rote3dAboutX(0.2)};
    ThreeDeePoint point(root, 100, 0, 40);
    point.customLocate(view);
    TouchHandlerThreeDeeUnrotatedPlane facing(stage, TouchInterface::makeGlobalYes(true), {}, {}, root);
    TouchHandlerThreeDeeRotatedPlane upright(stage, TouchInterface::makeGlobalYes(false), {}, {}, root);
    facing.activate().setReserve(false);
    facing.update(view, point.pPoint());
    upright.activate().setReserve(false);
    upright.update(view);

    const Point2d finger{-60, 90};
    drag(point.vPoint(), finger);
    const Point2d onUpright = upright.getPlanarCoords();
    // The upright plane answers in two dimensions, and its second coordinate is the height z.
    for (const Point3d coords : {facing.getPlanarCoords(), {onUpright.x, 0, onUpright.y}}) {
        point.setPos(coords);
        point.customLocate(view);
        EXPECT_THAT(point.vPoint(), isNear(finger, 0.3));
    }
}

TEST_F(Input3d, TheFloorEndsAtAFiniteHorizon) {
    const auto floor = make<ThreeDeePoint>(root, 50, 200, -200);
    floor->locate();
    const CoordTranslator3DRoteXYPlane translator(floor);
    EXPECT_THAT(translator.translateCoords(floor->vPoint()), isNear({}));
    // The floor lies 200 below the eye. Screen y 100 means a scale of 100 / 200 = 0.5, hence a
    // distance of 2000. That is y 1000 and x 200 from the root, or (150, 800) from the floor
    // point.
    EXPECT_THAT(translator.translateCoords({100, 100}), isNear({150, 800}));

    // Distance grows without bound as screen y nears 0, so it is capped. Places on the horizon and
    // above it give the same far point.
    const Point2d far = translator.translateCoords({100, 0.001});
    EXPECT_GT(far.y, 5000);
    EXPECT_THAT(translator.translateCoords({100, 0}), isNear(far));
    EXPECT_THAT(translator.translateCoords({100, -50}), isNear(far));
}

} // namespace
} // namespace quillory::testing3d
