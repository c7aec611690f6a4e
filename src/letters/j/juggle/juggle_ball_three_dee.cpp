/*
 * Shows a ball as a striped sphere and passes the child's touches to its model. Rendering places
 * the sphere, turns it by the hand's turn and its own, and picks its depth. While the ball is
 * dragged, the model asks back for the finger's place through updateDragCoords(). That call and
 * stepSwell() advance counters, so calling them more than once a frame would speed the motion up.
 */
#include "letters/j/juggle/juggle_ball_three_dee.h"

#include "letters/j/juggle/juggle_arm_three_dee.h"
#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr double MAX_SPIN = 0.05;
constexpr double PICKUP_LIFT = 35;
constexpr double GRAB_OFFSET_KEPT = 0.8;

constexpr double MAX_SWELL = 0.5;
constexpr double SWELL_RATE_DRAGGED = 2;
constexpr double SWELL_RATE_THROWN_AWAY = 0.5;
constexpr double THROWN_AWAY_REACH = 100; ///< Out of the juggler's plane, toward the child.
constexpr double FRAMES_TO_CLEAR_HAND = 3;
constexpr double IN_FRONT_OF_ALL = 1001;

} // namespace

JuggleBallFormStripes::JuggleBallFormStripes(const Ref<ThreeDeePoint>& anchor, double radius)
    : StripedForm(anchor) {
    // The two poles are left out, as a disc there would have no radius: three stripes would sit at
    // a quarter, a half and three quarters of the half circle.
    for (int i = 0; i < NUM_JELLYBALL_STRIPES; ++i)
        shapeDisc(i, polarToPoint(radius, PI * ratio(i + 1, NUM_JELLYBALL_STRIPES + 1)));
}

void JuggleBallFormStripes::setPalette(const Palette& palette) {
    setStripeColors(palette.getColor("stripe"), palette.getColor("base"));
}

void JuggleBallFormStripes::customRender(const ThreeDeeTransform& transform) {
    drawStripes(transform);
    updateDepths();
}

JuggleBallThreeDee::JuggleBallThreeDee(const Ref<ThreeDeePoint>& anchor, Ref<CoordTranslator> translator,
                                       Ref<JuggleBall> model, double scale, std::string_view touchName)
    : ThreeDeePart(anchor), _model(std::move(model)), _scl(scale),
      _ballForm(addChild(make<JuggleBallFormStripes>(anchorPoint, scale * _model->r))),
      _touchHandler(*this, TouchInterface::fromDispObj(*_ballForm), bind(&JuggleBallThreeDee::onTouch),
                    _model->bind(&JuggleBall::onTouchRelease), touchName) {
    _touchHandler.setTranslator(std::move(translator));
    _touchHandler.activate();
    _model->setDragSource(bind(&JuggleBallThreeDee::updateDragCoords));
}

void JuggleBallThreeDee::setOrientation(double direction, double angle) {
    // Turning to the direction, tilting and turning back gives a tilt about a level axis. It is
    // added to the turn so far.
    _currRoteTrans.pushTransform({rote3dAboutZ(-direction), rote3dAboutY(angle), rote3dAboutZ(direction)});
}

/// The hand's turn is taken out of the spin as the ball is caught and put back as it leaves, so that the
/// stripes never jump.
void JuggleBallThreeDee::stepRotate(const JuggleArmThreeDee* arm) {
    if (_model->isBeingControlled() && arm) {
        _currHandTrans = arm->handTransform();
        // Rendering puts the hand's turn in front of this one, so its reverse cancels it at the
        // moment of the catch.
        if (!_isHeld) _currRoteTrans.pushTransform(_currHandTrans.getReverseTransform());
    }
    // A dragged ball counts as held too, so it does not spin.
    const bool wasHeld = std::exchange(_isHeld, !_model->isFree());
    if (_isHeld) return;

    if (wasHeld) {
        // The hand's turn moves into the ball's own and is cleared, so the product of the two
        // stays the same.
        _currRoteTrans.pushTransform(std::exchange(_currHandTrans, {}));
        _currRoteDir = TWO_PI * randomFraction();
        _currRoteVel = randomPlusMinus(MAX_SPIN);
    }
    setOrientation(_currRoteDir, _currRoteVel);
}

void JuggleBallThreeDee::customRender(const ThreeDeeTransform& view) {
    const Point2d pos = _model->getPos() * _scl;
    _ballForm->setCoords(isThrownAway() ? -THROWN_AWAY_REACH * _pickupScaleCounter.getProg() : 0, pos.x,
                         pos.y);
    _ballForm->customLocate(view);
    _ballForm->customRender(
        ThreeDeeTransform(view).insertTransform(_currHandTrans).insertTransform(_currRoteTrans));

    const double swell = stepSwell();
    _ballForm->setScaleXY(1 + swell);
    // Scaling would also push the ball away from the origin; this takes that back. At a swell of
    // 0.5, a point at 100 goes to 150 and then back by 50.
    _ballForm->setPosition(_ballForm->anchorPoint->vPoint() * -swell);

    const bool isClearOfHand = isThrownAway() && _model->getLaunchTime() > FRAMES_TO_CLEAR_HAND;
    const bool isAmongHands = _model->isJuggling && !isClearOfHand;
    // Among balls in front, the more swollen one lies nearer. One thrown away stays among the
    // hands for its first frames, until it has left the fingers.
    _depthVal = _ballForm->depth() + (isAmongHands ? 0 : IN_FRONT_OF_ALL + swell);
}

double JuggleBallThreeDee::stepSwell() {
    if (_model->isDragging())
        _pickupScaleCounter.step(SWELL_RATE_DRAGGED);
    else
        _pickupScaleCounter.step(isThrownAway() ? SWELL_RATE_THROWN_AWAY : -1);
    return MAX_SWELL * curveScurve(_pickupScaleCounter.getProg());
}

void JuggleBallThreeDee::onTouch(const Ref<TouchTracker>& touch) {
    _finger = touch;
    // Noted before the model hears of the touch, because a drag that begins there frees the ball
    // from its hand.
    _pickingUpFromHand = _model->isBeingControlled();
    _pickupCounter.reset();
    _finger->setOffsetPoint(_model->getPos() - _finger->getCoords() / _scl);
    _model->onTouchBegin();
}

Point2d JuggleBallThreeDee::updateDragCoords() {
    if (!_pickingUpFromHand) _finger->decayOffset(GRAB_OFFSET_KEPT);
    // Done before the finger is read, as this may move the lift into the finger's offset.
    const double lift = stepPickupLift();
    return (_finger->getCoords() + Point2d{0, lift}) / _scl;
}

/// A ball is first lifted clear of the fingers that held it, and only then settles under the child's.
double JuggleBallThreeDee::stepPickupLift() {
    if (!_pickingUpFromHand) return 0;
    _pickupCounter.step();
    if (!_pickupCounter.isComplete()) return PICKUP_LIFT * curveEaseOut(_pickupCounter.getProg());
    _pickingUpFromHand = false;
    // The offset takes over the lift just as the counter's share ends, so the ball does not drop
    // at once; the decay then lowers it.
    _finger->addToOffset(0, PICKUP_LIFT);
    return 0;
}

} // namespace quillory::letter_j
