/*
 * Builds a wheel from a hub, two rim circles on each face and a set of spokes, and optionally a
 * flat shadow of the same shape. The points keep their unscaled coordinates, from which setScale()
 * works out the current size. customRender() turns the wheel through the transform and leaves
 * those coordinates alone. It locates the points before drawing, since the sides and spokes are
 * drawn from located points.
 */
#include "letters/w/wagon/wagon_wheel.h"

#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_util.h"

namespace quillory::letter_w {

namespace {

constexpr double HALF_RIM = WagonWheel::rimThickness / 2;

/// The outline of one spoke lying along +x from the hub's centre.
PointArray spokeOutline() {
    const double half = WagonWheel::SPOKE_THICKNESS / 2;
    return {{0, -half}, {0, half}, {WagonWheel::SPOKE_LENGTH, half}, {WagonWheel::SPOKE_LENGTH, -half}};
}

} // namespace

// The circles must all have the same count, because makeSides() and makeRing() pair points of two
// circles by index.
int WagonWheel::numRimPoints() {
    return SystemConfig::iPadEquivalentAtLeast(6) ? 72 : 36;
}

ThreeDeePointSet WagonWheel::getRimPoints(const Ref<ThreeDeePoint>& anchor) {
    const int count = numRimPoints();
    ThreeDeePointSet circle(anchor);
    for (int i = 0; i < count; ++i) {
        const double angle = TWO_PI * ratio(i, count);
        circle.addPoint(std::cos(angle), 0, std::sin(angle));
    }
    // The unit circle is kept as the initial coordinates, the ix and iz that sizeRimPoints()
    // multiplies by a radius.
    circle.fuseInitCoords();
    return circle;
}

WagonWheel::WagonWheel(const Ref<ThreeDeePoint>& anchor, int frontColor, int sideColor)
    : ThreeDeePart(anchor), _spokeColor(sideColor) {
    hub = addFgClip(make<ThreeDeeCylinder>(anchorPoint, hubR, rimThickness, Vector3D::Y_AXIS));
    hub->setColors(frontColor, sideColor, sideColor);

    innerRimPointsFore = getRimPoints(anchorPoint);
    innerRimPointsAft = getRimPoints(anchorPoint);
    outerRimPointsFore = getRimPoints(anchorPoint);
    outerRimPointsAft = getRimPoints(anchorPoint);
    // The list holds the circles' own points, so one call in customRender() locates whatever
    // setScale() has moved.
    for (const auto* circle :
         {&innerRimPointsFore, &innerRimPointsAft, &outerRimPointsFore, &outerRimPointsAft})
        _allPoints.concat(*circle);

    makeSides(outerRimPointsFore, outerRimPointsAft, sideColor);
    makeSides(innerRimPointsFore, innerRimPointsAft, sideColor);
    // Only the fore face gets a ring; the aft circles serve the sides alone.
    _allSides.push(makeRing(outerRimPointsFore, innerRimPointsFore, frontColor));
    addFgClips(_allSides);

    for (int i = 0; i < NUM_SPOKES; ++i) {
        const double angle = i * PI / 3;
        _spokePoints.push(make<ThreeDeePoint>(anchorPoint, std::cos(angle), 0, std::sin(angle)));
        _spokePoints.last()->fuseInitCoords();
    }
    _allPoints.concat(_spokePoints);
}

void WagonWheel::makeSides(const ThreeDeePointSet& a, const ThreeDeePointSet& b, int color) {
    const int count = a.count();
    for (int i = 0; i < count; ++i) {
        // The last side wraps round: with 36 points it joins point 35 to point 0.
        const int next = (i + 1) % count;
        auto side = make<ThreeDeeLooseShape>(ThreeDeePointList{a[i], a[next], b[next], b[i]});
        side->setColor(color);
        _allSides.push(side);
    }
}

/// Round the outer circle and back round the inner one: a ring with its seam at point 0.
Ref<ThreeDeeLooseShape> WagonWheel::makeRing(const ThreeDeePointSet& outer, const ThreeDeePointSet& inner,
                                             int color) {
    const int count = outer.count();
    ThreeDeePointList points;
    // Point 0 comes twice on each circle, so that both close: 36 points give a list of 74. Running
    // the inner circle backwards keeps the hole out of the filled area.
    for (int i = 0; i <= count; ++i)
        points.push(outer[i % count]);
    for (int i = count; i >= 0; --i)
        points.push(inner[i % count]);
    auto ring = make<ThreeDeeLooseShape>(std::move(points));
    ring->setColor(color);
    return ring;
}

// Sizes come from the initial coordinates and not the current ones, so repeated calls do not
// compound.
void WagonWheel::sizeRimPoints(ThreeDeePointSet& circle, double radius, double depth) {
    for (const auto& point : circle)
        point->setCoords(point->ix * radius, depth, point->iz * radius);
}

void WagonWheel::setScale(double scale) {
    _scl = scale;
    sizeRimPoints(innerRimPointsFore, innerR * scale, -HALF_RIM * scale);
    sizeRimPoints(innerRimPointsAft, innerR * scale, HALF_RIM * scale);
    sizeRimPoints(outerRimPointsFore, outerR * scale, -HALF_RIM * scale);
    sizeRimPoints(outerRimPointsAft, outerR * scale, HALF_RIM * scale);
    for (const auto& point : _spokePoints)
        point->setCoords(point->ix * SPOKE_LENGTH * scale, 0, point->iz * SPOKE_LENGTH * scale);
    hub->setRadius(hubR * scale);
    hub->setLength(rimThickness * scale);
    // The shadow's points exist only after configShadow(), which calls back here to size them.
    if (!_hasShadow) return;

    for (const auto& outline : spokePointSetsShadow)
        for (const auto& point : outline)
            point->setCoords(point->ix * scale, point->iy, point->iz * scale);
    sizeRimPoints(innerRimPointsShadow, innerR * scale, 0);
    sizeRimPoints(outerRimPointsShadow, outerR * scale, 0);
    hubShadow->setR(hubR * scale);
}

void WagonWheel::configShadow(const Ref<ThreeDeePoint>& anchor, double x, double y, int color,
                              Sprite& layer) {
    _shadowAnchor = make<ThreeDeePoint>(anchor, x, y, 0);
    _shadowColor = color;
    _hasShadow = true;

    PointArray outline = spokeOutline();
    for (int i = 0; i < NUM_SPOKES; ++i) {
        // The outline keeps its turn from one pass to the next, so the spokes land at 60, 120, 180
        // degrees and so on.
        for (Point2d& point : outline)
            point = rotatePoint(point, PI / 3);
        spokePointSetsShadow.push(ThreeDeeUtil::convertOutlintPointsTo3d(outline, _shadowAnchor,
                                                                         Vector3D::X_AXIS, Vector3D::Z_AXIS));
        _allShadowPoints.concat(spokePointSetsShadow.last());
    }

    hubShadow = make<ThreeDeeDisc>(_shadowAnchor, hubR, Vector3D::Y_AXIS);
    hubShadow->setColor(color);
    layer.addChild(hubShadow);

    outerRimPointsShadow = getRimPoints(_shadowAnchor);
    innerRimPointsShadow = getRimPoints(_shadowAnchor);
    _allShadowPoints.concat(outerRimPointsShadow);
    _allShadowPoints.concat(innerRimPointsShadow);
    _shadowSide = makeRing(outerRimPointsShadow, innerRimPointsShadow, color);
    // With _hasShadow now set, this brings the new points to the scale the wheel already has.
    setScale(_scl);
}

void WagonWheel::customRender(const ThreeDeeTransform& transform, double rotation, Graphics& shadow) {
    // The rotation goes into a copy, because drawShadow() still needs the unturned transform.
    ThreeDeeTransform turned(transform);
    turned.insertRotation(rote3dAboutY(-rotation));

    hub->locateAndRender(turned);
    customLocatePoints(_allPoints, turned);
    for (const auto& side : _allSides)
        side->render();
    drawSpokes();
    if (_hasShadow) drawShadow(transform, turned, shadow);
}

void WagonWheel::drawSpokes() {
    Graphics& g = graphics();
    g.clear();
    // The line's width follows the anchor's depth factor and the wheel's scale, so that the spokes
    // keep their proportion to the rim. Without caps they end exactly at their points.
    g.lineStyle(anchorPoint->depth() * SPOKE_THICKNESS * _scl, _spokeColor, 1, CapsStyle::NONE);
    const Point2d hubCentre = anchorPoint->vPoint();
    for (const auto& spoke : _spokePoints) {
        g.moveTo(spoke->vPoint());
        g.lineTo(hubCentre);
    }
    g.endLine();
}

void WagonWheel::drawShadow(const ThreeDeeTransform& transform, const ThreeDeeTransform& turned,
                            Graphics& shadow) {
    // The anchor is located first and without the wheel's rotation, then the points around it with
    // the rotation: the shadow turns in place as the wheel rolls.
    _shadowAnchor->customLocate(transform);
    customLocatePoints(_allShadowPoints, turned);
    // The layer is shared between wheels and is not cleared here; WagonHandler::updateRender()
    // clears it once before the first of them draws.
    _shadowSide->setDrawTarget(shadow);
    _shadowSide->drawShape(false);
    for (const auto& outline : spokePointSetsShadow) {
        shadow.beginFill(_shadowColor);
        ThreeDeeDrawUtil::renderCircuit(shadow, outline);
    }
    hubShadow->locateAndRender(turned);
}

} // namespace quillory::letter_w
