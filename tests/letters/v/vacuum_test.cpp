#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/v/vacuum/vacuum_handler.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "threedee/forms/three_dee_disc.h"

#include <gtest/gtest.h>

namespace quillory::letter_v {
namespace {

/// The vacuum seen a little from above, stepped and drawn every frame as the scene does.
class Vacuum : public testing::Test, public Object {
protected:
    Vacuum() {
        loadSceneContent("V");
        const Ref<Palette> palette = DataManager::getPaletteForKey("V");
        const Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1400);
        root->z = -300;
        vacuum = make<VacuumHandler>(root, *space, *palette->getPalette("vacuum"), 0x333333, 0x999999,
                                     bind(&Vacuum::onRetract));
        vacuum->addContentsToContainer(*space);
        vacuum->setFormFadeIn(1);
        vacuum->setTouchActive(true);
        stage.onStep = [this, root] {
            root->locate();
            vacuum->step();
            vacuum->locateAndRender(view);
            space->updateDepths();
        };
        stage.step(2);
    }

    void onRetract() { ++retractCalls; }

    Point2d mouthOnStage() const { return stage.center() + vacuum->spout()->mouth()->anchorPoint->vPoint(); }

    /// Pulls the spout out sideways and down onto the ground, then lets go.
    void pullOutAndLetGo() {
        stage.down(mouthOnStage());
        stage.move(mouthOnStage() + Point2d{300, -40}, 20);
        stage.move(mouthOnStage() + Point2d{0, 300}, 20);
        ASSERT_TRUE(vacuum->isDraggingOverGround());
        stage.up();
        ASSERT_TRUE(vacuum->isRetracting());
    }

    TestStage stage;
    Ref<DepthContainer> space = stage.addCentered(make<DepthContainer>());
    ThreeDeeTransform view{rote3dAboutX(0.3)};
    Ref<VacuumHandler> vacuum;
    int retractCalls = 0;
};

TEST_F(Vacuum, SlidesHomeAndSettlesAfterBeingLetGo) {
    pullOutAndLetGo();
    stage.step(59);
    EXPECT_TRUE(vacuum->isRetracting());
    stage.step(12);
    EXPECT_FALSE(vacuum->isRetracting());
    EXPECT_TRUE(vacuum->isRetracted());
    EXPECT_EQ(retractCalls, 10);
    EXPECT_NEAR(vacuum->spoutTilt(), HALF_PI, 0.01);
}

// A finger that lands on the spout while it is on its way home is let go at once: it neither drives the
// settled spout nor, lifted, sends it home again.
TEST_F(Vacuum, LetsGoOfAFingerThatLandsWhileTheSpoutGoesHome) {
    pullOutAndLetGo();
    stage.step(4);
    stage.down(mouthOnStage(), 1);
    stage.step(80);
    EXPECT_TRUE(vacuum->isRetracted());
    const Point3d rested = vacuum->spoutCoords();
    stage.move(mouthOnStage() + Point2d{200, 0}, 10, 1);
    EXPECT_NEAR(vacuum->spoutCoords().x, rested.x, 1e-9);
    stage.up(1);
    stage.step(2);
    EXPECT_FALSE(vacuum->isRetracting());
    EXPECT_TRUE(vacuum->isRetracted());
}

// Nothing is drawn in while the spout stands upright; over the ground, the cone in front of the mouth pulls.
TEST_F(Vacuum, PullsOnlyOverTheGroundAndInFrontOfTheMouth) {
    const Point3d aboveMouth = vacuum->getVacSourceCenter() + Point3d{0, 0, 200};
    EXPECT_FALSE(vacuum->isWithinConeField(aboveMouth, 0));

    stage.down(mouthOnStage());
    stage.move(mouthOnStage() + Point2d{300, -40}, 20);
    stage.move(mouthOnStage() + Point2d{0, 300}, 30);
    ASSERT_TRUE(vacuum->isDraggingOverGround());
    const Point3d suction = vacuum->getVacSourceCenter();
    const Point3d mouth = vacuum->spout()->getCoords();
    const Point3d outward = mouth - suction;
    EXPECT_TRUE(vacuum->isWithinConeField(suction + outward * 2, 0));
    EXPECT_FALSE(vacuum->isWithinConeField(suction - outward, 0));
    EXPECT_FALSE(vacuum->isSwallowed(suction + outward));
    EXPECT_TRUE(vacuum->isSwallowed(suction - outward * 0.1));
    EXPECT_GE(hypotenuse(vacuum->spoutCoords().x, vacuum->spoutCoords().y),
              VacuumHandler::KEEP_OUT_RADIUS - 1e-9);
    EXPECT_LE(vacuum->spoutCoords().y, 50 + 1e-9);
    stage.up();
}

} // namespace
} // namespace quillory::letter_v
