/*
 * Checks two moving parts of the knight: feathers that withdraw when tapped, and a hinge that
 * swings between shut and its limit. The plume is touched through a stage and judged by its
 * journal events, while the hinge is stepped by hand.
 */
#include "data/data_manager.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/k/knight/plume/knight_plume.h"
#include "letters/k/knight/swivel_handler.h"
#include "runtime/journal.h"
#include "sound/sound_coordinator.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_k {
namespace {

TEST(KnightPlume, ATapOnWithdrawnFeathersIsSilent) {
    TestStage stage;
    loadSceneContent("K");
    Object listener;
    int withdrawals = 0;
    // The comparison adds 1 for a withdrawal and 0 for other events.
    Journal::setListener(listener.bind(
        [&](Journal::Kind, std::string_view name) { withdrawals += name == "knight.feather.withdraw"; }));

    const auto root = ThreeDeePoint::makeRoot(1000);
    const auto plume = stage.addCentered(
        make<KnightPlume>(root, *DataManager::getBezierPath("K_knight", "featherThicknessE")));
    plume->setTouchActive(true);
    stage.onStep = [&] {
        plume->step({});
        plume->locateAndRender({});
    };
    stage.step(60);

    // Held at its quill, a feather is still there to be hit once it has sunk.
    stage.tap(stage.center());
    stage.step(30);
    stage.tap(stage.center());
    // Both taps land on the same spot, so a second event would mean that a sunken feather had
    // answered.
    EXPECT_EQ(withdrawals, 1);
    SoundCoordinator::init();
}

TEST(SwivelHandler, ItStopsAtItsLimitAndFallsShutWhenLetGo) {
    SwivelHandler visor({.maxAngle = 0.5, .gravity = -0.0025, .drag = 0.97, .bounce = 0.8});
    visor.stepDrag(0.9);
    // The drag asks for 0.9 and is held to the maximum of 0.5 exactly.
    EXPECT_EQ(visor.getAngle(), 0.5);
    EXPECT_TRUE(visor.hitStop());

    visor.onDragRelease();
    for (int frame = 0; frame < 240; ++frame) {
        visor.step();
        // Checked on each frame, because a bounce off the shut position must not carry the angle
        // below zero even briefly.
        ASSERT_GE(visor.getAngle(), 0);
    }
    EXPECT_LT(visor.getAngle(), 0.01);
}

} // namespace
} // namespace quillory::letter_k
