/*
 * Sets up linear gradients and draws radial ones. A linear gradient opens a fill and hands the
 * surface a field, from which points added later get their colours. A radial one needs no field,
 * because it draws its own quads and colours their corners directly.
 */
#include "display/gradient_util.h"

#include "display/graphics.h"

namespace quillory::GradientUtil {
namespace {

constexpr int WEDGES = 16;

/// Never seen, since every vertex takes its own colour.
constexpr int UNSHADED_COLOR = 0x00FF00;

} // namespace

void setLinearGradientFill(Graphics& graphics, const Box& box, const IntArray& colors,
                           const FloatArray& ratios) {
    // These steps take the unit square to the box, so the inverse takes the drawing back. An
    // unturned box at x = 100 with width 200 puts x = 150 at 0.25.
    Matrix2d toBox;
    toBox.scale(box.width, box.height);
    toBox.rotate(box.rotation);
    toBox.translate(box.x, box.y);
    setLinearGradientFillFromMatrix(graphics, toBox.inverted(), colors, ratios);
}

void setLinearGradientFillFromMatrix(Graphics& graphics, const Matrix2d& matrix, const IntArray& colors,
                                     const FloatArray& ratios) {
    // The fill comes first, because `beginFill` switches off the gradient field.
    graphics.beginFill(UNSHADED_COLOR);
    graphics.setGradientField(matrix, colors, ratios);
}

Matrix2d createGradientMatrix(const Box& box) {
    Matrix2d toBox;
    toBox.rotate(box.rotation);
    toBox.scale(box.width, box.height);
    toBox.translate(box.x, box.y);
    return toBox.inverted();
}

void createRadialGradientDisc(Graphics& graphics, const Box& box, const IntArray& colors,
                              const FloatArray& ratios) {
    const Point2d center{box.x + box.width / 2, box.y + box.height / 2};
    std::array<Point2d, WEDGES> spokes;
    for (int i = 0; i < WEDGES; ++i) {
        // The rotation shifts where the wedges meet and does not tilt the ellipse, since the
        // scaling to the box comes afterwards.
        const Point2d direction = polarToPoint(1, degreesToRadians(box.rotation) + TWO_PI * ratio(i, WEDGES));
        spokes[i] = {direction.x * box.width / 2, direction.y * box.height / 2};
    }

    for (int ring = 0; ring + 1 < ratios.count(); ++ring) {
        const double inner = ratios[ring] / GradientBox::FULL_RATIO;
        const double outer = ratios[ring + 1] / GradientBox::FULL_RATIO;
        for (int i = 0; i < WEDGES; ++i) {
            const Point2d spoke = spokes[i];
            const Point2d nextSpoke = spokes[(i + 1) % WEDGES];
            graphics.beginFill(0x000000);
            graphics.moveTo(center + spoke * inner);
            graphics.lineTo(center + nextSpoke * inner);
            graphics.lineTo(center + nextSpoke * outer);
            graphics.lineTo(center + spoke * outer);
            // Vertices 0 and 1 lie on the inner edge and 2 and 3 on the outer, so `vertex / 2`
            // picks the colour of this stop or the next.
            for (int vertex = 0; vertex < 4; ++vertex)
                graphics.setVertexColor(vertex, colors[ring + vertex / 2]);
            graphics.endFill();
        }
    }
}

} // namespace quillory::GradientUtil
