/*
 * Runs the living zebra: it steps a springy neck and head, the twist, the mouth, the eye and the
 * ears, and turns their state into one blended shape. The constructor prepares the poses and links
 * model, render, twist and decorations, with touch switched off. From then on stepActive changes
 * the state and reshapes the model, and renderActive tilts, projects and draws it. Several calls
 * change shared objects in place, such as the tilt group and the model's angles, so the order
 * within both methods matters.
 */
#include "letters/z/zebra/zee_unit_zebra.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/z/zebra/mouth_open_form_handler.h"
#include "letters/z/zebra/zebra_decorations.h"
#include "letters/z/zebra/zebra_mouth.h"
#include "letters/z/zebra/zebra_part.h"
#include "letters/z/zebra/zebra_render.h"
#include "letters/z/zebra/zee_model_zebra.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>
#include <string>

namespace quillory::letter_z {

namespace {

constexpr double SHADOW_MAX = 0.5;
// Distance becomes twist velocity: 40 units of slide add 0.001 in each step.
constexpr double TWIST_SLIDE = 2.5e-05;
constexpr double WAKE_NUDGE = PI / 64;
constexpr double SPRING_FACTOR = 0.02;
constexpr double BEND_VEL_LIMIT = PI / 8;
constexpr double EAR_TWITCH = 0.8;
constexpr double EAR_SWAY = -0.0015;
constexpr double EAR_TWIST = 0.002;
constexpr double MOVE_VOLUME = 10;
constexpr double MOVE_THRESHOLD = 0.005;

/// The head poses, head down first: the base pose sits in the middle of the row.
constexpr std::string_view TILT_POSES[] = {"Z_zebraDownB", "Z_zebraDownA", "Z_zebraBase", "Z_zebraUpA",
                                           "Z_zebraUpB"};

// The index is looked up on the base pose and then used for every other pose, so the poses need
// matching point counts.
int pointIndexOfSegment(const BezierGroup& group, std::string_view path, int segment) {
    return group.getPath(path)->getPointIndexForSegIndex(segment);
}

} // namespace

// Gives a pose the four paths the model asks for. The work is done on a clone, so the group held
// by DataManager stays as it was.
Ref<BezierGroup> ZeeUnitZebra::prepPath(std::string_view name) {
    Ref<BezierGroup> group = DataManager::getWeightedBezierGroup(name)->clone();
    if (Ref<BezierPath> guide = group->getPath("guide")) group->removePath(guide);
    // Rounded before the inner path is doubled, so both copies carry the same number of points.
    group->roundDistroToScale(segsPerStripe());
    // A pose with a closed mouth has one middle line. It becomes two separate paths, so the lips
    // can part later; a pose without "inner" passes through unchanged.
    if (Ref<BezierPath> inner = group->getPath("inner")) {
        inner->label = "btmInner";
        Ref<BezierPath> top = inner->clone();
        top->label = "topInner";
        group->addPath(top);
    }
    return group;
}

ZeeUnitZebra::ZeeUnitZebra(const Ref<ThreeDeePoint>& anchor, double thickness, const PointSet& staticShape,
                           Ref<Palette> palette, TouchHandler::Callback onEyeTouch, int index)
    : ZeeUnitLetter(anchor, thickness, staticShape, palette->getColor("face.black"),
                    palette->getColor("side.black"), palette->getColor("shadow"),
                    "zeeUnit" + std::to_string(index)),
      _twist(0, 0) {
    const Ref<BezierGroup> intro = prepPath("Z_zebraIntro");
    const Ref<BezierGroup> sleep = prepPath("Z_zebraSleep");
    const Ref<BezierGroup> base = prepPath("Z_zebraBase");
    const Ref<BezierGroup> open = prepPath("Z_zebraOpen");
    BezierGroups tilts;
    // The base is cloned because setOpenProg changes the tilt group in place.
    for (std::string_view pose : TILT_POSES)
        tilts.push(pose == "Z_zebraBase" ? base->clone() : prepPath(pose));
    mouthOpenFormHandler = make<MouthOpenFormHandler>(*base, *sleep, *open);
    _tiltGroup = make<BezierGroupSequence>(std::move(tilts));
    // Half way along five poses is the third, the base.
    _tiltGroup->setProg(0.5);
    // Progress 0 is the intro shape and 1 the tilt group's current pose, so inflation can drive
    // this blend directly.
    _finalFormGroup = make<BezierGroupBlended>(intro, _tiltGroup);
    _finalFormGroup->setProg(0);

    _model = make<ZeeModelZebra>(*base);
    _render =
        make<ZebraRender>(anchor, _model, thickness, *palette, 0, pointIndexOfSegment(*base, "btmOuter", 5));
    // Assigned in place before the decorations are given its address, which they go on watching.
    _twist = HeadTwistProfile(pointIndexOfSegment(*base, "topOuter", 4),
                              pointIndexOfSegment(*base, "topOuter", 5));
    _decoration = make<ZebraDecorations>(anchor, _model, *_render, thickness, std::move(onEyeTouch), palette,
                                         Watch<HeadTwistSource>(&_twist, *this), _render->getHalf(0).getCap(),
                                         _render->getHalf(1).getCap());
    _maxMouthIndex = pointIndexOfSegment(*base, "topInner", 1);
    _decoration->setMouthCornerIndex(_maxMouthIndex);
    // Midway between the mouth's corner and the next segment: corners at 20 and 40 put the line
    // between nose and neck at 30.
    _neckTouchIndex = blendNumbers(_maxMouthIndex, pointIndexOfSegment(*base, "topInner", 2), 0.5);

    _finalFormGroup->setProg(0);
    _model->updateBaseForm(*_finalFormGroup);
    // The twist is handed the address of the model's own nodes, so it is linked once the model has
    // been given a form.
    _twist.setBellyNodes(&_model->getBtmNodesInner());

    // Node 0 is the neck and node 1 the head. HALF_PI is the rest angle that renderActive and
    // tiltHead measure from.
    _inkinChain->addNode(NECK_LENGTH, HALF_PI);
    _inkinChain->addNode(HEAD_LENGTH, HALF_PI);
    _inkinChain->springFactor = SPRING_FACTOR;
    _inkinChain->gravMag = 0;
    _inkinChain->initMomentumDrag(0.03, 0.95, 1.0, 2);
    _inkinChain->bendVelLimit = BEND_VEL_LIMIT;

    _touchHandler = make<TouchHandler>(
        *this, TouchInterface::fromDisplayObjectSet(_render->getTouchForms(), *_render->getTouchDepthForm()),
        bind(&ZeeUnitZebra::onPress), bind(&ZeeUnitZebra::onRelease), "zebraBody");
    _touchHandler->setTranslator(_touchTranslator);
    // Body, decorations and eye all start deaf to touch; setTouchActive and activateEye switch
    // them on later.
    _touchHandler->setActive(false);
    _decoration->setTouchActive(false);
    _decoration->setEyeTouchActive(false);

    _decoration->setTeethReveal(0);
    // Gives the halves their first form, which renderStatic draws without forming them again.
    _render->updateForm(0);
}

ZeeUnitZebra::~ZeeUnitZebra() = default;

bool ZeeUnitZebra::customHitTest(double x, double y, bool shapeFlag) const {
    for (const Ref<DisplayObject>& form : _render->getTouchForms())
        if (form->hitTestPoint(x, y, shapeFlag)) return true;
    return false;
}

void ZeeUnitZebra::setShadowTint(double tint) {
    // Full tint reaches only SHADOW_MAX, half the shadow colour. The mouth's layer is left out.
    const double amount = curveEaseOut(tint) * SHADOW_MAX;
    tintBy(*_render->frontLayer, _shadowColor, amount);
    tintBy(*_render->outerSideLayer, _shadowColor, amount);
}

void ZeeUnitZebra::addNestedMidLayers(DepthContainer& container) {
    container.addChild(_render->outerSideLayer);
}

void ZeeUnitZebra::addNestedForeLayers(DepthContainer& container) {
    container.addChild(_render->frontLayer);
}

// Only projects and draws; the nodes keep whatever form updateForm gave them last.
void ZeeUnitZebra::renderStatic(const ThreeDeeTransform& transform) {
    _render->customLocate(transform);
    _render->updateRender(transform);
}

/// Back to front: the inside of the mouth, the far ear and the lips, the outline's band, the mane, the
/// striped faces, then the near ear, the eye, the nostril and the teeth, and last the lips' front faces.
void ZeeUnitZebra::setActiveMode() {
    // A second call would insert the layers and decorations again.
    if (_layersAdded) return;
    _layersAdded = true;
    ZeeUnitLetter::setActiveMode();
    addBgClip(_render->bgLayer);
    _decorationLayerBack = insertDecorationLayer(_decoration->aftParts());
    addBgClip(_render->outerSideLayer);
    _decorationLayerMid = insertDecorationLayer(_decoration->midParts());
    addBgClip(_render->frontLayer);
    _decorationLayerFore = insertDecorationLayer(_decoration->foreParts());
    for (const Ref<ThreeDeeLooseShape>& piece : _decoration->forePieces())
        _decorationLayerFore->addFgClip(piece);
}

Ref<DepthContainer> ZeeUnitZebra::insertDecorationLayer(const Array<Ref<ZebraPart>>& parts) {
    Ref<DepthContainer> layer = addBgClip(make<DepthContainer>());
    for (const Ref<ZebraPart>& part : parts)
        layer->addBgClip(part);
    return layer;
}

void ZeeUnitZebra::setInflate(double inflation) {
    _inflateProg = inflation;
    // Forces a reshape in the next step, even when the value is the same as before.
    _isInflating = true;
}

void ZeeUnitZebra::setTouchActive(bool on) {
    _touchHandler->setActive(on, true);
    _decoration->setTouchActive(on);
}

void ZeeUnitZebra::setEyeTouchActive(bool on) {
    _decoration->setEyeTouchActive(on);
}

void ZeeUnitZebra::setMouthTouchActive() {
    _decoration->setMouthTouchActive();
}

/// Once only: the scene asks every frame once the zebra has been played with enough, and a touch on the
/// eye then turns the eye's touch off for good.
void ZeeUnitZebra::activateEye() {
    if (_eyeActive) return;
    _eyeActive = true;
    _decoration->setEyeTouchActive(true);
}

void ZeeUnitZebra::wakeUp(bool push) {
    // Later calls stop here, so neither the colours nor the nudge are repeated.
    if (!_wake.wakeUp()) return;
    _render->setMouthColorsToActive();
    if (push) _inkinChain->addNodeAngleVel(1, WAKE_NUDGE);
}

void ZeeUnitZebra::setAwake() {
    // Does nothing after wakeUp, so a waking motion under way is not cut short.
    if (_wake.setAwake()) _render->setMouthColorsToActive();
}

void ZeeUnitZebra::pruneOutOffscreenSides(const DisplayObject& container) {
    _render->pruneOutOffscreenSides(container);
}

Ref<PointSet> ZeeUnitZebra::getTopStripePoints(int stripe, int count, const CurveHandler* curve) const {
    return _render->getTopStripePoints(stripe, count, curve);
}

void ZeeUnitZebra::onPress(const Ref<TouchTracker>& tracker) {
    const Point2d touch = tracker->getCoords();
    // Nodes count from the mouth, so a low index means the nose. With the limit at 30, a touch
    // nearest node 12 drags the head joint and one nearest node 35 the neck joint.
    _draggingNose = _neckTouchIndex > _model->getNearestSpineIndexToPoint(touch);
    // The starting distance is the zero point for the twist that dragHead adds.
    _initDragDistX = getDragDistX(touch);
    _inkinChain->initDrag(touch, _draggingNose ? 1 : 0);
}

void ZeeUnitZebra::onRelease(const Ref<TouchTracker>&) {
    _inkinChain->endDrag();
}

double ZeeUnitZebra::getDragDistX(Point2d point) {
    // Entry 0 is the base, so 1 is the end of the neck and 2 the nose.
    const InKinChain::VectorList& joints = _inkinChain->getPositionNodesIncludingBase();
    const Point2d neckJoint{joints[1]->x, joints[1]->y};
    const Point2d nose{joints[2]->x, joints[2]->y};
    return distanceAlongHead(neckJoint, nose, point);
}

/// Sliding the finger along the head twists it.
void ZeeUnitZebra::dragHead() {
    if (!_touchHandler->isEngaged()) return;
    const Point2d touch = _touchHandler->getCoords();
    _inkinChain->updateDragCoords(touch);
    // The starting distance is not moved along, so a finger held away from it goes on adding
    // velocity in every step. Sliding towards the nose gives a negative push, sliding back a
    // positive one.
    if (_draggingNose) _headTwistOscillator.addVel((_initDragDistX - getDragDistX(touch)) * TWIST_SLIDE);
}

// Answers the push that a twitch gives the neck, for one step only, and 0 at other times. While
// the body is held the delay stands still.
double ZeeUnitZebra::twitchEarsWhenIdle() {
    if (_touchHandler->isEngaged()) return 0;
    _earTwitchDelay.step();
    if (!_earTwitchDelay.isComplete()) return 0;
    _earTwitchDelay.reset();
    const double amount = randomPlusMinus(EAR_TWITCH);
    _decoration->twitchEar(amount, randomFraction() >= 0.5 ? 1 : -1);
    return -amount;
}

void ZeeUnitZebra::setOpenProg(double opening) {
    _openProg = opening;
    // Works on the tilt group as it stands, so the pose has to be chosen first.
    mouthOpenFormHandler->applyToGroup(*_tiltGroup, opening);
}

// Blends the intro with the tilt group's present pose and rebuilds the model's nodes and angles
// from the result.
void ZeeUnitZebra::reshape() {
    _finalFormGroup->setProg(_inflateProg);
    _model->updateBaseForm(*_finalFormGroup);
}

/// In this order: the finger, the neck and the twist; the mouth; the eye; the ears' tugs; the shape, from the
/// swelling, the teeth and the head's tilt; the twist; the ears, which sway the neck; and the neck's sound.
void ZeeUnitZebra::stepActive() {
    dragHead();
    _inkinChain->step();
    _headTwistOscillator.step();
    _headTwistOscillator.runWalls(0, 1, 0);
    // The ears take their own step further down in swayWithEars, so the mouth and the tugs work
    // with the velocity left by the step before.
    const MouthMotion mouth =
        _wake.step(_decoration->mouthIsBeingTouched(), _decoration->getEarTransmitVel(), _zoomThrottle);
    openEye();
    _earTugs.step(_decoration->getEarTransmitVel(), _decoration->earBeingTugged());
    swellAndShowTeeth(mouth);
    tiltHead(mouth.opening);
    _twist.setTwistPosition(_headTwistOscillator.getPos(), _zoomThrottle);
    // Has to be set before renderActive, whose updateForm applies it to the nodes.
    _render->setTwist(_twist.firstIndex(), _twist.lastIndex(), _twist.getHeadTwist());
    _model->step();
    swayWithEars();
    const double motion = _inkinChain->getTotalAngleMotion();
    // A motion of 0.02 asks for a volume of 0.2.
    sustainSoundOnChannelAboveThreshold("zebra.move", motion > 0 ? 1 : 0, motion * MOVE_VOLUME,
                                        MOVE_THRESHOLD);
}

/// The eye opens once it is allowed to, and then blinks, except while the view flies into it.
void ZeeUnitZebra::openEye() {
    // After the counter is full setEyeOpen is no longer called from here, which leaves the lid to
    // the blinking.
    if (_eyeActive && !_eyeActiveCounter.isComplete()) {
        _eyeActiveCounter.step();
        _decoration->setEyeOpen(curveEaseOut(_eyeActiveCounter.getProg()));
    }
    _decoration->setAllowBlink(_eyeActiveCounter.isComplete() && _zoomThrottle == 1);
}

/// Only when the swelling or the teeth have changed, from the base pose.
void ZeeUnitZebra::swellAndShowTeeth(const MouthMotion& mouth) {
    // The exact comparison is enough because the reveal stays at 1 once the waking is over, so
    // later steps return here unless the zebra is swelling.
    if (!_isInflating && mouth.teethReveal == _teethRevealProg) return;
    _isInflating = false;
    // The decorations are fitted to the base pose here; tiltHead then brings in the real tilt
    // within the same step.
    _tiltGroup->setProg(0.5);
    if (mouth.teethReveal != _teethRevealProg) {
        _teethRevealProg = mouth.teethReveal;
        setOpenProg(mouth.opening);
        reshape();
        _decoration->setTeethReveal(mouth.teethReveal);
    } else {
        reshape();
    }
    _decoration->setIntro(_inflateProg);
}

/// The head's bend picks the pose among the tilts, and the mouth opens on it.
void ZeeUnitZebra::tiltHead(double opening) {
    const double bend = angleDifference(_inkinChain->getCurrRelativeAngle(1), HALF_PI);
    _tiltProg = tiltProgressForHeadBend(bend, _zoomThrottle);
    // Pose first, then the mouth on top of it, then the model. It runs in each step and so also
    // renews the stripe angles that the drawing blends in place.
    _tiltGroup->setProg(_tiltProg);
    setOpenProg(opening);
    reshape();
}

/// A tugged or twitching ear sways the neck and turns the head towards it.
void ZeeUnitZebra::swayWithEars() {
    // The twitch is given before the decorations step, so the ear moves in the same step as the
    // neck.
    const double twitch = twitchEarsWhenIdle();
    _decoration->step();
    const double earVel = _decoration->getEarTransmitVel() + twitch;
    // An ear velocity of 0.5 pushes the neck by -0.00075 and the head's twist by 0.001, the latter
    // signed by the ear's side.
    _inkinChain->addNodeAngleVel(0, earVel * EAR_SWAY);
    _headTwistOscillator.addVel(earVel * EAR_TWIST * _decoration->earTwistDir());
}

/// The whole zebra sways with its neck.
void ZeeUnitZebra::renderActive(const ThreeDeeTransform& transform) {
    ZeeUnitLetter::renderActive(transform);
    // Measured from the rest angle, so a neck at rest leaves the body upright. A throttle of 0
    // removes the lean: 0.2 at a throttle of 0.5 becomes 0.1.
    const double lean = _inkinChain->getCurrRelativeAngle(0) - HALF_PI;
    // Built in a transform of the unit's own, since the caller's one is const and must stay
    // unrotated.
    _tiltTrans.matchTransform(transform).insertRotation(rote3dAboutY(lean * _zoomThrottle));
    _render->customLocate(_tiltTrans);
    // Below full inflation this blends the model's angles in place, and counts on the reshape that
    // tiltHead has done since the last frame.
    _render->updateForm(_inflateProg);
    _render->updateRender(_tiltTrans);
    // Follows updateRender, so the decorations meet a body that is already formed, twisted and
    // projected for this frame.
    _decoration->customRenderWithHeadTwist(_tiltTrans, _twist.getHeadTwist(), _twist.getHeadTwistCenterX(),
                                           mouthIsOpen());
    // Drawn after updateRender, which empties the layer it goes into, and even with the mouth
    // shut.
    _render->drawMouthGap(_maxMouthIndex);
    if (mouthIsOpen()) {
        _render->drawInnerMouthEdge(_maxMouthIndex);
        // The teeth's corners are read only after the decorations have been rendered for this
        // frame.
        _render->drawMouthCornerWebbing(_maxMouthIndex, _decoration->getTopTeeth().getCorners(),
                                        _decoration->getBottomTeeth().getCorners());
    }
}

} // namespace quillory::letter_z
