/*
 * Poses and draws one flying figure from the state its model holds. Each frame stepAndUpdateRender
 * locates the torso with the fore state and the pelvis with the aft state, with the belly halfway
 * between, and the head, buttons and limbs are then placed from those same transforms. The rim,
 * ink, shadow and touch outline redraw the figure from the circles already located, so they depend
 * on that step having run. drawShadow belongs after it in the frame, because the step ends by
 * clearing the shadow clip.
 */
#include "letters/z/space/swooper_render.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "letters/z/space/swooper_model.h"
#include "parts/kid_head.h"
#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/three_dee_maths.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

using M = SwoopKidMetrics;

constexpr double BEND_RATIO = 0.5;
constexpr int SHADOW_COLOR = 0xFFFFFF;
// Added to the wave phase once per frame step. The limbs use the phase as a fraction of a full
// turn, so one paddle takes 1 / 0.0075, about 133 steps.
constexpr double WAVE_RATE = 0.0075;
constexpr double BODY_WAVE = PI / 16;
constexpr double HAIR_SIZE = 1.05;
constexpr double BUTTON_RADIUS = 1.8;
constexpr double KNEE_SWELL = 1.4;
constexpr double FAR_LEG_SHADE = 0.125;
/// How far the kid's edge is shaded from its suit towards the night.
constexpr double INK_SHADE = 0.6;
/// The shadow falls a little below the kid, the more so the farther it is in front of the plane.
constexpr double SHADOW_DROP = 12;
constexpr double SHADOW_DROP_PER_DEPTH = 100;
constexpr std::array<double, SwooperRender::NUM_BUTTONS> BUTTON_FRACS{0.1, 0.3, 0.5, 0.7, 1.0};
// Offsets in whole cycles, indexed like the limbs with side -1 first: 0.3 puts that arm 108
// degrees ahead of the other.
constexpr std::array<double, 2> ARM_PHASES{0.3, 0};
constexpr std::array<double, 2> LEG_PHASES{0.75, 0.2};

/// Limbs and shadow clips are drawn coarser on slower devices.
bool isLowDetail() {
    return SystemConfig::iPadEquivalent <= 4;
}

void setLowDetail(Graphics& graphics) {
    if (!isLowDetail()) return;
    graphics.setCircleResolution(0.5);
    graphics.setNumCurvePoints(3);
}

// Drops y, so that the body's front line can be worked out as a flat figure. The result's y holds
// z, and drawButtons puts it back there.
Point2d sideViewOfCircle(const ThreeDeeCircle& circle) {
    return {circle.aX(), circle.aZ()};
}

/// The circle grown by `growth` all round, so that a tube bridged between grown circles is the band round
/// the tube between the circles themselves.
CircleForm grownForm(const CircleForm& form, double growth) {
    // Works on a copy, so the circle that poses the figure keeps its own size. The growth is added
    // to radii as they stand on screen, so callers scale it by depth first.
    CircleForm grown = form;
    grown.radius += growth;
    grown.anchorRadius += growth;
    return grown;
}

