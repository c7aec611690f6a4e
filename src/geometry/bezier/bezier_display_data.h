#pragma once

#include "geometry/bezier/bezier_group.h"

namespace quillory {

/// A named drawing with its registration point.
class BezierDisplayData : public Object {
public:
    BezierDisplayData(std::string name, Ref<BezierGroup> group, Point2d rootPoint);

    Ref<BezierDisplayData> clone() const;
    Ref<BezierGroup> getBezierClone() const { return bezierGroup->clone(); }

    void draw(Pen& pen, int color) const { bezierGroup->drawWithPointDistro(pen, color); }

    /// Draws with the root point at the pen's origin.
    void drawToRoot(Pen& pen, int color);

    Point2d getCenterPoint() const { return bezierGroup->getBounds().getCenterPoint(); }
    void center();
    void shift(double dx, double dy);
    void scale(double factor);

    std::string name;
    Ref<BezierGroup> bezierGroup;
    Point2d rootPoint;
};

} // namespace quillory
