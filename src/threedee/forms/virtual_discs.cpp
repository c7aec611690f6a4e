/*
 * Works out how discs in space look on screen, as squished and rotated ellipses, without drawing
 * surfaces of their own. Call determineDisplayData after the anchor point is placed and before
 * anything else, because the points, hit tests and outlines use the squish and rotation it stores.
 * The fixed arc keeps its unit-circle points from construction and only maps them onto the current
 * ellipse.
 */
#include "threedee/forms/virtual_discs.h"

#include "geometry/points/point_set.h"

namespace quillory {

DiscData::DiscData(const Ref<ThreeDeePoint>& anchor, double radius)
    : anchorPoint(make<ThreeDeePoint>(anchor)), normal(make<ThreeDeePoint>(anchorPoint, Vector3D::X_AXIS)),
      r(radius) {}

void DiscData::determineDisplayData(const ThreeDeeTransform& transform) {
    // The normal has to be located first, since both values below compare it with the anchor
    // point.
    normal->customLocate(transform);
    squish = squishOfDisc(*anchorPoint, *normal);
    rote = roteOfDisc(*anchorPoint, *normal);
}

PointArray DiscData::getPointsBetweenAngles(double from, double to, double pointsPerTurn) const {
    const double sweep = angleDifference(to, from);
    // Rounds up, so 30 points per turn over a quarter turn gives 8 rather than 7.5. The end angle
    // itself is left out, and a zero sweep gives an empty list.
    const int count = ceilToInt(std::abs(pointsPerTurn * sweep / TWO_PI));
    PointArray points;
    for (int i = 0; i < count; ++i)
        points.push(getPointForAngle(from + sweep * ratio(i, count)));
    return points;
}

void DiscData::render(Pen& pen, int count) const {
    for (int i = 0; i < count; ++i)
        pen.moveOrLineTo(getPointForAngle(TWO_PI * ratio(i, count)), i == 0);
}

bool DiscData::containsDisc(const DiscData& other) const {
    const double apart = pointDistance(anchorPoint->vPoint(), other.anchorPoint->vPoint());
    // The distance is stretched as if it lay wholly along the squished axis, which is the
    // strictest case. Radii 10 and 3 at distance 4 pass with squish 1, as 3 + 4 < 10, but fail
    // with 0.5, as 3 + 8 > 10.
    return getVizRad() > other.getVizRad() + std::abs(apart / squish);
}

bool DiscData::pointIsWithin(Point2d screen) const {
    // Undoing the rotation and then the squish turns the ellipse back into a circle. With radius
    // 10 and squish 0.5, a point 4 along the short axis becomes 8 and is inside, while 6 becomes
    // 12 and is outside.
    return pointLength(scalePointX(rotatePoint(screen - anchorPoint->vPoint(), -rote), 1 / squish)) <
           getVizRad();
}

ThreeDeeVirtualDiscFixedArc::ThreeDeeVirtualDiscFixedArc(const Ref<ThreeDeePoint>& anchor, double radius,
                                                         int numEdgePoints, double start, double end)
    : DiscData(anchor, radius), _edgePoints(PointSet::make(numEdgePoints)) {
    for (int i = 0; i < numEdgePoints; ++i) {
        const double angle = blendNumbers(start, end, ratio(i, numEdgePoints - 1));
        // Sine comes first, so angle 0 is the point (0, 1) and angles grow from there towards (1,
        // 0).
        _arc.push({std::sin(angle), std::cos(angle)});
    }
}

void ThreeDeeVirtualDiscFixedArc::updateForRender(const ThreeDeeTransform& transform, bool withCurvePoints) {
    determineDisplayData(transform);
    const DiscOutline ellipse = outline();
    topPoint = ellipse.center - ellipse.longAxis;
    btmPoint = ellipse.center + ellipse.longAxis;
    hasCurvePoints = withCurvePoints;
    // The two end points are already updated here, but the edge points keep their earlier
    // positions, which hasCurvePoints reports.
    if (!withCurvePoints) return;
    for (int i = 0; i < _arc.count(); ++i)
        _edgePoints->setPoint(i, ellipse.getPoint(_arc[i]));
}

void ThreeDeeVirtualDisc::generateEdgePoints(double start, double end) {
    const DiscOutline ellipse(*anchorPoint, r, squish, rote);
    // Both end angles get a point, since the ratio reaches 1 at the last index.
    for (int i = 0; i < _edgePoints.count(); ++i)
        _edgePoints[i] =
            ellipse.getPointForAngle(blendNumbers(start, end, ratio(i, _edgePoints.count() - 1)));
}

} // namespace quillory
