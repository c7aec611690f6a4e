#include "letters/s/snake/beneath_shades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    BeneathShades shades;
    return shades.find(centers, FloatArray::filled(centers.count(), RADIUS)).copy();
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

/// Every ring measured against every ring nearer the head, up to the first neighbour round a bend.
FloatArray shadesRingByRing(const PointArray& centers, const FloatArray& radii) {
    FloatArray along;
    for (int i = 0; i < centers.count(); ++i)
        along.push(i == 0 ? 0 : along.last() + pointDistance(centers[i - 1], centers[i]));
    FloatArray shades = FloatArray::filled(centers.count(), 0);
    for (int i = 0; i < centers.count(); ++i) {
        for (int k = 0; k < i && radii[i] > 0; ++k) {
            if (along[i] - along[k] < 1.6 * (radii[i] + radii[k])) break;
            const double fall = std::max(radii[i], 0.8 * radii[k]);
            const double apart = pointDistance(centers[i], centers[k]);
            shades[i] = std::max(shades[i], clampToUnit((radii[k] + fall - apart) / (fall + radii[i])));
        }
    }
    return shades;
}

/// A body that winds in on itself, and swells from a thin head and tail to a thick middle.
struct Coil {
    double turns;
    double spacing;
    double widest;
};

void addCoil(PointArray& centers, FloatArray& radii, const Coil& coil) {
    const int count = 400;
    for (int i = 0; i < count; ++i) {
        const double along = ratio(i, count - 1);
        const double turn = TWO_PI * coil.turns * along;
        const double reach = coil.spacing * (1 + coil.turns * (1 - along));
        centers.push({reach * std::cos(turn), 0.6 * reach * std::sin(turn)});
        radii.push(coil.widest * std::sin(PI * along));
    }
}

/// However the body lies, and however wide it spreads beside its rings, the shade of each ring is the one it
/// gets from all the rings over it.
TEST(SnakeShade, EveryRingGetsTheShadeOfAllTheRingsOverIt) {
    const Coil coils[] = {
        {.turns = 3, .spacing = 40, .widest = 25}, // rings of one turn lie over the next
        {.turns = 1.2, .spacing = 300, .widest = 30},
        {.turns = 5, .spacing = 2000, .widest = 8}, // spread far and thin
        {.turns = 0.5, .spacing = 5, .widest = 50}, // wholly within reach of itself
    };
    for (const Coil& coil : coils) {
        PointArray centers;
        FloatArray radii;
        addCoil(centers, radii, coil);
        // Turned back along itself too, so that both ends lie beneath the body.
        addCoil(centers, radii, {.turns = -coil.turns, .spacing = coil.spacing * 0.9, .widest = coil.widest});
        const FloatArray expected = shadesRingByRing(centers, radii);
        BeneathShades shades;
        const FloatArray& found = shades.find(centers, radii);
        int shaded = 0;
        for (int i = 0; i < centers.count(); ++i) {
            EXPECT_EQ(found[i], expected[i]) << coil.turns << " ring " << i;
            shaded += expected[i] > 0 ? 1 : 0;
        }
        EXPECT_GT(shaded, 0) << coil.turns;
    }
}

/// A thin tail folded back over itself within a few rings lies beneath itself, as it would further apart.
TEST(SnakeShade, AThinTailFoldedShortlyBackOnItselfLiesBeneathItself) {
    PointArray centers;
    addStretch(centers, {-400, 0}, {-100, 0});
    addStretch(centers, {0, 0}, {28, 0});
    addStretch(centers, {28, 0}, {0, 0});
    const FloatArray radii = FloatArray::filled(centers.count(), 2);
    BeneathShades shades;
    const FloatArray& found = shades.find(centers, radii);
    EXPECT_EQ(found.last(), 1);
    EXPECT_EQ(found, shadesRingByRing(centers, radii));
}

/// One ring's point out of reach leaves the body unshaded rather than measured from it.
TEST(SnakeShade, ABodyWithAPointThatIsNotFiniteIsUnshaded) {
    PointArray centers;
    addStretch(centers, {0, 0}, {400, 0});
    addStretch(centers, {200, -200}, {200, 200});
    centers[3].x = std::numeric_limits<double>::quiet_NaN();
    for (const double shade : shadesOf(centers))
        EXPECT_EQ(shade, 0);
}

} // namespace
} // namespace quillory::letter_s
