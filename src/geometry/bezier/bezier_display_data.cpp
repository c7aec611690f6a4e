/*
 * Keeps a root point in step with a shared group of paths, so that shifting, centring and scaling
 * leave it at the same spot of the drawing.
 */
#include "geometry/bezier/bezier_display_data.h"

namespace quillory {

BezierDisplayData::BezierDisplayData(std::string name, Ref<BezierGroup> group, Point2d rootPoint)
    : name(std::move(name)), bezierGroup(std::move(group)), rootPoint(rootPoint) {}

Ref<BezierDisplayData> BezierDisplayData::clone() const {
    return make<BezierDisplayData>(name, getBezierClone(), rootPoint);
}

void BezierDisplayData::drawToRoot(Pen& pen, int color) {
    // The group is shifted directly, since shift() would move the root too; a root at (10, 5) puts
    // the point (12, 5) at (2, 0).
    bezierGroup->shiftPoints(-rootPoint);
    draw(pen, color);
    bezierGroup->shiftPoints(rootPoint);
}

void BezierDisplayData::center() {
    const Point2d middle = getCenterPoint();
    shift(-middle.x, -middle.y);
}

void BezierDisplayData::shift(double dx, double dy) {
    bezierGroup->shiftPoints(dx, dy);
    rootPoint += {dx, dy};
}

void BezierDisplayData::scale(double factor) {
    bezierGroup->scalePoints(factor);
    rootPoint *= factor;
}

} // namespace quillory
