/*
 * Lays dots along a path once, on construction, and from then on moves and turns the whole row as
 * one piece.
 */
#include "letters/h/hand/hand_stitch_set.h"

#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"

namespace quillory::letter_h {

HandStitchSet::HandStitchSet(BezierPath& path, int color, double spacing) {
    constexpr double DOT_RADIUS = 2;

    path.initNormalize();
    // Rounding up keeps the gaps no wider than the spacing. A path of 95 at a spacing of 10 gets
    // 10 dots, 9.5 apart, with half a gap at either end.
    const int numDots = ceilToInt(path.totalDist() / spacing);
    for (int i = 0; i < numDots; ++i)
        addChild(makeCircleShape(color, DOT_RADIUS))
            ->setPosition(path.getNormalizedPointAtFrac((i + 0.5) / numDots));
}

void HandStitchSet::updatePos(const PointAnglePair& palm) {
    setPosition(palm.pt);
    setRadRote(palm.ang);
}

} // namespace quillory::letter_h
