#pragma once

#include "geometry/bezier/bezier_path.h"
#include "threedee/three_dee_point.h"

#include <array>

namespace quillory {

/// A point of a curve in space, which carries the tips of its two handles in the plane of two axes.
class ThreeDeeBezierPoint : public ThreeDeePoint {
public:
    /// Angles run from axis X toward axis Y. A second angle of INF puts that handle opposite the first.
    ThreeDeeBezierPoint(Ref<ThreeDeePoint> anchor, Vector3D axisX, Vector3D axisY, double length0,
                        double angle0, double length1, double angle1 = INF);

    static Ref<ThreeDeeBezierPoint> fromBezierPoint(Ref<ThreeDeePoint> anchor, const BezierPathPoint& source,
                                                    Vector3D axisX, Vector3D axisY);

    /// As many blank path points, to project onto.
    static BezierPathPoints makeArrayOfProjectedBezierPoints(const Array<Ref<ThreeDeeBezierPoint>>& points);
    static void projectThreeDeePointsOnto2d(const Array<Ref<ThreeDeeBezierPoint>>& points,
                                            const BezierPathPoints& projected);

    void setHandleAngle(double angle0, double angle1 = INF);
    void setHandleLength(int index, double length);

    /// Places the tips, once the point itself is placed.
    void arrangeHandles(const ThreeDeeTransform& transform);
    Ref<ThreeDeePoint> getHandle(int index) { return shareMember(_tips[index]); }
    double getHandleScreenAngle(int index = 0) const {
        return angleBetweenPoints(_tips[index].vPoint(), vPoint());
    }

private:
    void pointHandles();

    std::array<ThreeDeePoint, 2> _tips{ThreeDeePoint(asMemberAnchor()), ThreeDeePoint(asMemberAnchor())};
    std::array<double, 2> _lengths{};
    std::array<double, 2> _angles{};
    Vector3D _axisX;
    Vector3D _axisY;
};

/// A flat path lifted into a scene, with a path that follows its picture on screen.
class ThreeDeeBezierStrand : public Object {
public:
    ThreeDeeBezierStrand(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, Vector3D axisA,
                         Vector3D axisB);

    void arrange(const ThreeDeeTransform& transform);
    const Ref<BezierPath>& getDestPath() const { return _destPath; }

    Array<Ref<ThreeDeeBezierPoint>> bezPts3d;

private:
    Ref<BezierPath> _destPath;
};

using ThreeDeeBezierChain = BezierChain;

} // namespace quillory
