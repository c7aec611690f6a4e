/*
 * Builds and draws a hip or knee as two discs on either side of the bar, with a hole or a
 * protruding cap in front. The constructor makes one of these two, and the other stays null, which
 * the later methods check. setFadeIn sets the final places and sizes from _size and the stored
 * full lengths, so it has to run after the parts are made. Only the dots show the joint's turning;
 * the discs, hole and cap are round and are drawn unturned.
 */
#include "letters/r/robot/robot_joint.h"

#include "data/palette.h"
#include "geometry/points/point_set.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/solids/three_dee_cylinder.h"

namespace quillory::letter_r {
namespace {

constexpr double DOT_RING_SHARE = 0.75; ///< Of the joint's radius.
constexpr double CAP_SHARE = 0.75;      ///< Of the discs' length together.

} // namespace

RobotJoint::RobotJoint(const Ref<ThreeDeePoint>& point, Ref<Palette> palette, const Size& size, Front front)
    : RobotPart(std::move(palette)), _size(size) {
    const double J = size.thickness;
    const double T = size.barThickness;
    // With J = 80 and T = 40 each disc is 20 long and centred 30 out, so it fills the depth from
    // 20 to 40, from the bar's face to the joint's.
    const double discLength = (J - T) / 2;
    const double discY = T / 2 + (J - T) / 4;
    _frontDisc =
        foreContainer->addFgClip(make<ThreeDeeCylinder>(point, size.radius, discLength, Vector3D::Y_AXIS));
    _frontDisc->setCoords(0, -discY, 0);
    _backDisc =
        aftContainer->addFgClip(make<ThreeDeeCylinder>(point, size.radius, discLength, Vector3D::Y_AXIS));
    _backDisc->setCoords(0, discY, 0);
    addDotRing(_dots, point, *foreContainer, 0, TWO_PI, DOT_RING_SHARE * size.radius, -J / 2, false);

    if (front == Front::Hole) addHole(point, discLength, 0);
    if (front == Front::Cap) addCap(point, CAP_SHARE * (J - T), -J / 2);
    // Also brings the hole from depth 0 to the front disc's face.
    setFadeIn(0);
    onPaletteUpdate();
}

void RobotJoint::addHole(const Ref<ThreeDeePoint>& point, double depth, double y) {
    // The full depth is kept because the fade scales it anew each time.
    _holeDepth = depth;
    _hole = foreContainer->addFgClip(make<ThreeDeeHoleNoMask>(point, HOLE_R, depth, signedAxisY(-1)));
    _hole->setCoords(0, y, 0);
}

void RobotJoint::addCap(const Ref<ThreeDeePoint>& point, double length, double y) {
    _capLength = length;
    _cap = foreContainer->addFgClip(make<ThreeDeeCylinder>(point, CAP_R, length, signedAxisY(-1)));
    _cap->setCoords(0, y - length / 2, 0);
    // The cap's dots have a centre of their own at its tip, so that they can move out with the cap
    // and turn apart from the rim's dots.
    _capDotsCenter = make<ThreeDeePoint>(point);
    addDotRing(_capDots, _capDotsCenter, *foreContainer, 0, TWO_PI, CAP_DOT_RING_R, 0, false);
    _capDotsCenter->setCoords(0, y - length, 0);
}

/// At 0 the joint is exactly as wide and as thick as the bar.
void RobotJoint::setFadeIn(double prog) {
    const double T = _size.barThickness;
    const double radius = blendNumbers(_size.barWidth / 2, _size.radius, prog);
    const double thickness = blendNumbers(T, _size.thickness, prog);
    // The discs' inner faces stay on the bar while the outer ones move: for J = 80 and T = 40,
    // half way through, the thickness is 60 and a disc is 10 long, centred at 25, from 20 to 30.
    const double discY = T / 2 + (thickness - T) / 4;
    for (const auto& [disc, side] : {std::pair{_frontDisc.get(), -1}, std::pair{_backDisc.get(), 1}}) {
        disc->setRadius(radius);
        disc->setLength((thickness - T) / 2);
        disc->setCoords(0, side * discY, 0);
    }
    for (const auto& dot : _dots)
        dot->setAY(-thickness / 2);
    if (_hole) {
        _hole->setHoleDepth(_holeDepth * prog, signedAxisY(-1));
        _hole->setAY(-thickness / 2);
    }
    if (_cap) {
        // The cap's base stays on the front face and its tip moves out: a full length of 30 at
        // half progress gives 15, so with the face at -30 the tip is at -45.
        const double length = _capLength * prog;
        _cap->setLength(length);
        _cap->setAY(-thickness / 2 - length / 2);
        _capDotsCenter->setCoords(0, -thickness / 2 - length, 0);
    }
}

void RobotJoint::customRender(const ThreeDeeTransform& view, double angle) {
    for (ThreeDeeAnchored* form :
         {static_cast<ThreeDeeAnchored*>(_frontDisc.get()), static_cast<ThreeDeeAnchored*>(_backDisc.get()),
          static_cast<ThreeDeeAnchored*>(_hole.get()), static_cast<ThreeDeeAnchored*>(_cap.get())})
        if (form) form->locateAndRender(view);
    renderDots(_dots, turnedAboutDepth(view, angle));
    if (!_cap) return;
    // The cap's dots turn the other way.
    _capDotsCenter->customLocate(view);
    renderDots(_capDots, turnedAboutDepth(view, -angle));
}

void RobotJoint::onPaletteUpdate() {
    const Palette& palette = *_palette;
    _frontDisc->setColors(palette.getColor("light"), palette.getColor("dark"), palette.getColor("dark"));
    _backDisc->setColors(palette.getColor("dark"), palette.getColor("dark"), palette.getColor("dark"));
    updateDotColors(_dots);
    if (_hole) _hole->setColors(palette.getColor("dark"), palette.getColor("med"));
    if (_cap)
        _cap->setColors(palette.getColor("bright"), palette.getColor("bright"), palette.getColor("dark"));
    updateDotColors(_capDots);
}

Ref<PointSet> RobotJoint::makeCollisionPointSet() {
    return PointSet::make(COLLISION_POINTS);
}

void RobotJoint::updateRainCollisionPointSet(Point2d position, double) {
    // Divides by the full count, not one less, as the circle closes by itself: 12 points 30
    // degrees apart, none doubled. The angle is ignored because turning a circle changes nothing,
    // and the radius is the full one at any fade.
    for (int i = 0; i < COLLISION_POINTS; ++i)
        _collisionPointSet->setPoint(i, position + polarToPoint(_size.radius, i * TWO_PI / COLLISION_POINTS));
}

} // namespace quillory::letter_r
