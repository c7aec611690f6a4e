#pragma once

#include "geometry/matrix2d.h"
#include "geometry/point_array.h"

#include <array>

namespace quillory::letter_k {

/// The three mirrors, as they stand over the chamber when the kaleidoscope is turned by an angle.
class MirrorTriangle {
public:
    static constexpr double RADIUS = 120; ///< From its centre to a corner.

    explicit MirrorTriangle(double turn);

    /// Whether the point is inside the triangle with its sides moved out by `margin`.
    bool contains(Point2d point, double margin = 0) const;
    /// Cuts a convex outline to the triangle, which may leave nothing.
    void clip(PointArray& outline, PointArray& scratch) const;

    /// From the chamber to the space in which the triangle is unturned, about the origin.
    Matrix2d getViewMatrix() const;
    /// From that space to the screen, for the picture that the light makes by way of these sides.
    static Matrix2d getReflection(const IntArray& sides);

private:
    /// How far inside one side a point lies.
    double depthInside(int side, Point2d point) const {
        return RADIUS / 2 + dot(_inward[side], point - _center);
    }

    double _turn = 0;
    Point2d _center;
    std::array<Point2d, 3> _inward;
};

} // namespace quillory::letter_k
