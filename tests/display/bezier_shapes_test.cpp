/*
 * Draws shapes from Bezier paths and compares the resulting outlines, colours, order and sizes
 * with values worked out by hand. Straight horizontal lines serve as paths, so the expected points
 * follow from simple arithmetic.
 */
#include "display/bezier_shapes.h"
#include "display/graphics.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

Ref<BezierPath> makeLine(const char* label, double length) {
    auto line = make<BezierPath>(BezierPathPoints{make<BezierPathPoint>(0, 0, length / 3, PI),
                                                  make<BezierPathPoint>(length, 0, length / 3, PI)});
    line->label = label;
    return line;
}

TEST(BezierSleeve, ItsPiecesShareTheSampleAtABreak) {
    BezierSleeve sleeve(3, makeLine("spine", 90), make<FloatArray>(FloatArray{1, 2, 3}),
                        make<FloatArray>(FloatArray{0, 0.5, 1}));
    sleeve.redrawWithIndexBreaks(0, {1});
    // The sample widths 1, 2 and 3 reach that far to either side of the spine at x = 0, 45 and 90.
    // Breaking at index 1 ends one piece and starts the next at x = 45, so no gap opens between
    // them.
    const PointArray outlines[] = {{{0, -1}, {0, 1}, {45, 2}, {45, -2}, {0, -1}},
                                   {{45, -2}, {45, 2}, {90, 3}, {90, -3}, {45, -2}}};
    ASSERT_EQ(sleeve.graphics().numShapelets(), 2);
    for (const int piece : {0, 1}) {
        const PointArray& drawn = sleeve.graphics().getShapelets()[piece].points;
        ASSERT_EQ(drawn.count(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_LT(pointDistance(drawn[i], outlines[piece][i]), 0.01);
    }
}

TEST(BezierGroupAnimation, MorphsColoursAndStacksItsPiecesByLabel) {
    const auto pose = [](double length) {
        return make<BezierGroup>(BezierPaths{makeLine("wing", length), makeLine("body", 5)});
    };
    const auto bird = make<BezierGroupAnimation>(BezierGroups{pose(10), pose(30)});
    bird->setPieceColor("wing", 0x123456);
    bird->setPieceDepthSequence({"body", "wing"});
    // Halfway between the poses of length 10 and 30, the wing is 20 wide.
    bird->setProg(0.5);
    bird->updateRender();

    const auto wing = bird->getShape("wing");
    EXPECT_EQ(bird->getDepthIndex(*wing), 1);
    EXPECT_EQ(wing->graphics().getFirstGraphicsPath()->color, 0x123456);
    EXPECT_NEAR(wing->graphics().getInternalWidth(), 20, 1e-9);
}

} // namespace
} // namespace quillory