Point2d cubicPoint(Point2d p0, Point2d p1, Point2d p2, Point2d p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

// The torso circle is shared with the owner, which locates it; the arm reads it only as the upper
// end of the sleeve. The elbow is not added as a part, since it merely shapes the bridge. Sleeve
// and wrist both watch the shoulder's depth, so that the arm sorts as one piece.
KidArm::KidArm(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> torso, int side, ThreeDeePart& owner,
               int bodyColor, int wristColor)
    : ThreeDeePartAlias(anchor), _wrist(make<ThreeDeeCircle>(anchorPoint, M::wristR)),
      _elbow(make<ThreeDeeCircle>(anchorPoint, M::elbowR)), _torso(std::move(torso)), _side(side),
      _bodyColor(bodyColor) {
    _wrist->setColor(wristColor);
    setLowDetail(_armShape->graphics());
    owner.addPart(_armShape, Watch<HasDepth>(anchorPoint.get()));
    owner.addPart(_wrist, Watch<HasDepth>(anchorPoint.get()), 0.001);
    setSwoopProg(0, 0, 0);
}

// At sweep 0 the arm points along +x, spread 45 degrees with the forearm at 30; at sweep 1 it
// points along -z with 60 and 0. The wave swings both angles by up to 15 degrees times its
// strength, the forearm an eighth of a cycle late so that it follows the upper arm.
void KidArm::setSwoopProg(double sweep, double wavePhase, double waveStrength) {
    double u = 0, v = 0;
    if (waveStrength != 0) {
        u = waveStrength * (PI / 12) * std::cos(TWO_PI * wavePhase);
        v = waveStrength * (PI / 12) * std::cos(TWO_PI * wavePhase - PI / 4);
    }
    updatePosture(blendNumbers(0, -HALF_PI, sweep), blendNumbers(PI / 4, PI / 3, sweep) + u,
                  blendNumbers(PI / 6, 0, sweep) + v);
}

// `reach` turns the whole arm in the x-z plane, while `spread` and `bend` lean the upper arm and
// forearm out to the side, so each piece stays exactly SEGMENT long. With reach 0, spread 45 and
// bend 30 degrees, the elbow is at (15.6, 15.6) and the wrist at (34.6, 26.6), with y mirrored for
// side -1.
void KidArm::updatePosture(double reach, double spread, double bend) {
    const Point3d elbow{SEGMENT * std::cos(spread) * std::cos(reach), SEGMENT * std::sin(spread) * _side,
                        SEGMENT * std::cos(spread) * std::sin(reach)};
    const Point3d forearm{SEGMENT * std::cos(bend) * std::cos(reach), SEGMENT * std::sin(bend) * _side,
                          SEGMENT * std::cos(bend) * std::sin(reach)};
    _elbow->setCoords(elbow);
    _wrist->setCoords(elbow + forearm);
}

// The wrist and elbow are located before the sleeve is drawn, because the bridge reads their
// places. The torso and the shoulder must already have been located this frame by the owner.
void KidArm::customRender(const ThreeDeeTransform& transform) {
    _wrist->locateAndRender(transform);
    _elbow->locateAndRender(transform);
    Graphics& graphics = _armShape->graphics();
    graphics.clear();
    drawToGraphics(graphics, &graphics, _bodyColor);
}

void KidArm::drawToGraphics(Graphics& graphics, Graphics* joint, int color, double growth) const {
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(
        graphics, graphics, joint, color, grownForm(*_torso, growth), grownForm(*_elbow, growth),
        grownForm(*_wrist, growth), BEND_RATIO, BEND_RATIO);
}

// The leg's shape sorts by a depth alias instead of its own anchor, so the owner can put one leg
// just behind the other through setDepthVal. The resting swivels, 22.5 degrees at the knee and
// about 13 at the ankle, are mirrored by `side`.
KidLeg::KidLeg(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> pelvis, int side, ThreeDeePart& owner,
               int bodyColor)
    : _anchorPoint(anchor), _pelvis(std::move(pelvis)), _side(side), _kneeRadMin(M::kneeR),
      _kneeRadMax(KNEE_SWELL * M::kneeR), _bodyColor(bodyColor), _baseAnkleSwivel(side * -PI / 14),
      _baseKneeSwivel(side * -PI / 8) {
    if (isLowDetail()) Graphics::setDefaultCircleResolution(0.5);
    _ankle = make<ThreeDeeCircle>(_anchorPoint, M::ankleR);
    _knee = make<ThreeDeeCircle>(_anchorPoint, _kneeRadMin);
    if (isLowDetail()) Graphics::setDefaultCircleResolution(1);
    _ankle->setColor(bodyColor);
    setLowDetail(_legShape->graphics());
    owner.addPart(_ankle);
    owner.addPart(_legShape, Watch<HasDepth>(_legDepthAlias.get()));
}

// At sweep 0 thigh and shin both point along -x, so the leg trails straight. At sweep 1 the thigh
// turns to 225 degrees and the shin to 108, which brings the knee to the front and the foot toward
// the back. The ankle's kick is twice as wide as the knee's and a sixth of a cycle late.
void KidLeg::setSwoopProg(double sweep, double wavePhase, double waveStrength) {
    double knee = _baseKneeSwivel, ankle = _baseAnkleSwivel;
    if (waveStrength != 0) {
        knee += _side * waveStrength * (-PI / 32) * std::cos(TWO_PI * wavePhase);
        ankle += _side * waveStrength * (-PI / 16) * std::cos(TWO_PI * wavePhase - PI / 3);
    }
    updatePosture(blendNumbers(PI, 5 * PI / 4, sweep), blendNumbers(PI, 3 * PI / 5, sweep), knee, ankle);
}

void KidLeg::updatePosture(double hip, double shin, double kneeSwivel, double ankleSwivel) {
    // A bent leg has longer segments: 26 each when straight, and at sweep 1, with 117 degrees
    // between thigh and shin, 26 + 13 * 0.89, about 37.6.
    const double length = 26 + 13 * std::abs(std::sin(angleDifference(hip, shin)));
    _knee->setRadius(_kneeRadMax);
    const ThreeDeeTransform kneeTurn{rote3dAboutZ(kneeSwivel)};
    const ThreeDeeTransform ankleTurn{rote3dAboutZ(ankleSwivel)};
    const Point3d knee = kneeTurn.getValues(length * std::cos(hip), 0, length * std::sin(hip));
    const Point3d shinWay = ankleTurn.getValues(length * std::cos(shin), 0, length * std::sin(shin));
    _knee->setCoords(knee);
    _ankle->setCoords(knee + shinWay);
}

// Needs setSwoopProg first in the frame, since the constructor leaves the knee and ankle unposed,
// and a pelvis that has already been located.
void KidLeg::updateRender(const ThreeDeeTransform& transform) {
    _knee->locateAndRender(transform);
    _ankle->locateAndRender(transform);
    Graphics& graphics = _legShape->graphics();
    graphics.clear();
    drawToGraphics(graphics, &graphics, _bodyColor);
}

void KidLeg::drawToGraphics(Graphics& graphics, Graphics* joint, int color, double growth) const {
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(
        graphics, graphics, joint, color, grownForm(*_pelvis, growth), grownForm(*_knee, growth),
        grownForm(*_ankle, growth), BEND_RATIO, BEND_RATIO);
}

// The boot is a part of its own, so it is tinted along with the leg to keep the two in one shade.
void KidLeg::setTintProg(double fraction, int color) {
    tintBy(*_legShape, color, fraction);
    tintBy(*_ankle, color, fraction);
}

SwooperRender::SwooperRender(const Ref<ThreeDeePoint>& anchor, Ref<SwooperModel> model, int hairType,
                             const Palette& palette, int bgColor, Sprite& shadowMask)
    : ThreeDeePart(anchor), _model(std::move(model)), _bodyColor(palette.getColor("body")),
      _skinColor(palette.getColor("skin")), _hairColor(palette.getColor("hair")),
      _buttonColor(palette.getColor("buttons")), _bgColor(bgColor),
      _fastCirclePoints(PointSet::makeCircle(1, SystemConfig::iPadEquivalent < 5 ? 10 : 16)) {
    setLowDetail(_localShadowClip->graphics());
    shadowMask.addChild(_localShadowClip);
    setLowDetail(_rimShape->graphics());
    _rimShape->setCatchesTouches(false);
    addBgClip(_rimShape);
    _inkColor = blendColors(_bodyColor, _bgColor, INK_SHADE);
    setLowDetail(_inkShape->graphics());
    _inkShape->setCatchesTouches(false);
    addBgClip(_inkShape);
    setLowDetail(_touchOutline->graphics());

    // The circles take their radii and places from the shared metrics here, while drawButtons and
    // the head's outline read the metrics afresh. Any configFromObjPosSet call therefore has to
    // come before a kid is built, or the two would disagree.
    _torso = make<ThreeDeeCircle>(anchorPoint, M::torsoR);
    _torso->setColor(_bodyColor);
    _torso->setAX(M::torsoX);
    _bellyCurve = make<ThreeDeeCircle>(anchorPoint, M::bellyR);
    _bellyCurve->setCoords(M::bellyX, 0, M::bellyZ);
    _pelvis = make<ThreeDeeCircle>(anchorPoint, M::pelvisR);
    _pelvis->setColor(_bodyColor);
    _pelvis->setAX(M::pelvisX);

    Graphics::setDefaultCircleResolution(0.25);
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        _arms[i] = make<KidArm>(_torso->anchorPoint, _torso, side, *this, _bodyColor, _skinColor);
        _arms[i]->setCoords(0, side * M::torsoR, 0);
        _legs[i] = make<KidLeg>(_pelvis->anchorPoint, _pelvis, side, *this, _bodyColor);
    }
    // This default is a static setting, not tied to one shape, so it must stand at 1 again before
    // the head and whatever is made later.
    Graphics::setDefaultCircleResolution(1);

    _head = make<KidHead>(_torso->anchorPoint, M::headR, HAIR_SIZE * M::headR, 0);
    _head->setHairType(hairType);
    _head->setColors(_skinColor, _hairColor);
    _head->setCoords(M::headX - M::torsoX, 0, M::headZ);

    addPart(_head);
    addPart(_pelvis);
    addPart(_bellyForm, Watch<HasDepth>(_pelvis->anchorPoint.get()), -1);
    addPart(_torso);
    addPart(_buttonLayer);
    // Buttons are a few pixels across: a dozen points make them as round as the limbs' joints.
    _buttonLayer->graphics().setCircleResolution(0.25);

    _buttonPoint = make<ThreeDeePoint>(anchorPoint);
    // One unit along -z from the button, out of the kid's front, since +z is its back. Being
    // anchored to the button point, it moves with it.
    _buttonNormal = make<ThreeDeePoint>(_buttonPoint, 0, 0, -1);
}

