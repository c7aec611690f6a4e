#pragma once

#include "geometry/pairs.h"
#include "threedee/three_dee_point.h"

namespace quillory {

class BezierPath;
class PointDistroHandler;
class PointSet;

/// A place held beside an outline, which keeps its offset and its angle to the outline as that bends.
class AttachmentDataPerimeter {
public:
    AttachmentDataPerimeter() = default;

    /// Looks for the nearest place among the raw fractions from `start` to `start + range`.
    AttachmentDataPerimeter(const BezierPath& shape, Point2d point, double start = 0, double range = 1,
                            bool keepOnPerimeter = false);

    /// From now on the place is counted in the outline's samples.
    void invertFracByPointDistro(const PointDistroHandler& distro);

    /// The place, and how far the outline there has turned since. A point set counts as closed.
    PointAnglePair getCurrPointAndAngleFromBezierShape(const BezierPath& shape) const;
    PointAnglePair getCurrPointAndAngleFromPointSet(const PointSet& points) const;

private:
    PointAnglePair getFinalCoords(const PointAnglePair& onOutline) const;

    double _frac = 0;
    double _restAngle = 0;
    Point2d _offset; ///< Along the outline and across it.
};

/// Where a strand of fur is rooted on screen: at a fixed point, or on the outline of a 3-D form.
class FuzzAttachmentPoint : public Object {
public:
    void init2dSimple(Point2d point);

    /// The shape stands in the anchor's plane y = `depthY`. `distro` may be null. Give one for a root that
    /// will follow a point set sampled by it; the shape must then be unweighted.
    void init3dPerimeterAttach(Point2d point, const Ref<ThreeDeePoint>& anchor, const BezierPath& shape,
                               const PointDistroHandler* distro, double depthY, bool keepOnPerimeter = false);

    /// Follows the outline's present form. A fixed root stays where it is.
    void arrange3dPerimeterAttach(const BezierPath& shape, const ThreeDeeTransform& transform);
    void arrange3dPerimeterAttachFromPointSet(const PointSet& points, const ThreeDeeTransform& transform);
    void setY(double depthY);

    Point2d getScreenPos() const { return _screenPos; }
    double getRotationOffset() const { return _rotationOffset; }
    double getScale() const { return _renderScale; }

private:
    void arrangeAt(const PointAnglePair& root, const ThreeDeeTransform& transform);

    Point2d _screenPos;
    double _rotationOffset = 0;
    double _renderScale = 1;
    Ref<ThreeDeePoint> _arrangePoint;
    AttachmentDataPerimeter _perimeter;
};

} // namespace quillory
