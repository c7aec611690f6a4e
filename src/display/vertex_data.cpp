/*
 * Passes the path's first vertex index to the surface as its fills' starting vertex.
 */
#include "display/vertex_data.h"

#include "geometry/bezier/bezier_path.h"

namespace quillory {

void VertexData::setFirstVertexFracFromBezierPath(Graphics& graphics, const BezierPath& path) {
    graphics.setFirstRenderVertex(path.getFirstVertexIndex());
}

} // namespace quillory