bool SwooperRender::isBeingDragged() const {
    return _model->isBeingDragged();
}

void SwooperRender::stepAndUpdateRender(const ThreeDeeTransform& transform) {
    _vizBounds.clear();
    _waveOsc += WAVE_RATE;
    // The anchor is placed before anything else, because the body circles hang from it and the
    // bands and shadow scale by its depth.
    anchorPoint->setCoords(_model->getPos());
    anchorPoint->customLocate(transform);

    const SwooperState& fore = _model->getForeState();
    const SwooperState& aft = _model->getAftState();
    fore.configTransform(transform, _foreTransform);
    aft.configTransform(transform, _aftTransform);
    // The aft wave runs 0.2 apart from the fore wave, so that chest and hips sway at different
    // moments and the body ripples instead of turning stiffly.
    _foreTransform.insertRotation(
        rote3dAboutZ(fore.waveStrength * BODY_WAVE * (curveScurve(_waveOsc + 0.15) - 0.5)));
    _aftTransform.insertRotation(
        rote3dAboutZ(aft.waveStrength * BODY_WAVE * (curveScurve(_waveOsc + 0.35) - 0.5)));

    _torso->locateAndRender(_foreTransform);
    ThreeDeeTransform middle;
    ThreeDeeTransform::blendBetween(_foreTransform, _aftTransform, middle, 0.5);
    _bellyCurve->customLocate(middle);
    _pelvis->locateAndRender(_aftTransform);

    // The head tips back a little, and against the climb, so that the face looks where the kid flies.
    const double climb = angleDifference(fore.vDir, 0);
    // The head is turned twice, each time from a fresh copy of the fore transform, so the
    // rotations don't add up. The first places it on the neck, the second turns the face: a climb
    // of 90 degrees gives 15 for the neck and 45 for the face, besides the face's constant 18.
    _headTransform = _foreTransform;
    _headTransform.insertRotation(rote3dAboutY(-climb / 6));
    _head->customLocate(_headTransform);
    _vizBounds.integratePointWithRadius(_head->anchorPoint->vPoint(), M::headR * _head->anchorPoint->depth());
    _headTransform = _foreTransform;
    _headTransform.insertRotation(rote3dAboutY(-climb / 2 - PI / 10));
    _head->customRender(_headTransform);

    renderBody();
    drawButtons();
    renderLimbs();
    drawRimAndInk();

    updateDepths();
    tintBy(*this, 0x000000, _model->getTintVal() / 3);
    // Wiped every frame, so a kid that is no longer in front leaves no old shadow behind.
    _localShadowClip->graphics().clear();
}

