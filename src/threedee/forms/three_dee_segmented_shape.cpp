/*
 * Fills a ribbon as few separate outlines as possible, by joining neighbouring segments that face
 * the viewer into one strip. Both rows must be located before updateRender.
 */
#include "threedee/forms/three_dee_segmented_shape.h"

#include "threedee/three_dee_maths.h"

namespace quillory {

void ThreeDeeSegmentedShape::updateRender() {
    graphics().clear();
    const int numSegs = _rowA->count() - 1;
    int start = 0;
    // Runs one step past the last segment to flush an open strip. With four segments of which only
    // number 2 faces away, it draws points 0 to 2 and then 3 to 4.
    for (int segment = 0; segment <= numSegs; ++segment) {
        if (segment < numSegs && facesViewer(segment)) continue;
        if (start < segment) drawStrip(start, segment);
        start = segment + 1;
    }
}

bool ThreeDeeSegmentedShape::facesViewer(int segment) const {
    using ThreeDeeMaths::windingOfTrio;
    const ThreeDeePointList& a = *_rowA;
    const ThreeDeePointList& b = *_rowB;
    const int next = segment + 1;
    // Each segment is a quad split into two triangles, whose signed windings are added.
    return windingOfTrio(*a[segment], *a[next], *b[next]) +
               windingOfTrio(*a[segment], *b[next], *b[segment]) >
           0;
}

void ThreeDeeSegmentedShape::drawStrip(int first, int last) {
    graphics().beginFill(_color);
    for (int i = first; i <= last; ++i)
        graphics().moveOrLineTo((*_rowA)[i]->vPoint(), i == first);
    for (int i = last; i >= first; --i)
        graphics().lineTo((*_rowB)[i]->vPoint());
}

} // namespace quillory
