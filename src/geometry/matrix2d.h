#pragma once

#include "runtime/points.h"

namespace quillory {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty). Every change is applied
/// after what the matrix already does.
struct Matrix2d {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix2d&) const = default;

    Point2d transformPoint(Point2d p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    Matrix2d followedBy(const Matrix2d& next) const {
        const Point2d origin = next.transformPoint({tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }

    /// The map back. One that flattens the plane has none, and answers itself.
    Matrix2d inverted() const {
        const double det = a * d - b * c;
        if (det == 0) return *this;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    void concat(const Matrix2d& next) { *this = followedBy(next); }
    void scale(double sx, double sy) { concat({sx, 0, 0, sy, 0, 0}); }

    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }

    void rotate(double angle) {
        const Point2d turn = polarToPoint(1, angle);
        concat({turn.x, turn.y, -turn.y, turn.x, 0, 0});
    }
};

} // namespace quillory
