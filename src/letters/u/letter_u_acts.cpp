// What happens in each act, and what every act does each frame once the U wears its underpants.
#include "geometry/bezier/bezier_group.h"
#include "letters/framework/letter/display_letter_section.h"
#include "letters/u/face/face_handler.h"
#include "letters/u/letter_u.h"
#include "letters/u/motion/u_motion.h"
#include "letters/u/sky/sky_handler.h"
#include "letters/u/umbrella/umbrella_handler.h"
#include "letters/u/underwear/underwear_handler.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_u {
namespace {

constexpr double CAMERA_WORD_RISE = 2000; ///< How far the camera rises before the last word.
constexpr double STAGE_MARGIN = 200;      ///< How near the stage's edge the face may roll.

} // namespace

// Every frame.

void LetterU::followMotion() {
    _currPosAng = _motionManager->getPosAng();
}

void LetterU::updateUnderwear() {
    const Point2d at = _currPosAng.pt;
    _letter->shiftCoords(at.x, 0, at.y);
    _underwearHandler->setCoords(at.x, 0, at.y);
    _underwearHandler->customLocate(_finalViewTransform);
    _underwearHandler->customRender(getLetterTotalTransform());
}

void LetterU::updateFace() {
    const Point2d at = _currPosAng.pt;
    const ThreeDeeTransform total = getLetterTotalTransform();
    _faceHandler->setThickness(getCurrentCompositePose().thickness);
    _faceHandler->setCoords(at.x, 0, at.y);
    _faceHandler->customLocate(_finalViewTransform);
    _faceHandler->step(*_letterBezierGroup->getPaths().first(), _currPosAng.ang, total);
    _faceHandler->customRender(_finalViewTransform, total);
}

void LetterU::updateShadow(double twist) {
    _shadowTransform = _finalViewTransform;
    _shadowTransform.insertRotation(rote3dAboutZ(twist));
    _floorPoint->customLocate(_finalViewTransform);
    _shadow->updateAndRender(_shadowTransform);
}

/// The U and its underpants squash on a spring as they settle.
void LetterU::stepFormBounce() {
    _formBounce.step();
    const double squash = -_formBounce.getPos();
    setLetterFormBlend(squash, "default", "contract");
    _underwearHandler->setContract(squash, getPose("default").thickness);
}

/// Touching the eyes swells the letter round them, and touching the mouth swells it beside the mouth.
void LetterU::updateFaceShape(bool faceBlendRunning) {
    const bool eyeChanged = _eyeTouchProg.update(_faceHandler->getEyeTouchProg());
    const bool mouthChanged = _mouthTouchProg.update(_faceHandler->getMouthTouchProg());
    if (!eyeChanged && !mouthChanged) {
        if (faceBlendRunning) setLetterForm(*_workLetterForm);
        return;
    }
    if (!faceBlendRunning) _workLetterForm->matchState(*getLetterShape("face"));
    BezierPath& work = *_workLetterForm->getPath("main");
    const BezierPath& face = *getLetterShape("face")->getPath("main");
    const BezierPath& swell = *getLetterShape("swell")->getPath("main");
    auto swellPoint = [&](int index, double amount) {
        BezierPathPoint::blendPoints(*face.getPoint(index), *swell.getPoint(index), *work.getPoint(index),
                                     amount);
    };
    for (const int index : {3, 4, 5, 6})
        swellPoint(index, _eyeTouchProg.getVal());
    for (const int index : {1, 8})
        swellPoint(index, _mouthTouchProg.getVal());
    work.rebuild();
    setLetterForm(*_workLetterForm);
}

/// Where the umbrella comes out: the middle of the right arm's top, as the U stands.
PointAnglePair LetterU::getUmbrellaPosAndAng() const {
    const BezierPath& main = *_letterBezierGroup->getPaths().first();
    PointAnglePair top{main.getRawPointAtFrac(main.getRawFracBetween("upperRightInner", "upperRight", 0.5)),
                       0};
    top.flipY();
    return {_currPosAng.pt + rotatePoint(top.pt, _currPosAng.ang), _currPosAng.ang};
}

/// While it is pushed out, the umbrella may open by up to a tenth.
void LetterU::stepJustUmbrella(double extend, double open, double launch) {
    const double out = curveEaseIn(curveScurve(extend));
    const double ajar = 0.1 * out;
    _umbrellaHandler->step(getUmbrellaPosAndAng(), extend, ajar + (1 - ajar) * open, launch);
    _umbrellaHandler->locateAndRender(_finalViewTransform);
}

