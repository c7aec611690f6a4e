#pragma once

#include "runtime/points.h"

namespace quillory {

class Pen;

/// An axis-aligned box. A new one is a dot at the origin; gather points into `Bounds::cleared()`.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    /// The inside-out box, which the first point integrated replaces.
    static constexpr Bounds cleared() { return {INF, INF, -INF, -INF}; }
    void clear() { *this = cleared(); }

    bool operator==(const Bounds&) const = default;

    double x() const { return xMin; }
    double y() const { return yMin; }
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Point2d getCenterPoint() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    Bounds& shift(double dx, double dy) { return plusBounds({dx, dy, dx, dy}); }
    Bounds& plusPoint(Point2d offset) { return shift(offset.x, offset.y); }
    Bounds& minusPoint(Point2d offset) { return plusPoint(-offset); }

    /// Scaling is about the origin.
    Bounds& scale(double factor) { return scaleX(factor).scaleY(factor); }
    Bounds& scaleX(double factor) { return *this = {xMin * factor, yMin, xMax * factor, yMax}; }
    Bounds& scaleY(double factor) { return *this = {xMin, yMin * factor, xMax, yMax * factor}; }

    /// Limit by limit.
    Bounds& plusBounds(const Bounds& other) {
        return *this = {xMin + other.xMin, yMin + other.yMin, xMax + other.xMax, yMax + other.yMax};
    }
    Bounds& minusBounds(Bounds other) { return plusBounds(other.scale(-1)); }

    /// Boxes that merely touch do not overlap.
    bool doesOverlap(const Bounds& other) const { return doesOverlapX(other) && doesOverlapY(other); }
    bool doesOverlapX(const Bounds& other) const;
    bool doesOverlapY(const Bounds& other) const;

    /// Whether the other lies strictly inside.
    bool doesContain(const Bounds& other) const { return doesContainX(other) && doesContainY(other); }
    bool doesContainX(const Bounds& other) const { return other.xMin > xMin && other.xMax < xMax; }
    bool doesContainY(const Bounds& other) const { return other.yMin > yMin && other.yMax < yMax; }

    Bounds& integrateBounds(const Bounds& other) {
        if (other.xMin < xMin) xMin = other.xMin;
        if (other.yMin < yMin) yMin = other.yMin;
        if (other.xMax > xMax) xMax = other.xMax;
        if (other.yMax > yMax) yMax = other.yMax;
        return *this;
    }
    Bounds& integrateCoords(double x, double y) { return integrateBounds({x, y, x, y}); }
    Bounds& integratePoint(Point2d point) { return integrateCoords(point.x, point.y); }
    Bounds& integrateCoordsWithRadius(double x, double y, double radius) {
        return integrateBounds({x - radius, y - radius, x + radius, y + radius});
    }
    Bounds& integratePointWithRadius(Point2d point, double radius) {
        return integrateCoordsWithRadius(point.x, point.y, radius);
    }

    /// The edges count as inside.
    bool coordsAreWithinWithMargin(double x, double y, double margin) const {
        return x >= xMin - margin && x <= xMax + margin && y >= yMin - margin && y <= yMax + margin;
    }
    bool coordsAreWithin(double x, double y) const { return coordsAreWithinWithMargin(x, y, 0); }
    bool pointIsWithin(Point2d point) const { return coordsAreWithin(point.x, point.y); }

    /// Traces the outline in the pen's current style.
    void render(Pen& pen) const;
};

} // namespace quillory
