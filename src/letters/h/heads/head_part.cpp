/*
 * Draws a head's flat pieces in their own frames, and supplies the outline lookup and the fillet
 * that bridges are made of.
 */
#include "letters/h/heads/head_part.h"

namespace quillory::letter_h {

void HeadPart::redraw() {
    const int steps = _pointsPerSegment * _path->numPoints();
    graphics().clearAndFill(_color);
    // With 4 points, 8 steps for each and an initialVertexFrac of 0.25, drawing starts at vertex 8
    // of 32.
    graphics().setFirstRenderVertex(truncateToInt(_path->initialVertexFrac * steps));
    _path->simpleDraw(graphics(), steps);
}

void HeadPart::place(const PointAnglePair& frame) {
    setPosition(frame.pt);
    setRadRote(frame.ang);
}

PointAnglePair placeOnOutline(const BezierPath& outline, double frac, const PointAnglePair& frame) {
    const PointAnglePair local = outline.getPointAndAngleAtFrac(frac);
    return {frame.pt + rotatePoint(local.pt, frame.ang), frame.ang + local.ang};
}

void drawFillet(Pen& pen, const PointAnglePair& from, const PointAnglePair& to, int steps, bool moveFirst) {
    // Handles of a third of the gap keep the bend in proportion to it, and shrink to nothing when
    // the ends meet.
    const double handle = pointDistance(from.pt, to.pt) / 3;
    const BezierSegment curve{from.pt, from.pt - polarToPoint(handle, from.ang),
                              to.pt + polarToPoint(handle, to.ang), to.pt};
    for (int i = 0; i <= steps; ++i)
        pen.moveOrLineTo(curve.getValue(ratio(i, steps)), moveFirst && i == 0);
}

} // namespace quillory::letter_h
