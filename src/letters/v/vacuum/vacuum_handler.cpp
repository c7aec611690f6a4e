#include "letters/v/vacuum/vacuum_handler.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/input/plane_translators.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr double MOUTH_RADIUS = 100;
constexpr double SPOUT_LENGTH = 200;
constexpr double RIM_WIDTH = 13;
constexpr double GRAB_TO_MOUTH = 67;   ///< The grab point lies this far into the spout from its mouth.
constexpr double GRAB_TO_TIP = 133;    ///< ...and this far from its tip.
constexpr double REST_ABOVE_TIP = 123; ///< The grab point's height over the canister's top, at rest.
constexpr double SUCK_INSET = 400.0 / 3;
constexpr double INTAKE_HALF_ANGLE = 0.48109231026353994; ///< Its tangent is 0.522.
constexpr double PHONE_TOUCH_OFFSET = 750;

/// Over the ground the mouth tilts down by 72 degrees near the canister, and by 60 further out.
constexpr double TILT_NEAR = -1.2566370614359172;
constexpr double TILT_FAR = -1.0471975511965976;

constexpr double MAX_SPEED = 50;
constexpr double HOP_HEIGHT = 50;     ///< How high the spout hops on its way home.
constexpr double UPRIGHT_GRACE = 0.1; ///< A spout on its way home can be caught only when this near upright.
constexpr int NUM_BODY_RINGS = 7;     ///< Rings of the hose drawn with the canister, where the hose goes in.

} // namespace

VacuumHandler::VacuumHandler(const Ref<ThreeDeePoint>& anchor, DepthContainer& shadowContainer,
                             const Palette& palette, int shadowColor, int bgColor, Invoker<void()> onRetract)
    : ThreeDeePart(anchor), _shadowColor(shadowColor), _bgColor(bgColor),
      _touchOffsetY(SystemConfig::isPhoneOrPod ? PHONE_TOUCH_OFFSET : 0),
      _onRetractCallback(std::move(onRetract)) {
    _shadowClip = shadowContainer.addFgClip(make<Shape>());
    _spout =
        make<VacuumSpout>(anchorPoint, MOUTH_RADIUS, SPOUT_LENGTH, RIM_WIDTH, *palette.getPalette("spout"));
    _body = make<VacuumBody>(anchorPoint);
    _body->setPalette(*palette.getPalette("body"));
    _restZ = _body->getTipZ() + REST_ABOVE_TIP;
    _neck = make<VacuumNeck>(anchorPoint, _body->getTipZ());
    _neck->setColor(palette.getColor("spout.tube"));

    _touchHandler =
        make<TouchHandler>(*_spout, TouchInterface::fromDispObj(*_spout), bind(&VacuumHandler::onTouch),
                           bind(&VacuumHandler::onRelease), "spout");
    // One finger drives the spout; the handler would otherwise follow whichever landed last.
    _touchHandler->allowMultiTouch(false);

    _spoutDestCoords = _spoutCoords = {0, 0, _restZ};
    _dragAnchorZ = make<ThreeDeePoint>(anchorPoint, 0, 0, SPOUT_Z);
    _dragAnchorY = make<ThreeDeePoint>(anchorPoint);
    _touchTranslatorZ = make<CoordTranslator3DRoteXYPlane>(_dragAnchorZ);
    _touchTranslatorY = make<CoordTranslator3DRoteZPlane>(_dragAnchorY);
    _touchHandler->setTranslator(_touchTranslatorY);

    _retractBezier = _neck->getBezier()->clone();
    for (int ring = 0; ring < NUM_BODY_RINGS; ++ring)
        _body->neckShell()->addChild(_neck->detachSeg(ring));
    orientSpout();
}

void VacuumHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

void VacuumHandler::setFormFadeIn(double fade) {
    tintBy(*_shadowClip, _bgColor, 1 - fade);
    _spout->setFadeIn(fade);
}

void VacuumHandler::addContentsToContainer(DepthContainer& container) {
    container.addPart(_spout);
    container.addPart(_body);
    container.addPart(_neck);
    container.addPart(_body->getNeckBlocker(), Watch<HasDepth>(_body->getNeckBlockerPoint()));
}

/// A spout that is out and not yet upright again cannot be caught: the finger is let go at once, and its
/// release does not start another retraction.
void VacuumHandler::onTouch(const Ref<TouchTracker>& tracker) {
    if (!_isRetracted && std::abs(angleDifference(_spoutTilt, HALF_PI)) >= UPRIGHT_GRACE) {
        _ignoreNextRelease = true;
        _touchHandler->forceRelease(tracker);
        return;
    }
    _isRetracted = _isRetracting = _dragPlaneIsZ = false;
    _touchHandler->setTranslator(_touchTranslatorY);
    const Point2d finger = tracker->getCoords();
    tracker->addToOffset(_spoutCoords.x - finger.x, _spoutCoords.z - finger.y);
}

