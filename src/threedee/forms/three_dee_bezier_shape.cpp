/*
 * Places a path's points, then fills the path in the colour of whichever side the winding on
 * screen shows.
 */
#include "threedee/forms/three_dee_bezier_shape.h"

#include "threedee/three_dee_maths.h"

namespace quillory {

void ThreeDeeBezierShape::setLineWeight(double weight) {
    _lineWeight = weight;
    if (_lineColor == NO_LINE) _lineColor = 0xFFFFFF;
}

void ThreeDeeBezierShape::customRender(const ThreeDeeTransform& transform) {
    _points.customLocate(transform);
    graphics().clear();
    if (_points.isEmpty()) return;

    graphics().beginFill(_fillColors[ThreeDeeMaths::getWindingDir(_points) == 1 ? 1 : 0]);
    if (_lineColor != NO_LINE && _lineWeight > 0)
        graphics().lineStyle(_lineWeight * anchorDepth(), _lineColor);
    // Starting the pen at the last point lets the path run round to it and close.
    graphics().moveTo(_points.last()->vPoint());
    _points.renderPath(graphics(), false);
}

} // namespace quillory
