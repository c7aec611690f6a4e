#include "threedee/input/plane_translators.h"

#include "threedee/three_dee_util.h"

namespace quillory {
namespace {

/// How far off a touch can land, in focal lengths. A finger on or past the horizon lands there too.
constexpr double MAX_REACH = 20;

} // namespace

Point2d CoordTranslator3DRoteXYPlane::translateCoords(Point2d screen) const {
    double reach = -_anchor->pz / screen.y;
    if (!(reach > 0 && reach < MAX_REACH)) reach = MAX_REACH;
    const Point3d onPlane =
        _reverseView.getValues(reach * screen.x - _anchor->px, reach * _anchor->perspex - _anchor->py, 0);
    return {onPlane.x, onPlane.y};
}

Point2d CoordTranslator3DRoteZPlane::translateCoords(Point2d screen) const {
    return ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(
        _anchor, _view, CoordTranslator::translateCoords(screen), _seedX, _seedZ, _flipZ);
}

} // namespace quillory
