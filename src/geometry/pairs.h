#pragma once

#include "runtime/points.h"

namespace quillory {

/// Two points; index 0 is A and any other is B.
struct PointPair {
    Point2d pointA;
    Point2d pointB;

    Point2d getPoint(int index) const { return index == 0 ? pointA : pointB; }
    void setPoint(int index, Point2d point) { (index == 0 ? pointA : pointB) = point; }
};

/// The range of numbers from a to b.
struct FloatPair {
    double a = 0;
    double b = 0;

    double getNum(int index) const { return index == 0 ? a : b; }

    /// The inside-out range, which the first number integrated replaces.
    static constexpr FloatPair cleared() { return {INF, -INF}; }

    void integrate(double value) {
        if (value < a) a = value;
        if (value > b) b = value;
    }

    double getBlend(double t) const { return blendNumbers(a, b, t); }

    /// Not limited to [0, 1].
    double getProgBetween(double value) const { return (value - a) / (b - a); }

    bool isBetween(double value, bool includeA = true, bool includeB = true) const {
        return (includeA ? value >= a : value > a) && (includeB ? value <= b : value < b);
    }
};

/// A place and a direction in radians.
struct PointAnglePair {
    Point2d pt{};
    double ang = 0;

    /// With `wrap`, the angle is B's, brought within half a turn of A's.
    static PointAnglePair add(const PointAnglePair& a, const PointAnglePair& b, bool wrap = false) {
        return {a.pt + b.pt, a.ang + (wrap ? angleDifference(b.ang, a.ang) : b.ang)};
    }

    /// Both take the angle the short way round.
    static PointAnglePair subtract(const PointAnglePair& a, const PointAnglePair& b) {
        return {a.pt - b.pt, angleDifference(a.ang, b.ang)};
    }
    static PointAnglePair blend(const PointAnglePair& a, const PointAnglePair& b, double t) {
        return {blendPoint2d(a.pt, b.pt, t), blendAngle(a.ang, b.ang, t)};
    }

    void setVals(double x, double y, double angle) { *this = {{x, y}, angle}; }
    void shift(double dx, double dy) { pt += {dx, dy}; }
    void flipY() { setVals(pt.x, -pt.y, -ang); }
    void plus(const PointAnglePair& other) { *this = add(*this, other); }
    void minus(const PointAnglePair& other) { *this = {pt - other.pt, ang - other.ang}; }

    /// Scales the angle too.
    void scale(double factor) { *this = {pt * factor, ang * factor}; }
};

/// A straight move from one point to another.
struct PointBlender {
    Point2d initPoint;
    Point2d endPoint;

    Point2d getBlend(double t) const { return blendPoint2d(initPoint, endPoint, t); }
};

} // namespace quillory
