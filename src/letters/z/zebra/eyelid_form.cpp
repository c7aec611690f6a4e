/*
 * Draws an eye's two lids as pieces of one sphere, each black on one side and white on the other.
 * The half-lid constructor lays out rim, lip and arc points from a shared shadow curve. Its
 * setOpen then turns the lip and joint to an angle, and its customRender projects the points and
 * draws them. EyelidForm owns the pair, with their containers, end caps and mask. Its config must
 * run before setOpen or customRender, because it creates the lids that both of them use. The mask
 * is traced from points the lids have just located, so the lids must be drawn first.
 */
#include "letters/z/zebra/eyelid_form.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/numbers.h"
#include "runtime/short_cuts.h"
#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_z {

namespace {

// The largest curl, 3.75 degrees, which curvePoint scales down with height.
constexpr double LID_CURL = -PI / 48;
constexpr double CAP_DEPTH_SHARE = -0.01;
constexpr int MASK_COLOR = 0xFFFFFF;

// Reads the screen position left by the last customLocate, so a point must be located with the
// current transform before it is drawn.
Point2d projected(const ThreeDeePoint& point) {
    return {point.vx, point.vy};
}

Vector3D upOrDown(int direction) {
    return {0, 0, static_cast<double>(direction)};
}

/// The data's shadow curve, its chord laid across the eye's diameter about the middle.
Ref<BezierPath> shadowCurveFor(double radius) {
    // The steps below change the curve in place, so they work on a clone.
    Ref<BezierPath> curve = DataManager::getBezierPath("Z_eyeLidShadowCurve")->clone();
    curve->scalePointsY(-1);
    const Point2d first = curve->getFirstPoint()->toPoint();
    const Point2d last = curve->getLastPoint()->toPoint();
    // The chord's middle goes to the origin before scaling, so that both ends finish at the radius
    // from it. A chord 80 long with a radius of 60 is scaled by 60 / 40 = 1.5.
    curve->shiftPoints(-blendPoint2d(first, last, 0.5));
    curve->scalePoints(radius / (pointDistance(first, last) / 2));
    return curve;
}

} // namespace

EyelidFormHalf::EyelidFormHalf(const Ref<ThreeDeePoint>& anchor, double radius, int direction, int count,
                               Ref<BezierPath> shadowCurve, double lidWeight, const Palette& palette)
    : ThreeDeePartAlias(anchor), rimPointsRight(make<ThreeDeePointSet>(anchorPoint, count)),
      rimPointsLeft(make<ThreeDeePointSet>(anchorPoint, count)),
      lipPoints(make<ThreeDeePointSet>(anchorPoint,
                                       PointArc{.radius = radius,
                                                .start = 0,
                                                .end = PI,
                                                .axisA = Vector3D::X_AXIS,
                                                .axisB = Vector3D::Y_AXIS,
                                                .ends = ArcEnds::Both},
                                       2 * count)),
      arcPoints(make<ThreeDeePointSet>(anchorPoint, count)), _rad(radius), _vDir(direction),
      _eyeLidWeight(lidWeight), _colorRight(palette.getColor("base.black")),
      _colorLeft(palette.getColor("base.white")), _lidColorRight(palette.getColor("rim.black")),
      _lidColorLeft(palette.getColor("rim.white")), _lidShadowPath(std::move(shadowCurve)) {
    // The upper lid takes the curve's last point as its end and the lower lid the first. The path
    // is read through the member because the parameter has already been moved from.
    const Point2d end =
        (direction == 1 ? _lidShadowPath->getLastPoint() : _lidShadowPath->getFirstPoint())->toPoint();
    _initX = end.x;
    // Multiplying by direction gives both lids one hinge angle. On a level chord the end (r, 0)
    // turns to (0, r), at PI/2; the opposite end (-r, 0) turns to (0, -r), and -PI/2 times -1 is
    // PI/2 again.
    const double hinge = ShortCuts::getAngleDiff(vectorAngle(rotatePoint(end, HALF_PI)) * direction, 0);
    // The joint rests where the curve's middle meets the shut lip. The clamp keeps acos defined if
    // the curve bulges past the radius there.
    const double jointAngle =
        ShortCuts::getAngleDiff(std::acos(std::clamp(mapPointAtXToSphere(0).x / _rad, -1.0, 1.0)), 0);
    const Vector3D across = upOrDown(direction);
    rimPointsRight->setPointArc({.radius = radius,
                                 .start = 0,
                                 .end = hinge,
                                 .axisA = Vector3D::X_AXIS,
                                 .axisB = across,
                                 .ends = ArcEnds::Both});
    lipPoints->fuseInitCoords();
    rimPointsLeft->setPointArc({.radius = radius,
                                .start = PI,
                                .end = hinge,
                                .axisA = Vector3D::X_AXIS,
                                .axisB = across,
                                .ends = ArcEnds::Both});
    joint = make<ThreeDeeDisc>(anchorPoint, lidWeight * 0.5, Vector3D::Y_AXIS);
    joint->anchorPoint->setRestPose({radius * std::cos(jointAngle), radius * std::sin(jointAngle), 0});
    joint->setColor(_lidColorLeft);
    // Using i + 1 leaves out progress 0, the point where the rims already end, and finishes on the
    // curve's middle. Easing in crowds points near the rim, where the sphere's depth changes
    // fastest.
    for (int i = 0; i < count; ++i) {
        const Point3d onLid = curvePoint(getArcSurfacePointAtProg(curveEaseIn(ratio(i + 1, count))));
        (*arcPoints)[i]->setCoords(onLid);
    }
}

