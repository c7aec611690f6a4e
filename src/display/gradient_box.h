#pragma once

#include "geometry/matrix2d.h"
#include "runtime/array.h"

namespace quillory {

/// A linear gradient: colours at ascending ratios of 0 to 255.
class GradientBox {
public:
    static constexpr double FULL_RATIO = 255;

    /// The matrix takes the drawing to a space where the gradient runs along x from 0 to 1.
    void set(const Matrix2d& matrix, const IntArray& colors, const FloatArray& ratios);

    int getColor(Point2d point) const;

private:
    Matrix2d _matrix;
    IntArray _colors;
    FloatArray _ratios;
};

} // namespace quillory
