/*
 * Builds and draws what the robot's parts share: decorative dots and an outline for the rain. A
 * part makes its dots once through the ring or path helper, which place each dot relative to an
 * anchor, colour it and put it in a container. Later calls recolour or redraw the same dots.
 */
#include "letters/r/robot/robot_part.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_group.h"
#include "geometry/points/point_set.h"
#include "runtime/system_config.h"
#include "threedee/forms/circle_resolution.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

/// Dots per unit of arc: fewer on the slower devices.
double dotDensity() {
    if (SystemConfig::isPhoneBelow(3)) return 0.25379999999999997;
    return SystemConfig::iPadEquivalent < 4 ? 0.35 : 0.4;
}

Ref<ThreeDeeDisc> makeDot(const Ref<ThreeDeePoint>& anchor, double radius, Point3d place) {
    const CircleResolution coarse(CircleResolution::COARSE);
    const auto dot = make<ThreeDeeDisc>(anchor, radius, Vector3D::Y_AXIS);
    dot->setCoords(place);
    return dot;
}

} // namespace

RobotPart::RobotPart(Ref<Palette> palette)
    : _palette(std::move(palette)), _dotColor(_palette->getColor("dot")) {}

// The name comes from the number of sets already in the group, so parts added in turn get set0,
// set1 and so on. The set is also kept here, and an override that moves its points needs this call
// to have come first.
void RobotPart::addRainCollisionSetsToGroup(PointGroup& group) {
    _collisionPointSet = makeCollisionPointSet();
    group.addSet("set" + std::to_string(group.numSets()), _collisionPointSet);
}

Ref<PointSet> RobotPart::makeCollisionPointSet() {
    return make<PointSet>();
}

void RobotPart::updateDotColors(const Discs& dots) {
    _dotColor = _palette->getColor("dot");
    for (const Ref<ThreeDeeDisc>& dot : dots)
        dot->setColor(_dotColor);
}

void RobotPart::addDotRing(Discs& dots, const Ref<ThreeDeePoint>& anchor, DepthContainer& container,
                           double startAngle, double endAngle, double radius, double y, bool closed) {
    // The cast drops the fraction: a full turn at radius 52 and density 0.4 gives 20.8, hence 20
    // dots. An arc too short for one dot gets none.
    const int count = static_cast<int>(radius * (endAngle - startAngle) / TWO_PI * dotDensity());
    const double spans = count - (closed ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const double angle = spans > 0 ? blendNumbers(startAngle, endAngle, i / spans) : startAngle;
        const auto& dot =
            dots.push(makeDot(anchor, DOT_R, {radius * std::cos(angle), y, radius * std::sin(angle)}));
        dot->setColor(_dotColor);
        container.addFgClip(dot);
    }
}

void RobotPart::addDotsToPath(Discs& dots, const Ref<ThreeDeePoint>& anchor, DepthContainer& container,
                              const BezierPath& path, int count, double y, double radius) {
    for (int i = 0; i < count; ++i) {
        const Point2d place = path.getPointAtFrac(ratio(i, count - 1));
        // The path's y becomes z, the upright axis, while y is the depth shared by the whole row.
        const auto& dot = dots.push(makeDot(anchor, radius, {place.x, y, place.y}));
        dot->setColor(_dotColor);
        container.addFgClip(dot);
    }
}

void RobotPart::renderDots(const Discs& dots, const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDisc>& dot : dots) {
        dot->customLocate(transform);
        dot->customRender(transform);
    }
}

} // namespace quillory::letter_r