void VacuumHandler::onRelease(const Ref<TouchTracker>&) {
    if (std::exchange(_ignoreNextRelease, false)) return;
    _isRetracting = true;
    _retractCounter.reset();
    _settleCounter.reset();
    _dragPlaneIsZ = false;
    _retractBezier->matchState(*_neck->getBezier());
    _retractBezier->initNormalize();
}

void VacuumHandler::step() {
    if (_touchHandler->isEngaged()) followFinger();

    const double reach = hypotenuse(_spoutCoords.x, _spoutCoords.y);
    const double workingTilt =
        blendNumbers(TILT_NEAR, TILT_FAR, curveScurve(clampToUnit(0.02 * reach - 3.4)));
    double awayFromBody = 1;
    if (_isRetracting)
        awayFromBody = stepRetraction();
    else if (_dragPlaneIsZ)
        _spoutTilt = workingTilt;
    else
        awayFromBody = stepUprightDrag(workingTilt);

    moveSpout(awayFromBody);
    if (!_isRetracting) _spoutRote = std::atan2(_spoutCoords.y, _spoutCoords.x);
    orientSpout();
    stepHose();
    if (_touchHandler->isEngaged()) sustainSound("vacuum.suck.bg", 1);
}

void VacuumHandler::followFinger() {
    const Point2d finger = _touchHandler->getCoords();
    _spoutDestCoords.x = finger.x;
    if (_dragPlaneIsZ) {
        _spoutDestCoords.y = std::min(finger.y + _touchOffsetY, 50.0);
        _spoutDestCoords.z = SPOUT_Z;
    } else {
        _spoutDestCoords.z = finger.y + clampToUnit(std::abs(finger.x * 0.001)) * _touchOffsetY;
        _spoutDestCoords.y = 0;
    }
}

/// The spout slides home along the path the hose had when it was let go, with a hop halfway, turning upright
/// as it nears the canister. Answers how far it still is from the canister, 0 to 1.
double VacuumHandler::stepRetraction() {
    const double reach = hypotenuse(_spoutCoords.x, _spoutCoords.y);
    const double away = curveScurve(clampToUnit(reach / KEEP_OUT_RADIUS));
    _retractCounter.step(0.75);
    const double prog = _retractCounter.getProg();
    const PointAnglePair onPath = _retractBezier->getNormalizedPointAndAngleAtDistance(
        curveScurve(prog) * _retractBezier->getTotalDistance());
    const double out = std::cos(_spoutTilt) * GRAB_TO_TIP + onPath.pt.x;
    _spoutDestCoords = {std::cos(_spoutRote) * out, std::sin(_spoutRote) * out,
                        std::sin(_spoutTilt) * GRAB_TO_TIP + onPath.pt.y +
                            HOP_HEIGHT * curveScurve(2 * curveEaseIn(prog))};
    const double tiltTarget = away >= 1 ? onPath.ang + PI : blendAngle(HALF_PI, _spoutTilt, std::sqrt(away));
    _spoutTilt += std::clamp(angleDifference(tiltTarget, _spoutTilt), -PI / 3, PI / 3);

    if (_retractCounter.isComplete()) {
        _onRetractCallback();
        if (_settleCounter.getCount() == 0) fireSound("vacuum.retract");
        _settleCounter.step();
        if (_settleCounter.isComplete()) {
            _isRetracting = false;
            _isRetracted = true;
            _neck->resetNodes();
            _spoutCoordsVel = {};
        }
    }
    return away;
}

/// Pulled off the canister, the spout stands upright over it and leans into its working tilt as it moves out
/// sideways; brought down below the working height it goes over to the ground.
double VacuumHandler::stepUprightDrag(double workingTilt) {
    const double reach = hypotenuse(_spoutCoords.x, _spoutCoords.y);
    const double away = curveScurve(clampToUnit(std::abs(_spoutCoords.x) / KEEP_OUT_RADIUS));
    if (_spoutCoords.z < SPOUT_Z) {
        _dragPlaneIsZ = true;
        _touchHandler->setTranslator(_touchTranslatorZ);
        const Point2d finger = _touchHandler->getCoords();
        _spoutDestCoords = {finger.x, finger.y, SPOUT_Z};
    }
    _spoutTilt = blendAngle(std::atan2(_spoutCoords.z + SPOUT_LENGTH - _restZ, reach), workingTilt, away);
    return away;
}

void VacuumHandler::moveSpout(double awayFromBody) {
    if (_isRetracting) {
        _spoutCoordsVel = _spoutDestCoords - _spoutCoords;
    } else {
        _spoutCoordsVel = (_spoutCoordsVel + (_spoutDestCoords - _spoutCoords) * 0.2) * 0.6;
        if (point3dLength(_spoutCoordsVel) > MAX_SPEED)
            _spoutCoordsVel = setPoint3dLength(_spoutCoordsVel, MAX_SPEED);
    }
    // Leaning, the spout sits up to 50 higher so that its mouth clears the canister's shoulder.
    const double lean = clampToUnit(std::cos(2 * angleDifference(_spoutTilt, HALF_PI)));
    _restZ = _body->getTipZ() + REST_ABOVE_TIP + (50 - 50 * lean) * (1 - awayFromBody);
    _spoutCoords = _spoutCoords + _spoutCoordsVel;
    keepOffCanister();
    if (_touchHandler->isEngaged())
        _touchHandler->getCurrTracker()->decayOffset(blendNumbers(1, 0.9, awayFromBody));
}

