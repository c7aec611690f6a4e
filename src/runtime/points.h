#pragma once

#include "runtime/numbers.h"

#include <span>

namespace quillory {

/// A place or an offset in the plane, in stage units; y grows downward.
struct Point2d {
    double x = 0;
    double y = 0;

    bool operator==(const Point2d&) const = default;
};

inline constexpr Point2d UNSET_POINT{UNSET, UNSET};
constexpr bool pointIsUnset(Point2d p) {
    return p == UNSET_POINT;
}

constexpr Point2d operator+(Point2d p, Point2d q) {
    return {p.x + q.x, p.y + q.y};
}
constexpr Point2d operator-(Point2d p, Point2d q) {
    return {p.x - q.x, p.y - q.y};
}
constexpr Point2d operator-(Point2d p) {
    return {-p.x, -p.y};
}
constexpr Point2d operator*(Point2d p, double factor) {
    return {p.x * factor, p.y * factor};
}
constexpr Point2d operator/(Point2d p, double divisor) {
    return {p.x / divisor, p.y / divisor};
}
constexpr Point2d& operator+=(Point2d& p, Point2d q) {
    return p = p + q;
}
constexpr Point2d& operator-=(Point2d& p, Point2d q) {
    return p = p - q;
}
constexpr Point2d& operator*=(Point2d& p, double factor) {
    return p = p * factor;
}
constexpr Point2d scalePointX(Point2d p, double factor) {
    return {p.x * factor, p.y};
}
constexpr Point2d scalePointY(Point2d p, double factor) {
    return {p.x, p.y * factor};
}
constexpr Point2d blendPoint2d(Point2d p, Point2d q, double t) {
    return p * (1 - t) + q * t;
}
constexpr double dot(Point2d p, Point2d q) {
    return p.x * q.x + p.y * q.y;
}
constexpr double cross(Point2d p, Point2d q) {
    return p.x * q.y - p.y * q.x;
}

inline double pointLength(Point2d p) {
    return hypotenuse(p.x, p.y);
}
inline double pointDistance(Point2d p, Point2d q) {
    return pointLength(p - q);
}
inline double vectorAngle(Point2d p) {
    return std::atan2(p.y, p.x);
}

/// The direction from the second point to the first.
inline double angleBetweenPoints(Point2d to, Point2d from) {
    return vectorAngle(to - from);
}

inline Point2d polarToPoint(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

inline Point2d setPointAngle(Point2d p, double angle) {
    return polarToPoint(pointLength(p), angle);
}

inline Point2d rotatePoint(Point2d p, double angle) {
    const Point2d turn = polarToPoint(1, angle);
    return {p.x * turn.x - p.y * turn.y, p.x * turn.y + p.y * turn.x};
}

/// The zero vector comes out along +x.
inline Point2d scalePointToLength(Point2d p, double length) {
    const double current = pointLength(p);
    return current == 0 ? Point2d{length, 0} : p * (length / current);
}

/// The even-odd crossing test.
bool pointIsInPolygon(std::span<const Point2d> polygon, Point2d point);

/// A place or an offset in a scene: x to the right, y into the depth, z up.
struct Point3d {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Point3d&) const = default;
};

inline constexpr Point3d NULL_POINT_3D{UNSET, UNSET, UNSET};
constexpr bool point3dIsNull(Point3d p) {
    return p == NULL_POINT_3D;
}

constexpr Point3d operator+(Point3d p, Point3d q) {
    return {p.x + q.x, p.y + q.y, p.z + q.z};
}
constexpr Point3d operator-(Point3d p, Point3d q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}
constexpr Point3d operator-(Point3d p) {
    return {-p.x, -p.y, -p.z};
}
constexpr Point3d operator*(Point3d p, double factor) {
    return {p.x * factor, p.y * factor, p.z * factor};
}
constexpr Point3d operator/(Point3d p, double divisor) {
    return {p.x / divisor, p.y / divisor, p.z / divisor};
}
constexpr Point3d& operator+=(Point3d& p, Point3d q) {
    return p = p + q;
}
constexpr Point3d& operator-=(Point3d& p, Point3d q) {
    return p = p - q;
}
constexpr Point3d& operator*=(Point3d& p, double factor) {
    return p = p * factor;
}
constexpr Point3d blendPoint3d(Point3d p, Point3d q, double t) {
    return p * (1 - t) + q * t;
}

inline double point3dLength(Point3d p) {
    return length3d(p.x, p.y, p.z);
}
inline double point3dDistance(Point3d p, Point3d q) {
    return point3dLength(p - q);
}

/// The zero vector stays zero.
inline Point3d setPoint3dLength(Point3d p, double length) {
    return p * (length / std::fmax(point3dLength(p), 1e-16));
}

/// A direction's angle about z, from +x toward +y.
inline double headingOf(Point3d direction) {
    return std::atan2(direction.y, direction.x);
}

/// A direction's angle above the level.
inline double climbOf(Point3d direction) {
    return std::atan2(direction.z, hypotenuse(direction.x, direction.y));
}

/// Stands a point of a side view, whose y is the height, in a scene at a depth.
constexpr Point3d standUpright(Point2d sideView, double depth = 0) {
    return {sideView.x, depth, sideView.y};
}

/// A place in a scene as seen from the side: its x, and its height as y.
constexpr Point2d sideViewOf(Point3d place) {
    return {place.x, place.z};
}

/// One step of a rotation: an axis (0 x, 1 y, 2 z) and an angle in radians.
struct Rote3d {
    int axis = 0;
    double angle = 0;
};

constexpr Rote3d rote3dAboutX(double angle) {
    return {0, angle};
}

/// A turn about the depth axis is stored negated.
constexpr Rote3d rote3dAboutY(double angle) {
    return {1, -angle};
}
constexpr Rote3d rote3dAboutZ(double angle) {
    return {2, angle};
}

} // namespace quillory
