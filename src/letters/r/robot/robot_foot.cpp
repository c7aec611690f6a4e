/*
 * Builds and draws a foot from two half-round slabs and two blocks, shared between an aft and a
 * fore container so that the leg's bar can lie between them. The constructor makes the solids at
 * full size and then collapses them with setFadeIn(0); setFadeIn works from _size and not from the
 * last state, so it may be called with any progress in any order. The solids hang from the ankle
 * point, which has to be located before customRender. They use z up and y as depth, with the front
 * at negative y, while the rain outline is flat with y down.
 */
#include "letters/r/robot/robot_foot.h"

#include "data/palette.h"
#include "geometry/points/point_set.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cube.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double DOT_RING_SHARE = 0.75;

// Rewrites the points in place as a half circle from (radius, 0) over the top to (-radius, 0).
// Dividing by count - 1 puts the last point on PI itself, so the set needs at least two points.
void setHalfRound(ThreeDeePointSet& points, double radius) {
    const int count = points.count();
    for (int i = 0; i < count; ++i) {
        const double angle = i * PI / (count - 1);
        points.get(i)->x = radius * std::cos(angle);
        points.get(i)->z = radius * std::sin(angle);
    }
}

} // namespace

RobotFoot::RobotFoot(const Ref<ThreeDeePoint>& point, Ref<Palette> palette, const Size& size)
    : RobotPart(std::move(palette)), _size(size) {
    const double F = size.thickness;
    const double T = size.barThickness;
    const Ref<PointSet> halfRound = PointSet::makeArc(0, PI, size.radius, OUTLINE_POINTS);
    // Each slab fills the space between the bar's face and the foot's: with F = 60 and T = 40 it
    // is 10 thick and centred 25 out, so it reaches from 20 to 30.
    for (int side : {-1, 1}) {
        const auto& sole = _soles.push(make<ThreeDeeThickShape>(
            point, *halfRound, (F - T) / 2, Vector3D::X_AXIS, Vector3D::Z_AXIS, Vector3D::Y_AXIS));
        sole->setCoords(0, side * (T / 2 + (F - T) / 4), 0);
    }
    // Block sizes are half extents, hence a quarter of F - T here against the slab's half.
    _frontHeel = make<ThreeDeeCubeSimple>(point, size.radius, (F - T) / 4, size.heelLength / 2);
    _frontHeel->setCoords(0, _soles[0]->aY(), -size.heelLength / 2);
    _backHeel = make<ThreeDeeCubeSimple>(point, size.radius, F / 2, size.heelLength / 2);
    _backHeel->setCoords(0, 0, -size.heelLength / 2);

    aftContainer->addFgClip(_backHeel);
    aftContainer->addFgClip(_soles[1]);
    foreContainer->addFgClip(_frontHeel);
    foreContainer->addFgClip(_soles[0]);
    // Added after the front slab, so that the block's face lies over it.
    foreContainer->addFgClip(_frontHeel->getSide(FRONT_FACE));
    addDotRing(_dots, point, *foreContainer, 0, PI, DOT_RING_SHARE * size.radius, -F / 2, true);
    setFadeIn(0);
    onPaletteUpdate();
}

void RobotFoot::setFadeIn(double prog) {
    const double T = _size.barThickness;
    const double q = curveScurve(prog);
    const double radius = blendNumbers(_size.barWidth / 2, _size.radius, q);
    const double heel = blendNumbers(_size.barWidth / 2, _size.heelLength, q);
    const double thickness = blendNumbers(T, _size.thickness, q);
    // The middle of the front layer: for T = 40 it is -20 at the start, on the bar's face, and -25
    // once the thickness is 60.
    const double frontY = (thickness - T) / 4 - thickness / 2;

    _frontHeel->setCubeSize(radius, (thickness - T) / 4, heel / 2);
    _frontHeel->setCoords(0, frontY, -heel / 2);
    _backHeel->setCubeSize(radius, thickness / 2, heel / 2);
    _backHeel->setCoords(0, 0, -heel / 2);
    for (const auto& sole : _soles) {
        setHalfRound(*sole->frontPoints, radius);
        setHalfRound(*sole->backPoints, radius);
        sole->setThickness((thickness - T) / 2);
    }
    _soles[0]->setAY(frontY);
    _soles[1]->setAY(thickness / 2 - (thickness - T) / 4);
    for (const auto& dot : _dots)
        dot->setAY(-thickness / 2);
}

void RobotFoot::customRender(const ThreeDeeTransform& view, double angle) {
    const ThreeDeeTransform turned = turnedAboutDepth(view, angle);
    for (const auto& sole : _soles)
        sole->locateAndRender(turned);
    _frontHeel->locateAndRender(turned);
    _backHeel->locateAndRender(turned);
    renderDots(_dots, turned);
}

void RobotFoot::onPaletteUpdate() {
    const Palette& palette = *_palette;
    _soles[0]->setColors(palette.getColor("light"), palette.getColor("dark"));
    _soles[1]->setColors(palette.getColor("dark"), palette.getColor("dark"));
    _frontHeel->setColor(palette.getColor("dark"));
    _frontHeel->setSideColor(FRONT_FACE, palette.getColor("light"));
    _backHeel->setColor(palette.getColor("dark"));
    updateDotColors(_dots);
}

Ref<PointSet> RobotFoot::makeCollisionPointSet() {
    return PointSet::make(COLLISION_ARC_POINTS + 2);
}

/// The round top over the ankle and the block down to the sole, in the run model's units with y down.
void RobotFoot::updateRainCollisionPointSet(Point2d position, double angle) {
    const double R = _size.radius;
    const double H = _size.heelLength;
    // From one bottom corner over the arc to the other. The arc's angles are negative because y
    // points down, and the size is the full one at any fade.
    _collisionPointSet->setPoint(0, {R, H});
    for (int j = 0; j < COLLISION_ARC_POINTS; ++j)
        _collisionPointSet->setPoint(j + 1, polarToPoint(R, -j * PI / (COLLISION_ARC_POINTS - 1)));
    _collisionPointSet->setPoint(COLLISION_ARC_POINTS + 1, {-R, H});
    for (int i = 0; i < _collisionPointSet->numPoints(); ++i)
        _collisionPointSet->setPoint(i, rotatePoint(_collisionPointSet->getPoint(i), angle) + position);
}

} // namespace quillory::letter_r
