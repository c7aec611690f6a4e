/*
 * Tests the solar system from its motion up to its drawing. PlanetModel is checked alone for
 * orbits, drags, falls and collisions; SystemModel is then built from a small table of places to
 * check how bodies depend on one another. The Planet fixture joins one model to an Orbiter and a
 * form and checks the dotted ring and the eclipses. Models are stepped before anything is read or
 * drawn from them, since the first step puts a body on its orbit. The last test covers the
 * thickness of the letter's shape.
 */
#include "data/data_manager.h"
#include "data/letter_data.h"
#include "data/obj_pos_set.h"
#include "display/depth_container.h"
#include "geometry/bezier/bezier_display_data.h"
#include "letters/o/orbit/orbiter.h"
#include "letters/o/orbit/planet_forms.h"
#include "letters/o/orbit/planet_model.h"
#include "letters/o/orbit/simple_letter.h"
#include "letters/o/orbit/system_model.h"
#include "support/scene_content.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_o {
namespace {

constexpr OrbitDataSimple ORBIT{.orbitRad = 300, .orbitPeriod = 365, .initAngle = 0};

Ref<PlanetModel> makePlanet(double radius = 20, OrbitDataSimple orbit = ORBIT) {
    return make<PlanetModel>("planet", nullptr, radius, orbit, 365);
}

TEST(PlanetModel, JumpsToItsOrbitOnItsFirstStepUnlessPlacedByHand) {
    const Ref<PlanetModel> free = makePlanet();
    free->step(1, false);
    EXPECT_NEAR(point3dLength(free->getPos() - free->getPosAtT(1)), 0, 1e-9);

    const Ref<PlanetModel> placed = makePlanet();
    placed->overrideInitialPosition({0, 200, 50}, {3, 1});
    // The angle comes from the given place, straight along y, and not from the orbit's initial
    // angle of 0.
    EXPECT_NEAR(placed->getActualAngle(), HALF_PI, 1e-12);
    placed->step(1, false);
    // Not yet held by its orbit, it coasts with the orange's speed, decaying.
    EXPECT_NEAR(placed->getPos().x, 0.5 * 3 * 0.9, 1e-9);
    // The speed's second value acts along z: 50 + 0.45 = 50.45, while x moves by 1.35.
    EXPECT_NEAR(placed->getPos().z, 50 + 0.5 * 1 * 0.9, 1e-9);
}

TEST(PlanetModel, ADraggedBodyGainsOrbitTimeAtMostAShareOfItsPeriod) {
    const Ref<PlanetModel> planet = makePlanet();
    planet->setIntroProg(1);
    planet->step(1, false);
    planet->setDrag(true);
    planet->offsetPos({-300, 300, 0}); // a quarter turn ahead
    planet->step(1, true);
    // A quarter turn is about 91 of the 365 units of time, far over the limit of 365 * 0.04 =
    // 14.6, so the gain stops there and its fraction is 1.
    EXPECT_DOUBLE_EQ(planet->getTimeOffsetVel(), 365 * 0.04);
    EXPECT_DOUBLE_EQ(planet->getTimeOffsetVelFrac(), 1);
}

TEST(PlanetModel, FallsFreelyTowardATerminalSpeed) {
    const Ref<PlanetModel> planet = makePlanet();
    planet->step(1, false);
    planet->setFreeFall();
    for (int i = 0; i < 1000; ++i)
        planet->step(1, false);
    // The speed settles where v = (v - 0.5) * 0.98, which is -24.5. After 1000 steps what is left
    // of the difference is far below the tolerance.
    EXPECT_NEAR(planet->getFreeFallVel().z, -0.5 * 0.98 / 0.02, 1e-6);
}

TEST(PlanetModel, OverlappingBodiesPartTheLighterOneMore) {
    const Ref<PlanetModel> heavy = makePlanet(30);
    const Ref<PlanetModel> light = makePlanet(10);
    heavy->offsetPos({0, 0, 0});
    light->offsetPos({30, 0, 0});
    // They overlap by 30 + 10 - 30 = 10, shared by the squares of the radii, 900 and 100: the
    // heavy one moves 1 to the left and the light one 9 to the right. The list holds the heavy
    // body itself, which must not push itself.
    heavy->stepCollisions({heavy, light});
    EXPECT_NEAR(light->getPos().x - heavy->getPos().x, 40, 1e-9);
    EXPECT_NEAR(heavy->getPos().x, -10 * 100 / 1000.0, 1e-9);
}

/// The system on a small table of places.
class System : public testing::Test {
protected:
    System() {
        auto places = make<ObjPosSet>();
        for (const auto& [name, x, width] : {std::tuple{"sun", 0.0, 100.0},
                                             {"earth", 300.0, 30.0},
                                             {"mars", 450.0, 20.0},
                                             {"moon", 50.0, 10.0},
                                             {"venus", 180.0, 24.0},
                                             {"jupiter", 650.0, 60.0}}) {
            // The label ties a place to its body, so it must match the names passed to addPlanet.
            auto place = make<ObjPosData>(ObjPosData{.x = x, .width = width, .label = name});
            places->addObject(place);
        }
        system = std::make_unique<SystemModel>(places);
        for (const char* name : {"sun", "earth", "mars", "moon", "venus", "jupiter"})
            system->addPlanet(name);
        // Venus and jupiter are added but left inactive. The flag is true for earth and mars
        // alone, the two that fall and count as dragged in the tests below. The string_view makes
        // the comparison go by text and not by pointer.
        for (const char* name : {"sun", "earth", "mars", "moon"})
            system->activateModel(name,
                                  std::string_view(name) == "earth" || std::string_view(name) == "mars");
        system->setIntro(1);
    }

