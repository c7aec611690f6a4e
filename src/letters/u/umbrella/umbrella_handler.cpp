/*
 * Runs an umbrella that closes under a finger, springs open when let go and spins as it pumps. The
 * touch callbacks record a press and pass it on; the movement happens in step, which places the
 * anchor, lets stepPump set how open it is and how fast that changes, lets stepSpin set the
 * turning rate, and then adds the pump's speed to the spin. customRender turns the resulting roll
 * and spin into rotations. While it emerges it is drawn with a mask, dropped once it is fully out.
 */
#include "letters/u/umbrella/umbrella_handler.h"

#include "display/mask_bridge.h"
#include "letters/u/umbrella/umbrella_form.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double CLOSING_FORCE = -0.3;
constexpr double OPENING_FORCE = 0.35;
constexpr double MASK_HALF_WIDTH = 250;
constexpr double MASK_HEIGHT = 1000;

} // namespace

double UmbrellaHandler::umbrellaScale() {
    return SystemConfig::isPhoneOrPod ? 0.7 : 0.825;
}

UmbrellaHandler::UmbrellaHandler(const Ref<ThreeDeePoint>& anchor, const Palette& palette,
                                 DisplayObject& letter, Invoker<void(bool)> onTouch)
    : ThreeDeePart(anchor), _attachAnchor(make<ThreeDeePoint>(anchorPoint)),
      _onTouchCallback(std::move(onTouch)) {
    _form = addFgClip(make<UmbrellaForm>(_attachAnchor, palette, umbrellaScale()));
    _letter = &letter;
    _touchHandler = make<TouchHandler>(
        *_form, TouchInterface(bind(&UmbrellaHandler::hitTestWithLetter), TouchDepthHandler::maxDepth),
        bind(&UmbrellaHandler::onTouch), bind(&UmbrellaHandler::onRelease), "umbrella");
    _touchHandler->setReserve(false);
    _touchHandler->setPickup(true);
    _touchHandler->setSticky(true);
    ThreeDeePointList window;
    for (const Point3d corner :
         {Point3d{-MASK_HALF_WIDTH, 0, 0}, Point3d{MASK_HALF_WIDTH, 0, 0},
          Point3d{MASK_HALF_WIDTH, 0, MASK_HEIGHT}, Point3d{-MASK_HALF_WIDTH, 0, MASK_HEIGHT}})
        window.push(make<ThreeDeePoint>(anchorPoint, corner.x, corner.y, corner.z));
    _emergeMask = addFgClip(make<ThreeDeeShape>(_attachAnchor, std::move(window)));
    MaskBridge::setTextureMask(*this, *_emergeMask);
}

UmbrellaHandler::~UmbrellaHandler() = default;

void UmbrellaHandler::onTouch(const Ref<TouchTracker>&) {
    _onTouchCallback(true);
    // Stays set after the release, so even a quick tap keeps it closing until the hold counter
    // completes; a new touch starts that count again.
    _touchHeld = true;
    _touchHoldCounter.reset();
}

void UmbrellaHandler::onRelease(const Ref<TouchTracker>&) {
    _onTouchCallback(false);
}

bool UmbrellaHandler::touchIsEngaged(const Ref<TouchTracker>& tracker) const {
    return tracker && _touchHandler->isEngaged() &&
           _touchHandler->getCurrTracker()->getTouchVector() == tracker->getTouchVector();
}

/// A finger on the letter pumps the umbrella as well as one on the umbrella itself.
bool UmbrellaHandler::hitTestWithLetter(double x, double y, bool shapeFlag) const {
    if (_letter && _letter->hitTestPoint(x, y, shapeFlag)) return true;
    return _form->hitTestPoint(x, y, shapeFlag);
}

bool UmbrellaHandler::isMasked() const {
    return _emergeMask->parent() != nullptr;
}

Point2d UmbrellaHandler::getTopPointCoords() const {
    return _form->getTopPoint()->vPoint();
}

/// A finger closes it; let go, it springs open again, never beyond what it is allowed.
void UmbrellaHandler::stepPump(double openLimit) {
    double force = OPENING_FORCE;
    if (_touchHandler->isEngaged() || (_touchHeld && !_touchHoldCounter.isComplete())) {
        force = CLOSING_FORCE;
        // The hold also runs down under a finger, so after a long press the umbrella starts to
        // open as soon as it is let go.
        if (_touchHeld) {
            _touchHoldCounter.step();
            if (_touchHoldCounter.isComplete()) _touchHeld = false;
        }
    }
    _pumpCounter.step(force);
    // Stopping the velocity along with the count keeps it from pushing on against the limit. A
    // limit that drops below the count pulls the count down in the same step.
    if (_pumpCounter.getCount() > openLimit) {
        _pumpCounter.setCount(openLimit);
        _pumpCounter.vel = 0;
    }
    const double open = curveScurve(_pumpCounter.getProg());
    _openVel = open - _lastPumpVal;
    _lastPumpVal = open;
}

/// A sideways drag spins the canopy; each pump speeds it up the way it already turns.
void UmbrellaHandler::stepSpin(double launch) {
    if (_touchHandler->isEngaged()) {
        // Turning the drag by the roll measures it across the umbrella rather than across the
        // screen; a sideways velocity of 40 aims for a rate of 0.1.
        const double sideways = rotatePoint(_touchHandler->getCurrTracker()->getVel(), _angle).x;
        _spinRate = blendAngle(_spinRate, 0.0025 * sideways, 0.1);
    } else {
        // The weight goes from 0.05 before launch through 0.525 halfway to 1, where the flight
        // rate takes over outright.
        _spinRate = blendAngle(_spinRate, _flightSpinRate, blendNumbers(0.05, 1, launch));
    }
}

void UmbrellaHandler::step(const PointAnglePair& attachment, double extend, double openLimit, double launch) {
    _attachAnchor->x = attachment.pt.x;
    _attachAnchor->z = attachment.pt.y;
    _angle = attachment.ang;
    stepPump(openLimit);
    stepSpin(launch);
    // Needs extend to be exactly 1. Removing the mask clears its parent, so isMasked turns false
    // and this runs once.
    if (extend == 1 && isMasked()) {
        removeChild(*_emergeMask);
        MaskBridge::clearMask(*this);
    }
    if (extend == 1 && _openVel > 0) sustainSound("umbrella.open", 1);
    if (_openVel < 0) sustainSound("umbrella.close", 1);
    // Opening and closing both add speed: a change of 0.05 adds 0.005. A rate of exactly 0 counts
    // as negative.
    _spinRate += (_spinRate > 0 ? 0.1 : -0.1) * std::abs(_openVel);
    _spin += _spinRate;
    _form->setExtendProg(curveEaseOut(extend));
    _form->setOpenProg(_lastPumpVal);
}

void UmbrellaHandler::customRender(const ThreeDeeTransform& transform) {
    _attachAnchor->customLocate(transform);
    ThreeDeeTransform rolled(transform);
    // The mask shares the roll but is drawn before the spin goes in, so the window does not turn
    // with the canopy.
    rolled.insertRotation(rote3dAboutY(_angle));
    if (isMasked()) _emergeMask->locateAndRender(rolled);
    rolled.insertRotation(rote3dAboutZ(_spin));
    _form->locateAndRender(rolled);
}

} // namespace quillory::letter_u
