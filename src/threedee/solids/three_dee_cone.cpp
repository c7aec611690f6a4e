/*
 * Draws cones and drops as flat outlines. The base is a part of its own, and the body is redrawn
 * on each render between the tip and the two points where lines from the tip touch the base. The
 * base and the tip must therefore be placed before `drawTip` runs, since it reads both.
 */
#include "threedee/solids/three_dee_cone.h"

#include "threedee/three_dee_maths.h"

namespace quillory {

ThreeDeeCone::ThreeDeeCone(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                           Vector3D orientation)
    : ThreeDeePart(anchor), disc(make<ThreeDeeDisc>(anchorPoint, radius, orientation)), r(radius) {
    setLength(length);
    // The body is added before the disc, so that the disc lies over it.
    addChild(_body);
    addChild(disc);
}

void ThreeDeeCone::setLength(double length) {
    l = length;
    tipPt->setCoords(disc->normal->toPoint3d() * l);
}

void ThreeDeeCone::setColors(int baseColor, int bodyColor) {
    // Only stored here; the body takes the colour the next time it is drawn.
    _bodyColor = bodyColor;
    disc->setColors(baseColor, bodyColor);
}

void ThreeDeeCone::setOrientData(Vector3D orientation) {
    disc->setOrientData(orientation);
    // The tip was placed along the old normal, so it has to be set again at the same length.
    setLength(l);
}

void ThreeDeeCone::customRender(const ThreeDeeTransform& transform) {
    disc->locateAndRender(transform);
    tipPt->customLocate(transform);
    // Virtual, so a subclass can change the body's outline and keep this order of steps.
    drawTip();
}

Graphics& ThreeDeeCone::beginBody() {
    Graphics& body = _body->graphics().clearAndFill(_bodyColor);
    return body;
}

void ThreeDeeCone::drawTip() {
    const PointPair tangents = ThreeDeeMaths::getTangentsPointToDiscThreeDee(*tipPt, *disc);
    Graphics& body = beginBody();
    body.tracePolygon({tipPt->vPoint(), tangents.pointB, tangents.pointA});
    body.endFill();
}

void ThreeDeeCurveCone::drawTip() {
    constexpr int NUM_CURVE_POINTS = 20;
    const PointPair tangents = ThreeDeeMaths::getTangentsPointToDiscThreeDee(*tipPt, *disc);
    Graphics& body = beginBody();
    body.tracePolygon({tangents.pointB, tangents.pointA});
    // The tip is the control point, so the curve bends towards it without touching it. With
    // tangents at (0, 10) and (0, -10) and the tip at (40, 0), it gets as far as x = 20.
    body.curveTo(tipPt->vPoint(), tangents.pointB, NUM_CURVE_POINTS);
    body.endFill();
}

ThreeDeeSphereCone::ThreeDeeSphereCone(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                                       Vector3D direction)
    : ThreeDeePart(anchor), base(make<ThreeDeeCircle>(anchorPoint, radius)), r(radius),
      _direction(direction) {
    setLength(length);
    addChild(_body);
    addChild(base);
}

void ThreeDeeSphereCone::setLength(double length) {
    l = length;
    // The direction is used as given, so the length is true only for a unit vector: (2, 0, 0) with
    // a length of 30 puts the tip at x = 60.
    tipPt->setCoords(_direction * l);
}

void ThreeDeeSphereCone::customRender(const ThreeDeeTransform& transform) {
    base->locateAndRender(transform);
    tipPt->customLocate(transform);
    drawTip();
}

void ThreeDeeSphereCone::drawTip() {
    // Side 1 and side -1 pick the two tangent points, one on either side of the ball.
    const auto tangent = [&](int side) {
        return ThreeDeeMaths::getTangentPointToCircleThreeDee(*tipPt, *base, side);
    };
    Graphics& body = _body->graphics().clearAndFill(0xFFFFFF);
    body.tracePolygon({tipPt->vPoint(), tangent(1), tangent(-1)});
    body.endFill();
}

} // namespace quillory
