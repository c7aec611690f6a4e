/*
 * Estimates how much of a rectangle a frame's figure covers by probing the cell table at a grid of
 * points. Frame boxes are stored in cells, and are scaled only when handed to callers.
 */
#include "display/hit_test_data_stack.h"

namespace quillory {

Bounds HitTestDataStack::cellBox(int frame) const {
    const auto limit = [&](int which) -> double { return _maps.frameBounds[4 * frame + which]; };
    return {limit(0), limit(1), limit(2), limit(3)};
}

Bounds HitTestDataStack::getBounds(int frame) const {
    return cellBox(frame).scale(_maps.scale);
}

Point2d HitTestDataStack::getOffsetForFrame(int frame) const {
    const Bounds box = getBounds(frame);
    return {box.xMin, box.yMin};
}

double HitTestDataStack::sampleCoords(int samplesPerSide, int frame, Point2d middle, double width,
                                      double height) const {
    // Only sampling wraps the frame; the box getters index the table directly and need a frame
    // from 0 to totalFrames - 1.
    frame = wrapIndex(frame, _maps.totalFrames);
    const Bounds box = cellBox(frame);

    // Samples are rounded from the corner of the frame's box.
    const auto cellOf = [&](int sample, double center, double size, double boxStart) {
        // Samples sit mid-strip: 2 samples over size 8 round center 10 fall at 8 and 12.
        const double place = center + size * ((sample + 0.5) / samplesPerSide - 0.5);
        return truncateToInt(boxStart + std::round(place / _maps.scale - boxStart));
    };

    int hits = 0;
    for (int i = 0; i < samplesPerSide; ++i) {
        const int row = cellOf(i, middle.y, height, box.yMin);
        // The far edge is exclusive. Skipped samples still count in the divisor, so any part
        // outside the box lowers the share.
        if (row < box.yMin || row >= box.yMax) continue;
        for (int j = 0; j < samplesPerSide; ++j) {
            const int column = cellOf(j, middle.x, width, box.xMin);
            if (column < box.xMin || column >= box.xMax) continue;
            if (_maps.cells[column + _maps.totalCols * (frame * _maps.totalRows + row)] != 0) ++hits;
        }
    }
    return ratio(hits, samplesPerSide * samplesPerSide);
}

} // namespace quillory
