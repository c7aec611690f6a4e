/*
 * Resets, shades and hit-tests a single primitive, whose point list serves as the polygon for
 * hits.
 */
#include "display/shapelet.h"

namespace quillory {

void Shapelet::reset(Kind newKind, int newColor, double newAlpha, const FillLayout& newLayout) {
    kind = newKind;
    color = newColor;
    alpha = newAlpha;
    layout = newLayout;
    image = nullptr;
    points.clear();
    vertexColors.clear();
    isDashed = false;
    dashStarts.clear();
}

void Shapelet::setVertexColor(int index, int vertexColor) {
    if (index < 0) return;
    // Gaps take the base color: setting index 2 of an empty list pushes three entries, then
    // overwrites the last.
    while (vertexColors.count() <= index)
        vertexColors.push(color);
    vertexColors[index] = vertexColor;
}

bool Shapelet::hitTestPoint(Point2d point) const {
    return kind != Kind::Line && pointIsInPolygon({points.begin(), points.end()}, point);
}

} // namespace quillory
