/*
 * Builds a tambourine from two cylinder halves with a ring of jingles between them, and hangs it
 * from a branch tip. The parts made in buildForm are used by all the later calls. stepForm turns
 * the tip's displacement into a rotation and its changes of speed into rocking and clatter, and
 * renderForm then draws from that state. Taps and swings add to one clatter momentum, which jingle
 * spends as sound.
 */
#include "letters/t/danglers/tambourine_dangler.h"

#include "data/palette.h"
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "letters/t/tree/tree_model.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_t {
namespace {

constexpr double FOCAL_LENGTH = 2000;
constexpr double FRAME_RADIUS = 80;
constexpr double HALF_LENGTH = 20;
constexpr double ZIL_RADIUS = 16;
constexpr double ZIL_RING = 0.95;
constexpr double ZIL_STEP = 2 * PI / TambourineDangler::NUM_ZILS;

/// The tambourine turns with the tip's pull, as if this far below it.
constexpr double TURN_LEVER = 100;

constexpr double TAP_CLATTER = 100;
constexpr double SHAKE_SWAY = 3;
constexpr double SHAKE_PUSH = 5;

/// Jingles rock within this angle each way, on a swing taken across the tambourine.
constexpr double ZIL_REACH = PI / 16;
constexpr double SWING_TILT = -PI / 8;
constexpr double ZIL_KICK = 0.1;
constexpr double ZIL_DRAG = 0.95;
constexpr double MIN_SWING_CHANGE = 0.001;
constexpr double JINGLE_GAIN = 0.1;

} // namespace

void TambourineDangler::onTipTouch(const Ref<TouchTracker>& tracker) {
    _isVibrating = true;
    // A new tap restarts the shake at full strength, while its clatter adds to what is left of the
    // last.
    _vibrateCounter.reset();
    _clatterMomentum += TAP_CLATTER;
    TreeDangler::onTipTouch(tracker);
}

void TambourineDangler::buildForm() {
    _contentShell = make<DepthContainer>();
    _root = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    _aPt = make<ThreeDeePoint>(_root);
    _formAnchor = make<ThreeDeePoint>(_aPt);
    // The shell stays at this resting place; later movement of the tip reaches the form as an
    // offset in depth space, through _aPt.
    _rootTipCoords = _attachBranch->getTipNode()->toPoint();
    _contentShell->setPosition(_rootTipCoords);

    const int face = _palette->getColor("face");
    _leftCylinder = make<ThreeDeeCylinder>(_formAnchor, FRAME_RADIUS, HALF_LENGTH);
    _leftCylinder->setAX(-HALF_LENGTH / 2);
    _leftCylinder->setColors(face, face, _palette->getColor("edgeNear"));
    _rightCylinder = make<ThreeDeeCylinder>(_formAnchor, FRAME_RADIUS, HALF_LENGTH);
    _rightCylinder->setAX(HALF_LENGTH / 2);
    _rightCylinder->setColors(face, face, _palette->getColor("edgeFar"));

    for (int i = 0; i < NUM_ZILS; ++i) {
        const auto& zil = _zils.push(make<ThreeDeeDisc>(_formAnchor, ZIL_RADIUS, Vector3D::X_AXIS));
        zil->setColor(_palette->getColor("zil"));
        _contentShell->addPart(zil);
    }
    _contentShell->addBgClip(_rightCylinder);
    _contentShell->addFgClip(_leftCylinder);
    _container->addFgClip(_contentShell);
}

void TambourineDangler::setFormVisible(bool visible) {
    _contentShell->setVisible(visible);
}

void TambourineDangler::setFormTint(int color, double amount) {
    tintBy(*_contentShell, color, amount);
}

/// It swells out of the bulb and swings from under the tip towards the viewer.
void TambourineDangler::setFormScale(double scale) {
    const double eased = curveEaseOut(scale);
    const double radius = blendNumbers(BULB_RAD, FRAME_RADIUS, eased);
    const double hang = blendNumbers(HALF_PI, PI / 4, curveScurve(scale));
    // At scale 0 the offset is nil and the form sits on the tip. At scale 1 the radius is 80 and
    // the angle PI / 4, so y and z are both about -56.6.
    _formAnchor->y = -(radius * eased) * std::cos(hang);
    _formAnchor->z = -(radius * eased) * std::sin(hang);
    _leftCylinder->setRadius(radius);
    _rightCylinder->setRadius(radius);
    for (int i = 0; i < NUM_ZILS; ++i) {
        // The jingles stand in the plane where the halves meet, just inside the rim: 76 out for a
        // radius of 80.
        _zils[i]->setCoords(0, ZIL_RING * radius * std::cos(i * ZIL_STEP),
                            ZIL_RING * radius * std::sin(i * ZIL_STEP));
        _zils[i]->setR(ZIL_RADIUS * eased);
    }
}

