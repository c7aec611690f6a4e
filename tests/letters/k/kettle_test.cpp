/*
 * Throws the kettle's lid by a single drag step, from gentle to absurdly far, and checks that it
 * has settled after 360 frames.
 */
#include "letters/k/kettle/lid_drop_model.h"

#include <gtest/gtest.h>

namespace quillory::letter_k {
namespace {

TEST(KettleLid, ItIsBackWithinSecondsHoweverItIsThrown) {
    // The pair 38 and 6100 is tried both ways, up and down.
    const struct { double from, to; } throws[] = {{0, 150}, {38, 6100}, {6100, 38}, {0, 1e9}};

    for (const auto& [from, to] : throws) {
        LidDropModel lid(100, from, 0, 0);
        lid.stepDrag(to);
        for (int frame = 0; frame < 360; ++frame)
            lid.step();
        EXPECT_TRUE(lid.isSettled()) << from << " to " << to;
    }
}

} // namespace
} // namespace quillory::letter_k
