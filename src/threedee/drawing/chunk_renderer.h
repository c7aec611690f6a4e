#pragma once

#include "geometry/point_array.h"
#include "runtime/sorter.h"
#include "threedee/three_dee_point.h"

namespace quillory {

class Graphics;

/// Draws a two-sided ribbon, such as a petal, cut into chunks wherever it turns over. The outline runs up one
/// edge and back down the other. The caller clears the surfaces; the renderer only keeps its storage.
class ChunkRenderer {
public:
    /// An order step of 1 puts the ribbon's end on top, and -1 its start. A facing sign of -1 swaps the
    /// faces.
    void renderShape2d(Graphics& graphics, const PointArray& outline, int orderStep, int facingSign,
                       int backColor, int frontColor, double lineWidth);

    /// Far chunks are drawn first, or with `startToEnd` all are drawn in the ribbon's order.
    void renderShape3d(Graphics& backGraphics, Graphics& frontGraphics, const ThreeDeePointList& outline,
                       int backColor, int frontColor, bool startToEnd = false);

private:
    /// A stretch between two rungs, a rung being a point of the first edge and its partner on the other.
    struct Chunk {
        int firstRung = 0;
        int lastRung = 0;
        bool showsBack = false;
    };

    void split(const PointArray& outline, int facingSign);
    static void fill(Graphics& graphics, const PointArray& outline, const Chunk& chunk, int color);

    Array<Chunk> _chunks;
    IndexSorter _order;
    PointArray _projected;
};

} // namespace quillory
