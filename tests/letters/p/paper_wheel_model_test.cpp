/*
 * Drives a model of a paper wheel through its course and checks its angles: spread open, left to
 * cruise, then folded shut. Each test opens the wheel through its unfolding progress first,
 * because cruising and folding start from an open wheel here. Time passes only by calls of step,
 * one for each frame.
 */
#include "letters/p/paper/paper_wheel_model.h"
#include "threedee/three_dee_point.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillory::letter_p {
namespace {

Ref<PaperWheelModel> makeWheel(int pages) {
    return make<PaperWheelModel>(pages, 290, make<ThreeDeePoint>());
}

TEST(PaperWheelModel, UnfoldedSpokesAreEvenlySpacedAndSymmetricAboutZero) {
    for (const int pages : {5, 6}) {
        const auto wheel = makeWheel(pages);
        wheel->setUnfoldProg(1);
        for (int i = 0; i < pages; ++i) {
            // Half a spacing is added so that the fan centres on zero: five pages stand from -2/5
            // to 2/5 of a turn, six from -2.5/6 to 2.5/6.
            EXPECT_NEAR(wheel->getWheelGuideAngle(i), TWO_PI * (i + 0.5 - pages / 2.0) / pages, 1e-12);
            EXPECT_NEAR(wheel->getWheelGuideAngle(i), -wheel->getWheelGuideAngle(pages - 1 - i), 1e-12);
        }
        wheel->setUnfoldProg(0);
        EXPECT_NEAR(wheel->getWheelGuideAngle(0), 0.01 * TWO_PI * (0.5 - pages / 2.0) / pages, 1e-12);
    }
}

TEST(PaperWheelModel, CruisesOnInTheWayItLastWent) {
    const auto wheel = makeWheel(6);
    wheel->setUnfoldProg(1);
    for (int frame = 0; frame < 2000; ++frame)
        wheel->step();
    EXPECT_NEAR(wheel->getRoteVel(), -PaperWheelModel::CRUISING_SPEED, 1e-6);
}

TEST(PaperWheelModel, FoldsEveryPageOntoTheNearestWholeTurn) {
    const auto wheel = makeWheel(6);
    wheel->setUnfoldProg(1);
    for (int frame = 0; frame < 700; ++frame)
        wheel->step();
    wheel->initCompress();
    const double close = wheel->getTargetCloseAngle();
    EXPECT_NEAR(std::remainder(close, TWO_PI), 0, 1e-9);
    // Were the target more than half a turn away, another whole turn would lie nearer.
    EXPECT_LE(std::abs(close - wheel->getBaseRote()), PI);
    wheel->setCompress(1);
    wheel->step();
    // Even when folded, a page may keep a sliver of its spread, so the allowance grows with the
    // size of its guide angle.
    for (int i = 0; i < wheel->numSpokes(); ++i)
        for (int node = 0; node < PaperWheelSpoke::NUM_NODES; ++node)
            EXPECT_NEAR(angleDifference(wheel->getSpoke(i).spine().getNodeAngle(node), close), 0,
                        0.04 * std::abs(wheel->getWheelGuideAngle(i)) + 1e-9)
                << i << " " << node;
}

} // namespace
} // namespace quillory::letter_p
