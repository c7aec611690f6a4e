#include "display/shapelet.h"
#include "letters/m/march/letter_marcher_leg.h"
#include "letters/m/march/march_behavior.h"
#include "letters/m/march/march_model.h"
#include "runtime/journal.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double LEG = 200;
constexpr double HEEL = 50;

MarchModel standingModel() {
    MarchModel model;
    model.updateLength(LEG);
    model.updateThickness(HEEL);
    return model;
}

TEST(MarchModel, FirstLegRisesFromStraightDownToTheTopOfItsSwing) {
    struct Case {
        double walkProg;
        double angle;
    };
    for (const Case c : {Case{0, HALF_PI}, Case{0.25, 0.9 * PI}}) {
        MarchModel model = standingModel();
        model.step(c.walkProg);
        EXPECT_NEAR(model.getLegAngle(0), c.angle, 1e-9) << c.walkProg;
    }
}

/// The pivot measures the foot with the leg's length and turns it back through the sole's corner.
TEST(MarchModel, PivotStartsNearerUprightThanTheContactAngleWhenTheHeelHasWidth) {
    MarchModel model = standingModel();
    model.step(0.25);
    model.step(0.49);
    model.step(0.5);
    const double contact = 2 * PI / 3;
    EXPECT_NEAR(model.getLegAngle(0), std::acos(LEG * std::cos(contact) / hypotenuse(LEG, HEEL)), 1e-9);
    EXPECT_LT(model.getLegAngle(0), contact);
}

TEST(MarchModel, AfterReturnToStandingTheLegComesBackStraightDown) {
    MarchModel model = standingModel();
    for (double walk = 0; walk < 3; walk += 0.05)
        model.step(walk);
    model.initReturnToStanding();
    for (double walk = 0.25; walk >= 0; walk -= 0.01)
        model.step(std::max(walk, 0.0));
    model.step(0);
    EXPECT_NEAR(model.getLegAngle(0), HALF_PI, 1e-9);
    EXPECT_NEAR(model.getLegAngle(1), HALF_PI, 1e-6);
}

TEST(MarchModel, SolesCornersLieEitherSideOfEachFoot) {
    MarchModel model = standingModel();
    model.step(0);
    const PointArray& heels = model.getAllToePoints();
    ASSERT_EQ(heels.count(), 4);
    EXPECT_NEAR(heels[0].x, HEEL, 1e-9);
    EXPECT_NEAR(heels[0].y, LEG, 1e-9);
    EXPECT_NEAR(heels[1].x, -HEEL, 1e-9);
}

/// A letter standing on a sole to one side of its middle rolls over that sole, and springs back once the
/// tumble lets go.
TEST(TumbleModel, HeldUpItRollsOverAndLetGoItComesBackUpright) {
    const PointArray sole{{20, LEG}, {60, LEG}};
    TumbleModel tumble;
    PointAnglePair held{};
    for (int frame = 0; frame < 60; ++frame)
        for (int i = 0; i < 10; ++i)
            held = tumble.step(sole, 0.1, {0, 180}, 1);
    EXPECT_LT(held.ang, -0.01);
    // The corner it rolls on stays on the ground.
    const Point2d corner = rotatePoint(sole[0], held.ang);
    EXPECT_NEAR(held.pt.y, -corner.y, 1e-6);

    PointAnglePair released{};
    for (int frame = 0; frame < 30; ++frame)
        for (int i = 0; i < 10; ++i)
            released = tumble.step(sole, 0.1, {0, 180}, 0);
    EXPECT_NEAR(released.ang, 0, 1e-6);
}

/// Whether any two edges of a closed outline that do not meet at a corner cross.
bool crossesItself(const Array<Point2d>& outline) {
    const int count = outline.count();
    const auto edgesCross = [&](int i, int j) {
        const Point2d a = outline[i], b = outline[(i + 1) % count];
        const Point2d c = outline[j], d = outline[(j + 1) % count];
        const double ab = cross(b - a, c - a) * cross(b - a, d - a);
        const double cd = cross(d - c, a - c) * cross(d - c, b - c);
        return ab < 0 && cd < 0;
    };
    for (int i = 0; i < count; ++i)
        for (int j = i + 2; j < count; ++j)
            if ((j + 1) % count != i && edgesCross(i, j)) return true;
    return false;
}

/// A stem's outline with straight sides through four corners, clockwise from the top left.
Ref<BezierPath> makeStem(const std::array<Point2d, 4>& corners) {
    const Ref<BezierPath> stem = BezierPath::makeWithNumPoints(4, true);
    for (int i = 0; i < 4; ++i)
        stem->getPoints()[i]->setCoords(corners[i].x, corners[i].y);
    stem->rebuild();
    return stem;
}

