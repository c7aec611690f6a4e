/*
 * Builds a telescope from discs, a cylinder and flat drawn shapes, and turns it under a finger.
 * Growth sets the radii, the corners of the highlights and the opening angle. Each step turns drag
 * into spin and tilt speeds and rebuilds one shared rotation from the two angles. Rendering places
 * the parts with that rotation first, because the stacking, the mask, the tube's outline and the
 * highlights all depend on where the parts have landed.
 */
#include "letters/t/danglers/telescope_dangler.h"

#include "letters/t/disc_band.h"

#include "data/palette.h"
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "letters/t/tree/tree_model.h"
#include "parts/simple_clouds.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_t {
namespace {

constexpr double FOCAL_LENGTH = 2000;

// The tube lies along x, its eyepiece at the back end and its lens rim at the front.
constexpr double RIM_RADIUS = 50;
constexpr double RIM_LENGTH = 20;
// With its length of 20 the rim runs from 125, where the body ends, to 145, where the lens opening
// sits. The pupil at 150 floats just in front of it.
constexpr double RIM_X = 135;
constexpr double LENS_RADIUS = 40;
constexpr double EYEPIECE_RADIUS = 20;
constexpr double BODY_BACK_X = -125;
constexpr double BODY_FRONT_X = 125;
constexpr double BODY_BACK_RADIUS = 30;
constexpr double BODY_FRONT_RADIUS = 42;
constexpr double PUPIL_RADIUS = 14;
constexpr double PUPIL_X = 150;

/// The highlights run along the tube between these two angles from its top toward the viewer.
constexpr Point2d GLEAM_EDGE_A{-0.555570233019602, 0.8314696123025453};
// Each edge is a unit vector of y and z, to be multiplied by a radius. This one lies 45 degrees
// from the top and the other 56.25, so the highlight is a strip 11.25 degrees wide.
constexpr Point2d GLEAM_EDGE_B{-0.7071067811865475, 0.7071067811865476};

// A drag held at 15 units a step works toward a spin of 0.1 radians a step.
constexpr double SPIN_PER_DRAG = 1.0 / 150;
constexpr double TILT_PER_DRAG = 0.004;
constexpr double DRAG_BLEND = 0.5;
constexpr double SPIN_DRAG = 0.96;
constexpr double TILT_PULL = 0.1;
constexpr double SOUND_GAIN = 4;
constexpr double SOUND_THRESHOLD = 0.1;

constexpr std::array<Point3d, 3> CLOUD_PLACES{{{-80, 0, 0}, {100, 0, -50}, {-50, 0, -100}}};

} // namespace

// The parts must exist before they are put into the display tree.
void TelescopeDangler::buildForm() {
    buildParts();
    buildDisplay();
}

void TelescopeDangler::buildParts() {
    _root = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    const Ref<Palette> body = _palette->getPalette("body");
    const Ref<Palette> rim = _palette->getPalette("rim");
    const int sky = _palette->getColor("sky");

    _rimCylinder = make<ThreeDeeCylinder>(_root, RIM_RADIUS, RIM_LENGTH);
    _rimCylinder->setAX(RIM_X);
    _rimCylinder->setColors(rim->getColor("back"), rim->getColor("front"), rim->getColor("edge"));
    _hole = make<ThreeDeeDisc>(_root, LENS_RADIUS, Vector3D{-1, 0, 0});
    _hole->setAX(RIM_X + RIM_LENGTH / 2);
    // Anchored to the opening itself, so it shares the opening's place without being given an x of
    // its own. The eyepiece's backing is anchored in the same way.
    _holeBg = make<ThreeDeeDisc>(_hole->anchorPoint, LENS_RADIUS, Vector3D{-1, 0, 0});
    _eyeHole = make<ThreeDeeDisc>(_root, LENS_RADIUS);
    _eyeHole->setAX(BODY_BACK_X);
    _eyeHoleBg = make<ThreeDeeDisc>(_eyeHole->anchorPoint, LENS_RADIUS);
    for (const auto& opening : {_hole, _holeBg, _eyeHole, _eyeHoleBg})
        opening->setOneSided(true);
    // Only the backing discs are coloured as sky. The two openings themselves go into the mask.
    _holeBg->setColor(sky);
    _eyeHoleBg->setColor(sky);

    _bodyBase = make<ThreeDeeDisc>(_root, BODY_BACK_RADIUS);
    _bodyBase->setAX(BODY_BACK_X);
    _bodyBase->setColors(body->getColor("back"), body->getColor("edge"));
    _rimBase = make<ThreeDeeDisc>(_root, BODY_FRONT_RADIUS);
    _rimBase->setAX(BODY_FRONT_X);
    _rimBase->setColor(body->getColor("edge"));
    _pupil = make<ThreeDeeDisc>(_root, PUPIL_RADIUS, Vector3D{-1, 0, 0});
    _pupil->setAX(PUPIL_X);
    _pupil->setOneSided(true);
    _pupil->setColor(_palette->getPalette("lens")->getColor("pupil"));

    // The corners have no useful place yet; setFormScale sets them, going round each strip in
    // order.
    _bodyGleamPoints = ThreeDeeUtil::makePointArray(_root, 4);
    _rimGleamPoints = ThreeDeeUtil::makePointArray(_root, 4);
    _bodyColor = body->getColor("edge");
    _bodyGleamColor = body->getColor("gleam");
    _rimGleamColor = rim->getColor("gleam");

    _clouds = make<SimpleClouds>(_root, _palette->getColor("cloud"), _palette->getColor("cloudShade"));
    for (const Point3d place : CLOUD_PLACES)
        _clouds->addCloud(place.x, place.y, place.z);
}

