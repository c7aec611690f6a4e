/*
 * Turns a path into pen strokes, sampled outlines, bounds and hit tests. Most of the work goes
 * through getPointAtFrac, so the samples follow the point weighting when it is on. Closed outlines
 * are sampled at i / count, which stops before 1 and so does not repeat the start.
 */
#include "geometry/bezier/bezier_path.h"
#include "geometry/pen.h"

namespace quillory {

// Visits steps + 1 points, both ends included: 4 steps give 0, 0.25, 0.5, 0.75 and 1. Without
// moveFirst a line joins the pen's present position to the start.
void BezierPath::simpleDraw(Pen& pen, int steps, bool moveFirst) const {
    pen.moveOrLineTo(getPointAtFrac(0), moveFirst);
    for (int i = 1; i <= steps; ++i)
        pen.lineTo(getPointAtFrac(ratio(i, steps)));
}

void BezierPath::simpleNormalizedDraw(Pen& pen, int steps, bool moveFirst) const {
    pen.moveOrLineTo(getNormalizedPointAtFrac(0), moveFirst);
    for (int i = 1; i <= steps; ++i)
        pen.lineTo(getNormalizedPointAtFrac(ratio(i, steps)));
}

void BezierPath::skeletonDraw(Pen& pen) const {
    for (int i = 0; i < _points->count(); ++i)
        pen.moveOrLineTo(*getPoint(i), i == 0);
}

void BezierPath::drawWithCubicCurves(Pen& pen, bool moveFirst, bool useCounts) const {
    // The fraction becomes a whole vertex: 0.3 of 9 points is 2.7, hence vertex 2.
    if (_doWeighting) pen.setFirstRenderVertex(truncateToInt(initialVertexFrac * numHandlerPoints()));
    const int count = _points->count();
    // A loop has one more segment than an open path, and the modulo leads its last point back to
    // the first.
    for (int i = 0; i < (doLoop() ? count : count - 1); ++i) {
        const BezierSegment curve = getBezierSegment(*getPoint(i), *getPoint((i + 1) % count));
        if (i == 0 && moveFirst) pen.moveTo(curve.a);
        // Set ahead of each curve, since the count can differ from segment to segment.
        if (useCounts && _doWeighting) pen.setNumCurvePoints(getNumPointsPerSeg(i));
        pen.cubicCurveTo(curve.b, curve.c, curve.d);
    }
}

void BezierPath::drawWithPointDistro(Pen& pen, bool moveFirst, bool close) const {
    pen.setFirstRenderVertex(getFirstVertexIndex());
    const int count = numHandlerPoints();
    for (int i = 0; i < count; ++i)
        pen.moveOrLineTo(getPointAtFrac(ratio(i, count)), i == 0 && moveFirst);
    if (close) pen.lineTo(getRegCoords());
}

void BezierPath::sampleOutline(PointArray& outline, int density) const {
    const int count = countOutlinePoints(density);
    outline.setLength(count);
    for (int i = 0; i < count; ++i)
        outline[i] = getPointAtFrac(ratio(i, count));
}

PointArray BezierPath::getOutlinePoints(int density) const {
    PointArray outline;
    sampleOutline(outline, density);
    return outline;
}

// Only sampled points count, so the curve may bulge slightly past the bounds between two of them.
Bounds BezierPath::getBounds(int density) const {
    const int count = countOutlinePoints(density);
    Bounds bounds = Bounds::cleared();
    for (int i = 0; i < count; ++i)
        bounds.integratePoint(getPointAtFrac(ratio(i, count)));
    return bounds;
}

bool BezierPath::pointIsWithin(Point2d point, int density) const {
    // All paths share this one buffer and each call refills it, so calls must not overlap on
    // several threads.
    static PointArray outline; // Keeps its storage from one hit test to the next.
    sampleOutline(outline, density);
    return pointIsInPointArray(outline, point);
}

} // namespace quillory
