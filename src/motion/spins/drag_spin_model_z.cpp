/*
 * Turns a finger's movement round an axis on screen into an angular velocity, which each step adds
 * to the angle. A touch records where the point was grabbed; while held, the velocity chases the
 * finger. Otherwise it stays as it was, unless the default motion has begun and draws it to the
 * steady speed.
 */
#include "motion/spins/drag_spin_model_z.h"

#include "runtime/short_cuts.h"
#include "threedee/three_dee_point.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

namespace quillory {
namespace {

constexpr double STEADY_SPIN = 0.07;
constexpr double STEADY_TOLERANCE = 0.1;
constexpr double RELEASE_PUSH = 0.001;
constexpr double WIND_UP_RATE = 0.01;
constexpr double FOLLOW_RATE = 0.1;
constexpr double CATCH_UP_FRAMES = 3;

} // namespace

DragSpinModelZ::DragSpinModelZ(Ref<ThreeDeePoint> axisPoint, Ref<ThreeDeePoint> dragObjectPoint,
                               DisplayObject& touchSpace, DisplayObject& touchTarget,
                               Invoker<void()> onTouchEnd)
    : _axisPoint(std::move(axisPoint)), _dragObjectPoint(std::move(dragObjectPoint)),
      _touchHandler(make<TouchHandler>(touchSpace, TouchInterface::fromDispObj(touchTarget),
                                       bind(&DragSpinModelZ::beginTouch),
                                       bind([onTouchEnd] { onTouchEnd(); }))) {
    _touchHandler->setPickup(true);
}

void DragSpinModelZ::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

bool DragSpinModelZ::isDragging() const {
    return _touchHandler->isEngaged();
}

/// A level circle looks about half as high as it is wide, so heights are doubled to make it round again.
double DragSpinModelZ::angleAboutAxis(Point2d screenPoint) const {
    return vectorAngle(scalePointY(screenPoint - _axisPoint->vPoint(), 2));
}

void DragSpinModelZ::beginTouch() {
    // Screen angle and spin run opposite ways, so their sum is what a drag keeps constant. Taking
    // the present screen angle from it gives the spin to aim for, which at the moment of the grab
    // is _spin itself, so nothing jumps.
    _initDragAngleOffset = angleAboutAxis(_dragObjectPoint->vPoint()) + _spin;
    _initDragPointOffset = _touchHandler->getCoords() - _dragObjectPoint->vPoint();
}

void DragSpinModelZ::step() {
    if (isDragging())
        followFinger();
    else if (_doingDefaultMotion)
        windUp();
    _spin += _spinVel;
}

/// Angles on screen run against the spin.
void DragSpinModelZ::followFinger() {
    const double grabAngle = angleAboutAxis(_touchHandler->getCoords() - _initDragPointOffset);
    // If the sum is 6 and the screen angle has gone from 1 to 0.7, the aim is 5.3; with a spin of
    // 5 the lag is 0.3, and from rest the new velocity is 0.3 / 3 * 0.1 = 0.01. The difference is
    // wrapped because _spin grows past full turns.
    const double lag = angleDifference(_initDragAngleOffset - grabAngle, _spin);
    _spinVel =
        ShortCuts::absLimit(blendNumbers(_spinVel, lag / CATCH_UP_FRAMES, FOLLOW_RATE), getMaxAngleVel());
}

// Not reached while the finger holds on, so a drag pauses both counters rather than restarting
// them.
void DragSpinModelZ::windUp() {
    _defaultMotionCounter.step();
    if (_releasePushCounter.stepCheck())
        _spinVel += RELEASE_PUSH * curveBell(_releasePushCounter.getProg()) * _defaultDir;
    _spinVel =
        blendNumbers(_spinVel, STEADY_SPIN * _defaultDir, WIND_UP_RATE * _defaultMotionCounter.getProg());
}

void DragSpinModelZ::beginDefaultMotion() {
    // Stays fixed until the next call, even if a drag reverses the spin; a standstill counts as
    // negative.
    _defaultDir = signFromBool(_spinVel > 0);
    _defaultMotionCounter.reset();
    _releasePushCounter.reset();
    _doingDefaultMotion = true;
}

bool DragSpinModelZ::hasAttainedMaxSpeed() const {
    // With _defaultDir at 1 this accepts velocities between -0.03 and 0.17.
    return std::abs(_spinVel - STEADY_SPIN * _defaultDir) < STEADY_TOLERANCE;
}

} // namespace quillory
