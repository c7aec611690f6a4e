#include "space_scene.h"
#include "support/allocations.h"
#include "touch/touch_map.h"

#include <chrono>

namespace quillory::letter_z {
namespace {

TEST_F(SpaceScene, NineKidsFlyRoundTheEndAndShadeItsLetters) {
    stage.step(200);
    savePicture("z_space_kids", stage.picture());
    showTheEnd();
    stage.step(100);
    savePicture("z_space_the_end_flying_in", stage.picture());
    stage.step(200);
    savePicture("z_space_the_end", stage.picture());
    EXPECT_TRUE(theEnd->getIsMasking());
    const auto shading = [this] {
        for (int i = 0; i < 9; ++i)
            if (figure(i).localShadowClip()->graphics().numShapelets() > 0) return i;
        return -1;
    };
    int shader = shading();
    for (int frame = 0; frame < 600 && shader < 0; ++frame, shader = shading())
        stage.step();
    ASSERT_GE(shader, 0);
    // Close up on the shadow, three times the size.
    const Point2d shadow = figure(shader).getShadowVizBounds(theEnd->getShadowPlaneDepth()).getCenterPoint();
    space->setScaleXY(3);
    space->setPosition(stage.center() - shadow * 3);
    savePicture("z_space_shadow_close_up", stage.picture());
    space->setScaleXY(1);
    space->setPosition(stage.center());

    // A kid brought up close flies over the words, and its shadow falls far below them.
    int held = 0;
    for (int i = 1; i < 9; ++i)
        if (pointLength(figure(i).anchorPoint->vPoint()) < pointLength(figure(held).anchorPoint->vPoint()))
            held = i;
    stage.down(TouchMap::findTarget("kid" + std::to_string(held)).value());
    stage.move(onStage({theEnd->getLetter("N")->aX(), -60}), 60);
    EXPECT_EQ(figure(held).parent(), swarm->getRender()->foreContainer().get());
    savePicture("z_space_kid_held_over_the_end", stage.picture());
    stage.up();
    EXPECT_TRUE(missing.isEmpty()) << (missing.isEmpty() ? "" : missing.first());
}

/// Frames that start a yell make its sound; the typical frame makes nothing. The cost is printed for the
/// record: this machine is shared, so it is not a test.
TEST_F(SpaceScene, ATypicalFrameIsCheapAndAllocatesNothing) {
    showTheEnd();
    stage.step(300);
    using Clock = std::chrono::steady_clock;
    Array<double> costs;
    Array<long> allocations;
    for (int frame = 0; frame < 201; ++frame) {
        const auto start = Clock::now();
        allocations.push(allocationsDuring([this] { stepSpace(); }));
        costs.push(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(costs);
    std::ranges::sort(allocations);
    std::printf("nine kids and THE END: median %.3f ms, p99 %.3f ms a frame\n", costs[100], costs[198]);
    EXPECT_EQ(allocations[100], 0);
}

} // namespace
} // namespace quillory::letter_z
