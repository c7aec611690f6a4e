/*
 * A fixed set of pebbles rides on one sliding anchor, and a `SpeckleGrid` moves those that leave
 * on one side to the other. `update` sets the slide, and `updateRender` then places, draws and
 * fades the pebbles by it.
 */
#include "threedee/scenery/ground_pebbles.h"

#include "threedee/forms/circle_resolution.h"

namespace quillory {
namespace {

constexpr double PEBBLE_RESOLUTION = 0.25;

} // namespace

ThreeDeePebble::ThreeDeePebble(const Ref<ThreeDeePoint>& anchor, double radius)
    : ThreeDeePart(anchor), _shadow(addFgClip(make<ThreeDeeDisc>(anchorPoint, radius, Vector3D::Z_AXIS))),
      _form(addFgClip(make<ThreeDeeCircle>(anchorPoint, radius))) {
    // Raising the ball's centre by its radius makes it touch the shadow's plane instead of being
    // cut in half by it.
    _form->setAZ(radius);
}

void ThreeDeePebble::setColors(int pebbleColor, int shadowColor) {
    _form->setColor(pebbleColor);
    _shadow->setColor(shadowColor);
}

void ThreeDeePebble::customRender(const ThreeDeeTransform& transform) {
    _form->locateAndRender(transform);
    _shadow->locateAndRender(transform);
}

ThreeDeeGroundPebblesSlideX::ThreeDeeGroundPebblesSlideX(const Ref<ThreeDeePoint>& anchor, double radius,
                                                         double range)
    : _slideAnchor(make<ThreeDeePoint>(anchor)), _grid(range) {
    // This is named so that it lives until the constructor ends and spans the making of each
    // circle below; an unnamed temporary would be gone after this line.
    const CircleResolution resolution(PEBBLE_RESOLUTION);
    for (int i = 0; i < _grid.numCells(); ++i) {
        const auto& pebble = _pebbles.push(make<ThreeDeePebble>(_slideAnchor, radius));
        _grid.add(pebble->anchorPoint);
        addPart(pebble);
    }
}

void ThreeDeeGroundPebblesSlideX::setColors(int pebbleColor, int shadowColor) {
    for (const auto& pebble : _pebbles)
        pebble->setColors(pebbleColor, shadowColor);
}

void ThreeDeeGroundPebblesSlideX::update(double x) {
    _slideAnchor->x = x;
    _grid.scrollX(x);
}

void ThreeDeeGroundPebblesSlideX::updateRender(const ThreeDeeTransform& transform) {
    _slideAnchor->customLocate(transform);
    for (const auto& pebble : _pebbles) {
        pebble->locateAndRender(transform);
        pebble->setAlpha(_grid.getAlpha(*pebble->anchorPoint, {_slideAnchor->x, 0}));
    }
    // The depths are refreshed last, once the pebbles have their places for this view.
    updateDepths();
}

} // namespace quillory