void TambourineDangler::stepForm() {
    _offsetPos = _attachBranch->getTipNode()->toPoint() - _rootTipCoords;
    const double grown = curveScurve(growProg());
    _localTrans.reset();
    _localTrans.pushRotation(rote3dAboutY(-grown * PI / 8));
    _localTrans.pushRotation(rote3dAboutX(grown * std::atan2(_offsetPos.y, TURN_LEVER)));
    // Fully grown and at rest this comes to PI / 4; a tip pulled 100 along x adds another PI / 4,
    // making HALF_PI.
    _localTrans.pushRotation(rote3dAboutZ(grown * (std::atan2(_offsetPos.x, TURN_LEVER) - PI / 4) + HALF_PI));
    if (_isVibrating) stepShake();
    rockZils();
    jingle();
}

/// A tap shakes the tip to and fro, dying away.
void TambourineDangler::stepShake() {
    _vibrateCounter.step();
    const double prog = _vibrateCounter.getProg();
    // The sway changes sign at each call, but the push keeps to one side: at progress 0.5 it is
    // 1.25. Both reach 0 at the end, so further calls leave the tip alone.
    const double sway = curveEaseIn(1 - prog);
    _vibrateFlip = -_vibrateFlip;
    _attachBranch->getTipNode()->shiftPos(
        SHAKE_SWAY * sway * _vibrateFlip + SHAKE_PUSH * (1 - prog) * (1 - prog), sway * _vibrateFlip);
}

/// Only a change in the swing rocks the jingles, each a little differently, between their stops.
void TambourineDangler::rockZils() {
    const double swing = rotatePoint(_attachBranch->getTipNode()->getVel(), SWING_TILT).x;
    const double change = swing - _anchorVel;
    _anchorVel = swing;
    if (std::abs(change) <= MIN_SWING_CHANGE) return;
    _clatterMomentum += std::abs(change);
    for (int i = 0; i < NUM_ZILS; ++i) {
        double& vel = _zilRoteVels[i];
        vel += change * ZIL_KICK * (0.5 + 0.5 * randomFraction());
        double angle = _zilRotes[i] + vel;
        if (angle < -ZIL_REACH) {
            // A jingle past its stop is reflected back and its speed reversed: -15 degrees against
            // a stop of -11.25 becomes -7.5. The clamp catches an overshoot so large that the
            // reflection would pass the opposite stop.
            angle = std::min(-2 * ZIL_REACH - angle, ZIL_REACH);
            vel = -vel;
        } else if (angle > ZIL_REACH) {
            angle = std::max(2 * ZIL_REACH - angle, -ZIL_REACH);
            vel = -vel;
        }
        vel *= ZIL_DRAG;
        _zilRotes[i] = angle;
    }
}

void TambourineDangler::jingle() {
    // The momentum halves with each sound, so a lone tap's 100 gives seven of them, down to
    // 1.5625, and then falls silent. The volume limit is full for the first four.
    if (_clatterMomentum <= 1) return;
    fireSoundAtVolume("tambourine.jingle", clampToUnit(JINGLE_GAIN * _clatterMomentum) * randomFraction());
    _clatterMomentum /= 2;
}

void TambourineDangler::renderForm() {
    _aPt->setCoords(_offsetPos.x, 0, -_offsetPos.y);
    _aPt->locate();
    _formAnchor->customLocate(_localTrans);
    _leftCylinder->locateAndRender(_localTrans);
    _rightCylinder->locateAndRender(_localTrans);
    for (int i = 0; i < NUM_ZILS; ++i) {
        // Each jingle turns a fresh copy, so rotations do not pile up from one to the next. Its
        // position uses the plain transform, because its coordinates already place it on the ring.
        ThreeDeeTransform rocked = _localTrans;
        rocked.insertRotation(rote3dAboutX(i * ZIL_STEP));
        rocked.insertRotation(rote3dAboutZ(_zilRotes[i]));
        _zils[i]->customLocate(_localTrans);
        _zils[i]->customRender(rocked);
    }
    _contentShell->updateDepths();
    sortHalves();
}

/// The half whose face is seen lies over the jingles, and the other under them.
void TambourineDangler::sortHalves() {
    const int side = _leftCylinder->disc2->getSideCheck();
    // The halves are taken out and put back only when the visible side flips, not at every render.
    if (side == _depthSide) return;
    _depthSide = side;
    _contentShell->removePart(*_leftCylinder);
    _contentShell->removePart(*_rightCylinder);
    const bool leftBehind = side == -1;
    _contentShell->addBgClip(leftBehind ? _leftCylinder : _rightCylinder);
    _contentShell->addFgClip(leftBehind ? _rightCylinder : _leftCylinder);
    _container->updateDepths();
}

} // namespace quillory::letter_t
