/*
 * Checks how a kaleidoscope piece is cut to the mirror triangle, and how the reflected panes join.
 * The fixture moves one piece about and clips it again after each move, since whether it shows
 * depends on where it has been as well as where it is.
 */
#include "display/graphics.h"
#include "letters/k/kaleidoscope/kaleido_element_render.h"

#include <gtest/gtest.h>

namespace quillory::letter_k {
namespace {

constexpr Point2d MIRRORS_CENTER{0, -90};
constexpr Point2d TOP_CORNER{0, 30};
constexpr Point2d FAR_OUTSIDE{0, 170};

struct KaleidoPiece : testing::Test {
    // Changing the position alone updates nothing; the clip that follows decides whether the piece
    // shows.
    void moveTo(Point2d place) {
        piece.pos = place;
        render.clipToBounds(mirrors);
    }

    MirrorTriangle mirrors{0};
    KaleidoElement piece{{}, {20, 20}};
    KaleidoElementRender render{piece, "pentagon", 0xFFFFFF};
};

TEST_F(KaleidoPiece, BornBetweenTheMirrorsItShowsOnlyAfterLeavingThem) {
    moveTo(MIRRORS_CENTER);
    EXPECT_FALSE(render.isShowing());
    moveTo(FAR_OUTSIDE);
    moveTo(MIRRORS_CENTER);
    EXPECT_TRUE(render.isShowing());
}

TEST_F(KaleidoPiece, NearACornerItMayBeCutAwayWhole) {
    // Going outside first rules out the other reason for not showing, that of a piece still where
    // it was born.
    moveTo(FAR_OUTSIDE);
    moveTo(TOP_CORNER + Point2d{0, 35});
    // The piece's radius widens the triangle for this test, so a centre 35 above the corner still
    // counts as inside although nothing of the piece is left to draw.
    ASSERT_TRUE(mirrors.contains(piece.pos, piece.r));
    EXPECT_FALSE(render.isShowing());

    moveTo(TOP_CORNER);
    Graphics pane;
    render.drawClippedToPane(pane, {});
    ASSERT_GT(pane.getShapelets().front().points.count(), 2);
    for (const Point2d point : pane.getShapelets().front().points)
        EXPECT_TRUE(mirrors.contains(point, 1e-6));
}

TEST(MirrorTriangle, APaneMeetsThePaneItReflectsAlongAWholeSide) {
    const IntArray way{2, 2, 1, 1};
    IntArray sides;
    for (const int side : way) {
        const Matrix2d before = MirrorTriangle::getReflection(sides);
        sides.push(side);
        const Matrix2d after = MirrorTriangle::getReflection(sides);

        int sharedCorners = 0;
        for (int i = 0; i < 3; ++i) {
            const Point2d corner = polarToPoint(MirrorTriangle::RADIUS, HALF_PI + TWO_PI * ratio(i, 3));
            // The corners lie at 90, 210 and 330 degrees. Reflecting across a side leaves its two
            // ends in place and moves the third corner, so exactly two must agree.
            sharedCorners +=
                pointDistance(before.transformPoint(corner), after.transformPoint(corner)) < 1e-6;
        }
        EXPECT_EQ(sharedCorners, 2) << "after " << sides.count() << " reflections";
    }
}

} // namespace
} // namespace quillory::letter_k
