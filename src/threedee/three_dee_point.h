#pragma once

#include "display/has_depth.h"
#include "threedee/three_dee_transform.h"
#include "threedee/vector_3d.h"

namespace quillory {

/// A point of a scene's tree, hanging on its anchor: x to the right, y into the depth, z up.
///
/// A point does not know its children. Its owner places the points of a tree anchors first, every frame, and
/// they then know where they stand in the world and on screen. The eye is at the origin, looking along +y.
class ThreeDeePoint : public Object, public HasDepth {
public:
    /// Without an anchor the point is a root, and needs a `perspex` before it is placed.
    explicit ThreeDeePoint(Ref<ThreeDeePoint> anchor = nullptr, double x = 0, double y = 0, double z = 0);
    ThreeDeePoint(Ref<ThreeDeePoint> anchor, Point3d offset);

    /// The root of a space of its own, placed straight ahead at the distance where things show life size.
    static Ref<ThreeDeePoint> makeRoot(double focalLength);

    /// Hangs this point on another; with null it becomes a root.
    void setAnchor(Ref<ThreeDeePoint> anchor);
    const Ref<ThreeDeePoint>& parentPoint() const { return _parent; }
    ThreeDeePoint& rootPoint();

    void locate() { place(toPoint3d()); }

    /// Places the point with its own offset turned. The anchor's place is taken as it stands.
    virtual void customLocate(const ThreeDeeTransform& transform) { place(transform.getValues(x, y, z)); }

    /// Places the point at this offset from its anchor in place of its own.
    void setLocate(double dx, double dy, double dz) { place({dx, dy, dz}); }

    void setCoords(double newX, double newY, double newZ) { setPos({newX, newY, newZ}); }
    void setCoords(Point3d offset) { setPos(offset); }
    void setPos(Point3d offset) { x = offset.x, y = offset.y, z = offset.z; }
    void match(const ThreeDeePoint& other) { setPos(other.toPoint3d()); }
    void scale(double factor) { setPos(toPoint3d() * factor); }
    void transform(const ThreeDeeTransform& transform) { setPos(transform.getValues(x, y, z)); }
    void setCoordsFromOrientVectorAndDist(Vector3D direction, double distance) {
        setPos(direction * distance);
    }
    void setLocalCoordsFromGlobal(Point3d global) { setPos(global - anchorPlace()); }
    void setLocalCoordsFromGlobal(double gx, double gy, double gz) { setLocalCoordsFromGlobal({gx, gy, gz}); }
    static void rotatePointCoords(ThreeDeePoint& point, Rote3d rotation) { point.transform({rotation}); }

    /// Zeroes the offset, the rest pose and the last placement.
    void resetCoords();

    /// Takes the present offset as the rest pose.
    void fuseInitCoords() { ix = x, iy = y, iz = z; }
    void setRestPose(Point3d offset) { setPos(offset), fuseInitCoords(); }

    /// Sets the coordinate of the axis' first non-zero component, to that component times the value.
    void setCoord(Vector3D axis, double value);

    /// Lays a point of a flat drawing along two axes.
    void setPlanarCoords(Point2d flat, Vector3D axisA, Vector3D axisB);

    /// Sets x for +x, y for +y, and z for any other axis.
    void setVal(Vector3D axis, double value);

    /// Swings the offset about +x, +y or +z to an absolute angle. Any other axis changes nothing.
    void setAngle(Vector3D axis, double angle);

    /// The screen scale at the last placement: larger is nearer.
    double depth() const final { return _depth; }
    void setDepth(double depth) { _depth = depth; }

    Point3d toPoint3d() const { return {x, y, z}; }
    Point3d iPoint() const { return {ix, iy, iz}; }
    Point3d pPoint() const { return {px, py, pz}; }
    Point2d vPoint() const { return {vx, vy}; }

    /// From the other point to this one, as placed.
    Point3d rPoint(const ThreeDeePoint& other) const { return pPoint() - other.pPoint(); }
    Point3d getRelativeCoords(const ThreeDeePoint& other) const { return rPoint(other); }

    /// From the anchor to this point, as placed.
    Point3d getLocalCoords() const { return pPoint() - anchorPlace(); }

    double x = 0, y = 0, z = 0;    ///< The offset from the anchor.
    double ix = 0, iy = 0, iz = 0; ///< The offset in the rest pose.
    double px = 0, py = 0, pz = 0; ///< The place in the world.
    double vx = 0, vy = 0;         ///< The place on screen; vy grows downward.
    double perspex = 0;            ///< The focal length, handed down from the root at each placement.

protected:
    /// An anchor for a point that is a member of this one, and so must not keep it alive.
    Ref<ThreeDeePoint> asMemberAnchor() { return {Ref<void>(), this}; }

    /// Shares such a member, by way of this point.
    Ref<ThreeDeePoint> shareMember(ThreeDeePoint& member) { return {shared_from_this(), &member}; }

private:
    Point3d anchorPlace() const { return _parent ? _parent->pPoint() : Point3d{}; }

    void place(Point3d offset) {
        if (_parent) perspex = _parent->perspex;
        const Point3d placed = anchorPlace() + offset;
        px = placed.x, py = placed.y, pz = placed.z;
        _depth = perspex / py;
        vx = px * _depth;
        vy = -pz * _depth;
    }

    double _depth = 0;
    Ref<ThreeDeePoint> _parent;
};

using ThreeDeePointList = Array<Ref<ThreeDeePoint>>;

/// A point that slides between two offsets. It sits on its anchor until the first `setProg`.
class ThreeDeePointBlended : public ThreeDeePoint {
public:
    ThreeDeePointBlended(Ref<ThreeDeePoint> anchor, Point3d initPos, Point3d endPos)
        : ThreeDeePoint(std::move(anchor)), initPos(initPos), endPos(endPos) {}

    ThreeDeePointBlended& setProg(double t) {
        setPos(blendPoint3d(initPos, endPos, t));
        return *this;
    }

    Point3d initPos;
    Point3d endPos;
};

} // namespace quillory