Point2d LetterU::getUmbrellaTipGlobalCoords() const {
    return _defaultContent->localToGlobal(_umbrellaHandler->getTopPointCoords());
}

/// Nudges the rolling U back when its face nears either side of the stage.
void LetterU::keepOnStage() {
    const LetterPose pose = getCurrentCompositePose();
    const double x = pose.zoom * _faceHandler->anchorPoint->vx + pose.offX;
    const double margin = _frameW / 2 - STAGE_MARGIN;
    if (x > margin)
        _motionManager->addDriftPush(-0.1);
    else if (x < -margin)
        _motionManager->addDriftPush(0.1);
}

// The underpants.

void LetterU::initUnderwear() {
    _motionManager->initRollMode();
    _defaultContent->addBgClip(_shadow);
    _defaultContent->addBgClip(_underwearHandler->bgContainer);
    _defaultContent->addFgClip(_underwearHandler);
    _underwearHandler->blendToFace(0, getPose("default").thickness);
    fireSoundAtVolume("underwear.intro", 1);
    _numLetterTouches = 0;
}

/// They slide on; a pause; the shadow fades in under the U. A press any time after the first brings the
/// face, once the shadow is there.
void LetterU::stepUnderwear() {
    const double thickness = getPose("default").thickness;
    const double intro = stepCounter("underwearIntro", 40);
    _underwearHandler->setIntroProg(intro, thickness);
    double shadow = 0;
    if (intro == 1) {
        stepFormBounce();
        _motionManager->step(0, 1);
        if (stepCounterToComplete("waitForShadow", 30)) shadow = stepCounter("shadowIntro", 20);
        if (counterComplete("shadowIntro") && _numLetterTouches > 0) {
            advancePhase({.runStart = true});
            return;
        }
    }
    followMotion();
    setPoseBlend(curveScurve(intro), "default", "underpants");
    updateUnderwear();
    stepLetter();
    updateFace();
    _shadow->setAlpha(shadow);
    updateShadow(0);
}

// The upset face.

void LetterU::initUpset() {
    _numLetterTouches = 0;
    _letter->disableTouches(false);
    _faceHandler->setTouchActive(true);
    _defaultContent->addFgClip(_faceHandler->faceClip);
    _letter->fgLayer->addBgClip(_faceHandler->aftClip);
    _letter->fgLayer->addBgClip(_faceHandler->midClip);
    const Ref<DisplayLetterSection> main = _letter->getSection("main");
    Array<Ref<DisplayObject>> blockers;
    for (const auto& pair :
         {std::pair{"upperRight", "lowerRight"}, std::pair{"lowerRightInner", "upperRightInner"}})
        for (const Ref<ThreeDeeLooseShape>& side :
             main->getSideShapesBetweenPointsByLabel(pair.first, pair.second))
            blockers.push(side);
    _faceHandler->addBlockerSides(blockers);
    _faceHandler->setHappy(0);
    fireSound("face.intro");
    if (SystemConfig::isPhoneOrPod) deactivateLabel("underpants");
    _faceHandler->setLookCoords("init", {_frameW / 2 + 200, _frameH / 2}, 120);
}

/// The face grows in as the letter broadens round it; then, or on phones at once, the view moves in.
void LetterU::stepUpset() {
    const double thickness = getCurrentCompositePose().thickness;
    if (!SystemConfig::isPhoneOrPod && stepCounterToComplete("underpantsLabelRemove", 90))
        deactivateLabel("underpants");
    const bool blending = !counterComplete("faceBlend");
    if (blending) {
        const double grow = curveScurve(curveEaseOut(stepCounter("faceBlend", 60)));
        BezierGroup::blendGroups(*getLetterShape("default"), *getLetterShape("face"), *_workLetterForm, grow);
        _faceHandler->setIntroProg(grow);
        _shadow->setThickness(thickness);
        _motionManager->onLetterFormUpdate(*_letterBezierGroup->getPaths().first());
        _underwearHandler->blendToFace(grow, thickness);
    }
    if (SystemConfig::isPhoneOrPod || counterComplete("faceBlend")) {
        setPoseBlend(curveScurve(stepCounter("viewShift", 60)), "underpants", "upset");
        if (counterComplete("viewShift")) {
            activateLabel("upset");
            advancePhase();
        }
    }
    updateFaceShape(blending);
    _motionManager->step(0, 1);
    followMotion();
    updateUnderwear();
    stepLetter();
    updateFace();
    updateShadow(0);
}

void LetterU::endUpset() {
    _underwearHandler->setHideBackShapes(true);
    activateLabel("upset");
}

