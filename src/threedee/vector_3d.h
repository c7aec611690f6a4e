#pragma once

#include "runtime/array.h"
#include "runtime/points.h"

namespace quillory {

/// A direction in a scene. It is a Point3d, and converts freely from one. Axes are recognised by value.
struct Vector3D : Point3d {
    constexpr Vector3D() = default;
    constexpr Vector3D(double x, double y, double z) : Point3d{x, y, z} {}
    constexpr Vector3D(Point3d point) : Point3d(point) {}

    static const Vector3D X_AXIS;
    static const Vector3D Y_AXIS;
    static const Vector3D Z_AXIS;

    double length() const { return point3dLength(*this); }
    void scaleBy(double factor) { *this *= factor; }
    void setLength(double newLength) { scaleBy(newLength / length()); }
    void normalize() { setLength(1); }
};

inline constexpr Vector3D Vector3D::X_AXIS{1, 0, 0};
inline constexpr Vector3D Vector3D::Y_AXIS{0, 1, 0};
inline constexpr Vector3D Vector3D::Z_AXIS{0, 0, 1};

/// The axis for a sign of 1, and its opposite for any other.
constexpr Vector3D signedAxisX(int sign) {
    return {sign == 1 ? 1.0 : -1.0, 0, 0};
}
constexpr Vector3D signedAxisY(int sign) {
    return {0, sign == 1 ? 1.0 : -1.0, 0};
}
constexpr Vector3D signedAxisZ(int sign) {
    return {0, 0, sign == 1 ? 1.0 : -1.0};
}

/// Along +x, +y or +z this sets that one coordinate; along any other direction it replaces the whole point.
inline void setPointAlongAxis(Point3d& point, Vector3D axis, double value) {
    if (axis == Vector3D::X_AXIS)
        point.x = value;
    else if (axis == Vector3D::Y_AXIS)
        point.y = value;
    else if (axis == Vector3D::Z_AXIS)
        point.z = value;
    else
        point = axis * (value / axis.length());
}

/// The zero vector stays zero.
inline Vector3D& scaleVectorToLength(Vector3D& vector, double length) {
    return vector = setPoint3dLength(vector, length);
}

using Point3dArray = Array<Point3d>;

/// The straight way between two positions.
struct Point3dBlender {
    Point3d initPoint;
    Point3d endPoint;

    Point3d getBlend(double t) const { return blendPoint3d(initPoint, endPoint, t); }
};

} // namespace quillory
