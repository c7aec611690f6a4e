/*
 * Keeps a tube's two edges as parallel point lists, two points a side for each segment, and fills
 * the band between them quad by quad.
 */
#include "threedee/tubes/tube_outline.h"

#include "display/graphics.h"

namespace quillory {

void TubeOutline::clear() {
    _left.clear();
    _right.clear();
}

void TubeOutline::addSegment(const PointPair& left, const PointPair& right) {
    _left.push(left.pointA);
    _left.push(left.pointB);
    _right.push(right.pointA);
    _right.push(right.pointB);
}

void TubeOutline::draw(Graphics& graphics, int color) const {
    graphics.clear();
    for (int quad = 0; quad < numQuads(); ++quad)
        fillQuad(graphics, quad, color);
}

void TubeOutline::draw(Graphics& graphics, const IntArray& segmentColors) const {
    graphics.clear();
    // Segment 1 adds points 2 and 3, so quad 2 along it and quad 3 to the next segment both take
    // colour 1.
    for (int quad = 0; quad < numQuads(); ++quad)
        fillQuad(graphics, quad, segmentColors[quad / 2]);
}

void TubeOutline::fillQuad(Graphics& graphics, int quad, int color) const {
    graphics.beginFill(color);
    // The right edge runs backwards, or the outline would cross itself.
    graphics.tracePolygon({_left[quad], _left[quad + 1], _right[quad + 1], _right[quad]});
}

} // namespace quillory
