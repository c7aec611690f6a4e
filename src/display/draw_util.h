#pragma once

#include "display/graphics.h"
#include "geometry/point_array.h"

namespace quillory {

class BezierPath;
struct BezierSegment;
class CurveHandler;

/// Pen strokes for point lists and curves. The caller opens the fill or the line.
/// Without `move`, a chain carries on from the path that is open.
namespace DrawUtil {

void drawPointCircuit(Graphics& graphics, const PointArray& points);
void drawPointChain(Graphics& graphics, const PointArray& points, bool move = true);
void drawReversePointChain(Graphics& graphics, const PointArray& points, bool move = true);

/// From `start` up to, not including, `end`. -1 stands for that end of the list.
void drawPointChainBetweenIndices(Graphics& graphics, const PointArray& points, bool move = true,
                                  int start = -1, int end = -1);

/// For shared points of any kind that has an x and a y.
template <class SharedPoint>
void drawChain(Graphics& graphics, const Array<SharedPoint>& points) {
    if (points.isEmpty()) return;
    graphics.moveTo(points.first()->x, points.first()->y);
    for (int i = 1; i < points.count(); ++i)
        graphics.lineTo(points[i]->x, points[i]->y);
}

template <class SharedPoint>
void drawCircuit(Graphics& graphics, const Array<SharedPoint>& points) {
    if (points.isEmpty()) return;
    graphics.moveTo(points.last()->x, points.last()->y);
    for (const SharedPoint& point : points)
        graphics.lineTo(point->x, point->y);
}

void drawArc(Graphics& graphics, double startAngle, double sweep, int count, double radius,
             Point2d center = {});

// A thick stroke is one closed outline of `count` samples a side, as far along its curve as `endFrac`.
// Widths are measured from the centre line. The precached forms leave the sides in `upper` and, reversed,
// in `lower`.
void drawThickBezSegmentWithPointArraysAndPrecachedWidths(Graphics& graphics, double widthScale,
                                                          const BezierSegment& segment, int count,
                                                          PointArray& upper, PointArray& lower,
                                                          const FloatArray& widths, double endFrac = 1);
void drawThickBezArrWithPointArraysAndPrecachedWidths(Graphics& graphics, double widthScale,
                                                      const BezierPath& path, int count, PointArray& upper,
                                                      PointArray& lower, const FloatArray& widths,
                                                      double endFrac = 1, bool normalized = false);
void drawThickBezArr(Graphics& graphics, const BezierPath& path, int count, const CurveHandler& widthCurve,
                     double endFrac = 1);

/// Sampled evenly by length.
void drawThickNormalizedBezArr(Graphics& graphics, const BezierPath& path, int count,
                               const CurveHandler& widthCurve, double endFrac = 1);

/// A smoothed stroke through nodes. The first step is a place, and each later one the way to the next node.
void drawThickNodeChain(Graphics& graphics, const PointArray& steps, const CurveHandler& widthCurve);

} // namespace DrawUtil
} // namespace quillory