    std::unique_ptr<SystemModel> system;
};

// The moon's orbit is centred on the earth where the earth is now, not where it started.
TEST_F(System, TheMoonCirclesTheMovingEarth) {
    for (int i = 0; i < 120; ++i)
        system->step(0.75);
    const Ref<PlanetModel> earth = system->getModel("earth");
    const Ref<PlanetModel> moon = system->getModel("moon");
    EXPECT_EQ(moon->getOrbitCenter(), earth->getPosVector());
    // The moon's orbit radius is 50, with 10 to spare for its lag. The check after it rules out
    // that both bodies merely sit near the sun.
    EXPECT_LT(point3dLength(moon->getPos() - earth->getPos()), 50 + 10);
    EXPECT_GT(point3dLength(earth->getPos()), 250);
}

TEST_F(System, OnlyThePlanetsFallOneByOneAndOnlyTheyHoldOffTheEnd) {
    system->step(1);
    // The moon and the sun stay held to the end of the test, yet neither delays the planets nor
    // falls itself.
    system->getModel("moon")->setDrag(true);
    system->getModel("sun")->setDrag(true);
    EXPECT_FALSE(system->anythingDragging());
    system->getModel("mars")->setDrag(true);
    EXPECT_TRUE(system->anythingDragging());

    // False means a planet was set falling by this call, true that none could be: first because
    // mars is held, at the end because both have fallen.
    EXPECT_FALSE(system->setNextFreeFall());
    EXPECT_TRUE(system->getModel("earth")->inFreeFall());
    // A held planet is passed over until it is let go.
    EXPECT_TRUE(system->setNextFreeFall());
    system->getModel("mars")->setDrag(false);
    EXPECT_FALSE(system->setNextFreeFall());
    EXPECT_TRUE(system->setNextFreeFall());
    EXPECT_FALSE(system->getModel("sun")->inFreeFall());
    EXPECT_FALSE(system->getModel("moon")->inFreeFall());
}

TEST_F(System, InactiveBodiesMoveOnTheirOrbitsToo) {
    // The first step puts venus on its orbit, so that jump is not mistaken for movement along it.
    system->step(1);
    const Point3d venusBefore = system->getModel("venus")->getPos();
    for (int i = 0; i < 30; ++i)
        system->step(1);
    EXPECT_GT(point3dLength(system->getModel("venus")->getPos() - venusBefore), 1);
}

/// A planet on a stage, seen from straight ahead.
class Planet : public testing::Test {
protected:
    Planet() {
        anchor->locate();
        // The model is put on its orbit before the orbiter and its dots are made from it.
        model->step(1, false);
        orbiter = make<Orbiter>(space, anchor, model, form, -200, Invoker<void(bool)>(), "planet");
        orbiter->forceGrowth(1);
        orbiter->generatePathDots(space, 2, 0.035, 0.125);
    }

