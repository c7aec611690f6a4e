#pragma once

#include "threedee/three_dee_point.h"

#include <array>

namespace quillory {

/// A point on a surface, with a tip that shows which way the surface faces there.
class ThreeDeeSurfaceNode : public ThreeDeePoint {
public:
    using ThreeDeePoint::ThreeDeePoint;

    void customLocate(const ThreeDeeTransform& transform) override;
    void updateFacing(double dx, double dy, double dz) { _tip.setCoords(dx, dy, dz); }

    /// -1 while the surface faces the viewer, else 1.
    int getFacing() const { return signFromBool(point3dLength(_tip.pPoint()) >= point3dLength(pPoint())); }
    Ref<ThreeDeePoint> normalPoint() { return shareMember(_tip); }

private:
    ThreeDeePoint _tip{asMemberAnchor(), 1, 0, 0};
};

/// A point that carries its own three axes.
class ThreeDeeAxisPoint : public ThreeDeePoint {
public:
    using ThreeDeePoint::ThreeDeePoint;

    /// Turns the frame so that its x axis points this way.
    void setOrientation(double dx, double dy, double dz);

    /// Turns the frame on from where it stands.
    void setOrientationByTransform(const ThreeDeeTransform& transform);
    void customTransform(const ThreeDeeTransform& transform);

    /// The heading and the climb of the x axis, as placed.
    double rote() const;
    double tilt() const;

    /// 1 while the x axis points toward the viewer, else -1.
    int getFacing() const;
    Ref<ThreeDeePoint> getPlanePoint(int index) { return shareMember(_axes[index]); }

private:
    std::array<ThreeDeePoint, 3> _axes{{{asMemberAnchor(), Vector3D::X_AXIS},
                                        {asMemberAnchor(), Vector3D::Y_AXIS},
                                        {asMemberAnchor(), Vector3D::Z_AXIS}}};
};

/// A point that carries two more, which span a plane through it.
class ThreeDeePlanarPoint : public ThreeDeePoint {
public:
    using ThreeDeePoint::ThreeDeePoint;

    /// Turns the plane on from where it stands, by this direction's climb and then its heading.
    void setOrientation(double dx, double dy, double dz);
    void customTransform(const ThreeDeeTransform& transform);

    /// 1 or -1, by the side of the plane that shows.
    int getFacing() const;
    Ref<ThreeDeePoint> getPlanePoint(int index) { return shareMember(_span[index]); }

    double rote = 0;
    double tilt = 0;

private:
    std::array<ThreeDeePoint, 2> _span{{{asMemberAnchor(), {0, 100, 0}}, {asMemberAnchor(), {0, 0, 100}}}};
};

/// A point that can also be ranked by its distance from the eye.
class ThreeDeePointVariant : public ThreeDeePoint {
public:
    using ThreeDeePoint::ThreeDeePoint;

    void resetInitCoords() { fuseInitCoords(); }
    double focalDepth() const { return -(std::abs(pz) + std::abs(px)); }
    double preciseDepth() const { return -point3dLength(pPoint()); }
};

/// A place on a surface, and how the surface is turned there.
struct SurfacePointTransformPair {
    Point3d point;
    ThreeDeeTransform transform;
};

} // namespace quillory