void SwooperRender::renderBody() {
    Graphics& body = _bellyForm->graphics().clearAndFill(_bodyColor);
    // The belly serves as the control at both ends: it bends the body's outline but gets no ball
    // of its own.
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(body, *_torso, *_bellyCurve, *_bellyCurve, *_pelvis);
}

/// A row of buttons down the front of the suit, each seen only while it faces the viewer.
void SwooperRender::drawButtons() {
    const auto side = [](const ThreeDeeCircle& circle) { return sideViewOfCircle(circle); };
    const PointPair upper =
        ThreeDeeMaths::getTangentCircleToCircle(side(*_torso), M::torsoR, side(*_bellyCurve), M::bellyR, 1);
    const PointPair lower =
        ThreeDeeMaths::getTangentCircleToCircle(side(*_bellyCurve), M::bellyR, side(*_pelvis), M::pelvisR, 1);
    const Point2d start = upper.pointA;
    const Point2d end = lower.pointB;
    // Each handle lies halfway along its tangent, so the curve leaves the torso and meets the
    // pelvis in line with the suit. With the default metrics the upper tangent runs by (-10, -3),
    // which puts the handle (-5, -1.5) from the start.
    const Point2d startHandle = start + (upper.pointB - upper.pointA) * 0.5;
    const Point2d endHandle = end + (lower.pointA - lower.pointB) * 0.5;

    Graphics& graphics = _buttonLayer->graphics();
    graphics.clear();
    ThreeDeeTransform blended;
    for (const double t : BUTTON_FRACS) {
        ThreeDeeTransform::blendBetween(_foreTransform, _aftTransform, blended, t);
        const Point2d at = cubicPoint(start, startHandle, endHandle, end, t);
        _buttonPoint->setCoords(at.x, 0, at.y);
        _buttonPoint->customLocate(blended);
        _buttonNormal->customLocate(blended);
        // How far the normal's tip stands nearer the viewer than the button, at most about 1. It
        // doubles as the opacity, so buttons fade out toward the body's edge instead of vanishing
        // at once.
        const double facing = _buttonPoint->py - _buttonNormal->py;
        if (facing <= 0) continue;
        graphics.beginFill(_buttonColor, clampToUnit(facing));
        graphics.drawCircle(_buttonPoint->vx, _buttonPoint->vy, BUTTON_RADIUS * _buttonPoint->depth());
        graphics.endFill();
    }
    _buttonLayer->setDepth(std::fmax(std::fmax(_torso->depth(), _bellyCurve->depth()), _pelvis->depth()) +
                           0.001);
}