/// Over the ground the spout keeps outside a cylinder round the canister; upright, outside an egg whose top
/// is the resting place, so that it can sit on the canister.
void VacuumHandler::keepOffCanister() {
    if (_dragPlaneIsZ) {
        if (hypotenuse(_spoutCoords.x, _spoutCoords.y) >= KEEP_OUT_RADIUS) return;
        const Point2d out = scalePointToLength({_spoutCoords.x, _spoutCoords.y}, KEEP_OUT_RADIUS);
        _spoutCoords.x = out.x, _spoutCoords.y = out.y;
        return;
    }
    const double squash = _restZ / KEEP_OUT_RADIUS;
    const Point3d inBall{_spoutCoords.x, _spoutCoords.y, _spoutCoords.z / squash};
    if (point3dLength(inBall) >= KEEP_OUT_RADIUS) return;
    const Point3d out = setPoint3dLength(inBall, KEEP_OUT_RADIUS);
    _spoutCoords = {out.x, out.y, out.z * squash};
}

void VacuumHandler::orientSpout() {
    _orientationTransform.reset({rote3dAboutY(_spoutTilt), rote3dAboutZ(_spoutRote)});
    _intoSpoutFrame = _orientationTransform.getReverseTransform();
    const Point3d intoSpout = _orientationTransform.getValues(-1, 0, 0);
    _spoutCenterCoords = _spoutCoords - intoSpout * GRAB_TO_MOUTH;
    _spout->setOrient(intoSpout);
    _spout->setCoords(_spoutCenterCoords);
    _coneTipPoint = _spoutCenterCoords + intoSpout * SPOUT_LENGTH;
    _suckSourceCenter = _spoutCenterCoords + intoSpout * SUCK_INSET;
    const double mouthOut =
        _spoutCenterCoords.x * std::cos(_spoutRote) + _spoutCenterCoords.y * std::sin(_spoutRote);
    _coneTipPoint2d = {mouthOut - SPOUT_LENGTH * std::cos(_spoutTilt),
                       _spoutCenterCoords.z - SPOUT_LENGTH * std::sin(_spoutTilt)};
}

void VacuumHandler::stepHose() {
    _neck->stepConnect(_dragPlaneIsZ, _coneTipPoint2d, _spoutTilt, _body->getTipZ(), _isRetracted);
    _neck->updateBezier();
    for (int i = _swallowPulses.count() - 1; i >= 0; --i) {
        SwallowPulse& pulse = _swallowPulses[i];
        pulse.step();
        if (pulse.isComplete())
            _swallowPulses.remove(i);
        else
            _neck->applyPulse(pulse);
    }
    _spout->applyPulse(_neck->getTipSwell());
    _body->applyPulse(_neck->getBaseSwell());
}

Point3d VacuumHandler::getLocalCoords(Point3d place, Point3d origin) const {
    return _intoSpoutFrame.getValuesFromPoint(place - origin);
}

bool VacuumHandler::isWithinConeField(Point3d place, double bufferRadius) const {
    if (!_dragPlaneIsZ) return false;
    const Point3d local = getLocalCoords(place, _suckSourceCenter);
    return local.x > 0 && hypotenuse(local.y, local.z) < std::tan(INTAKE_HALF_ANGLE) * local.x - bufferRadius;
}

bool VacuumHandler::insideMaskRange(Point3d place) const {
    return getLocalCoords(place, _coneTipPoint).x < 300;
}

double VacuumHandler::getSwallowTintProg(Point3d place) const {
    return 1 - clampToUnit(getLocalCoords(place, _suckSourceCenter).x / 300);
}

bool VacuumHandler::isSwallowed(Point3d place) const {
    return getLocalCoords(place, _suckSourceCenter).x < 0;
}

void VacuumHandler::customRender(const ThreeDeeTransform& transform) {
    _touchTranslatorY->updateTransform(transform);
    _touchTranslatorZ->updateTransform(transform);
    _dragAnchorZ->customLocate(transform);
    _dragAnchorY->customLocate(transform);
    _body->locateAndRender(transform);
    _spout->locateAndRender(transform);
    _neck->customLocate(transform);
    _neck->customRender(transform, _spoutRote);
    _shadowClip->graphics().clear();
    _spout->renderShadow(anchorPoint, _shadowClip->graphics(), transform, _shadowColor);
    updateDepths();
}

} // namespace quillory::letter_v