/// The sky and its clouds show only through the two openings, which cut them out.
void TelescopeDangler::buildDisplay() {
    // The clouds' container is added last, so it lies over both ends of the tube, and the pupil
    // comes last within it to cover the sky.
    _contentShell = _container->addFgClip(make<Sprite>());
    _backContent = _contentShell->addChild(make<Sprite>());
    _frontContent = _contentShell->addChild(make<Sprite>());
    _cloudContainer = _contentShell->addChild(make<Sprite>());
    _backContent->addChild(_bodyBase);
    for (const Ref<DisplayObject>& part :
         Array<Ref<DisplayObject>>{_bodyShape, _rimBase, _rimCylinder, _rimGleamShape})
        _frontContent->addChild(part);
    _cloudMask = make<Sprite>();
    _cloudMask->addChild(_eyeHole);
    _cloudMask->addChild(_hole);
    for (const Ref<DisplayObject>& part :
         Array<Ref<DisplayObject>>{_holeBg, _eyeHoleBg, _clouds, _cloudMask, _pupil})
        _cloudContainer->addChild(part);
    // The clouds are cut by the mask sprite as a whole, so adding or removing an opening there
    // changes where they show.
    MaskBridge::setTextureMask(*_clouds, *_cloudMask);

    // Listed for the case where the front end's side check is 1, from the bottom up. The rim's
    // highlight is left out and so keeps its place above these three.
    _depthPartsFront = {_rimCylinder, _rimBase, _bodyShape};
    _depthPartsBack = {_bodyBase};
    // The branch tip's place at build time is the fixed point that the clouds keep to later.
    _initCloudPos = _attachBranch->getTipNode()->toPoint();
}

void TelescopeDangler::setFormVisible(bool visible) {
    _contentShell->setVisible(visible);
}

void TelescopeDangler::setFormTint(int color, double amount) {
    tintBy(*_contentShell, color, amount);
}

