#include "display/graphics.h"
#include "letters/t/danglers/tassel_dangler.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillory::letter_t {
namespace {

/// A cord swung hard to one side bends; each bead must stay a bead, with nothing filled across the bend.
TEST(TasselCord, ASwingingCordIsARowOfBeadsAndNotAWedge) {
    loadSceneContent("T");
    TasselModel model(1.0, 1.0);
    model.reset({0, 0});
    for (int frame = 0; frame < 12; ++frame)
        model.step({frame * 25.0, 0});
    TasselRender render(model, 0xFFF0D8, 0x9B59C4, 0x7A3FA0, "bellC");
    Graphics graphics;
    render.render(graphics);

    int beads = 0;
    for (const Shapelet& fill : graphics.getShapelets()) {
        if (fill.points.isEmpty()) continue;
        const auto [left, right] = std::ranges::minmax(fill.points, {}, &Point2d::x);
        const auto [top, bottom] = std::ranges::minmax(fill.points, {}, &Point2d::y);
        EXPECT_LT(right.x - left.x, 7) << "fill " << beads;
        EXPECT_LT(bottom.y - top.y, 7) << "fill " << beads;
        ++beads;
    }
    EXPECT_GT(beads, 40);
}

} // namespace
} // namespace quillory::letter_t
