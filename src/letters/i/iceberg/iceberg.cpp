/*
 * Floats a four-sided body that blends between a letter and an iceberg. While it is held, the
 * finger sets its height and its turns; otherwise the bob model and three springs move it. Each
 * step works out this motion, places the bobbing point and sounds the change, and rendering then
 * applies the same state to the view. _flexibility scales both the bobbing and the turns, so at 0
 * the body stands stiff.
 */
#include "letters/i/iceberg/iceberg.h"

#include "display/color_tools.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/sleeves/three_dee_sleeve_bisected.h"
#include "timing/curves.h"

#include <algorithm>

namespace quillory::letter_i {

namespace {

constexpr int NUM_SIDES = 4;
constexpr int FACE_SIDE = 0;

/// How far the base lies under the point that bobs.
constexpr double BOB_OFFSET = 150;
/// How far under the water that point is held once the iceberg is stiff.
constexpr double FROZEN_DEPTH = 210;
constexpr double DROP_TILT_PUSH = 0.005;
constexpr double DROP_TWIST_PUSH = 0.003;

/// A hold this far from the middle has all the leverage.
constexpr double FULL_LEVER = 200;
constexpr double DRAG_LIFT = 2.0 / 3;
constexpr double DRAG_TURN_RATE = 0.1;
/// Pulls of these lengths ask for an eighth of a turn.
constexpr double SIDEWAYS_PULL = 50;
constexpr double UPRIGHT_PULL = 100;

constexpr double STILL_MOVEMENT = 0.01;
constexpr double LOUDEST_MOVEMENT = 10;
constexpr double QUIETEST_SIGNAL = 0.01;

int countSegments() {
    return SystemConfig::iPadEquivalentAtLeast(6) ? 32 : 16;
}

// It rests where lift meets weight, with 0.75 / 0.95, or about 79 percent, under water. At a
// height of 400 that is 316 deep, so the bobbing point settles near -166.
BobModel::Body makeIceBody(double height) {
    return {.top = height - BOB_OFFSET,
            .bottom = -BOB_OFFSET,
            .gravity = -0.75,
            .buoyancy = 0.95,
            .airDrag = 0.98,
            .waterDrag = 0.95};
}

/// Makes the graphs run from the base up.
void configGroupToIceberg(BezierGroup& profile) {
    for (const Ref<BezierPath>& path : profile.getPaths()) {
        // Points at x 0, 100 and 300 become 0, -100 and -300, run -300, -100, 0 once reversed, and
        // end as 0, 200 and 300. The reversal restores the rising x that the flip undid.
        path->scalePointsX(-1);
        path->reverse().zeroX();
    }
}

void turnToward(SimpleOscillator& spring, double angle, double share) {
    spring.setPos(blendAngle(spring.getPos(), angle, DRAG_TURN_RATE * share));
}

} // namespace

// The bob starts at 150, which puts the base exactly at the water line with nothing submerged, so
// it drops once it floats freely.
Iceberg::Iceberg(const Ref<ThreeDeePoint>& anchor, Ref<BezierGroup> icebergProfile,
                 Ref<BezierGroup> letterProfile, double height, Invoker<void()> onRelease)
    : ThreeDeePart(anchor), _icebergGroup(std::move(icebergProfile)), _iGroup(std::move(letterProfile)),
      _blendedGroup(BezierGroup::getEmptyGroupBasedOn(*_icebergGroup)),
      _surfaceAnchor(make<ThreeDeePoint>(_bobPt, height - BOB_OFFSET)),
      _sleeve(make<ThreeDeeSleeveBisected>(_bobPt,
                                           make<ThreeDeeSleeveLattice>(NUM_SIDES, countSegments(), height))),
      _bobModel(BOB_OFFSET, 0, makeIceBody(height)), _onRelease(std::move(onRelease)) {
    configGroupToIceberg(*_icebergGroup);

    _sleeve->makeEndCap();
    _sleeve->makeBaseCap();
    _sleeve->addFgClips(_sleeve->getShapesForSide(FACE_SIDE));
    _sleeve->setAX(-BOB_OFFSET);
    addChild(_sleeve);

    _touchHandler = TouchHandler::makeForDisplayObject(*this, bind(&Iceberg::beginTouch),
                                                       bind([this] { _onRelease(); }), "iceberg");
    _touchHandler->setReserve(false);
}

void Iceberg::setColors(int face, int side, int water, double fade) {
    const int sunkenFace = blendColors(face, water, fade);
    _sleeve->setColor(side);
    _sleeve->setAntiColor(blendColors(side, water, fade));
    _sleeve->setSideColor(FACE_SIDE, face);
    _sleeve->setAntiSideColor(FACE_SIDE, sunkenFace);
}

int Iceberg::getSurfaceFacing() const {
    return _sleeve->endCap->getSideCheck();
}

void Iceberg::updateTransformation(double frac) {
    BezierGroup::blendGroups(*_iGroup, *_icebergGroup, *_blendedGroup, frac);
    const Ref<BezierPath> depths = _blendedGroup->getPath("yPath");
    const Ref<BezierPath> widths = _blendedGroup->getPath("zPath");
    for (int ring = 0; ring <= _sleeve->numSegs(); ++ring) {
        const double along = ratio(ring, _sleeve->numSegs());
        const double y = depths->getYForXFrac(along);
        const double z = widths->getYForXFrac(along);
        const ThreeDeePointList& corners = _sleeve->getSegmentPoints(ring);
        // The corners go round a rectangle of 2y by 2z, changing one sign at a time, so that the
        // sides do not cross.
        corners[0]->setCoords(0, y, z);
        corners[1]->setCoords(0, y, -z);
        corners[2]->setCoords(0, -y, -z);
        corners[3]->setCoords(0, -y, z);
    }
}

/// From the middle, with y running up the iceberg's axis however that leans.
Point2d Iceberg::getRelTouchCoords(const TouchTracker& tracker) const {
    // An axis straight up the screen, at -HALF_PI, turns the touch by PI, so a touch 80 above the
    // middle gets a y of 80.
    const double axis = angleBetweenPoints(_surfaceAnchor->vPoint(), _zoomAnchor->vPoint());
    return rotatePoint(tracker.getCoords() - _zoomAnchor->vPoint(), HALF_PI - axis);
}

void Iceberg::beginTouch(const Ref<TouchTracker>& tracker) {
    const Point2d hold = getRelTouchCoords(*tracker);
    // Squaring makes the leverage rise slowly from the middle: a hold at -100 gives a lever of
    // -0.5 and a leverage of 0.25, with side -1. From 200 outward it is 1.
    const double lever = std::clamp(hold.y / FULL_LEVER, -1.0, 1.0);
    _grip = {hold.x, _bobModel.getPos(), lever * lever, signFromBool(hold.y > 0)};
}

void Iceberg::step() {
    const Motion before = getMotion();
    if (_transformCounter.stepCheck()) updateTransformation(curveScurve(_transformCounter.getProg()));
    if (_touchHandler->isEngaged())
        followFinger();
    else
        floatFreely();
    // At a flexibility of 0 the point is pinned 210 under the water; at 1 it follows the bob model
    // in full.
    _bobPt->z = _waterLevel + blendNumbers(-FROZEN_DEPTH, _bobModel.getPos(), _flexibility);
    soundMovementSince(before);
}

void Iceberg::followFinger() {
    const double down = _touchHandler->getRelativeCoords().y;
    const double across = getRelTouchCoords(*_touchHandler->getCurrTracker()).x - _grip.x;
    // Goes half of the way to the target: gripped at 40 and pulled down by 30, it aims for 20 and
    // moves first to 30. setPos takes the velocity from this move, so the body carries it on when
    // let go.
    _bobModel.setPos(blendNumbers(_bobModel.getPos(), _grip.bobPos - DRAG_LIFT * down, 0.5));
    // The shares of twist and spin add up to 1: a hold at the middle only spins the body, and one
    // far out only twists it.
    turnToward(_bobTwist, std::atan2(_grip.side * across, SIDEWAYS_PULL), _grip.leverage);
    turnToward(_bobTilt, std::atan2(down, UPRIGHT_PULL) / 2, 1);
    turnToward(_bobSpin, -std::atan2(across, SIDEWAYS_PULL), 1 - _grip.leverage);
}

void Iceberg::floatFreely() {
    _bobModel.step();
    for (SimpleOscillator* spring : {&_bobTilt, &_bobTwist, &_bobSpin})
        spring->step();
    if (!_dropTwistCounter.stepCheck()) return;

    const double push = curveEaseIn(_dropTwistCounter.getProg());
    _bobTilt.addVel(push * DROP_TILT_PUSH);
    _bobTwist.addVel(push * DROP_TWIST_PUSH);
}

Iceberg::Motion Iceberg::getMotion() const {
    return {_bobModel.getPos(), _bobTilt.getPos(), _bobTwist.getPos(), _bobSpin.getPos()};
}

void Iceberg::soundMovementSince(const Motion& before) {
    const Motion now = getMotion();
    double movement = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        movement += std::abs(now[i] - before[i]);

    if (movement <= STILL_MOVEMENT) {
        ++_rollChannel; // The next movement splashes afresh.
        return;
    }
    // The exchange yields the flag's old value: while that is false the signal is 1. After that a
    // movement of 4 gives 0.4, and 10 or more gives 1.
    const double signal =
        std::exchange(_firstSplashFired, true) ? clampToUnit(movement / LOUDEST_MOVEMENT) : 1;
    sustainSoundOnChannelAboveThreshold("iceberg.move", _rollChannel, signal, QUIETEST_SIGNAL);
}

void Iceberg::modifyTransformForSurface(ThreeDeeTransform& transform) const {
    // At a flexibility of 0 only the last quarter turn has an effect, which stands the sleeve's x
    // axis upright.
    transform.insertRotation(rote3dAboutX(_flexibility * _bobTilt.getPos()))
        .insertRotation(rote3dAboutY(_flexibility * _bobTwist.getPos()))
        .insertRotation(rote3dAboutZ(_flexibility * _bobSpin.getPos()))
        .insertRotation(rote3dAboutY(HALF_PI));
}

void Iceberg::updateSpine(const ThreeDeeTransform& view) {
    _surfaceTransform = view;
    modifyTransformForSurface(_surfaceTransform);
    _zoomAnchor->customLocate(view);
    _bobPt->customLocate(view);
    // Only this anchor takes the tilted transform. It hangs from the bobbing point, which is
    // therefore located first.
    _surfaceAnchor->customLocate(_surfaceTransform);
}

void Iceberg::customRender(const ThreeDeeTransform& view) {
    updateSpine(view);
    _sleeve->setSurfaceZ(anchorPoint->pz + _waterLevel);
    _sleeve->locateAndRender(_surfaceTransform);
}

} // namespace quillory::letter_i
