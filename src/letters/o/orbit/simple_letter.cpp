/*
 * Builds a solid letter from one outline and draws it. The constructor makes two faces with
 * matching points and joins them with four-cornered sides that use those same points. Rendering
 * therefore places the points of both faces first and then merely draws the sides.
 */
#include "letters/o/orbit/simple_letter.h"

#include "geometry/bezier/bezier_group.h"
#include "threedee/forms/three_dee_group_shape.h"

namespace quillory::letter_o {

SimpleLetter::SimpleLetter(const Ref<ThreeDeePoint>& anchor, const BezierGroup& outline, bool showBackShape)
    : ThreeDeePart(anchor), _showBackShape(showBackShape) {
    // Outlines are drawn with y growing down the page; the scene's z grows up.
    const Ref<BezierGroup> upright = outline.clone();
    // Flipping the clone leaves the caller's outline as it was.
    upright->scalePointsY(-1);

    _shape = addFgClip(make<ThreeDeeBezierGroupShape>(anchorPoint, *upright));
    _backShape = make<ThreeDeeBezierGroupShape>(anchorPoint, *upright);
    // Without a visible back the shape still exists, because the sides need its points.
    if (_showBackShape) {
        addFgClip(_backShape);
        _shape->setOneSided(true);
        _backShape->setOneSided(true);
        _backShape->setSideFlip(-1);
    }

    for (int p = 0; p < _shape->shapes.count(); ++p) {
        const ThreeDeePointList& front = _shape->getShape(p)->points();
        const ThreeDeePointList& back = _backShape->getShape(p)->points();
        for (int j = 0; j < front.count(); ++j) {
            // The last point joins up with the first, so a contour of four points gets four sides.
            const int next = j + 1 < front.count() ? j + 1 : 0;
            // The corners run along the front edge and return along the back one, which keeps the
            // quad from crossing itself.
            auto side = make<ThreeDeeLooseShape>(
                SharedPoints(ThreeDeePointList{front[j], front[next], back[next], back[j]}));
            addBgClip(side);
            _sideShapes.push(std::move(side));
        }
    }
}

void SimpleLetter::customRender(const ThreeDeeTransform& transform) {
    _shape->locate();
    _shape->customRender(transform);
    _backShape->locate();
    if (_showBackShape) {
        _backShape->customRender(transform);
    } else {
        // Nothing draws the hidden back, so its points are placed here; otherwise the sides would
        // use stale positions.
        for (const Ref<ThreeDeePoint>& point : _backShape->getAllPoints())
            point->customLocate(transform);
    }
    for (const Ref<ThreeDeeLooseShape>& side : _sideShapes)
        side->drawShape();
}

void SimpleLetter::setColors(int faceColor, int sideColor) {
    for (const Ref<ThreeDeeLooseShape>& face : _shape->shapes)
        face->setColor(faceColor);
    for (const Ref<ThreeDeeLooseShape>& side : _sideShapes)
        side->setColor(sideColor);
    if (_showBackShape)
        for (const Ref<ThreeDeeLooseShape>& face : _backShape->shapes)
            face->setColor(faceColor);
}

void SimpleLetter::setThickness(double thickness) {
    // Depth is set outright, not added: a thickness of 40 puts the faces at -20 and 20 however
    // often it is called.
    for (const Ref<ThreeDeePoint>& point : _shape->getAllPoints())
        point->y = -thickness / 2;
    for (const Ref<ThreeDeePoint>& point : _backShape->getAllPoints())
        point->y = thickness / 2;
}

void SimpleLetter::scaleFromInit(double factor) {
    for (const auto* face : {&_shape, &_backShape})
        for (const Ref<ThreeDeePoint>& point : (*face)->getAllPoints())
            point->setPos(point->iPoint() * factor);
}

} // namespace quillory::letter_o
