#pragma once

#include "runtime/points.h"

#include <initializer_list>

namespace quillory {

/// What shapes draw themselves through. The display list's drawing surface implements it.
class Pen {
public:
    virtual void beginFill(int color) = 0;
    virtual void lineStyle(double thickness, int color) = 0;

    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y,
                              double x, double y) = 0;

    /// How many vertices each following curve is flattened into.
    virtual void setNumCurvePoints(int count) = 0;

    /// The vertex of the outline from which its fill is triangulated.
    virtual void setFirstRenderVertex(int index) = 0;

    void moveTo(Point2d point) { moveTo(point.x, point.y); }
    void lineTo(Point2d point) { lineTo(point.x, point.y); }
    void moveOrLineTo(Point2d point, bool move) { move ? moveTo(point) : lineTo(point); }

    /// Moves to the first corner and runs through the others.
    void tracePolygon(std::initializer_list<Point2d> corners) {
        for (const Point2d& corner : corners)
            moveOrLineTo(corner, &corner == corners.begin());
    }

    void cubicCurveTo(Point2d control1, Point2d control2, Point2d end) {
        cubicCurveTo(control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    }

protected:
    ~Pen() = default;
};

} // namespace quillory
