/*
 * Draws half a ball from a rendered disc and a half circle that copies the disc's place and
 * rotation on screen.
 */
#include "threedee/solids/three_dee_dome.h"

#include "display/display_short_cuts.h"

namespace quillory {

ThreeDeeDome::ThreeDeeDome(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D axis)
    : ThreeDeePart(anchor), semiCircle(makeSemiCircleShape(0xFFFFFF, ThreeDeeDisc::ACTUAL_SHAPE_RADIUS)),
      base(make<ThreeDeeDisc>(anchorPoint, radius, axis)) {
    addChild(semiCircle);
    addChild(base);
}

void ThreeDeeDome::setColors(int baseColor, int domeColor) {
    tintFully(*semiCircle, domeColor);
    base->setColors(baseColor, domeColor);
}

void ThreeDeeDome::customRender(const ThreeDeeTransform& transform) {
    base->locate();
    base->customRender(transform);
    semiCircle->setPosition(base->anchorPoint->vPoint());
    // The half circle is drawn at ACTUAL_SHAPE_RADIUS, so a dome of that radius at depth 1 gets a
    // scale of 1.
    semiCircle->setScaleXY(getRadius() * depth() / ThreeDeeDisc::ACTUAL_SHAPE_RADIUS);
    semiCircle->setRotation(base->rotation());
}

} // namespace quillory
