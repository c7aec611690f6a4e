/*
 * Builds small 3-D figures, renders them under turned views and checks the colour found at chosen
 * places of the picture. turnRound saves four views on one sheet for the eye to judge and hands
 * the front view back to the test. Other tests look past the picture, at the order of children,
 * the number of points in a circle and the bounds of a drawn wing.
 */
#include "geometry/bezier/bezier_path.h"
#include "parts/caterpillar_goggle_lens.h"
#include "parts/eye_form.h"
#include "parts/simple_clouds.h"
#include "parts/simple_wings.h"
#include "parts/stacked_disc_eye.h"
#include "parts_fixture.h"
#include "runtime/system_config.h"

namespace quillory {
namespace {

constexpr int WHITE = 0xFFFFFF;
constexpr int INK = 0x2B2430;
constexpr int CORAL = 0xE8604C;

class SmallParts : public PartsOnStage {
protected:
    /// Saves the scene from several sides, and answers the view from the front.
    template <class Draw>
    Image turnRound(std::string_view pictureName, Draw draw) {
        ContactSheet sheet(SIZE, 4);
        for (const double degrees : {0, 35, 60, 90}) {
            // The tilt is in radians and grows with the turn: 0, 0.14, 0.24 and 0.36 for the four
            // angles.
            draw(turned(degrees, degrees / 250));
            sheet.add(stage.picture(), "");
            EXPECT_EQ(stage.view().stats().nonFinitePrimitives, 0);
        }
        savePicture(pictureName, sheet.compose());
        // The loop ends at 90 degrees, so the front is drawn once more. The stage stays in that
        // view for whatever the test measures next.
        draw(turned(0));
        return stage.picture();
    }
};

TEST_F(SmallParts, ACloudIsShadedBelowAndKeepsItsFirstOrder) {
    const auto cloud = scene->addChild(
        make<SimpleCloud>(origin, SimpleClouds::getCloudNodePosArr(5, 5, 3, 1.3), WHITE, 0xD5E3F2));
    cloud->locate();
    cloud->updateRender(turned(0));
    const auto firstOrder = cloud->getChildren().copy();
    EXPECT_TRUE(firstOrder.count() > 30 && firstOrder.count() < 55) << firstOrder.count();

    const Image front = turnRound("cloud", [&](const auto& view) { cloud->updateRender(view); });
    EXPECT_TRUE(shows(front, {0, -20}, WHITE));
    // Neither white nor sky means that the cloud covers this place, but with its shade.
    EXPECT_FALSE(shows(front, {0, 35}, WHITE) || shows(front, {0, 35}, SKY));
    // Half a turn swaps near and far, so a cloud that sorted its puffs by depth on each render
    // would fail here.
    cloud->updateRender(turned(180));
    EXPECT_EQ(cloud->getChildren(), firstOrder);
}

TEST_F(SmallParts, OnlyASlowPhoneDrawsItsCloudsCoarsely) {
    const auto pointsOf = [&](ThreeDeeCircle& circle) {
        circle.locateAndRender(turned(0));
        int points = 0;
        for (const Shapelet& shapelet : circle.graphics().getShapelets())
            points += shapelet.points.count();
        return points;
    };
    const auto pointsOfAPuff = [&](bool isPhone, int deviceLevel) {
        // The two global settings are changed just while the cloud is built. The points are
        // counted after they are restored, so the coarseness must be fixed at construction.
        const bool ownPhone = std::exchange(SystemConfig::isPhoneOrPod, isPhone);
        const int ownLevel = std::exchange(SystemConfig::iPadEquivalent, deviceLevel);
        const SimpleCloud cloud(origin, {{{0, 0, 0}, 40}}, WHITE, WHITE);
        SystemConfig::isPhoneOrPod = ownPhone;
        SystemConfig::iPadEquivalent = ownLevel;
        return pointsOf(*cloud.nodes[0]);
    };
    const int smooth = pointsOfAPuff(false, 2);
    EXPECT_EQ(pointsOfAPuff(true, 3), smooth);
    // A quarter of the points, give or take two; the phone at level 3 above loses none.
    EXPECT_NEAR(pointsOfAPuff(true, 2), smooth / 4, 2);
    EXPECT_EQ(pointsOf(*make<ThreeDeeCircle>(origin, 40)), smooth) << "what is made after a cloud is smooth";
}

TEST_F(SmallParts, AnEyeWearsItsGlintHighUp) {
    const auto eye = scene->addChild(make<StackedDiscEye>(origin, 64, 32, 20, 5));
    eye->setColors(INK, WHITE);
    const Image front = turnRound("eye", [&](const auto& view) { eye->locateAndRender(view); });
    // y grows downwards, so -29 is near the top.
    EXPECT_TRUE(shows(front, {0, -29}, WHITE));
    EXPECT_TRUE(shows(front, {0, 29}, INK));
}

TEST_F(SmallParts, ALensIsGlassInARimInACup) {
    const auto lens = scene->addChild(make<CaterpillarGoggleLens>(origin, 70, 30));
    lens->setColors(CORAL, WHITE, INK);
    const Image front = turnRound("lens", [&](const auto& view) { lens->locateAndRender(view); });
    // The samples go outwards from the centre and meet the three colours in turn.
    EXPECT_TRUE(shows(front, {0, 0}, INK));
    EXPECT_TRUE(shows(front, {52, 0}, WHITE));
    EXPECT_TRUE(shows(front, {66, 0}, CORAL));
}

TEST_F(SmallParts, WingsRiseOutwardAsMirrorImages) {
    const auto wings = make<SimpleWings>(origin, 100, 60, 10);
    wings->setColor(CORAL);
    wings->setFlap(0, PI / 4, 0);
    for (const int side : {0, 1})
        scene->addChild(wings->getWing(side));
    turnRound("wings", [&](const auto& view) { wings->locateAndRender(view); });

    for (const int side : {0, 1}) {
        // turnRound ended on the front view, so these are the bounds from the front. The top is
        // 100 × sin 45° = 70.7 above the origin.
        const Bounds box = boundsFromRect(wings->getWing(side)->graphics().getInternalBounds());
        EXPECT_NEAR(box.getCenterPoint().x, side == 0 ? 45 : -45, 1);
        EXPECT_NEAR(box.yMin, -70.7, 0.1);
    }
}

TEST_F(SmallParts, AFlatEyeShowsOnlyWhileOpen) {
    const auto almond = make<BezierPath>(
        BezierPathPoints{make<BezierPathPoint>(Point2d{-9, 0}, Point2d{5, 7}, Point2d{5, -7}),
                         make<BezierPathPoint>(Point2d{9, 0}, Point2d{-5, -7}, Point2d{-5, 7})},
        true);
    EyeForm3d eye(origin, almond, {.pointsPerLid = 12, .pupilSize = 3, .scale = 10, .pupilColor = INK});
    scene->addChild(eye.getForm());
    scene->addChild(eye.getPupil());
    eye.setOpenFrac(1);
    eye.render3d(turned(45));
    EXPECT_TRUE(shows(stage.picture(), {0, 0}, INK));
    EXPECT_TRUE(shows(stage.picture(), {0, 42}, WHITE));
    // No render3d follows, so closing must take effect by itself in the next picture.
    eye.setOpenFrac(0);
    EXPECT_TRUE(shows(stage.picture(), {0, 0}, SKY));
}

} // namespace
} // namespace quillory
