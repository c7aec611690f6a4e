/*
 * Turns point lists, arcs and curves into pen moves on a Graphics. Thick strokes are drawn as
 * outlines: each sample along the centre line is pushed out to both sides by its width, one side
 * is stored forwards and the other backwards, and the pen then runs out along the first and home
 * along the second. The Bezier variants share drawThickStroke and differ only in how they sample
 * point, angle and width, while the node chain builds its own sides and rounds them off.
 */
#include "display/draw_util.h"

#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_segment.h"
#include "timing/curve_handler.h"

namespace quillory::DrawUtil {
namespace {

/// How far ahead a segment is read to find its direction.
constexpr double LOOK_AHEAD = 0.0001;

// The sides of strokes whose callers keep none; reused, so that a stroke allocates nothing.
PointArray spareUpper;
PointArray spareLower;

struct StrokeSample {
    PointAnglePair center;
    double width = 0;
};

/// `sampleAt` is given a sample's index and its share of the way along the stroke.
template <class Sampler>
void drawThickStroke(Graphics& graphics, int count, PointArray& upper, PointArray& lower, Sampler sampleAt) {
    // A single sample has no span to take shares of, and no second point to run to.
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        const auto [center, width] = sampleAt(i, ratio(i, count - 1));
        // This vector is at right angles to the heading, so the width is measured from the centre
        // line to one edge. Heading 0 with width 3 gives (0, -3), and the stroke is 6 across.
        const Point2d side{width * std::sin(center.ang), -width * std::cos(center.ang)};
        upper.set(i, center.pt + side);
        lower.set(count - 1 - i, center.pt - side);
    }
    // The last lower point lies beside the first sample, so the outline ends where it began.
    graphics.moveTo(lower[count - 1]);
    // The count is passed on because a reused array may still hold points of a longer stroke
    // beyond it.
    drawPointChainBetweenIndices(graphics, upper, false, 0, count);
    drawPointChainBetweenIndices(graphics, lower, false, 0, count);
}

/// From the first point, which the pen is at, to the last, rounding off the points between.
void drawSmoothedSide(Graphics& graphics, const PointArray& side) {
    // Inner points serve as control points and the curves meet at midpoints, which leaves no
    // corner at the joins. Points a, b, c give a line to the middle of a and b, a curve round b to
    // the middle of b and c, and a line to c. At least two points are needed.
    graphics.lineTo((side[0] + side[1]) / 2);
    for (int i = 1; i + 1 < side.count(); ++i)
        graphics.curveTo(side[i], (side[i] + side[i + 1]) / 2);
    graphics.lineTo(side.last());
}

double headingAtNode(const PointArray& steps, int node) {
    // The first step is the chain's starting place and not a direction, so the first node borrows
    // the step that leaves it.
    if (node == 0) return vectorAngle(steps[1]);
    if (node == steps.count() - 1) return vectorAngle(steps[node]);
    return blendAngle(vectorAngle(steps[node]), vectorAngle(steps[node + 1]), 0.5);
}

} // namespace

void drawPointCircuit(Graphics& graphics, const PointArray& points) {
    if (points.isEmpty()) return;
    // Starting at the last point closes the loop: for a, b, c the pen starts at c and draws to a,
    // b and c.
    graphics.moveTo(points.last());
    drawPointChain(graphics, points, false);
}

void drawPointChain(Graphics& graphics, const PointArray& points, bool move) {
    drawPointChainBetweenIndices(graphics, points, move);
}

void drawReversePointChain(Graphics& graphics, const PointArray& points, bool move) {
    if (points.isEmpty()) return;
    // Without a move, the chain is joined by a line to wherever the pen is, so it can continue an
    // outline.
    graphics.moveOrLineTo(points.last(), move);
    for (int i = points.count() - 2; i >= 0; --i)
        graphics.lineTo(points[i]);
}

void drawPointChainBetweenIndices(Graphics& graphics, const PointArray& points, bool move, int start,
                                  int end) {
    if (points.isEmpty()) return;
    if (start < 0) start = 0;
    // The end is exclusive, and a negative one means the whole list. Start 2 with end 5 draws
    // points 2, 3 and 4.
    if (end < 0) end = points.count();
    graphics.moveOrLineTo(points[start], move);
    for (int i = start + 1; i < end; ++i)
        graphics.lineTo(points[i]);
}