// The quarter turn stands the curve upright: the result's x is the sphere's x, and its y is used
// as the sphere's z.
Point2d EyelidFormHalf::mapPointAtXToSphere(double x) const {
    return rotatePoint({x, _lidShadowPath->getYForX(x)}, HALF_PI);
}

Point3d EyelidFormHalf::getArcSurfacePointAtProg(double prog) const {
    const Point2d mapped = mapPointAtXToSphere(blendNumbers(_initX, 0, prog));
    // The depth y follows from x² + y² + z² = r²: with r = 10 and a mapped point (6, 0), y is 8.
    // The min puts points beyond the radius at depth 0 instead of taking the root of a negative
    // number.
    const double outward = _rad * _rad - std::min(_rad * _rad, mapped.x * mapped.x + mapped.y * mapped.y);
    return {mapped.x, std::sqrt(outward), mapped.y};
}

Point3d EyelidFormHalf::curvePoint(Point3d point) const {
    // At z = 0 the curl is full, at three quarters of the radius it is half, since sqrt(1 - 0.75)
    // = 0.5, and at the top it is nothing.
    const double curl = LID_CURL * std::sqrt(1 - clampToUnit(point.z / _rad));
    const Point2d turned = rotatePoint({point.y, point.z}, curl);
    return {point.x, turned.x, turned.y};
}

// The sine turns the angle into a place on the shadow curve: 0 gives progress 1, the middle, where
// the lid is shut; PI/6 gives 0.5; PI/2 gives 0, the curve's end. The lower lid gets negative
// angles, which _vDir makes positive. The lip is then turned about the x axis to the angle of that
// point, so the joint stays on the lip.
void EyelidFormHalf::setOpen(double angle, bool fullyOpen) {
    _isVisible = !fullyOpen;
    const Point3d hinge = getArcSurfacePointAtProg(1 - std::sin(_vDir * angle));
    _openAngle = std::atan2(hinge.z, hinge.y);
    _lipShadowAngle = std::atan2(hinge.y, hinge.x);
    joint->anchorPoint->setCoords(curvePoint(hinge));
    for (const Ref<ThreeDeePoint>& point : *lipPoints) {
        // Each turn starts from the point's initial coordinates, so repeated calls do not add up.
        const double across = point->iy;
        point->setCoords(
            curvePoint({point->ix, std::cos(_openAngle) * across, std::sin(_openAngle) * across}));
    }
}

void EyelidFormHalf::customRender(const ThreeDeeTransform& transform, Graphics& fill, Graphics& line,
                                  bool drawRim) {
    lipPoints->customLocate(transform);
    joint->customLocate(transform);
    ThreeDeeTransform jointTurn = transform;
    jointTurn.insertRotation(rote3dAboutX(-_openAngle * _vDir));
    jointTurn.insertRotation(rote3dAboutZ(_lipShadowAngle));
    joint->customRender(jointTurn);
    // The joint's depth scales the line, so the edge thickens and thins with perspective.
    const double width = joint->anchorPoint->depth() * _eyeLidWeight;
    if (_isVisible) {
        // EyelidForm's mask reads the rims too, but it is drawn only while open is below 1, when
        // this branch has run.
        rimPointsRight->customLocate(transform);
        rimPointsLeft->customLocate(transform);
        arcPoints->customLocate(transform);
        fill.beginFill(_colorRight);
        // The arc leads from the rim's hinge to the middle of the lip, and the rim from its corner
        // back to the hinge, so together they close one coloured half.
        ThreeDeeDrawUtil::renderPath(fill, *arcPoints);
        ThreeDeeDrawUtil::renderPath(fill, *rimPointsRight, false);
        fill.beginFill(_colorLeft);
        ThreeDeeDrawUtil::renderPath(fill, *arcPoints);
        ThreeDeeDrawUtil::renderPath(fill, *rimPointsLeft, false);
        fill.endFill();
    }
    if (!drawRim) return;
    // The edge runs from one corner to the other and changes colour at the joint. Which way it runs on screen
    // depends on how the close-up has turned.
    const int split = lastPointBeforeJoint(
        lipPoints->count(), [&](int i) { return (*lipPoints)[i]->vx; }, joint->anchorPoint->vx);
    // With lip points at x = 100, 60, 20 and -20 and the joint at 30, split is 1: points 0 and 1
    // and the joint get the right colour, points 2 and 3 the left.
    line.lineStyle(width, _lidColorRight, 1, CapsStyle::NONE);
    line.moveTo(projected(*(*lipPoints)[0]));
    for (int i = 0; i <= split; ++i)
        line.lineTo(projected(*(*lipPoints)[i]));
    line.lineTo(projected(*joint->anchorPoint));
    line.lineStyle(width, _lidColorLeft, 1, CapsStyle::NONE);
    for (int i = split + 1; i < lipPoints->count(); ++i)
        line.lineTo(projected(*(*lipPoints)[i]));
    line.lineStyle();
}