void SwooperRender::renderLimbs() {
    const double across = std::cos(_model->getAftState().rote);
    const SwooperState& fore = _model->getForeState();
    const SwooperState& aft = _model->getAftState();
    for (int i = 0; i < 2; ++i) {
        const double s = i == 0 ? -1 : 1;
        // Both limbs of one side follow the fore state and those of the other side the aft state,
        // so the sides sweep apart whenever the two states differ.
        const double sweep = i == 0 ? fore.swoopProg : aft.swoopProg;
        _arms[i]->setSwoopProg(sweep, _waveOsc + ARM_PHASES[i], fore.waveStrength);
        _arms[i]->customLocate(_foreTransform);
        _arms[i]->customRender(_foreTransform);
        // Heading along +x makes `across` 1, which puts the leg of side +1 slightly behind the
        // pelvis and the other slightly in front.
        _legs[i]->setDepthVal(_pelvis->depth() - 0.0001 * across * s);
        _legs[i]->setSwoopProg(sweep, _waveOsc + LEG_PHASES[i], aft.waveStrength);
        _legs[i]->updateRender(_aftTransform);
        // Shading starts only once `across * s` passes 0.5: 0.75 gives 0.0625, 1 gives the full
        // 0.125, and the near leg gets 0.
        _legs[i]->setTintProg(clampToUnit(2 * clampToUnit(across * s) - 1) * FAR_LEG_SHADE, _bgColor);
        const ThreeDeeCircle& wrist = *_arms[i]->wrist();
        const ThreeDeeCircle& ankle = *_legs[i]->ankle();
        _vizBounds.integratePointWithRadius(wrist.anchorPoint->vPoint(), wrist.r * wrist.depth());
        _vizBounds.integratePointWithRadius(ankle.anchorPoint->vPoint(), ankle.r * ankle.depth());
    }
}

Point2d SwooperRender::shadowShift(double planeDepth) const {
    // For a plane at 1, a kid at depth 1.2 drops its shadow by 12 + 100 * 0.2 = 32, and a kid
    // level with the plane by 12.
    return {0, SHADOW_DROP + SHADOW_DROP_PER_DEPTH * planeDepth * (anchorPoint->depth() - planeDepth)};
}

void SwooperRender::drawShadow(double planeDepth) {
    const double a = anchorPoint->depth();
    if (a <= 0) return;
    // The silhouette is drawn at the kid's own scale, so the clip shrinks it to the plane's: a kid
    // at 1.25 over a plane at 1 is scaled by 0.8. The check above keeps the divisor positive.
    _localShadowClip->setScaleXY(planeDepth / a);
    _localShadowClip->setPosition(shadowShift(planeDepth));
    if (!inFront) return;
    Graphics& graphics = _localShadowClip->graphics();
    graphics.clear();
    drawSilhouette(graphics, SHADOW_COLOR);
}

