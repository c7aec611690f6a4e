/*
 * Lays flat outlines into the scene as points, and relates points to their places on screen. The
 * builders that start from a path or a point set obtain a 2D outline and pass it to
 * convertOutlintPointsTo3d, which spreads it over two axes under an anchor. The functions that
 * read vPoint or depth need points already located for the current view. Going from screen back to
 * scene works in two ways: the plane lookup projects a scratch point repeatedly until it lands
 * near the target, while the translate functions divide out the depth and apply the reverse
 * transform.
 */
#include "threedee/three_dee_util.h"

#include "display/display_object.h"
#include "geometry/bezier/bezier_util.h"
#include "geometry/points/point_set.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_point_set.h"

namespace quillory::ThreeDeeUtil {
namespace {

constexpr double SEARCH_REACH = 1000;
// The loop counts from 1, so this gives 13 halvings. The steps run 500, 250, 125 and so on down to
// 1000 / 8192, about 0.12, and their sum stays just under SEARCH_REACH.
constexpr int SEARCH_PROBES = 14;

/// Closes in on a value by halving steps. `shouldGrow` tries a value and tells which way to go from it.
template <class Probe>
double searchAround(double seed, Probe shouldGrow) {
    // The answer of the probe should flip just once along the range, because a step is never taken
    // back. Seeking 300 from a seed of 0 visits 500, 250, 375, 312.5 and so on. A target out of
    // reach ends near the edge of the range, with no sign of failure.
    double value = seed;
    double step = SEARCH_REACH;
    for (int probe = 1; probe < SEARCH_PROBES; ++probe) {
        step /= 2;
        value += shouldGrow(value) ? step : -step;
    }
    return value;
}

} // namespace

// Scaling carries the point from v to v * factor, and the position adds back the rest. With v.x =
// 100 and a factor of 0.5, 50 from the scale and 50 from the position make 100 again. Any earlier
// position of the clip is replaced.
void scaleClipFromPoint(DisplayObject& clip, const ThreeDeePoint& point, double factor) {
    clip.setScaleXY(factor);
    clip.setPosition(point.vPoint() * (1 - factor));
}

void setPointMag(ThreeDeePoint& point, double length) {
    point.setPos(setPoint3dLength(point.toPoint3d(), length));
}

ThreeDeePointList copyPoint(const ThreeDeePointList& points) {
    ThreeDeePointList copies;
    for (const auto& point : points)
        copies.push(make<ThreeDeePoint>(point->parentPoint(), point->toPoint3d()));
    return copies;
}

ThreeDeePointList makePointArray(const Ref<ThreeDeePoint>& anchor, int count) {
    return ThreeDeePointSet(anchor, count);
}

ThreeDeePointList convertOutlintPointsTo3d(const PointArray& outline, const Ref<ThreeDeePoint>& anchor,
                                           Vector3D axisA, Vector3D axisB) {
    ThreeDeePointSet points(anchor);
    for (const Point2d flat : outline)
        points.addPoint()->setPlanarCoords(flat, axisA, axisB);
    // Comes after the loop because the rest pose is taken from the offsets the points have at this
    // moment.
    points.fuseInitCoords();
    return points;
}

ThreeDeePointList getShapePointsFromBezierPath(const Ref<ThreeDeePoint>& anchor, BezierPath& path,
                                               int pointsPerSegment, Vector3D axisA, Vector3D axisB,
                                               bool normalize, bool straight) {
    // Normalizing prepares the path itself, so this builder takes it by mutable reference, and it
    // has to happen before the path is sampled.
    if (normalize) path.initNormalize();
    return convertOutlintPointsTo3d(
        BezierUtil::getPointsFromBezierLoop(path, pointsPerSegment, {normalize, straight}), anchor, axisA,
        axisB);
}

ThreeDeePointList getShapePointsFromWeightedBezierPath(const Ref<ThreeDeePoint>& anchor,
                                                       const BezierPath& path, Vector3D axisA,
                                                       Vector3D axisB) {
    return convertOutlintPointsTo3d(BezierUtil::getPointsFromWeightedBezierPath(path), anchor, axisA, axisB);
}

ThreeDeePointList getShapePointsFromBezierPathWithDensityArray(const Ref<ThreeDeePoint>& anchor,
                                                               const BezierPath& path,
                                                               const PointDistroHandler& distro,
                                                               Vector3D axisA, Vector3D axisB) {
    return convertOutlintPointsTo3d(BezierUtil::getPointsFromBezierPathWithPointDistro(path, distro), anchor,
                                    axisA, axisB);
}

ThreeDeePointList getShapePointsFromPointSet(const Ref<ThreeDeePoint>& anchor, const PointSet& set,
                                             Vector3D axisA, Vector3D axisB) {
    return convertOutlintPointsTo3d(set.getPoints(), anchor, axisA, axisB);
}

ThreeDeePointList getPointsInArc(const Ref<ThreeDeePoint>& anchor, double radius, double start, double end,
                                 int count, Vector3D axisA, Vector3D axisB) {
    return ThreeDeePointSet(anchor, {radius, start, end, axisA, axisB, ArcEnds::Both}, count);
}

Point3d get3dCoordsForZRotatedPlane(const Ref<ThreeDeePoint>& anchor, const ThreeDeeTransform& transform,
                                    Point2d screen, double planeY, double seedX, double seedZ, bool flipZ) {
    // A local point under the same anchor, so the trials include the anchor's place without moving
    // anything in the scene.
    ThreeDeePoint probe(anchor);
    const auto project = [&](double x, double z) {
        probe.setCoords(x, planeY, z);
        probe.customLocate(transform);
        return probe.vPoint();
    };
    // Where the view turns the x axis to the left, a larger x gives a smaller screen x. The
    // comparison in searchX is then reversed, or the search would run away from its target.
    const bool xRunsRight = transform.getValues(1, 0, 0).x > 0;
    const auto searchX = [&](double z) {
        return searchAround(seedX, [&](double x) { return (screen.x > project(x, z).x) == xRunsRight; });
    };
    const auto searchZ = [&](double x) {
        // Screen y grows downward, so a trial that shows below the target needs a larger z. This
        // relies on a transform that keeps z rising up the screen.
        return searchAround(seedZ, [&](double z) { return project(x, z).y > screen.y; });
    };

    // In a tilted view the height shifts x on screen, so x is found again once the height is roughly known.
    const double x = searchX(searchZ(searchX(seedZ)));
    // z is searched last so that it fits the final x. The four searches make 52 projections in
    // all.
    const double z = searchZ(x);
    return {x, planeY, flipZ ? -z : z};
}

Point2d getModelSpaceCoordsForZRotatedPlane(const Ref<ThreeDeePoint>& anchor,
                                            const ThreeDeeTransform& transform, Point2d screen, double seedX,
                                            double seedZ, bool flipZ) {
    const Point3d found = get3dCoordsForZRotatedPlane(anchor, transform, screen, 0, seedX, seedZ, flipZ);
    return {found.x, found.z};
}

Point3d translateScreenCoordsToTransformedSpace(Point2d screen, const ThreeDeePoint& origin,
                                                const ThreeDeePoint& depthPoint,
                                                const ThreeDeeTransform& transform) {
    // Dividing by the depth undoes the perspective scale: 60 across the screen at a depth of 1.2
    // is 50 in the scene. The depth must not be zero.
    const Point2d across = (screen - origin.vPoint()) / depthPoint.depth();
    // The screen says nothing about y, which runs into the view, so that part comes from the two
    // points. Screen y is negated because z points up.
    return transform.getReverseTransform().getValues(across.x, depthPoint.py - origin.py, -across.y);
}

Point3d translatePositionToTransformedSpace(Point2d position, const ThreeDeePoint& point,
                                            const ThreeDeePoint& origin, const ThreeDeeTransform& transform) {
    // The shift has no y part, so the point keeps its distance into the view. The difference is in
    // projected units, hence the division by a depth that must not be zero.
    const Point3d shift = Point3d{position.x - point.x, 0, position.y - point.z} / point.depth();
    return transform.getReverseTransform().getValuesFromPoint(point.rPoint(origin) + shift);
}

Rectangle getPointBounds(const ThreeDeePointList& points) {
    Bounds bounds = Bounds::cleared();
    for (const auto& point : points)
        bounds.integratePoint(point->vPoint());
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

bool pnpolyVizPoints(const ThreeDeePointList& polygon, Point2d screen) {
    // Kept between calls, so it has to be emptied before it is filled, and calls must not overlap
    // on several threads.
    static PointArray outline;
    outline.clear();
    for (const auto& point : polygon)
        outline.push(point->vPoint());
    return pointIsInPointArray(outline, screen);
}

int getVizWindingDir(const ThreeDeePointList& points) {
    return ThreeDeeMaths::getWindingDir(points);
}

int getVizWindingDirForTrio(const ThreeDeePoint& a, const ThreeDeePoint& b, const ThreeDeePoint& c) {
    // Three points in a line have a winding of 0 and so count as -1.
    return signFromBool(ThreeDeeMaths::windingOfTrio(a, b, c) > 0);
}

} // namespace quillory::ThreeDeeUtil
