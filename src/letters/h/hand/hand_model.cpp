/*
 * Moves the wrist chain and the five fingers rooted on it, and keeps the palm's outline and the
 * cloth sound in line with them. The wrist steps first, the palm's pose is read from it, and the
 * fingers follow that pose. Their strain is pushed back into the palm's node, where the next wrist
 * step picks it up. A hit test that misses the palm goes on to the wrist form, so setWristForm has
 * to come before it.
 */
#include "letters/h/hand/hand_model.h"

#include "geometry/bezier/bezier_group.h"
#include "runtime/short_cuts.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_h {

namespace {

constexpr int PALM_NODE = 1;
constexpr double WRIST_SPRING = 1.0 / 120;
constexpr double WRIST_MOTION_DRAG = 0.65;

/// A strained finger turns the palm after it, and a dragged one more so.
constexpr double FREE_FINGER_PULL = 1.0 / 500;
constexpr double DRAGGED_FINGER_PULL = 1.0 / 100;
constexpr double MAX_FINGER_PULL = 0.003;

/// The angular speeds at which the cloth begins to rustle, and at which it is loudest.
constexpr FloatPair FINGER_RUSTLE{0.1, 0.72};
constexpr FloatPair WRIST_RUSTLE{0.01, 0.0833};

} // namespace

// Members are initialised in the order of their declaration, and the order matters here: the rest
// pose is read from the wrist chain, and toPalmSpace needs the rest pose to move the outline.
HandModel::HandModel(const BezierGroup& drawing, DisplayObject& touchSpace, Invoker<void(int)> onFingerPress)
    : _wristSpine(makeHandChain(*drawing.getPath("wristSpine"), WRIST_SPRING, WRIST_MOTION_DRAG)),
      _restPalm(measurePalm()), _palm(_restPalm), _palmPath(toPalmSpace(*drawing.getPath("palm"))),
      _currPalmPath(BezierPath::getEmptyPathBasedOn(*_palmPath)) {
    const TouchInterface palmAndWrist(bind(&HandModel::hitTestPoint), TouchDepthHandler::maxDepth);
    _touchHandler = make<TouchHandler>(touchSpace, palmAndWrist, bind(&HandModel::beginTouch),
                                       bind(&HandModel::endTouch), "palm");
    _touchHandler->setReserve(false);
    _touchHandler->setPickup(true);

    // The order sets the index of a finger, from 0 for the thumb to 4 for D. The index is captured
    // before the push, while the count still equals the place that the new finger will take.
    for (const char* name : {"Thumb", "A", "B", "C", "D"}) {
        const auto onPress = bind([onFingerPress, index = _fingerModels.count()] { onFingerPress(index); });
        _fingerModels.push(make<FingerModel>(drawing, name, _restPalm.pt, touchSpace, onPress));
    }
}

PointAnglePair HandModel::measurePalm() const {
    // The first position after the base is the far end of the first span, which is the wrist
    // joint.
    return {*_wristSpine->updatePositionNodes().first(), _wristSpine->getNodeAngle(PALM_NODE)};
}

Ref<BezierPath> HandModel::toPalmSpace(const BezierPath& path) const {
    auto moved = path.clone();
    // Shift, then rotate; placePalmPath undoes this in the reverse order. With the joint at (100,
    // 50) and the palm at a quarter turn, the point (100, 80) becomes (0, 30) and then (30, 0),
    // which is 30 along the palm.
    moved->shiftPoints(-_restPalm.pt);
    moved->rotatePoints(-_restPalm.ang);
    return moved;
}

void HandModel::step() {
    if (_touchHandler->isEngaged() && _wristSpine->isDragging)
        _wristSpine->updateDragCoords(_touchHandler->getCoords());
    _wristSpine->step();
    _palm = measurePalm();
    stepFingers();
    placePalmPath();
    sustainRustle();
}

void HandModel::stepFingers() {
    const double turn = angleDifference(_palm.ang, _restPalm.ang);
    for (const auto& finger : _fingerModels) {
        const double strain = finger->step(_palm.pt, turn);
        const double pull = strain * (finger->isDragging() ? DRAGGED_FINGER_PULL : FREE_FINGER_PULL);
        // A strain of 0.5 adds 0.001 from a free finger. From a dragged one it would add 0.005,
        // which the limit cuts to 0.003.
        _wristSpine->addNodeAngleVel(PALM_NODE, ShortCuts::absLimit(pull, MAX_FINGER_PULL));
    }
}

void HandModel::placePalmPath() {
    _currPalmPath->suspendRebuild();
    // Starting from the stored outline on every step keeps rounding errors from piling up. The
    // rebuild is put off until both moves are done, so it runs once.
    _currPalmPath->matchState(*_palmPath);
    _currPalmPath->rotatePoints(_palm.ang);
    _currPalmPath->shiftPoints(_palm.pt);
    _currPalmPath->rebuild();
}

void HandModel::sustainRustle() const {
    // The strongest source sets the volume, and the sources are not added up. A finger at 0.41 is
    // halfway through its range and counts as 0.5. Speeds past the top of a range are clamped when
    // the sound is sustained.
    double loudness = WRIST_RUSTLE.getProgBetween(_wristSpine->getTotalAngleMotion());
    for (const auto& finger : _fingerModels)
        loudness = std::max(loudness, FINGER_RUSTLE.getProgBetween(finger->getMotion()));
    if (loudness > 0) sustainSound("hand.move", clampToUnit(loudness));
}

void HandModel::setTouchActive(bool active) {
    _touchHandler->setActive(active, true);
    for (const auto& finger : _fingerModels)
        finger->setTouchActive(active);
}

bool HandModel::hitTestPoint(double x, double y, bool shapeFlag) const {
    // The palm's outline is in local coordinates, so the stage point is converted for it, while
    // the wrist form gets the point as it came.
    return _currPalmPath->pointIsWithin(_touchHandler->getTouchSpace()->globalToLocal({x, y})) ||
           _wristHitForm->hitTestPoint(x, y, shapeFlag);
}

void HandModel::beginTouch(const Ref<TouchTracker>& touch) {
    _wristSpine->initDrag(touch->getCoords(), PALM_NODE);
}

void HandModel::endTouch() {
    for (const auto& finger : _fingerModels)
        finger->endTouch();
    _wristSpine->endDrag();
}

} // namespace quillory::letter_h
