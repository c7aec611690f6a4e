/*
 * Builds and draws the body: two thick slabs cut from the drawing, and on their front face a ring
 * with dots that wind inside it. Outlines arrive with y down and are mirrored for the scene's z
 * up, except the collision outline, which stays as drawn. Drawing applies the body's turn to
 * everything and the winding to the dots alone, so setWindup has to come before customRender.
 */
#include "letters/r/robot/robot_head.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/r/robot/robot_model.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_thick_shape.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double RING_OUTER = 110 * RobotModel::ROBOT_SCL;
constexpr double RING_INNER = 79.5 * RobotModel::ROBOT_SCL;
// The first and last points coincide, which closes the circle: 49 steps for 50 points.
constexpr int RING_POINTS = 50;
constexpr int DOT_COUNT = 12;

} // namespace

RobotHead::RobotHead(const Ref<ThreeDeePoint>& anchor, Ref<Palette> palette, double thickness,
                     const Outlines& outlines)
    : RobotPart(std::move(palette)), _anchor(anchor),
      _collisionOutline(PointSet::makeFromWeightedBezierPath(outlines.collision)) {
    _slabs.push(makeSlab(outlines.top, thickness));
    _slabs.push(makeSlab(outlines.bottom, thickness));
    for (const auto& slab : _slabs)
        addFgClip(slab);
    // The faces lie over both slabs' sides.
    for (const auto& slab : _slabs)
        addFgClip(slab->front);

    const Point2d ringCenter = outlines.dots.getBounds().getCenterPoint();
    // On the front face, half the thickness towards the viewer: with thickness 40, a centre drawn
    // at (10, -30) goes to (10, -20, 30).
    _ringCenter = make<ThreeDeePoint>(_anchor, ringCenter.x, -thickness / 2, -ringCenter.y);
    buildRing();

    // A clone, so the caller's path stays unchanged. Shifting must precede mirroring: a dot at y =
    // -50 with the centre at -30 becomes -20, then 20 up; the other way round it would land at 80.
    const Ref<BezierPath> dotsPath = outlines.dots.clone();
    dotsPath->shiftPoints(-ringCenter);
    dotsPath->scalePointsY(-1);
    addDotsToPath(_dots, _ringCenter, *this, *dotsPath, DOT_COUNT, 0, DOT_R);
    onPaletteUpdate();
}

// Mirroring the outline also reverses the direction its points run in, and the side flip goes with
// that. The front is taken out so that the constructor can add it again above both slabs.
Ref<ThreeDeeThickShape> RobotHead::makeSlab(const BezierPath& outline, double thickness) {
    const Ref<PointSet> points = PointSet::makeFromWeightedBezierPath(outline, true);
    points->scaleY(-1);
    auto slab = make<ThreeDeeThickShape>(_anchor, *points, thickness, Vector3D::X_AXIS, Vector3D::Z_AXIS,
                                         Vector3D::Y_AXIS);
    slab->setSideFlip(-1);
    slab->removePart(slab->front);
    return slab;
}

/// An annulus: the outer edge one way round and the inner edge back.
void RobotHead::buildRing() {
    PointArray outline;
    for (int i = 0; i < RING_POINTS; ++i)
        outline.push(polarToPoint(RING_OUTER, i * TWO_PI / (RING_POINTS - 1)));
    for (int i = RING_POINTS - 1; i >= 0; --i)
        outline.push(polarToPoint(RING_INNER, i * TWO_PI / (RING_POINTS - 1)));
    _ring = addFgClip(
        ThreeDeeLooseShape::makeFromPoints(_ringCenter, outline, Vector3D::X_AXIS, Vector3D::Z_AXIS));
    _ring->setColor(0xFFFFFF);
}

void RobotHead::customRender(const ThreeDeeTransform& view, double angle) {
    for (const auto& slab : _slabs)
        slab->customLocate(view);
    ThreeDeeTransform turned = turnedAboutDepth(view, angle);
    for (const auto& slab : _slabs)
        slab->customRender(turned);
    // The ring's centre lies away from the anchor, so it is located in the turned view and swings
    // round with the body.
    _ringCenter->customLocate(turned);
    _ring->customLocatePoints(turned);
    _ring->customRender(turned);
    // Inserted only after the ring is drawn, so that just the dots wind.
    turned.insertRotation(rote3dAboutY(_windAngle));
    renderDots(_dots, turned);
}

void RobotHead::onPaletteUpdate() {
    for (const auto& slab : _slabs)
        slab->setColors(_palette->getColor("med"), _palette->getColor("dark"));
    _ring->setColor(_palette->getColor("light"));
    updateDotColors(_dots);
}

Ref<PointSet> RobotHead::makeCollisionPointSet() {
    return PointSet::make(_collisionOutline->numPoints());
}

void RobotHead::updateRainCollisionPointSet(Point2d position, double angle) {
    // Starts from the stored outline each time, so rounding errors don't build up over the frames.
    for (int i = 0; i < _collisionOutline->numPoints(); ++i)
        _collisionPointSet->setPoint(i, rotatePoint(_collisionOutline->getPoint(i), angle) + position);
}

} // namespace quillory::letter_r
