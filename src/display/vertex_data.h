#pragma once

#include "display/graphics.h"

namespace quillory {

class BezierPath;

/// Chooses where a surface's fills start their triangles.
namespace VertexData {

inline void setFirstVertex(Graphics& graphics, int index) {
    graphics.setFirstRenderVertex(index);
}
inline void setDrawToCenter(Graphics& graphics) {
    graphics.setDrawToCenter();
}
inline void setCustomFocalPoint(Graphics& graphics, Point2d point) {
    graphics.setFocalCoords(point);
}

void setFirstVertexFracFromBezierPath(Graphics& graphics, const BezierPath& path);

/// How far round the named path its fill starts.
constexpr double getFirstVertexFrac(std::string_view pathName) {
    return pathName == "A.arch" ? 0.475 : 0;
}

} // namespace VertexData
} // namespace quillory
