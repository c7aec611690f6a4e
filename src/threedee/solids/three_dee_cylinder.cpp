/*
 * Draws a tube as two discs and a band, all flat shapes. Each render places both discs first,
 * since the band is traced from where their rims landed on screen. The solid cylinder restacks its
 * children when it turns over, while the hollow one keeps a fixed stacking and shows or hides its
 * discs instead.
 */
#include "threedee/solids/three_dee_cylinder.h"

#include "threedee/forms/disc_outline.h"

namespace quillory {
namespace {

constexpr int STEPS_PER_HALF_RIM = 13;

Ref<ThreeDeeDisc> buildPlainDisc(const Ref<ThreeDeePoint>& anchor, double radius, Vector3D axis, int) {
    return make<ThreeDeeDisc>(anchor, radius, axis);
}

DiscOutline rimOf(const ThreeDeeDisc& disc) {
    return {*disc.anchorPoint, disc.r, disc.squish, disc.rote};
}

/// The half of a rim that bulges away from the mouth, from one end of its long axis to the other.
void traceHalfRim(Graphics& graphics, const DiscOutline& rim, double startAngle) {
    // Both ends are included, so 13 steps give 14 points. A start of HALF_PI runs through 0 to
    // -HALF_PI, and a start of -HALF_PI runs back, so two calls join into one outline.
    for (int i = 0; i <= STEPS_PER_HALF_RIM; ++i)
        graphics.lineTo(
            rim.getPointForAngle(blendNumbers(startAngle, -startAngle, ratio(i, STEPS_PER_HALF_RIM))));
}

/// Looking straight down a tube, its far end is inside its mouth and none of the outer wall shows.
bool hidesFarEnd(const ThreeDeeDisc& mouth, const ThreeDeeDisc& farEnd) {
    if (!mouth.visible()) return false;
    const DiscOutline rim = rimOf(mouth);
    // Negative when the far rim's point at angle 0 falls short of the mouth's, measured along the
    // mouth's short axis.
    return dot(rimOf(farEnd).getPointForAngle(0) - rim.getPointForAngle(0), rim.shortAxis) < 0;
}

} // namespace

ThreeDeeCylinder::ThreeDeeCylinder(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                                   Vector3D axis)
    : ThreeDeeCylinder(anchor, radius, length, axis, buildPlainDisc) {}

void ThreeDeeCylinder::assemble(double length) {
    addChild(disc1);
    addChild(_join);
    addChild(disc2);
    setLength(length);
}

void ThreeDeeCylinder::setLength(double length) {
    _length = length;
    // With a unit axis along x, a length of 10 puts disc 1 at -5 and disc 2 at 5.
    disc1->setCoords(orientVector * (-length / 2));
    disc2->setCoords(orientVector * (length / 2));
}

void ThreeDeeCylinder::setOrientVec(Vector3D axis) {
    orientVector = axis;
    disc1->setOrientData(axis);
    disc2->setOrientData(axis);
    // The centres of the discs are derived from the axis, so they must be placed again after a
    // turn.
    setLength(_length);
}

void ThreeDeeCylinder::setRadius(double radius) {
    _radius = radius;
    disc1->setR(radius);
    disc2->setR(radius);
}

void ThreeDeeCylinder::setColors(int cap1Color, int cap2Color, int sideColor) {
    // Both discs share one axis, so the outward side takes the first colour on disc 1 but the
    // second on disc 2.
    disc1->setColors(cap1Color, sideColor);
    disc2->setColors(sideColor, cap2Color);
    _joinColor = sideColor;
}

void ThreeDeeCylinder::customRender(const ThreeDeeTransform& transform) {
    disc1->locateAndRender(transform);
    disc2->locateAndRender(transform);
    drawConnector();
}

Graphics& ThreeDeeCylinder::beginJoin() {
    Graphics& join = _join->graphics().clearAndFill(_joinColor);
    return join;
}

void ThreeDeeCylinder::drawConnector() {
    const DiscOutline rim1 = rimOf(*disc1);
    const DiscOutline rim2 = rimOf(*disc2);
    Graphics& join = beginJoin();
    join.tracePolygon({rim1.center + rim1.longAxis, rim2.center + rim2.longAxis, rim2.center - rim2.longAxis,
                       rim1.center - rim1.longAxis});
    join.endFill();
    putNearDiscOnTop();
}

void ThreeDeeCylinder::putNearDiscOnTop() {
    const int side = disc1->getSideCheck();
    // The stored side starts at 0, so the first side check of 1 or -1 sets the order, and later
    // frames reorder only when the sign changes.
    if (side == _stackedForSide) return;
    _stackedForSide = side;
    setChildIndex(side == 1 ? *disc2 : *disc1, 0);
    setChildIndex(*_join, 1);
    setChildIndex(side == 1 ? *disc1 : *disc2, 2);
}

HollowCylinder::HollowCylinder(const Ref<ThreeDeePoint>& anchor, double radius, double length, Vector3D axis)
    : ThreeDeeCylinder(anchor, radius, length, axis) {
    // Taking the band out and adding it last puts it above both discs and the inner container.
    removePart(_join);
    addChild(innerContainer);
    addChild(_join);
}

void HollowCylinder::customRender(const ThreeDeeTransform& transform) {
    disc1->locateAndRender(transform);
    disc2->locateAndRender(transform);
    disc1->setVisible(disc1->getSideCheck() == 1);
    disc2->setVisible(disc2->getSideCheck() == -1);

    Graphics& wall = beginJoin();
    // The old wall is already cleared here, so returning early leaves no wall on screen.
    if (hidesFarEnd(*disc1, *disc2) || hidesFarEnd(*disc2, *disc1)) return;
    traceHalfRim(wall, rimOf(*disc2), HALF_PI);
    traceHalfRim(wall, rimOf(*disc1), -HALF_PI);
    wall.endFill();
}

} // namespace quillory
