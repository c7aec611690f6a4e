/*
 * Keeps one gradient and finds the colour at a point by mapping the point onto the gradient's x
 * axis and walking the stops.
 */
#include "display/gradient_box.h"

#include "display/color_tools.h"

namespace quillory {

void GradientBox::set(const Matrix2d& matrix, const IntArray& colors, const FloatArray& ratios) {
    _matrix = matrix;
    _colors.match(colors);
    _ratios.match(ratios);
}

int GradientBox::getColor(Point2d point) const {
    const double along = _matrix.transformPoint(point).x;
    double previous = 0;
    for (int i = 0; i < _ratios.count() && along < 1; ++i) {
        const double stop = _ratios[i] / FULL_RATIO;
        // With ratios 0 and 255, -0.2 takes the first colour and 0.25 blends the two.
        if (along < stop)
            return i == 0 ? _colors[0]
                          : blendColors(_colors[i - 1], _colors[i], fractionBetween(previous, stop, along));
        previous = stop;
    }
    return _colors.last();
}

} // namespace quillory
