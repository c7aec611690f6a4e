#include "space_scene.h"
#include "support/allocations.h"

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
    bool anyShadow = false;
    for (int i = 0; i < 9; ++i)
        anyShadow |= figure(i).localShadowClip()->graphics().numShapelets() > 0;
    for (int frame = 0; frame < 400 && !anyShadow; ++frame) {
        stage.step();
        for (int i = 0; i < 9; ++i)
            anyShadow |= figure(i).localShadowClip()->graphics().numShapelets() > 0;
    }
    EXPECT_TRUE(anyShadow);
    savePicture("z_space_shadows", stage.picture());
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
