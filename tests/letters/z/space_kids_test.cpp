#include "runtime/random.h"
#include "space_scene.h"
#include "threedee/forms/three_dee_disc.h"
#include "touch/touch_map.h"
#include "touch/touch_vector.h"

#include <cmath>
#include <set>

namespace quillory::letter_z {
namespace {

/// The kid nearest the middle of the screen.
int middleKid(const SpaceScene& scene) {
    int best = 0;
    for (int i = 1; i < 9; ++i)
        if (pointLength(scene.figure(i).anchorPoint->vPoint()) <
            pointLength(scene.figure(best).anchorPoint->vPoint()))
            best = i;
    return best;
}

/// Puts a finger on a kid and keeps it still, so that the kid is pulled under it.
Point2d grabKid(SpaceScene& scene, int index) {
    const Point2d place = TouchMap::findTarget("kid" + std::to_string(index)).value();
    scene.stage.down(place);
    return place;
}

TEST_F(SpaceScene, AHeldKidComesUnderTheFingerAndNearerThenFliesOnWhenLetGo) {
    stage.step(60);
    const int k = middleKid(*this);
    const double farDepth = figure(k).anchorPoint->depth();
    const Point2d finger = grabKid(*this, k);
    EXPECT_TRUE(swarm->anyKidIsDragged());
    stage.step(SwooperModel::DRAG_BLEND_LENGTH * 4);
    EXPECT_TRUE(kid(k).isBeingDragged());
    EXPECT_LT(pointDistance(onStage(figure(k).anchorPoint->vPoint()), finger), 20);
    EXPECT_GT(figure(k).anchorPoint->depth(), 1.5 * farDepth) << "pulled toward the viewer";
    EXPECT_TRUE(figure(k).inFront);
    EXPECT_EQ(figure(k).parent(), swarm->getRender()->foreContainer().get());

    const SwooperState held = kid(k).getDragState();
    stage.up();
    EXPECT_FALSE(swarm->anyKidIsDragged());
    // One frame of flight on from the drag's own heading, climb and speed.
    const SwooperState& flight = kid(k).getFlightState();
    EXPECT_LT(std::abs(angleDifference(flight.rote, held.rote)), 0.05);
    EXPECT_LT(std::abs(angleDifference(flight.vDir, held.vDir)), 0.05);
    EXPECT_NEAR(flight.currVel, held.currVel, 0.5);
    EXPECT_TRUE(kid(k).releasedOnFull());
    EXPECT_TRUE(model->hasCaughtAndReleased());
    // The kid carries the drag's speed and heading into its flight, and flies on, away from the finger.
    const Point3d before = kid(k).getPos();
    stage.step(120);
    EXPECT_GT(point3dDistance(kid(k).getPos(), before), 100);
    EXPECT_FALSE(kid(k).releasedOnFull()) << "cleared once the drag has faded";
    EXPECT_EQ(kid(k).getDragBlend(), 0);
}

/// The bands round a kid reach past it, but a finger catches only the figure, so that a kid is no easier to
/// catch for its bands, and a letter just past it still takes the touch.
TEST_F(SpaceScene, AFingerCatchesAKidOnItsFigureAndNotOnTheBandsRoundIt) {
    stage.step(60);
    for (int i = 0; i < 9; ++i) {
        const SwooperRender& kid = figure(i);
        const Shape& rim = *kid.rim();
        const Bounds band = reachOf(rim.graphics());
        ASSERT_GT(SwooperRender::RIM_WIDTH * kid.anchorPoint->depth(), 2) << i;
        const auto caughtAt = [&](Point2d local) {
            const Point2d onScreen = rim.localToGlobal(local);
            return TouchVector(onScreen).touchesObject(kid);
        };
        EXPECT_TRUE(caughtAt(kid.anchorPoint->vPoint())) << i;
        // A unit inside the band's outer edge, on each side.
        const Point2d middle = band.getCenterPoint();
        for (const Point2d inBand : {Point2d{band.xMin + 1, middle.y}, Point2d{band.xMax - 1, middle.y},
                                     Point2d{middle.x, band.yMin + 1}, Point2d{middle.x, band.yMax - 1}})
            EXPECT_FALSE(caughtAt(inBand)) << i << " at " << inBand.x << "," << inBand.y;
    }
}

/// A toddler's fingers all over space: grabbing, flinging and tapping kids and letters.
TEST_F(SpaceScene, FlailingFingersLeaveEveryKidFlyingAndTheWordsStillGo) {
    showTheEnd();
    Random chance(7);
    const auto anywhere = [&] { return Point2d{chance.fraction() * 1024, chance.fraction() * 768}; };
    for (int round = 0; round < 120; ++round) {
        stage.down(anywhere());
        for (int move = 0; move < 1 + chance.index(12); ++move)
            stage.move(anywhere(), 1 + chance.index(3));
        stage.up();
        stage.step(chance.index(6));
        for (int i = 0; i < 9; ++i) {
            const Point3d p = kid(i).getPos();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "kid " << i;
        }
    }
    EXPECT_TRUE(model->hasCaughtAndReleased());
    EXPECT_FALSE(swarm->anyKidIsDragged());
    stage.step(1400);
    EXPECT_FALSE(theEnd->lettersPresent()) << "every letter has gone by now";
}

TEST_F(SpaceScene, EachGuidePointWandersRoundItsRing) {
    double nearest = 1e9, farthest = 0, lowest = 1e9, highest = -1e9;
    for (int frame = 0; frame < 3000; ++frame) {
        model->step();
        for (const Ref<SwooperModel>& each : model->kids()) {
            const Point3d guide = each->getGuidePos();
            const double radius = std::hypot(guide.x, guide.y);
            nearest = std::fmin(nearest, radius), farthest = std::fmax(farthest, radius);
            lowest = std::fmin(lowest, guide.z), highest = std::fmax(highest, guide.z);
        }
    }
    EXPECT_GE(nearest, 90 - 1e-9);
    EXPECT_LE(farthest, 405 + 1e-9);
    EXPECT_GT(farthest - nearest, 200) << "the ring breathes in and out";
    EXPECT_GE(lowest, 100 - 0.75 * 405 - 1e-9);
    EXPECT_LE(highest, 100 + 0.75 * 405 + 1e-9);
}

TEST_F(SpaceScene, KidsYellNowAndThenNeverOnTheBeat) {
    Array<int> gaps;
    int last = -1;
    for (int frame = 0; frame < 3000; ++frame) {
        const int before = heardCount("zoom.kid.yell");
        swarm->step();
        if (heardCount("zoom.kid.yell") == before) continue;
        if (last >= 0) gaps.push(frame - last);
        last = frame;
    }
    ASSERT_GT(gaps.count(), 20);
    const std::set<int> lengths(gaps.begin(), gaps.end());
    EXPECT_GE(*lengths.begin(), 15);
    EXPECT_LT(*lengths.rbegin(), 106);
    EXPECT_GT(lengths.size(), 10u);
}

/// Each kid takes its colours out of the palette, so that no two look alike.
void expectOwnColors(const SpaceScene& scene, int kids) {
    std::set<int> skins, bodies, hairs;
    for (int i = 0; i < kids; ++i) {
        const Palette& colors = *scene.kid(i).paletteRef();
        for (const char* name : {"skin", "body", "hair"})
            EXPECT_NE(colors.getColor(name), Palette::MISSING_COLOR) << "kid " << i << " " << name;
        if (i >= 9) continue;
        skins.insert(colors.getColor("skin"));
        bodies.insert(colors.getColor("body"));
        hairs.insert(colors.getColor("hair"));
    }
    EXPECT_EQ(skins.size(), 9u);
    EXPECT_EQ(bodies.size(), 9u);
    EXPECT_EQ(hairs.size(), 9u);
}

TEST_F(SpaceScene, NineKidsEachWearColoursOfTheirOwn) {
    expectOwnColors(*this, 9);
    EXPECT_TRUE(missing.isEmpty()) << (missing.isEmpty() ? "" : missing.first());
}

struct CrowdedSpace : SpaceScene {
    CrowdedSpace() : SpaceScene(12) {}
};

TEST_F(CrowdedSpace, KidsBeyondTheColoursStartOnAFreshSet) {
    expectOwnColors(*this, 12);
    EXPECT_TRUE(missing.isEmpty()) << (missing.isEmpty() ? "" : missing.first());
}

TEST_F(SpaceScene, NoKidCastsAShadowWithoutLettersToFallOn) {
    for (int frame = 0; frame < 300; ++frame) {
        stage.step();
        for (int i = 0; i < 9; ++i)
            ASSERT_EQ(figure(i).localShadowClip()->graphics().numShapelets(), 0) << frame;
    }
}

TEST_F(SpaceScene, DancingStarsAreTheKidsSeenFromAfarAndStreakWithTheZoom) {
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dance->stars()[i]->getColor(0), figure(i).bodyColor());
    struct Case {
        double zoom, radius, length;
    };
    for (const Case test : {Case{0, 10, 12}, Case{0.5, 11, 22}, Case{1, 12, 32}}) {
        dance->setZoomProg(test.zoom);
        for (const Ref<ThreeDeeOval>& star : dance->stars()) {
            EXPECT_DOUBLE_EQ(star->r, test.radius);
            EXPECT_DOUBLE_EQ(star->radius2, test.length);
        }
    }

    // While the zoom flies toward space only the stars show, and they fly the kids' own flights.
    swarm->setVisible(false);
    dance->setVisible(true);
    stage.onStep = [this] {
        starAnchor->locate();
        dance->step();
        dance->locate();
        dance->render();
    };
    dance->setZoomProg(0.2);
    const Point3d before = kid(3).getPos();
    stage.step(90);
    EXPECT_GT(point3dDistance(kid(3).getPos(), before), 100);
    EXPECT_EQ(dance->stars()[3]->getCoords(), kid(3).getPos());
    savePicture("z_space_dancing_stars", stage.picture());
    dance->setZoomProg(1);
    stage.step();
    savePicture("z_space_streaking_stars", stage.picture());
}

} // namespace
} // namespace quillory::letter_z