/// It swells out of the bulb, turning from end on to a three-quarter view.
void TelescopeDangler::setFormScale(double scale) {
    // At zero the solid parts have the bulb's radius and the openings and pupil have none, so the
    // telescope starts out looking like the bulb and its openings widen as it grows.
    const double eased = curveEaseOut(scale);
    const double rimRadius = blendNumbers(BULB_RAD, RIM_RADIUS, eased);
    _rimCylinder->setRadius(rimRadius);
    _hole->setR(LENS_RADIUS * eased);
    _holeBg->setR(LENS_RADIUS * eased);
    _eyeHole->setR(EYEPIECE_RADIUS * eased);
    _eyeHoleBg->setR(EYEPIECE_RADIUS * eased);
    const double back = blendNumbers(BULB_RAD, BODY_BACK_RADIUS, eased);
    const double front = blendNumbers(BULB_RAD, BODY_FRONT_RADIUS, eased);
    _bodyBase->setR(back);
    _rimBase->setR(front);
    _pupil->setR(PUPIL_RADIUS * eased);

    const auto place = [](ThreeDeePoint& point, double x, Point2d edge, double radius) {
        point.setCoords(x, edge.x * radius, edge.y * radius);
    };
    // The corners go back A, back B, front B, front A. That round trip gives a strip that does not
    // cross itself and a winding that tells which way it faces.
    place(*_bodyGleamPoints[0], BODY_BACK_X, GLEAM_EDGE_A, back);
    place(*_bodyGleamPoints[1], BODY_BACK_X, GLEAM_EDGE_B, back);
    place(*_bodyGleamPoints[2], BODY_FRONT_X, GLEAM_EDGE_B, front);
    place(*_bodyGleamPoints[3], BODY_FRONT_X, GLEAM_EDGE_A, front);
    place(*_rimGleamPoints[0], RIM_X - RIM_LENGTH / 2, GLEAM_EDGE_A, rimRadius);
    place(*_rimGleamPoints[1], RIM_X - RIM_LENGTH / 2, GLEAM_EDGE_B, rimRadius);
    place(*_rimGleamPoints[2], RIM_X + RIM_LENGTH / 2, GLEAM_EDGE_B, rimRadius);
    place(*_rimGleamPoints[3], RIM_X + RIM_LENGTH / 2, GLEAM_EDGE_A, rimRadius);
    // This overwrites the spin angle, so each call puts the telescope back on its opening turn,
    // from -90 degrees toward -45.
    _rote = blendNumbers(-HALF_PI, _restRote, curveScurve(scale));
}

/// Seen end on, an upward drag tilts the near end up; seen from the side, the end the finger is on.
void TelescopeDangler::onTipTouch(const Ref<TouchTracker>& tracker) {
    TreeDangler::onTipTouch(tracker);
    // The side is settled once per touch and holds for the whole drag, even if the telescope spins
    // past side on meanwhile. At the resting -45 degrees the sine is about -0.71, so it counts as
    // end on; within 30 degrees of side on, the finger's side of the middle decides.
    const double facing = std::sin(_rote);
    if (facing < -0.5)
        _tiltSide = -1;
    else if (facing > 0.5)
        _tiltSide = 1;
    else
        _tiltSide = std::cos(_rote) * (tracker->getCoords().x - _pos.x) > 0 ? -1 : 1;
}

void TelescopeDangler::stepForm() {
    if (_touchHandler->isEngaged()) {
        const Point2d drag = _touchHandler->getCurrTracker()->getVel();
        _spinVel = blendNumbers(_spinVel, drag.x * SPIN_PER_DRAG, DRAG_BLEND);
        // The cosine weakens the drag as the tube nears upright, so it has no push left at 90
        // degrees.
        _tiltVel = blendNumbers(_tiltVel, std::cos(_tilt) * TILT_PER_DRAG * drag.y * _tiltSide, DRAG_BLEND);
    } else {
        // Once let go, the spin coasts down and stays at whatever angle it reaches, while the tilt
        // is drawn back to level. From a still tilt of 0.5 the first step's speed is -0.1 * 0.5 *
        // 0.96 = -0.048.
        _spinVel *= SPIN_DRAG;
        _tiltVel = (_tiltVel - TILT_PULL * _tilt) * SPIN_DRAG;
    }
    _rote += _spinVel;
    _tilt += _tiltVel;
    // Each direction of spin and of tilt has its own channel, 0 to 3, so the two motions can sound
    // together. A speed of 0.025 radians a step reaches the threshold, and 0.25 gives full level.
    sustainSoundOnChannelAboveThreshold("telescope.spin", _spinVel > 0 ? 1 : 0,
                                        clampToUnit(SOUND_GAIN * std::abs(_spinVel)), SOUND_THRESHOLD);
    sustainSoundOnChannelAboveThreshold("telescope.spin", _tiltVel > 0 ? 3 : 2,
                                        clampToUnit(SOUND_GAIN * std::abs(_tiltVel)), SOUND_THRESHOLD);
    // Rebuilt from the two angles at each step rather than added to. Rotations do not commute, so
    // the order of the two insertions matters.
    _localTrans.reset();
    _localTrans.insertRotation(rote3dAboutZ(_rote));
    _localTrans.insertRotation(rote3dAboutY(_tilt));
}

