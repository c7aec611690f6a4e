/*
 * Pins a root to a fraction along an outline and turns that into a screen position, a rotation and
 * a scale. The offset is stored in the outline's own frame at set-up, then turned back by the
 * outline's current angle on each arrange call. A root has to be initialised for 3-D before
 * arranging has any effect, and its screen values change only when it is arranged.
 */
#include "parts/fur/fuzz_attachment_point.h"

#include "geometry/bezier/bezier_util.h"
#include "geometry/points/point_set.h"

namespace quillory {

AttachmentDataPerimeter::AttachmentDataPerimeter(const BezierPath& shape, Point2d point, double start,
                                                 double range, bool keepOnPerimeter)
    : _frac(BezierUtil::getClosestFracToCoords(
          shape, point, {.coarseSamples = 200, .refinements = 16, .start = start, .range = range})) {
    const PointAnglePair onOutline = shape.getPointAndAngleAtFrac(_frac);
    _restAngle = onOutline.ang;
    // Turning by the negative rest angle makes the offset relative to the outline. At a rest angle
    // of 90 degrees, (0, 5) is stored as (5, 0); if the outline later points to 180 degrees, it
    // comes out as (-5, 0) with a turn of 90.
    if (!keepOnPerimeter) _offset = rotatePoint(point - onOutline.pt, -_restAngle);
}

void AttachmentDataPerimeter::invertFracByPointDistro(const PointDistroHandler& distro) {
    // This overwrites the raw fraction, so it must run once only, after the search.
    _frac = distro.getInvertedFrac(_frac);
}

PointAnglePair AttachmentDataPerimeter::getCurrPointAndAngleFromBezierShape(const BezierPath& shape) const {
    return getFinalCoords(shape.getPointAndAngleAtFrac(_frac));
}

PointAnglePair AttachmentDataPerimeter::getCurrPointAndAngleFromPointSet(const PointSet& points) const {
    return getFinalCoords(PointSet::getPointAndAngleAtFrac(points, _frac, true));
}

PointAnglePair AttachmentDataPerimeter::getFinalCoords(const PointAnglePair& onOutline) const {
    return {onOutline.pt + rotatePoint(_offset, onOutline.ang), onOutline.ang - _restAngle};
}

void FuzzAttachmentPoint::init2dSimple(Point2d point) {
    _screenPos = point;
    _rotationOffset = 0;
    _renderScale = 1;
    // Without this point arrangeAt and setY do nothing, which is what keeps the root fixed.
    _arrangePoint = nullptr;
}

void FuzzAttachmentPoint::init3dPerimeterAttach(Point2d point, const Ref<ThreeDeePoint>& anchor,
                                                const BezierPath& shape, const PointDistroHandler* distro,
                                                double depthY, bool keepOnPerimeter) {
    _perimeter = AttachmentDataPerimeter(shape, point, 0, 1, keepOnPerimeter);
    if (distro) _perimeter.invertFracByPointDistro(*distro);
    _arrangePoint = make<ThreeDeePoint>(anchor, 0, depthY, 0);
}

void FuzzAttachmentPoint::arrange3dPerimeterAttach(const BezierPath& shape,
                                                   const ThreeDeeTransform& transform) {
    arrangeAt(_perimeter.getCurrPointAndAngleFromBezierShape(shape), transform);
}

void FuzzAttachmentPoint::arrange3dPerimeterAttachFromPointSet(const PointSet& points,
                                                               const ThreeDeeTransform& transform) {
    arrangeAt(_perimeter.getCurrPointAndAngleFromPointSet(points), transform);
}

void FuzzAttachmentPoint::setY(double depthY) {
    if (_arrangePoint) _arrangePoint->y = depthY;
}

void FuzzAttachmentPoint::arrangeAt(const PointAnglePair& root, const ThreeDeeTransform& transform) {
    if (!_arrangePoint) return;
    _arrangePoint->x = root.pt.x;
    _arrangePoint->z = -root.pt.y;
    // The transform must be applied before the screen point and depth are read. The y set by
    // init3dPerimeterAttach or setY is left as it is.
    _arrangePoint->customLocate(transform);
    _screenPos = _arrangePoint->vPoint();
    _rotationOffset = root.ang;
    _renderScale = _arrangePoint->depth();
}

} // namespace quillory