    DepthContainer space;
    // Members are initialised in the order they are declared, so the anchor must stay above the
    // form that is built on it.
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>(ThreeDeePoint::makeRoot(1000));
    Ref<PlanetModel> model = makePlanet(40);
    Ref<PlanetOrb> form = make<PlanetOrb>(anchor, Point3dArray{});
    Ref<Orbiter> orbiter;
};

TEST_F(Planet, ItsRingAppearsFasterThanItFades) {
    // Rising covers a quarter of the way to 1, fading a tenth of the way to 0: 0.25 * 0.9 = 0.225.
    orbiter->stepPathFade(1);
    EXPECT_DOUBLE_EQ(orbiter->getPathFade(), 0.25);
    orbiter->stepPathFade(0);
    EXPECT_DOUBLE_EQ(orbiter->getPathFade(), 0.225);
}

// The dots leave a gap of the body's width where the body is, and bend to meet it when it is pulled away.
TEST_F(Planet, ItsRingLeavesRoomForItAndBendsToIt) {
    const int count = orbiter->pathDots().count();
    // The circumference of about 1885 less the gap of 40, at 0.035 dots per unit of length, gives
    // 64.6, rounded up to 65 dots.
    EXPECT_EQ(count, static_cast<int>(std::ceil((TWO_PI * 300 - 40) * 0.035)));
    orbiter->stepPathFade(1);
    orbiter->updateRenderPathDots(ThreeDeeTransform(), 1);
    const Point3d guide = model->getOrbitGuidePos();
    for (const Ref<ThreeDeeCircle>& dot : orbiter->pathDots())
        EXPECT_GE(point3dLength(dot->getCoords() - guide), 40 - 1e-9);

    model->offsetPos({0, 0, 60});
    orbiter->updateRenderPathDots(ThreeDeeTransform(), 1);
    // The first dot lies next to the body and takes its whole shift of 60; the one half way round
    // stays in the plane of the orbit.
    EXPECT_NEAR(orbiter->pathDots()[0]->getCoords().z, 60, 1e-9);
    EXPECT_NEAR(orbiter->pathDots()[count / 2]->getCoords().z, 0, 1e-9);
}

TEST_F(Planet, ARingSeenEdgeOnIsHidden) {
    // The ring is faded in first, so it is the edge-on view that hides it and not the fade.
    orbiter->stepPathFade(1);
    orbiter->updateRenderPathDots(ThreeDeeTransform(), 0);
    for (const Ref<ThreeDeeCircle>& dot : orbiter->pathDots())
        EXPECT_FALSE(dot->visible());
}

// Circles that only graze each other cross nowhere: no eclipse that frame, and nothing that is not a number.
TEST_F(Planet, EclipsesDrawOnlyWhereTheCirclesCross) {
    orbiter->updateRender(ThreeDeeTransform(), 0, 0);
    const ThreeDeeTransform& shade = form->getShadeTransform();
    // Against the planet's radius of 40: 60 with a caster of 20 touches from outside, equal
    // circles coincide, and a caster of 15 lies wholly inside. Only a caster that covers the
    // planet is total, as 60 does at an offset of 5, since 5 + 40 is less than 60.
    const struct {
        double a;
        double b;
        double casterRadius;
        bool total;
    } cases[] = {{60, 0, 20, false}, {0, 0, 40, false}, {10, 5, 15, false},
                 {30, 0, 20, false}, {0, 0, 90, true},  {5, 0, 60, true}};
    for (const auto& c : cases) {
        orbiter->updateRender(ThreeDeeTransform(), 0, 0);
        orbiter->renderProjectedShadow(shade, c.a, c.b, c.casterRadius);
        EXPECT_EQ(form->totalOverlap(), c.total) << c.a << " " << c.casterRadius;
    }
}

// The sides hold the faces' own points: moving a face moves its sides.
TEST(SimpleLetter, SidesJoinTheFacesAndFollowTheirThickness) {
    loadSceneContent("O");
    const Ref<BezierDisplayData> outline = DataManager::getLetterDataForKey("O")->getDisplayData("default");
    SimpleLetter letter(make<ThreeDeePoint>(), *outline->bezierGroup, true);
    // Without sides the loop below would check nothing, and the last line would read past the end.
    ASSERT_FALSE(letter.sideShapes().isEmpty());
    letter.setThickness(40);
    for (const Ref<ThreeDeeLooseShape>& side : letter.sideShapes()) {
        EXPECT_DOUBLE_EQ(side->getPoint(0)->y, -20);
        EXPECT_DOUBLE_EQ(side->getPoint(3)->y, 20);
    }
    // Scaling starts from the initial flat points and not from the current ones, so the thickness
    // is gone: y is 0, not -40.
    letter.scaleFromInit(2);
    EXPECT_DOUBLE_EQ(letter.sideShapes()[0]->getPoint(0)->y, 0);
}

} // namespace
} // namespace quillory::letter_o
