#pragma once

#include "display/shape.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// A ribbon between two equally long rows of points, of which only the stretches that face the viewer are
/// filled.
class ThreeDeeSegmentedShape : public Shape {
public:
    ThreeDeeSegmentedShape(SharedPoints rowA, SharedPoints rowB, int color)
        : _rowA(std::move(rowA)), _rowB(std::move(rowB)), _color(color) {}

    void updateRender();
    void drawStrip(int first, int last);

private:
    bool facesViewer(int segment) const;

    SharedPoints _rowA;
    SharedPoints _rowB;
    int _color = 0;
};

} // namespace quillory