void drawArc(Graphics& graphics, double startAngle, double sweep, int count, double radius, Point2d center) {
    // The count includes both ends, so 5 points over a half turn stand 45 degrees apart, joined by
    // straight lines.
    for (int i = 0; i < count; ++i)
        graphics.moveOrLineTo(center + polarToPoint(radius, startAngle + sweep * ratio(i, count - 1)),
                              i == 0);
}

void drawThickBezSegmentWithPointArraysAndPrecachedWidths(Graphics& graphics, double widthScale,
                                                          const BezierSegment& segment, int count,
                                                          PointArray& upper, PointArray& lower,
                                                          const FloatArray& widths, double endFrac) {
    drawThickStroke(graphics, count, upper, lower, [&](int i, double share) {
        const Point2d point = segment.getValue(share * endFrac);
        // At an end fraction of 1 the last sample reads slightly beyond the segment's end, so
        // getValue has to accept a little more than 1.
        const Point2d ahead = segment.getValue(share * endFrac + LOOK_AHEAD);
        // Widths are looked up by sample and not by fraction, so the list needs an entry for each
        // of the count samples.
        return StrokeSample{{point, angleBetweenPoints(ahead, point)}, widths[i] * widthScale};
    });
}

void drawThickBezArrWithPointArraysAndPrecachedWidths(Graphics& graphics, double widthScale,
                                                      const BezierPath& path, int count, PointArray& upper,
                                                      PointArray& lower, const FloatArray& widths,
                                                      double endFrac, bool normalized) {
    drawThickStroke(graphics, count, upper, lower, [&](int i, double share) {
        const double frac = share * endFrac;
        return StrokeSample{normalized ? path.getNormalizedPointAndAngleAtFrac(frac)
                                       : path.getPointAndAngleAtFrac(frac),
                            widths[i] * widthScale};
    });
}

void drawThickBezArr(Graphics& graphics, const BezierPath& path, int count, const CurveHandler& widthCurve,
                     double endFrac) {
    drawThickStroke(graphics, count, spareUpper, spareLower, [&](int, double share) {
        // The width curve is read over the drawn part and not the whole path. With an end fraction
        // of 0.5, the middle sample takes its point at 0.25 but its width at 0.5, so a partly
        // drawn stroke keeps its full profile.
        return StrokeSample{path.getPointAndAngleAtFrac(share * endFrac), widthCurve.getVal(share)};
    });
}

void drawThickNormalizedBezArr(Graphics& graphics, const BezierPath& path, int count,
                               const CurveHandler& widthCurve, double endFrac) {
    drawThickStroke(graphics, count, spareUpper, spareLower, [&](int, double share) {
        return StrokeSample{path.getNormalizedPointAndAngleAtFrac(share * endFrac), widthCurve.getVal(share)};
    });
}

void drawThickNodeChain(Graphics& graphics, const PointArray& steps, const CurveHandler& widthCurve) {
    const int count = steps.count();
    if (count < 2) return;
    // The exact length matters here, since drawSmoothedSide goes by the array's own count and last
    // point.
    spareUpper.setLength(count);
    spareLower.setLength(count);
    Point2d node;
    for (int i = 0; i < count; ++i) {
        // Steps are offsets that add up: (10, 0), (5, 0), (0, 5) give nodes at (10, 0), (15, 0)
        // and (15, 5).
        node += steps[i];
        const double width = widthCurve.getVal(ratio(i, count - 1));
        const Point2d side = polarToPoint(width, headingAtNode(steps, i) + HALF_PI);
        spareUpper[i] = node + side;
        spareLower[count - 1 - i] = node - side;
    }
    graphics.moveTo(spareUpper.first());
    drawSmoothedSide(graphics, spareUpper);
    // Crosses the far end of the stroke and puts the pen on the first lower point, where
    // drawSmoothedSide expects it.
    graphics.lineTo(spareLower.first());
    drawSmoothedSide(graphics, spareLower);
}

} // namespace quillory::DrawUtil
