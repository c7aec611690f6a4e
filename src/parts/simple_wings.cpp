/*
 * Turns each wing's outline about the x axis through its own root and fills it into that wing's
 * shape. Changes of flap, span or colour show at the next customRender.
 */
#include "parts/simple_wings.h"

namespace quillory {

SimpleWings::SimpleWings(const Ref<ThreeDeePoint>& anchor, const Point3dArray& outline, double halfSpan)
    : ThreeDeeElement(anchor) {
    for (const int side : {1, -1}) {
        const auto root = make<ThreeDeePoint>(anchorPoint, 0, side * halfSpan, 0);
        _wings.push({side, root, ThreeDeePointSet(root, outline), make<Shape>()});
    }
}

void SimpleWings::setWingSpan(double length) {
    for (const Wing& wing : _wings)
        wing.outline[1]->y = -length;
}

void SimpleWings::customRender(const ThreeDeeTransform& transform) {
    for (Wing& wing : _wings) {
        wing.root->customLocate(transform);
        // At a flap of pi / 2 the angles are -pi for side 1 and 0 for side -1, so outlines that
        // reach toward -y point outward on both sides. The rotation goes into a copy, which leaves
        // the caller's transform alone.
        wing.outline.customLocate(
            ThreeDeeTransform(transform).insertRotation(rote3dAboutX(-wing.side * _flap - HALF_PI)));

        Graphics& graphics = wing.form->graphics().clearAndFill(_fillColor);
        graphics.moveTo(wing.outline.last()->vPoint());
        wing.outline.renderPath(graphics, false);
    }
}

} // namespace quillory
