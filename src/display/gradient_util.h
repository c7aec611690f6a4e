#pragma once

#include "geometry/matrix2d.h"
#include "runtime/array.h"

namespace quillory {

class Graphics;

/// Gradients, drawn as colours on vertices. Their stops are opaque colours at ascending ratios of 0 to 255.
namespace GradientUtil {

/// The box that a gradient spans.
struct Box {
    double width = 0;
    double height = 0;
    double rotation = 0;
    double x = 0;
    double y = 0;
};

/// Begins a fill that runs across the box, which is turned (in radians) about its corner.
void setLinearGradientFill(Graphics& graphics, const Box& box, const IntArray& colors,
                           const FloatArray& ratios);

void setLinearGradientFillFromMatrix(Graphics& graphics, const Matrix2d& matrix, const IntArray& colors,
                                     const FloatArray& ratios);

/// The inverse of: turn (in radians), then scale to the box, then move to it.
Matrix2d createGradientMatrix(const Box& box);

/// Draws the ellipse inside the box as rings of wedges. Here the rotation is in degrees.
void createRadialGradientDisc(Graphics& graphics, const Box& box, const IntArray& colors,
                              const FloatArray& ratios);

} // namespace GradientUtil
} // namespace quillory
