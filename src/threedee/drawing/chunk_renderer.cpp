/*
 * Cuts a ribbon outline into chunks that each show one face, sorts them, and fills them in that
 * order so that later ones cover earlier ones. Both render methods call split() first, which
 * empties the chunks and sort keys of the last drawing, and then add one key per chunk in chunk
 * order. The sorter's indexes therefore lead straight back to the chunks.
 */
#include "threedee/drawing/chunk_renderer.h"

#include "display/graphics.h"
#include "geometry/maths.h"

namespace quillory {

void ChunkRenderer::renderShape2d(Graphics& graphics, const PointArray& outline, int orderStep,
                                  int facingSign, int backColor, int frontColor, double lineWidth) {
    split(outline, facingSign);
    for (const Chunk& chunk : _chunks)
        _order.addValue(chunk.lastRung * orderStep);
    _order.sort();

    for (int i = 0; i < _chunks.count(); ++i) {
        const Chunk& chunk = _chunks[_order.getIndex(i)];
        const int color = chunk.showsBack ? backColor : frontColor;
        if (lineWidth > 0) graphics.lineStyle(lineWidth, color);
        fill(graphics, outline, chunk, color);
    }
}

void ChunkRenderer::renderShape3d(Graphics& backGraphics, Graphics& frontGraphics,
                                  const ThreeDeePointList& outline, int backColor, int frontColor,
                                  bool startToEnd) {
    _projected.clear();
    for (const Ref<ThreeDeePoint>& point : outline)
        _projected.push(point->vPoint());

    split(_projected, 1);
    // The index stays inside the outline even for the last chunk, where it lands on the first
    // point of the returning edge.
    for (const Chunk& chunk : _chunks)
        _order.addValue(startToEnd ? chunk.lastRung : outline[chunk.lastRung + 1]->depth());
    _order.sort();

    for (int i = 0; i < _chunks.count(); ++i) {
        const Chunk& chunk = _chunks[_order.getIndex(i)];
        if (chunk.showsBack)
            fill(backGraphics, _projected, chunk, backColor);
        else
            fill(frontGraphics, _projected, chunk, frontColor);
    }
}

// In an outline of 8 points, rung 0 pairs points 0 and 7, and rung 3 pairs 3 and 4. Fewer than 4
// points give no chunks.
void ChunkRenderer::split(const PointArray& outline, int facingSign) {
    _chunks.clear();
    _order.clear();
    const int numRungs = outline.count() / 2;
    for (int rung = 0; rung + 1 < numRungs; ++rung) {
        const Point2d partner = outline[outline.count() - 1 - rung];
        const int winding = Maths::getWindingDirForTriangle(outline[rung], outline[rung + 1], partner);
        const bool showsBack = winding * facingSign > 0;
        // A new chunk starts on the rung where the previous one ended, so the two share an edge
        // and leave no gap. A winding of 0 counts as the front.
        if (_chunks.isEmpty() || _chunks.last().showsBack != showsBack) _chunks.push({rung, rung, showsBack});
        _chunks.last().lastRung = rung + 1;
    }
}

void ChunkRenderer::fill(Graphics& graphics, const PointArray& outline, const Chunk& chunk, int color) {
    graphics.beginFill(color);
    for (int rung = chunk.firstRung; rung <= chunk.lastRung; ++rung)
        graphics.moveOrLineTo(outline[rung], rung == chunk.firstRung);
    // Returns along the partners to close the shape: rungs 1 to 2 of 8 points visit 1, 2, 5 and 6.
    for (int rung = chunk.lastRung; rung >= chunk.firstRung; --rung)
        graphics.lineTo(outline[outline.count() - 1 - rung]);
}

} // namespace quillory
