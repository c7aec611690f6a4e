/*
 * Renders a disc by comparing its placed normal with its placed centre to get a signed squash and
 * a direction, then scaling and turning a ready-drawn circle.
 */
#include "threedee/forms/three_dee_disc.h"

#include "threedee/forms/disc_outline.h"

namespace quillory {

ThreeDeeDisc::ThreeDeeDisc(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D orientation)
    : ThreeDeePlanarForm(anchor, orientation) {
    r = radius;
    initNormal();
}

void ThreeDeeDisc::setOrientData(Vector3D orientation) {
    ThreeDeePlanarForm::setOrientData(orientation);
    initNormal();
}

void ThreeDeeDisc::customRender(const ThreeDeeTransform& transform) {
    if (!anchorPoint) return;
    customLocateNormal(transform);
    // The side check, the sizing and the colour all read squish, so this comes before them.
    squash();
    updateSideCheck();
    sizeAndPlace();
    applyColors();
}

void ThreeDeeDisc::squash() {
    squish = squishOfDisc(*anchorPoint, *normal);
    rote = roteOfDisc(*anchorPoint, *normal);
}

void ThreeDeeDisc::sizeAndPlace() {
    ThreeDeePlanarForm::sizeAndPlace();
    renderSquash();
}

void ThreeDeeDisc::renderSquash() {
    // This multiplies the scale already there, so without a fresh sizing before it the squash
    // would build up.
    setScaleX(scaleX() * squish);
    setRadRote(rote);
}

void ThreeDeeDisc::applyColors() {
    setVisible(!isCulled());
    applyColor(getColor(squish > 0 ? 0 : 1));
}

void ThreeDeeDisc::applyColor(int color) {
    if (color == _builtColor) return;
    _builtColor = color;
    buildShape(color);
}

void ThreeDeeOval::squash() {
    const double meanDepth = (normal->depth() + anchorPoint->depth()) / 2;
    const Point2d axis = (normal->vPoint() - anchorPoint->vPoint()) / meanDepth;
    // With r 10, radius2 20 and an axis of length 1, squish is 1 + 1 * 10 / 10, or 2; seen end on
    // it is 1, a plain circle.
    squish = r == 0 ? 1 : 1 + pointLength(axis) * (radius2 - r) / r;
    rote = vectorAngle(axis);
}

} // namespace quillory