void TelescopeDangler::renderForm() {
    _contentShell->setPosition(_pos);
    // The shell has just moved to the telescope's place, so the clouds move by the opposite
    // amount. With a start of (100, 200) and a place of (110, 190) they sit at (-10, 10) in the
    // shell, which is (100, 200) again outside.
    _clouds->setPosition(_initCloudPos - _pos);
    _rimCylinder->locateAndRender(_localTrans);
    for (const auto& disc : {_hole, _eyeHole, _holeBg, _eyeHoleBg, _bodyBase, _rimBase, _pupil})
        disc->locateAndRender(_localTrans);
    sortSides();
    keepOpeningsInMask();
    // This clears the body shape and must come before its highlight, which is drawn on the same
    // shape. The rim's highlight has a shape of its own, cleared separately.
    drawBody();
    drawGleam(_bodyGleamPoints, *_bodyShape, _bodyGleamColor);
    _rimGleamShape->graphics().clear();
    drawGleam(_rimGleamPoints, *_rimGleamShape, _rimGleamColor);
    // The clouds do not turn with the tube, so one drawing with the null transform is enough and
    // later frames only shift them.
    if (!_cloudsDrawn) {
        _clouds->customLocate(ThreeDeeTransform::nullTransform());
        _clouds->initialDraw(ThreeDeeTransform::nullTransform());
        _cloudsDrawn = true;
    }
}

/// Each end's parts stack by the side of it that is seen, and the nearer end lies over the other.
void TelescopeDangler::sortSides() {
    const int back = _bodyBase->getSideCheck();
    // The stored sides start at 0, so the first check of 1 or -1 sorts the parts, and after that
    // only a change does.
    if (back != _lastSideCheckBack) {
        _lastSideCheckBack = back;
        for (int i = 0; i < _depthPartsBack.count(); ++i)
            _backContent->setChildIndex(*_depthPartsBack[i], back == 1 ? i : 0);
    }
    const int front = _rimBase->getSideCheck();
    if (front != _lastSideCheckFront) {
        _lastSideCheckFront = front;
        // Giving each part its own index keeps the listed order, while sending each in turn to
        // index 0 reverses it.
        for (int i = 0; i < _depthPartsFront.count(); ++i)
            _frontContent->setChildIndex(*_depthPartsFront[i], front == 1 ? i : 0);
    }
    // When the two ends disagree the order is left as it was. Moving one of them to the bottom
    // leaves the clouds' container on top.
    if (back == 1 && front == 1) _contentShell->setChildIndex(*_frontContent, 0);
    if (back == -1 && front == -1) _contentShell->setChildIndex(*_backContent, 0);
}

/// An opening turned away lets no sky through; one turned back in cuts it out again.
void TelescopeDangler::keepOpeningsInMask() {
    for (const auto& opening : {_eyeHole, _hole}) {
        const bool shown = opening->getSideCheck() == 1;
        // The parent is checked first, so an opening is taken out or put back only when its state
        // changes.
        if (!shown && opening->parent() == _cloudMask.get()) _cloudMask->removeChild(*opening);
        if (shown && !opening->parent()) _cloudMask->addChild(opening);
    }
}

/// The tube tapers from the wide end at the rim to the narrow one at the eyepiece.
void TelescopeDangler::drawBody() {
    Graphics& graphics = _bodyShape->graphics();
    graphics.clear();
    fillBandBetweenDiscs(graphics, *_bodyBase, *_rimBase, _bodyColor);
}

void TelescopeDangler::drawGleam(const ThreeDeePointList& corners, Shape& shape, int color) {
    for (const auto& corner : corners)
        corner->customLocate(_localTrans);
    // Seen from behind, the corners wind the other way and the strip is left out. Its shape was
    // cleared earlier in the frame, so no old highlight remains.
    if (ThreeDeeUtil::getVizWindingDir(corners) != 1) return;
    shape.graphics().beginFill(color);
    ThreeDeeDrawUtil::renderCircuit(shape.graphics(), corners);
    shape.graphics().endFill();
}

} // namespace quillory::letter_t
