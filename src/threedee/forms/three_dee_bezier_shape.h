#pragma once

#include "threedee/three_dee_element.h"
#include "threedee/three_dee_point_set.h"

#include <array>

namespace quillory {

/// One filled path standing in a scene, with a colour for each side and an optional outline.
class ThreeDeeBezierShape : public ThreeDeeElement {
public:
    ThreeDeeBezierShape(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, Vector3D axisA,
                        Vector3D axisB)
        : ThreeDeeElement(anchor), _points(anchorPoint, path, axisA, axisB) {}

    void setColor(int color) { setColors(color, color); }

    /// The front shows while the points run clockwise on screen.
    void setColors(int front, int back) { _fillColors = {front, back}; }

    /// The outline is white until given a colour.
    void setLineWeight(double weight);
    void setLineColor(int color) { _lineColor = color; }

    const Ref<ThreeDeePoint>& getPoint(int index) const { return _points[index]; }
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static constexpr int NO_LINE = -1;

    ThreeDeePointSet _points;
    std::array<int, 2> _fillColors{0xFFFFFF, 0xFFFFFF};
    double _lineWeight = 0;
    int _lineColor = NO_LINE;
};

} // namespace quillory