/// Swung far out to either side, a leg bends at the hip more tightly than it is wide, and its face folds over
/// on the inside of the bend: the face that shows is still drawn as one outline that never crosses itself.
TEST(MarchingLeg, ASwungLegsFaceIsOneOutlineThatNeverCrossesItself) {
    loadSceneContent("M");
    const Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
    const Ref<LetterMarcherLeg> leg = make<LetterMarcherLeg>(root, 0xD9B8FF, 0xA47BD6, 0x7F55B5);
    leg->updateForm(LEG, LEG, makeStem({{{-48, -LEG}, {48, -LEG}, {48, LEG}, {-48, LEG}}}));
    leg->setThickness(60);
    const ThreeDeeTransform turnedALittle{rote3dAboutZ(0.3)};
    for (const double swing : {-1.25, -0.6, 0.0, 0.6, 1.25}) {
        leg->setLegAngle(HALF_PI + swing, HALF_PI);
        leg->customLocate(turnedALittle);
        leg->customRender(turnedALittle, 0);
        int drawn = 0;
        for (int face = 0; face < 2; ++face) {
            for (const Shapelet& outline : leg->getFaceDrawing(face).getShapelets()) {
                ++drawn;
                EXPECT_FALSE(crossesItself(outline.points)) << "swung " << swing;
            }
        }
        EXPECT_EQ(drawn, 1) << "swung " << swing;
    }
}

/// A stem that is straight on one side and widens on the other: each ring is as deep as the stem is wide at
/// its height, and sits over the stem's middle there, both sides found wherever the ring cuts the outline.
TEST(MarchingLeg, EachRingSpansTheStemWhereItCutsAcross) {
    loadSceneContent("M");
    const Ref<LetterMarcherLeg> leg = make<LetterMarcherLeg>(ThreeDeePoint::makeRoot(1000), 0, 0, 0);
    leg->updateForm(LEG, LEG, makeStem({{{-30, -LEG}, {30, -LEG}, {70, LEG}, {-30, LEG}}}));
    EXPECT_NEAR(leg->getRingDepth(0), 60, 1);
    EXPECT_NEAR(leg->getRingDepth(leg->numSegs()), 100, 1);
    for (int ring = 0; ring <= leg->numSegs(); ++ring) {
        EXPECT_NEAR(leg->getRingOffset(ring) - leg->getRingDepth(ring) / 2, -30, 1e-6) << "ring " << ring;
        if (ring > 0) {
            EXPECT_GT(leg->getRingDepth(ring), leg->getRingDepth(ring - 1)) << "ring " << ring;
        }
    }
}

struct MarchBehaviorTest : testing::Test, Object {
    MarchBehaviorTest() {
        loadSceneContent("M");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind != Journal::Kind::Sound) return;
            if (event == "march.step") ++steps;
            if (event == "march.leg.raised") ++raised;
        }));
        behavior = make<MarchBehavior>();
        behavior->updateLegLength(LEG);
        behavior->setThickness(2 * HEEL);
    }

    void run(bool engaged, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            behavior->step(engaged);
            const double lift = behavior->getInitialLegLiftProg();
            liftFell = liftFell || lift < lastLift;
            lastLift = lift;
            everStill = everStill || behavior->isStill();
        }
    }

    Ref<MarchBehavior> behavior;
    int steps = 0;
    int raised = 0;
    double lastLift = 0;
    bool liftFell = false;
    bool everStill = false;
};

TEST_F(MarchBehaviorTest, ShortHoldOnlyTwitchesTheLeg) {
    run(true, 12);
    run(false, 200);
    EXPECT_GT(behavior->getInitialLegLiftProg(), 0);
    EXPECT_LT(behavior->getInitialLegLiftProg(), 1);
    EXPECT_FALSE(liftFell);
    EXPECT_EQ(behavior->numWalkCyclesBegun(), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(behavior->isStill());
    EXPECT_NEAR(behavior->getLegAngles()[0], HALF_PI, 1e-9);
}

/// Held long enough the leg stays up; let go, the letter marches, stepping only while it marches, and stands
/// still again only once the leg is down.
TEST_F(MarchBehaviorTest, LongHoldAndReleaseMarchesAndPutsTheLegDown) {
    run(true, 60);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(behavior->isStill());
    EXPECT_EQ(steps, 0);

    everStill = false;
    run(false, 500);
    EXPECT_EQ(behavior->numWalkCyclesBegun(), 1);
    EXPECT_FALSE(everStill);
    EXPECT_GE(steps, 2 * MarchBehavior::NUM_STEP_PER_CYCLE - 1);
    EXPECT_LE(steps, 2 * MarchBehavior::NUM_STEP_PER_CYCLE);

    const int stepsInMarch = steps;
    run(false, 120);
    EXPECT_EQ(steps, stepsInMarch);
    EXPECT_TRUE(behavior->isStill());
    EXPECT_NEAR(behavior->getLegAngles()[0], HALF_PI, 1e-6);
    EXPECT_NEAR(behavior->getTumbleOffset().ang, 0, 1e-6);
    EXPECT_EQ(behavior->getInitialLegLiftProg(), 1);
}

} // namespace
} // namespace quillory::letter_m
