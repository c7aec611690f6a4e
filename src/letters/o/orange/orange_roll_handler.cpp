/*
 * Links a finger, a motion model and the drawn orange. Each step with physics on turns a held
 * finger's place into a pull and advances the model; its place, squash and roll are then copied
 * onto the orange, so the model holds the true position. Rendering belongs after the step, because
 * the shadow is sized from the width and altitude the step left behind. Subclasses change gravity,
 * walls and collisions through virtual getters.
 */
#include "letters/o/orange/orange_roll_handler.h"

#include "display/depth_container.h"
#include "letters/o/orange/orange.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_util.h"
#include "touch/touch_handler.h"

#include <algorithm>

namespace quillory::letter_o {
namespace {

constexpr double GRAVITY = -0.5;
constexpr double SHADOW_SIZE = 2.0 / 3.0;
/// The shadow is gone once the orange's bottom is this high.
constexpr double SHADOW_FADE_HEIGHT = 75;
/// A held orange slides under the finger as the grab offset melts away.
constexpr double GRAB_OFFSET_DECAY = 0.95;
constexpr double DRAG_BLEND = 0.25;
constexpr double DRAG_DAMPING = 0.7;

} // namespace

OrangeRollHandler::OrangeRollHandler(Ref<Orange> orange, const OrangeRollSetup& setup)
    : _orange(std::move(orange)), _r(setup.radius), _rollModel(setup.radius, setup.floorY),
      _dragSpace(*setup.dragSpace),
      _dragAnchor(make<ThreeDeePoint>(setup.anchor, 0, setup.dragPlaneDepth, 0)) {
    // The start goes to the orange here and to the model below. Both need it, because every step
    // overwrites the orange's place with the model's.
    _orange->setAX(setup.startPos.x);
    _orange->setAZ(setup.startPos.y);
    _orange->setRadius(setup.radius);
    _orange->setSpin(0);
    _orange->setSquash(1, 1, 0);

    _orangeShadow = make<ThreeDeeDisc>(setup.anchor, setup.radius * SHADOW_SIZE, Vector3D::Z_AXIS);
    _orangeShadow->setAZ(setup.floorY);
    _orangeShadow->setColor(setup.shadowColor);

    _rollModel.setPos(setup.startPos);

    TouchInterface target(bind(&OrangeRollHandler::hitTestOrange), TouchDepthHandler::maxDepth);
    // Pointers to virtual members dispatch to the override, so a subclass's onTouch and onRelease
    // are the ones that run.
    _touchHandler = make<TouchHandler>(_dragSpace, std::move(target), bind(&OrangeRollHandler::onTouch),
                                       bind(&OrangeRollHandler::onRelease), setup.touchName);
    _touchHandler->setReserve(true);
    _touchHandler->setPickup(false);

    _dragSpace.addBgClip(_orangeShadow);
    _dragSpace.addPart(_orange);
}

OrangeRollHandler::~OrangeRollHandler() = default;

bool OrangeRollHandler::hitTestOrange(double x, double y, bool shapeFlag) {
    return _orange->baseForm()->hitTestPoint(x, y, shapeFlag);
}

void OrangeRollHandler::setViz(bool visible) {
    _orange->setVisible(visible);
    _orangeShadow->setVisible(visible);
}

void OrangeRollHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

Point3d OrangeRollHandler::getPos() const {
    return _orange->anchorPoint->pPoint();
}

Point2d OrangeRollHandler::getDragCoords(const ThreeDeeTransform& transform) const {
    return ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(
        _dragAnchor, transform, _touchHandler->getCoords(), _rollModel.getPos().x);
}

void OrangeRollHandler::step(const ThreeDeeTransform& transform, double rollSignal, double bounceSignal) {
    if (_runPhysics) {
        if (_touchHandler->isEngaged()) {
            _touchHandler->getCurrTracker()->decayOffset(GRAB_OFFSET_DECAY);
            // This changes only the model's velocity; the model's step below does the moving, so
            // it has to come second.
            _rollModel.dragToPos(getDragCoords(transform), DRAG_BLEND, DRAG_DAMPING);
        }
        _rollModel.step({.collisions = &getCollisionPoints(),
                         .squashLimit = _squashLimit,
                         .walls = getBounds(),
                         .gravity = _gravScale * getGrav(),
                         .rollSignal = rollSignal,
                         .bounceSignal = bounceSignal});
    }
    const Point2d pos = _rollModel.getPos();
    _orange->setAX(pos.x);
    _orange->setAZ(pos.y);
    _orangeShadow->setAX(pos.x);

    const double squash = _rollModel.getSquash();
    // The limit pulls the squash back toward 1: 0.6 with a limit of 0.5 is drawn as 0.8. A limit
    // of 1 also removes the oval widening, leaving a true sphere.
    _orange->setSquash(squash + _squashLimit * (1 - squash), _ovalFrac * (1 - _squashLimit),
                       _rollModel.getRollAngle());
    if (_touchHandler->isEngaged() && squash < 1) sustainSound("orange.squash", 1 - squash);
}

void OrangeRollHandler::onTouch(const Ref<TouchTracker>& tracker) {
    const Point2d finger = tracker->getCoords();
    const ThreeDeePoint& place = *_orange->anchorPoint;
    // Records the gap between finger and orange at the grab, so the orange does not jump to the
    // finger.
    tracker->setOffset(place.vx - finger.x, place.vy - finger.y);
    _rollModel.setDragging(true);
}

void OrangeRollHandler::onRelease(const Ref<TouchTracker>&) {
    _rollModel.setDragging(false);
}

const Array<CollisionCircle>& OrangeRollHandler::getCollisionPoints() const {
    // Static because a reference to it is returned and step passes its address on. An override
    // must likewise return an array that outlives that step.
    static const Array<CollisionCircle> none;
    return none;
}

double OrangeRollHandler::getGrav() const {
    return GRAVITY;
}

void OrangeRollHandler::customRender(const ThreeDeeTransform& transform) {
    // Draws nothing itself, but getDragCoords and the intro handler's walls depend on where this
    // point was last located.
    _dragAnchor->customLocate(transform);
    _orange->customLocate(transform);
    _orange->customRender(transform);
    _orangeShadow->setR(getShadowRad());
    _orangeShadow->customLocate(transform);
    _orangeShadow->customRender(transform);
}

double OrangeRollHandler::getShadowRad() const {
    // A sunk orange counts as standing on the floor. At altitude 30 this is 0.4, so a half-width
    // of 60 and a shadow scale of 1 give a radius of 40 * 0.6 = 24.
    const double height = std::clamp(_rollModel.getAltitude() / SHADOW_FADE_HEIGHT, 0.0, 1.0);
    return SHADOW_SIZE * _orange->getHRad() * (1 - height) * _shadowScale;
}

} // namespace quillory::letter_o
