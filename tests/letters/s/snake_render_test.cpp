#include "letters/s/snake/snake_render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_s {
namespace {

constexpr double RADIUS = 10;

/// Rings 4 apart along a straight stretch, from one point towards another.
void addStretch(PointArray& centers, Point2d from, Point2d to) {
    const int count = static_cast<int>(pointDistance(from, to) / 4);
    for (int i = 0; i <= count; ++i)
        centers.push(blendPoint2d(from, to, ratio(i, count)));
}

FloatArray shadesOf(const PointArray& centers) {
    FloatArray shades;
    SnakeRender::findShadesBeneath(centers, FloatArray::filled(centers.count(), RADIUS), shades);
    return shades;
}

/// A stretch drawn before the head's stretch that crosses it darkens where it lies under it and is clear a
/// little way off, while the head's stretch over it stays light.
TEST(SnakeShade, AStretchDarkensOnlyWhereItPassesBeneathTheHeadsStretch) {
    PointArray centers;
    addStretch(centers, {0, 0}, {400, 0});
    const int head = centers.count();
    addStretch(centers, {200, -200}, {200, 200});
    const FloatArray shades = shadesOf(centers);
    for (int i = 0; i < head; ++i)
        EXPECT_EQ(shades[i], 0) << i;
    for (int i = head; i < centers.count(); ++i) {
        const double across = std::abs(centers[i].y);
        if (across <= 2) {
            EXPECT_EQ(shades[i], 1) << across;
        } else if (across >= 2 * RADIUS) {
            EXPECT_EQ(shades[i], 0) << across;
        } else {
            EXPECT_GT(shades[i], 0) << across;
        }
    }
}

/// The tightest curl the body makes, about a bend as tight as it is thick, casts no shade on itself.
TEST(SnakeShade, ATightCurlDoesNotShadeItself) {
    PointArray centers;
    addStretch(centers, {0, RADIUS}, {-200, RADIUS});
    for (int step = 1; step < 16; ++step) {
        const double turn = HALF_PI - PI * step / 16;
        centers.push({-200 - RADIUS * std::cos(turn), RADIUS * std::sin(turn)});
    }
    addStretch(centers, {-200, -RADIUS}, {0, -RADIUS});
    for (const double shade : shadesOf(centers))
        EXPECT_EQ(shade, 0);
}

} // namespace
} // namespace quillory::letter_s
