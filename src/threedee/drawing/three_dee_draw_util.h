#pragma once

#include "geometry/point_array.h"
#include "threedee/three_dee_maths.h"

namespace quillory {

class BezierPath;
class DisplayObject;
class Graphics;
class ThreeDeeDisc;

/// Pen strokes through placed points. The caller opens the fill unless a colour is asked for.
namespace ThreeDeeDrawUtil {

/// Both run once round the points, starting from the last, and end the fill.
void renderCircuit(Graphics& graphics, const ThreeDeePointList& points);
inline void drawShape(Graphics& graphics, const ThreeDeePointList& points) {
    renderCircuit(graphics, points);
}

/// Without `move`, these carry on from the path that is open.
void renderPath(Graphics& graphics, const ThreeDeePointList& points, bool move = true);
void renderPathReversed(Graphics& graphics, const ThreeDeePointList& points, bool move = true);

/// Fills one triangle from each edge of the outline to the focal point.
void renderCircuitToFocalPoint(Graphics& graphics, int color, const ThreeDeePointList& points,
                               const ThreeDeePoint& focal);

/// Draws, or without `line` moves, to where a point at this offset from the anchor would show.
void lineToThreeDeeCoords(const Ref<ThreeDeePoint>& anchor, Graphics& graphics, Point3d offset,
                          const ThreeDeeTransform& view, bool line);

/// These lay a flat drawing into the plane of two axes through the anchor.
void drawPointsTo3D(Graphics& graphics, Vector3D axisA, Vector3D axisB, const PointArray& points,
                    const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& view);
void drawBezierPath3D(Graphics& graphics, Vector3D axisA, Vector3D axisB, int count, const BezierPath& path,
                      const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& view);

void renderCircleToGraphics(Graphics& graphics, const CircleForm& circle);

/// A line is as thick as its width appears at A.
void drawLine(Graphics& graphics, const ThreeDeePoint& a, const ThreeDeePoint& b, double width, int color);

/// Dashes from B toward A, each followed by a gap twice as long.
void drawDottedLine(DisplayObject& target, const ThreeDeePoint& a, const ThreeDeePoint& b, int dashes,
                    double width, int color, bool startOnB = false);

/// The lower half on screen.
void drawSemiCircle(Graphics& graphics, double radius, Point2d center);

/// The band between the two outer tangents.
void drawCircleToCircleTangent(Graphics& graphics, Point2d center1, Point2d center2, double radius1,
                               double radius2);

/// A rectangle from the disc's long axis out along its normal, measured in diameters. It ends the fill.
void drawDiscMask(Graphics& graphics, const ThreeDeeDisc& disc, double widthFactor = 1,
                  double lengthFactor = 2);

} // namespace ThreeDeeDrawUtil
} // namespace quillory
