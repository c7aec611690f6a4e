#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

namespace quillory {

/// A point in the plane that has identity, so that several owners can follow it. It reads as a Point2d
/// wherever one is wanted.
class Vector2d : public Object {
public:
    explicit Vector2d(double x = 0, double y = 0) : x(x), y(y) {}
    explicit Vector2d(Point2d point) : x(point.x), y(point.y) {}

    Point2d toPoint() const { return {x, y}; }
    operator Point2d() const { return toPoint(); }

    Vector2d& fromPoint(Point2d point) {
        setCoords(point.x, point.y);
        return *this;
    }

    void setCoords(double newX = 0, double newY = 0) {
        x = newX;
        y = newY;
    }

    void match(Point2d other) { fromPoint(other); }
    Vector2d& plus(Point2d other) { return fromPoint(toPoint() + other); }
    Vector2d& minus(Point2d other) { return fromPoint(toPoint() - other); }

    /// Both work about the origin.
    virtual Vector2d& scale(double factor) { return fromPoint(toPoint() * factor); }
    virtual Vector2d& rotate(double angle) { return fromPoint(rotatePoint(toPoint(), angle)); }

    double getAngle() const { return vectorAngle(toPoint()); }
    Vector2d& setAngle(double angle) { return fromPoint(setPointAngle(toPoint(), angle)); }
    double getMag() const { return hypotenuse(x, y); }

    /// A zero vector comes out along +x.
    Vector2d& setMag(double length) { return fromPoint(scalePointToLength(toPoint(), length)); }

    double distanceFrom(Point2d other) const { return pointDistance(toPoint(), other); }
    Point2d getDiffFrom(Point2d other) const { return toPoint() - other; }

    virtual Ref<Vector2d> copy() const;

    double x = 0;
    double y = 0;
};

} // namespace quillory
