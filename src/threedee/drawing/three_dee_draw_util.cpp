/*
 * Turns placed 3D points, flat drawings and simple shapes into pen strokes on a Graphics. Points
 * that are already placed are read through their screen position, while flat points and offsets go
 * through a temporary probe point that is located with the given view first. Line widths are
 * scaled by the depth of one end, so they shrink with distance. Whether a fill is opened or ended
 * differs between functions, so check both before combining them in one path.
 */
#include "threedee/drawing/three_dee_draw_util.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_point_set.h"

namespace quillory::ThreeDeeDrawUtil {
namespace {

Point2d projectFlat(ThreeDeePoint& probe, Point2d flat, Vector3D axisA, Vector3D axisB,
                    const ThreeDeeTransform& view) {
    // The order matters: the coordinates must be set before the probe is located, and the screen
    // point read after that. The probe is overwritten by the next call, so one can serve a whole
    // path.
    probe.setPlanarCoords(flat, axisA, axisB);
    probe.customLocate(view);
    return probe.vPoint();
}

void beginLineAt(Graphics& graphics, const ThreeDeePoint& point, double width, int color) {
    graphics.lineStyle(width * point.depth(), color, 1, CapsStyle::ROUND);
}

} // namespace

void renderCircuit(Graphics& graphics, const ThreeDeePointList& points) {
    // Starting on the last point makes the first line the closing edge: with three points the pen
    // goes 3, 1, 2, 3. An empty list has no last point to start from, but the fill is still ended.
    if (!points.isEmpty()) graphics.moveTo(points.last()->vPoint());
    tracePoints(graphics, points, false);
    graphics.endFill();
}

void renderPath(Graphics& graphics, const ThreeDeePointList& points, bool move) {
    tracePoints(graphics, points, move);
}

void renderPathReversed(Graphics& graphics, const ThreeDeePointList& points, bool move) {
    tracePointsReversed(graphics, points, move);
}

void renderCircuitToFocalPoint(Graphics& graphics, int color, const ThreeDeePointList& points,
                               const ThreeDeePoint& focal) {
    for (int i = 0; i < points.count(); ++i) {
        graphics.beginFill(color);
        // The modulo joins the last point back to the first. A fill per triangle keeps triangles
        // that overlap on screen from being treated as one path.
        graphics.tracePolygon(
            {points[i]->vPoint(), points[(i + 1) % points.count()]->vPoint(), focal.vPoint()});
        graphics.endFill();
    }
}

void lineToThreeDeeCoords(const Ref<ThreeDeePoint>& anchor, Graphics& graphics, Point3d offset,
                          const ThreeDeeTransform& view, bool line) {
    ThreeDeePoint probe(anchor, offset);
    probe.customLocate(view);
    graphics.moveOrLineTo(probe.vPoint(), !line);
}

void drawPointsTo3D(Graphics& graphics, Vector3D axisA, Vector3D axisB, const PointArray& points,
                    const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& view) {
    ThreeDeePoint probe(anchor);
    for (int i = 0; i < points.count(); ++i)
        graphics.moveOrLineTo(projectFlat(probe, points[i], axisA, axisB, view), i == 0);
}

void drawBezierPath3D(Graphics& graphics, Vector3D axisA, Vector3D axisB, int count, const BezierPath& path,
                      const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& view) {
    ThreeDeePoint probe(anchor);
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 makes the samples include both ends of the path: a count of 5
        // samples it at 0, 0.25, 0.5, 0.75 and 1.
        const Point2d flat = path.getPointAtFrac(ratio(i, count - 1));
        graphics.moveOrLineTo(projectFlat(probe, flat, axisA, axisB, view), i == 0);
    }
}

void renderCircleToGraphics(Graphics& graphics, const CircleForm& circle) {
    graphics.drawCircle(circle.center.x, circle.center.y, circle.anchorRadius);
}

void drawLine(Graphics& graphics, const ThreeDeePoint& a, const ThreeDeePoint& b, double width, int color) {
    beginLineAt(graphics, a, width, color);
    graphics.tracePolygon({a.vPoint(), b.vPoint()});
}

void drawDottedLine(DisplayObject& target, const ThreeDeePoint& a, const ThreeDeePoint& b, int dashes,
                    double width, int color, bool startOnB) {
    constexpr int UNITS_PER_DASH = 3;
    const int leadIn = startOnB ? 0 : 1;
    // Units are counted from B, one for a dash and two for the gap after it. For two dashes
    // starting on B there are 6 units, with dashes at 0 to 1 and 3 to 4. Otherwise there are 7,
    // with dashes at 1 to 2 and 4 to 5, so that neither end is touched.
    const int numUnits = UNITS_PER_DASH * dashes + leadIn;
    const auto atUnit = [&](int unit) { return blendPoint2d(b.vPoint(), a.vPoint(), ratio(unit, numUnits)); };

    beginLineAt(target.graphics(), a, width, color);
    for (int unit = leadIn; unit < numUnits; unit += UNITS_PER_DASH)
        target.graphics().tracePolygon({atUnit(unit), atUnit(unit + 1)});
}

void drawSemiCircle(Graphics& graphics, double radius, Point2d center) {
    constexpr int NUM_CURVES = 4;
    constexpr double STEP = PI / NUM_CURVES;
    // The four curves cover 45 degrees each. The tangents at the ends of such an arc cross at 1 /
    // cos(22.5 degrees), about 1.082 radii from the centre, so a control at 1.08 keeps the curve
    // close to a true circle.
    constexpr double CONTROL_REACH = 1.08;
    graphics.moveTo(center.x + radius, center.y);
    for (int i = 1; i <= NUM_CURVES; ++i)
        graphics.curveTo(center + polarToPoint(radius * CONTROL_REACH, STEP * (i - 0.5)),
                         center + polarToPoint(radius, STEP * i));
}

void drawCircleToCircleTangent(Graphics& graphics, Point2d center1, Point2d center2, double radius1,
                               double radius2) {
    const PointPair out = ThreeDeeMaths::getTangentCircleToCircle(center1, radius1, center2, radius2, 1);
    const PointPair back = ThreeDeeMaths::getTangentCircleToCircle(center1, radius1, center2, radius2, -1);
    // Both tangents run from circle 1 to circle 2, so the second is taken backwards to keep the
    // band from crossing itself.
    graphics.tracePolygon({out.pointA, out.pointB, back.pointB, back.pointA});
}

void drawDiscMask(Graphics& graphics, const ThreeDeeDisc& disc, double widthFactor, double lengthFactor) {
    const CircleForm circle(disc);
    // `across` is half the width, since it is used on both sides of the centre, but `along` is the
    // full length and goes one way only. A radius of 10 with the default factors gives a rectangle
    // 20 wide and 40 long.
    const Point2d across = polarToPoint(circle.radius * widthFactor, disc.rote + HALF_PI);
    const Point2d along = polarToPoint(2 * circle.radius * lengthFactor, disc.rote);
    graphics.tracePolygon({circle.center + across, circle.center + across + along,
                           circle.center - across + along, circle.center - across});
    graphics.endFill();
}

} // namespace quillory::ThreeDeeDrawUtil