/// The whole figure in one colour, `growth` wider on every side: limbs, hands and feet, head, and the body
/// twice over its joints.
void SwooperRender::drawSilhouette(Graphics& graphics, int color, double growth) const {
    for (int i = 0; i < 2; ++i) {
        _legs[i]->drawToGraphics(graphics, nullptr, color, growth);
        _arms[i]->drawToGraphics(graphics, nullptr, color, growth);
        drawCircle(graphics, color, *_legs[i]->ankle(), growth);
        drawCircle(graphics, color, *_arms[i]->wrist(), growth);
    }
    drawCircle(graphics, color, _head->anchorPoint->vPoint(),
               M::headR * _head->anchorPoint->depth() + growth);
    graphics.beginFill(color);
    const CircleForm torso = grownForm(*_torso, growth);
    const CircleForm belly = grownForm(*_bellyCurve, growth);
    const CircleForm pelvis = grownForm(*_pelvis, growth);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(graphics, torso, belly, belly, pelvis);
    drawCircle(graphics, color, *_torso, growth);
    drawCircle(graphics, color, *_pelvis, growth);
}

/// The figure's silhouette grown by `width` on every side, all in one colour, into its own shape. It is
/// drawn as the figure is, round circles that much larger, so that a band costs no more than a shadow.
void SwooperRender::drawGrownSilhouette(Shape& shape, double width, int color) const {
    Graphics& graphics = shape.graphics();
    graphics.clear();
    // The width is given at life size, so it shrinks with distance: 2.5 at depth 0.8 is drawn as
    // 2.
    drawSilhouette(graphics, color, width * anchorPoint->depth());
}

/// Under the figure, a band of the night's colour, so that a kid in front of another, or of a letter, stands
/// clear of it; over that band, a thin edge in a deep shade of its suit, so that where one kid crosses
/// another each keeps an outline of its own colour.
void SwooperRender::drawRimAndInk() {
    drawGrownSilhouette(*_rimShape, RIM_WIDTH, _bgColor);
    drawGrownSilhouette(*_inkShape, INK_WIDTH, _inkColor);
}

// The outline shape is never put on the stage, so the point is converted through the rim, whose
// coordinates the silhouette shares. Without a root there is no such conversion to rely on, and
// only the parts themselves are tested.
bool SwooperRender::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (ThreeDeePart::hitTestPoint(x, y, shapeFlag)) return true;
    if (!root()) return false;
    // The bands, which reach past the figure, are caught where the figure's own outline is, drawn afresh only
    // when a finger asks.
    const Point2d local = _rimShape->globalToLocal({x, y});
    Graphics& outline = _touchOutline->graphics();
    outline.clear();
    drawSilhouette(outline, _bgColor);
    return outline.hitTestPoint(local.x, local.y, shapeFlag);
}

Bounds SwooperRender::getShadowVizBounds(double planeDepth) const {
    const double a = anchorPoint->depth();
    Bounds bounds = _vizBounds;
    if (a <= 0) return bounds;
    // Scales and then shifts, just as drawShadow sets up the clip, so the two must change
    // together.
    return bounds.scale(planeDepth / a).plusPoint(shadowShift(planeDepth));
}

// Only traces the path from unit-circle points scaled by the radius; the caller begins and ends
// the fill.
void SwooperRender::drawQuickCircle(Graphics& graphics, double x, double y, double radius) const {
    graphics.moveTo(x + radius, y);
    for (int i = _fastCirclePoints->numPoints() - 1; i >= 0; --i) {
        const Point2d p = _fastCirclePoints->getPoint(i);
        graphics.lineTo(x + p.x * radius, y + p.y * radius);
    }
}

void SwooperRender::drawCircle(Graphics& graphics, int color, Point2d center, double radius) const {
    graphics.beginFill(color);
    drawQuickCircle(graphics, center.x, center.y, radius);
    graphics.endFill();
}

void SwooperRender::drawCircle(Graphics& graphics, int color, const ThreeDeeCircle& circle,
                               double growth) const {
    // The growth is added after the depth scaling: radius 13 at depth 0.8 with growth 2 gives
    // 12.4.
    drawCircle(graphics, color, circle.anchorPoint->vPoint(), circle.r * circle.depth() + growth);
}

} // namespace quillory::letter_z