// Smaller devices get 18 points per arc instead of 36; a lip has twice as many.
EyelidForm::EyelidForm(const Ref<ThreeDeePoint>& anchor, Ref<DisplayObject> content)
    : ThreeDeePart(anchor), NUM_EYELID_POINTS(SystemConfig::iPadEquivalent < 6 ? 18 : 36),
      _innerClip(std::move(content)) {}

// Call this once, as each call adds two more end caps and further children.
void EyelidForm::config(double radius, const Palette& palette, int tintColor, double lidWeight) {
    _tintColor = tintColor;
    // Both lids can share the curve because they only read it.
    const Ref<BezierPath> curve = shadowCurveFor(radius);
    topLid = make<EyelidFormHalf>(anchorPoint, radius, 1, NUM_EYELID_POINTS, curve, lidWeight, palette);
    btmLid = make<EyelidFormHalf>(anchorPoint, radius, -1, NUM_EYELID_POINTS, curve, lidWeight, palette);
    backContainer->addFgClip(topLidBackShape);
    backContainer->addFgClip(btmLidBackShape);
    addChild(_innerClip);
    addChild(backContainer);
    addChild(frontContainer);
    addChild(contentMask);
    // Progress starts at 0 and setOpen changes the mask only on crossing 1, so the first mask has
    // to be set here.
    MaskBridge::setTextureMask(*backContainer, *contentMask);
    for (const auto& [shade, side] : {std::pair{"rim.white", -1}, std::pair{"rim.black", 1}}) {
        // The lip lines are drawn without caps, so a disc as wide as the line rounds off each
        // corner.
        auto cap = make<ThreeDeeCircle>(anchorPoint, lidWeight * 0.5);
        cap->setColor(palette.getColor(shade));
        cap->setCoords(side * radius, 0,
                       SystemConfig::iPadEquivalentAtLeast(6) ? CAP_DEPTH_SHARE * radius : 0);
        frontContainer->addFgClip(cap);
        endCaps.push(std::move(cap));
    }
    frontContainer->addFgClip(topLid->joint);
    frontContainer->addFgClip(btmLid->joint);
    setOpen(_openProg);
}

void EyelidForm::setOpen(double open) {
    const double before = _openProg;
    _openProg = open;
    _innerClip->setVisible(open != 0);
    contentMask->setVisible(open < 1);
    backContainer->setVisible(open < 1);
    // The mask changes only when progress crosses 1: going from 0.9 to 1 clears it, staying at 1
    // does nothing, and going from 1 to 0.5 sets it again.
    if (open >= 1 && before < 1) MaskBridge::clearMask(*backContainer);
    if (open < 1 && before >= 1) MaskBridge::setTextureMask(*backContainer, *contentMask);
    topLid->setOpen(blendAngle(0, HALF_PI, open), open == 1);
    btmLid->setOpen(blendAngle(0, -HALF_PI, open), open == 1);
    const double darken = curveEaseIn(open);
    tintBy(*frontContainer, _tintColor, darken);
    tintBy(*backContainer, _tintColor, darken);
}

void EyelidForm::customRender(const ThreeDeeTransform& transform, bool showRims) {
    ThreeDeeTransform tilted = transform;
    tilted.insertRotation(rote3dAboutY(EYE_TILT));
    topLid->customLocate(tilted);
    btmLid->customLocate(tilted);
    // Both lids may draw their edges into the front container, so it is cleared once here;
    // clearing it per lid would erase the first lid's edge.
    frontContainer->graphics().clear();
    topLidBackShape->graphics().clear();
    btmLidBackShape->graphics().clear();
    // Shut lids draw their edges into the masked back shapes; once open at all, they draw them in
    // front, outside the mask.
    for (const auto& [lid, back] : {std::pair{topLid, topLidBackShape}, std::pair{btmLid, btmLidBackShape}})
        lid->customRender(tilted, back->graphics(),
                          _openProg > 0 ? frontContainer->graphics() : back->graphics(), showRims);
    Graphics& mask = contentMask->graphics();
    mask.clear();
    if (contentMask->visible()) {
        for (const auto& lid : {topLid, btmLid}) {
            mask.beginFill(MASK_COLOR);
            // The outline follows the lip from corner to corner, climbs the left rim to the hinge
            // and returns down the right rim, which is why that one is reversed.
            ThreeDeeDrawUtil::renderPath(mask, *lid->lipPoints);
            ThreeDeeDrawUtil::renderPath(mask, *lid->rimPointsLeft, false);
            ThreeDeeDrawUtil::renderPathReversed(mask, *lid->rimPointsRight, false);
            mask.endFill();
        }
    }
    for (const auto& cap : endCaps) {
        cap->setVisible(showRims);
        if (!showRims) continue;
        cap->customLocate(tilted);
        cap->render();
    }
}

} // namespace quillory::letter_z
