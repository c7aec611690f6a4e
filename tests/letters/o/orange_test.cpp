/*
 * Tests the orange's motion and its drawn shape apart from any stage. OrangeRollModel takes
 * gravity, walls and collision circles with each step and turns position into altitude, squash and
 * roll angle. Orange turns squash and roll into radii, a raised centre and the places of its
 * pores. The first test joins the two, feeding the model's squash into the drawing.
 */
#include "letters/o/orange/orange.h"
#include "letters/o/orange/orange_roll_model.h"
#include "threedee/forms/three_dee_disc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_o {
namespace {

// The expected numbers below rest on this: the orange is 110 high, so sinking by 11 takes a tenth
// off its height.
constexpr double RADIUS = 55;

// A throw straight down sinks the orange past its whole height in one frame; it must still have a shape.
TEST(OrangeRollModel, SquashIsFlooredSoADeepPlungeStaysFinite) {
    OrangeRollModel model(RADIUS, 0);
    model.setPos({0, RADIUS});
    // 120 in one frame is more than the height of 110, so height left over height would be
    // negative. The drawn width divides by the root of the squash, which needs a value above 0.
    model.setVel({0, -120});
    model.step({.gravity = -0.5});
    ASSERT_LT(model.getAltitude(), -2 * RADIUS);
    EXPECT_EQ(model.getSquash(), OrangeRollModel::MIN_SQUASH);

    Orange orange(make<ThreeDeePoint>(), RADIUS, {{1, 0, 0}}, 2.5, 5, 0.5);
    orange.setSquash(model.getSquash(), 1, model.getRollAngle());
    EXPECT_TRUE(std::isfinite(orange.getHRad()));
    EXPECT_TRUE(std::isfinite(orange.baseForm()->radius2));
}

TEST(OrangeRollModel, SquashFollowsTheSinkingBelowTheFloorLine) {
    OrangeRollModel model(RADIUS, 10);
    // The line is at 10, so a centre at 65 just touches it. Sunk by 55, the squash is 1 - 55 / 110
    // = 0.5.
    const struct {
        double height;
        double squash;
    } cases[] = {{10 + RADIUS + 5, 1}, {10 + RADIUS, 1}, {10 + RADIUS - 11, 0.9}, {10 + RADIUS - 55, 0.5}};
    for (const auto& c : cases) {
        model.setPos({0, c.height});
        EXPECT_DOUBLE_EQ(model.getSquash(), c.squash) << c.height;
    }
}

// With a full blend and no damping the velocity is exactly the way to the target.
TEST(OrangeRollModel, AFingerFarBelowTheFloorPullsOnlyFiftyUnder) {
    OrangeRollModel model(RADIUS, 0);
    // Heights are of the centre, 55 when resting. A finger 10 under that pulls to 18 under, since
    // 45 + 0.2 * (10 - 50) = 37, and fingers 60 or 400 under both pull to 5.
    const struct {
        double fingerY;
        double targetY;
    } cases[] = {{RADIUS + 20, RADIUS + 20},
                 {RADIUS - 60, RADIUS - 50},
                 {RADIUS - 400, RADIUS - 50},
                 {RADIUS - 10, RADIUS - 10 + 0.2 * (10 - 50)}};
    for (const auto& c : cases) {
        model.setPos({0, 200});
        model.setVel({0, 0});
        model.dragToPos({30, c.fingerY}, 1, 1);
        EXPECT_DOUBLE_EQ(model.getVel().x, 30);
        EXPECT_NEAR(model.getVel().y, c.targetY - 200, 1e-9) << c.fingerY;
    }
}

TEST(OrangeRollModel, OnlyAHardLandingKicksItSideways) {
    for (const double fall : {0.0, -12.0}) {
        OrangeRollModel model(RADIUS, 0);
        // Only 0.1 above the floor, so both falls land within the one step; the soft one counts as
        // a bounce too but gets no sideways speed.
        model.setPos({0, RADIUS + 0.1});
        model.setVel({0, fall});
        model.step({.gravity = -0.5});
        if (fall > -0.5)
            EXPECT_EQ(model.getVel().x, 0);
        else
            EXPECT_NE(model.getVel().x, 0);
        EXPECT_TRUE(model.didBounceOnce());
    }
}

// A resting orange sinks a little into the springy floor and rolls as it moves, without slipping.
TEST(OrangeRollModel, SettlesSlightlySunkAndRollsWithItsSpeed) {
    OrangeRollModel model(RADIUS, 0);
    model.setPos({0, RADIUS});
    for (int i = 0; i < 600; ++i)
        model.step({.gravity = -0.5});
    EXPECT_LT(model.getAltitude(), 0);
    // The sinking may be at most 0.825, which leaves the squash above 0.99.
    EXPECT_GT(model.getAltitude(), -0.015 * RADIUS);
    EXPECT_LT(model.getSquash(), 1);

    // Moving right lowers the roll angle. At this speed, rolling without slipping comes to a tenth
    // of a radian per frame, though only the direction is checked.
    model.setVel({RADIUS / 10, 0});
    const double before = model.getRollAngle();
    model.step({.gravity = -0.5});
    EXPECT_LT(model.getRollAngle(), before);
}

TEST(OrangeRollModel, SoftWallsPushBackOnlyFromOutside) {
    OrangeRollModel model(RADIUS, 0);
    const Bounds walls{-100, 0, 100, 0};
    // The push is 0.001 of the way outside: 150 is 50 past the wall and gives -0.05, -300 is 200
    // past and gives 0.2. The centre decides, not the rim: at 50 the rim is at 105 and nothing
    // pushes.
    const struct {
        double x;
        double push;
    } cases[] = {{150, -0.05}, {-300, 0.2}, {50, 0}};
    for (const auto& c : cases) {
        model.setPos({c.x, 500});
        model.setVel({0, 0});
        model.step({.walls = walls});
        EXPECT_NEAR(model.getVel().x, c.push, 1e-12) << c.x;
    }
}

TEST(OrangeRollModel, BouncesOffACollisionCircleAndSkipsAnUnsetOne) {
    const Array<CollisionCircle> circles{{.pos = {0, 0}, .vel = {0, 0}, .rad = 40}, CollisionCircle{}};
    // The floor is far below, so only the circle can stop the fall. The centre starts at 90, less
    // than the 55 + 40 = 95 at which the two touch, and is set out to 95.
    OrangeRollModel model(RADIUS, -1000);
    model.setPos({0, 90});
    model.setVel({0, -5});
    model.step({.collisions = &circles});
    EXPECT_NEAR(model.getPos().y, RADIUS + 40, 1e-9);
    // Slowing alone would leave -4.925, so a higher value shows that the circle gave speed back.
    EXPECT_GT(model.getVel().y, -5 * 0.985);
}

TEST(Orange, PoresSitJustInsideTheRoundSkin) {
    const Point3dArray directions{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    Orange orange(make<ThreeDeePoint>(), RADIUS, directions, 2.5, 5, 0.5);
    orange.setSquash(1, 0, 0);
    EXPECT_DOUBLE_EQ(orange.getHRad(), RADIUS);
    EXPECT_DOUBLE_EQ(orange.baseForm()->radius2, RADIUS);
    for (int i = 0; i < directions.count(); ++i) {
        const Point3d place = orange.speckles()[i]->getCoords();
        EXPECT_NEAR(point3dLength(place - directions[i] * (0.99 * RADIUS)), 0, 1e-9) << i;
    }
    // The second value widens the orange by up to 3 percent: 55 becomes 56.65 at 1.
    orange.setSquash(1, 1, 0);
    EXPECT_NEAR(orange.getHRad(), 1.03 * RADIUS, 1e-9);
}

// Squashed, it keeps its volume and its bottom: the centre rises by what the height lost.
TEST(Orange, SquashWidensAndLiftsTheCentre) {
    Orange orange(make<ThreeDeePoint>(), RADIUS, {}, 2.5, 5, 0.5);
    // Width grows by 1 / 0.8 to 68.75 while the height falls to 35.2, so width squared times
    // height is unchanged. The centre rises by 19.8, and 19.8 - 35.2 = -55 keeps the bottom in
    // place.
    orange.setSquash(0.64, 0, 0);
    EXPECT_NEAR(orange.getHRad(), RADIUS / 0.8, 1e-9);
    EXPECT_NEAR(orange.baseForm()->radius2, 0.64 * RADIUS, 1e-9);
    EXPECT_NEAR(orange.squashOffsetAnchor()->z, 0.36 * RADIUS, 1e-9);
}

// A quarter turn of the roll carries the pore at the front-right to the top.
TEST(Orange, PoresTurnWithTheRoll) {
    Orange orange(make<ThreeDeePoint>(), RADIUS, {{1, 0, 0}}, 2.5, 5, 0.5);
    // A positive angle lifts the right side, which agrees with the angle falling as the orange
    // rolls to the right.
    orange.setSquash(1, 0, HALF_PI);
    const Point3d place = orange.speckles()[0]->getCoords();
    EXPECT_NEAR(place.x, 0, 1e-9);
    EXPECT_NEAR(place.z, 0.99 * RADIUS, 1e-9);
}

} // namespace
} // namespace quillory::letter_o
