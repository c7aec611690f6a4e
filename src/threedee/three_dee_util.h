#pragma once

#include "display/rectangle.h"
#include "geometry/point_array.h"
#include "threedee/three_dee_point.h"

namespace quillory {

class BezierPath;
class DisplayObject;
class PointDistroHandler;
class PointSet;

/// Lifting flat drawings into a scene, and asking about points once they are on screen.
/// A drawing's x is laid along axis A and its y along axis B.
namespace ThreeDeeUtil {

/// Scales the object about the point's place on screen.
void scaleClipFromPoint(DisplayObject& clip, const ThreeDeePoint& point, double factor);
void setPointMag(ThreeDeePoint& point, double length);

/// New points with the same anchors and offsets.
ThreeDeePointList copyPoint(const ThreeDeePointList& points);
ThreeDeePointList makePointArray(const Ref<ThreeDeePoint>& anchor, int count);

/// These five take the offsets they give as the points' rest pose.
ThreeDeePointList convertOutlintPointsTo3d(const PointArray& outline, const Ref<ThreeDeePoint>& anchor,
                                           Vector3D axisA, Vector3D axisB);
ThreeDeePointList getShapePointsFromBezierPath(const Ref<ThreeDeePoint>& anchor, BezierPath& path,
                                               int pointsPerSegment, Vector3D axisA, Vector3D axisB,
                                               bool normalize = false, bool straight = true);
ThreeDeePointList getShapePointsFromWeightedBezierPath(const Ref<ThreeDeePoint>& anchor,
                                                       const BezierPath& path, Vector3D axisA,
                                                       Vector3D axisB);
ThreeDeePointList getShapePointsFromBezierPathWithDensityArray(const Ref<ThreeDeePoint>& anchor,
                                                               const BezierPath& path,
                                                               const PointDistroHandler& distro,
                                                               Vector3D axisA, Vector3D axisB);
ThreeDeePointList getShapePointsFromPointSet(const Ref<ThreeDeePoint>& anchor, const PointSet& set,
                                             Vector3D axisA, Vector3D axisB);

/// At least two points, with one on each end of the arc.
ThreeDeePointList getPointsInArc(const Ref<ThreeDeePoint>& anchor, double radius, double start, double end,
                                 int count, Vector3D axisA, Vector3D axisB);

/// The point of the anchor's turned plane y = planeY that shows at a point of the screen. It is searched for
/// within about 1000 units of the seeds, to about 0.12. `flipZ` negates the answer's z.
Point3d get3dCoordsForZRotatedPlane(const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& transform,
                                    Point2d screen, double planeY, double seedX = 0, double seedZ = 0,
                                    bool flipZ = false);

/// The x and z of the same on the plane y = 0.
Point2d getModelSpaceCoordsForZRotatedPlane(const Ref<ThreeDeePoint>& anchor,
                                            const ThreeDeeTransform& transform, Point2d screen,
                                            double seedX = 0, double seedZ = 0, bool flipZ = false);

/// From `origin` to what shows at a point of the screen as deep as `depthPoint`, with the transform undone.
Point3d translateScreenCoordsToTransformedSpace(Point2d screen, const ThreeDeePoint& origin,
                                                const ThreeDeePoint& depthPoint,
                                                const ThreeDeeTransform& transform);

/// From `origin` to where `point` would be with this as its x and z, with the transform undone.
Point3d translatePositionToTransformedSpace(Point2d position, const ThreeDeePoint& point,
                                            const ThreeDeePoint& origin, const ThreeDeeTransform& transform);

Rectangle getPointBounds(const ThreeDeePointList& points);

/// Whether a point of the screen is inside the polygon, by the even-odd rule.
bool pnpolyVizPoints(const ThreeDeePointList& polygon, Point2d screen);

/// 1 for points that run anticlockwise on screen, else -1.
int getVizWindingDir(const ThreeDeePointList& points);
int getVizWindingDirForTrio(const ThreeDeePoint& a, const ThreeDeePoint& b, const ThreeDeePoint& c);

} // namespace ThreeDeeUtil
} // namespace quillory
