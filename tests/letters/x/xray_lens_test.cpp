/*
 * Steps an X-ray lens's mask by hand and checks that a flick swings it past its rest before it
 * settles, while full centring pins it there at once.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/x/xray/xray_lens.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_x {
namespace {

struct Lens : testing::Test {
    Lens() { loadSceneContent("X"); }

    static constexpr Point2d REST{-30, 200};
    Ref<XRayLens> lens = make<XRayLens>(ThreeDeePoint::makeRoot(1000), nullptr, 50, REST,
                                        *DataManager::getPaletteForKey("X")->getPalette("xray"), 0);
};

TEST_F(Lens, AFlickedLensOvershootsItsRestAndSettlesBack) {
    // The flick goes towards positive x, so the negative offset looked for below can come only
    // from swinging back through the rest.
    lens->maskVel = {25, -10};
    double leastX = 0;
    for (int frame = 0; frame < 600; ++frame) {
        lens->stepMask();
        leastX = std::min(leastX, lens->getOffsetFromCenter().x);
    }
    EXPECT_LT(leastX, -5);
    EXPECT_LT(pointLength(lens->getOffsetFromCenter()), 0.01);
}

TEST_F(Lens, FullCentringHoldsItAtItsRest) {
    // The mask starts 170 from REST in x and 180 in y, and moving, so the first step must cover
    // the whole distance and the later ones must not drift.
    lens->maskCoords = {140, 20};
    lens->maskVel = {9, 9};
    lens->setCentering(1);
    for (int frame = 0; frame < 3; ++frame) {
        lens->stepMask();
        EXPECT_EQ(lens->maskCoords, REST);
    }
}

} // namespace
} // namespace quillory::letter_x
