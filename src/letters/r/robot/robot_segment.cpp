/*
 * Stretches one box between two hinge points that others move. Every render measures the gap
 * afresh, then resizes, turns and draws the box to fill it. The length found there is kept and
 * also sets the rain outline, so updateRender has to run before that outline has its proper size.
 */
#include "letters/r/robot/robot_segment.h"

#include "data/palette.h"
#include "geometry/points/point_set.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cube.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double INITIAL_HALF_LENGTH = 100;

} // namespace

RobotSegment::RobotSegment(const Ref<ThreeDeePoint>& hingeA, Ref<ThreeDeePoint> hingeB, Ref<Palette> palette,
                           double width, double thickness)
    : RobotPart(std::move(palette)), _hingeA(hingeA), _hingeB(std::move(hingeB)), _width(width),
      _box(make<ThreeDeeCubeSimple>(hingeA, INITIAL_HALF_LENGTH, thickness / 2, width / 2)) {
    aftContainer->addBgClip(_box);
    foreContainer->addFgClip(_box->getSide(FRONT_FACE));
    // A virtual call in a constructor reaches this class's own version, so a subclass's override
    // would not run here.
    onPaletteUpdate();
}

void RobotSegment::onPaletteUpdate() {
    _box->setColor(_palette->getColor("dark"));
    _box->setSideColor(FRONT_FACE, _palette->getColor("med"));
}

/// The box spans from hinge A to hinge B.
void RobotSegment::updateRender(const ThreeDeeTransform& view) {
    const double dx = _hingeB->x - _hingeA->x;
    const double dz = _hingeB->z - _hingeA->z;
    _length = std::hypot(dx, dz);
    const ThreeDeeTransform along = turnedAboutDepth(view, std::atan2(dz, dx));
    _box->setCubeSize(_length / 2, _box->cubeDepth, _box->cubeHeight);
    // The box is sized from its middle, so its centre sits half a length from hinge A. With B at
    // dx 30 and dz 40 the length is 50, and the box reaches 25 either way from 25, which is 0 to
    // 50.
    _box->setCoords(_length / 2, 0, 0);
    _box->customLocate(along);
    _box->customRender(along);
}

Ref<PointSet> RobotSegment::makeCollisionPointSet() {
    return PointSet::make(4);
}

// The corners go round the bar in order, so the outline does not cross itself. At angle HALF_PI,
// width 20 and length 50 from the origin they are (10, 0), (-10, 0), (-10, 50) and (10, 50).
void RobotSegment::updateRainCollisionPointSet(Point2d position, double angle) {
    const Point2d right = position + polarToPoint(_width / 2, angle - HALF_PI);
    const Point2d left = position + polarToPoint(_width / 2, angle + HALF_PI);
    const Point2d length = polarToPoint(_length, angle);
    _collisionPointSet->setPoint(0, right);
    _collisionPointSet->setPoint(1, left);
    _collisionPointSet->setPoint(2, left + length);
    _collisionPointSet->setPoint(3, right + length);
}

} // namespace quillory::letter_r