void LetterU::initUpsetOutro() {
    _totalSpin = 0;
    _faceTouchCount = _faceHandler->isDragging() ? 1 : 0;
    _numLetterTouches = _letterTouchHandler->isEngaged() ? 1 : 0;
}

/// Rolled right round after a touch, and let go, the U cheers up; once it smiles and rests, the umbrella
/// comes. If nobody touches the mouth, it sobs by itself.
void LetterU::stepUpsetOutro() {
    if (stepCounterToComplete("pauseBeforeSound", 90) && passFlag("singleSound"))
        _faceHandler->forceMouthSound();
    if (_faceTouchCount + _numLetterTouches > 0) _totalSpin += std::abs(_motionManager->getTipVel());
    stepCounter("upsetMinTime", 240);
    if (!_motionManager->isDragging() && _totalSpin > TWO_PI && counterComplete("upsetMinTime")) {
        deactivateLabel("upset");
        _faceHandler->setHappy(stepCounter("zoomToHappy", 60));
    }
    updateFaceShape(false);
    _motionManager->step(0, 1);
    followMotion();
    updateUnderwear();
    stepLetter();
    updateFace();
    updateShadow(0);
    if (!counterComplete("zoomToHappy")) return;
    if (stepCounterToComplete("pauseBeforeUmbrella", 60) && _motionManager->isStill()) {
        advancePhase();
        _faceHandler->forceMouthSound();
    }
}

// The umbrella.

void LetterU::initUmbrella() {
    deactivateLabel("underpants");
    _umbrellaHandler->setTouchActive(true);
    _faceHandler->insertUmbrella(_umbrellaHandler);
    _letter->forceDepthSorting();
    fireSound("umbrella.intro");
}

/// It slides out of the right arm; touched, it opens, and from then on every pump lifts the U.
void LetterU::stepUmbrella() {
    setPoseBlend(curveScurve(stepCounter("umbrellaPoseShift", 60)), "upset", "umbrella");
    if (!counterComplete("umbrellaPoseShift"))
        _underwearHandler->updateThickness(getCurrentCompositePose().thickness);
    const double extend = stepCounter("umbrellaExtend", 90);
    double open = 0;
    if (extend == 1 && checkFlag("umbrellaReleased")) open = stepCounter("umbrellaOpen", 20);
    _motionManager->onUmbrellaExtend(extend);
    _motionManager->step(0, 1 - extend);
    followMotion();
    updateFaceShape(false);
    updateUnderwear();
    stepLetter();
    updateFace();
    updateShadow(_motionManager->getTwist());
    stepJustUmbrella(extend, open, 0);
    _faceHandler->setLookCoords("tip", getUmbrellaTipGlobalCoords(), 60);
    if (checkFlag("firstRelease")) keepOnStage();
}

// The flight.

/// A U still held on the floor by the last pump takes off now, before the camera reads its height.
void LetterU::initUpwards() {
    _faceHandler->setLookCoords("ground", {_frameW / 2, _frameH}, 180);
    _defaultContent->addBgClip(_skyHandler);
    if (_motionManager->isRolling()) _motionManager->switchToFlight();
    _motionManager->initViewOffset();
}

/// The U floats up and the camera follows it, through clouds that stream down past it.
void LetterU::stepUpwards() {
    const double launch = curveScurve(stepCounter("upwardsLaunch", 240));
    setPoseBlend(curveScurve(stepCounter("upwardsPoseShift", 240)), "umbrella", "upwards");
    _motionManager->step(launch, 0);
    followMotion();
    if (stepCounterToComplete("cameraPause", 60)) sustainSound("upwards.bg", stepCounter("cameraIntro", 300));
    _motionManager->stepViewOffset(getCounterProg("cameraIntro"));
    const Point2d camera = _motionManager->getViewOffset();
    _currPosAng.pt -= camera;
    _floorPoint->x = -camera.x;
    _floorPoint->z = -camera.y;
    updateFaceShape(false);
    updateUnderwear();
    stepLetter();
    updateFace();
    stepJustUmbrella(1, 1, launch);
    if (camera.y > CAMERA_WORD_RISE) {
        activateLabelOnce("upwards");
        _shadow->setVisible(false);
    } else {
        updateShadow(_motionManager->getTwist());
    }
    const Point2d cameraVel = _motionManager->getViewOffsetVel();
    _skyHandler->step(-cameraVel.x, -cameraVel.y);
    _skyHandler->customLocate(_finalViewTransform);
}

} // namespace quillory::letter_u
