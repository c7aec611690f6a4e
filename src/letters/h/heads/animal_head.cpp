/*
 * Runs a head that rides on a finger, where it grows, swings, calls out and can be dragged. An
 * update of an active head advances growth and the call, turns the swing toward a drag, finds the
 * new anchor on the finger, steps the wobbling parts and then draws. Growth and calls change the
 * shapes, so they raise _redrawFlag; on other frames the parts are just placed anew. A drag,
 * whether from the head's own touch or from a child, also pulls the finger through the hand.
 */
#include "letters/h/heads/animal_head.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/h/hand/hand.h"
#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_h {

namespace {

constexpr double MAX_DRAG_VEL = PI / 16;
constexpr double TOUCH_DRAG_WEIGHT = 0.3;
constexpr double CHILD_DRAG_WEIGHT = 0.05;
constexpr double FULL_LEVERAGE_DIST = 30;

/// A head that moves faster than this has, on each frame, a chance of calling out.
constexpr double SHAKE_SPEED = 10;
constexpr double SHAKE_CALL_CHANCE = 0.05;

constexpr int NECK_STEPS = 8;

} // namespace

AnimalHead::AnimalHead(const HeadSetting& setting, const HeadFit& fit)
    : _swing(fit.spring, MAX_DRAG_VEL), _fit(fit), _palette(setting.palette.copy()), _hand(setting.hand),
      _onAnimate(setting.onAnimate), _neckColor(_palette->getColor("base")),
      _touchHandler(TouchHandler::makeForDisplayObject(*this, bind(&AnimalHead::beginTouch),
                                                       bind(&AnimalHead::endTouch), fit.animal)) {
    _swing.setPivotBounds(-PI / 3, HALF_PI);
    // Progress 0 is the closed mouth of the call and the ungrown shape. The call's openness and
    // _growth drive the two blends from here on.
    _callBlend->setProg(0);
    _shape->setProg(0);
}

Ref<BezierGroup> AnimalHead::loadPose(std::string_view suffix) const {
    // The poses share one rotation and one scale, so that their points and pivots can be compared
    // and blended.
    auto pose = DataManager::getBezierGroup(std::string("H_").append(_fit.animal).append(suffix));
    pose->rotatePoints(_fit.rotation);
    pose->scalePoints(_fit.scale);
    return pose;
}

void AnimalHead::addPiece(Ref<DisplayObject> piece, Look look) {
    // Index 0 lies behind the pieces added so far, so of several pieces sent to the back the last
    // one added ends up deepest.
    addChildAt(std::move(piece), look.atBack ? 0 : numChildren());
}

void AnimalHead::addStaticPart(std::string_view name, std::string_view color, Look look) {
    const auto part = make<StaticPartHandler>(_shape->getPath(name), _palette->getColor(color), look.steps);
    part->animationPhaseOnly = look.inCall;
    addPiece(_staticParts.push(part), look);
}

Ref<WobblePartHandler> AnimalHead::addWobblePart(std::string_view name, std::string_view color,
                                                 SpringTuning spring, Look look) {
    const std::string spine = std::string(name) + "Spine";
    const auto pivotIn = [&](const Ref<BezierGroup>& pose) { return pose->getPath(spine)->getRegCoords(); };
    // The part is moved in all three poses to put its pivot at the origin, so that it can turn
    // about it. The spine paths are not moved, which is why the pivots can still be read from them
    // for the mount below.
    for (const auto& pose : {_retracted, _full, _animated})
        pose->getPath(name)->shiftPoints(-pivotIn(pose));
    // Blended again because the poses have just been moved.
    _callBlend->setProg(0);

    // This is the direction from the pivot to the spine's second point. Less a quarter turn, a
    // spine that points along HALF_PI gives a mount angle of 0.
    const double direction = angleBetweenPoints(*_full->getPath(spine)->getPoint(1), pivotIn(_full));
    const WobbleMount mount{
        {pivotIn(_retracted), pivotIn(_full)}, pivotIn(_animated), direction - HALF_PI, spring};
    auto part =
        make<WobblePartHandler>(_shape->getPath(name), _palette->getColor(color), look.steps, *this, mount);
    addPiece(_wobbleParts.push(part), look);
    return part;
}

void AnimalHead::addBridge(Ref<WobblePartHandler> part, std::string_view anchorPath, const BridgeSpan& span,
                           Look look) {
    addPiece(_bridges.push(make<BridgeShape>(std::move(part), _shape->getPath(anchorPath), span, look.steps)),
             look);
}

void AnimalHead::setActive(bool active) {
    _active = active;
    _touchHandler->setActive(active);
    for (const auto& part : _wobbleParts)
        part->setTouchActive(active);
}

void AnimalHead::update() {
    setVisible(_active);
    if (!_active) {
        // A hidden head keeps up with its finger. Otherwise followFinger would compare the finger
        // with an old place on the first active frame and could take the jump for a shake.
        _anchor = _hand->getFingerSpinePositionAndAngle(_fit.finger, _fit.spineFrac);
        return;
    }
    if (!_growCounter.isComplete()) grow();
    if (_isAnimating) stepAnimation();
    // The swing turns about the anchor of the frame before. followFinger then renews the anchor,
    // and the finger's target is worked out from the new angle, so these three steps have to stay
    // in this order.
    if (isDragging()) turnTowardDrag();
    followFinger();
    if (isDragging()) _hand->dragFingerTo(_fit.finger, _swing.getDragPos(getDragCoords(), _anchor.ang));
    for (const auto& part : _wobbleParts)
        part->step(drawnFrame());
    render();
}

void AnimalHead::grow() {
    _growCounter.step();
    // beginAnimation compares _growth with exactly 1, so the curve has to end on exactly that
    // value for the head to call at all.
    _growth = curveEaseOut(_growCounter.getProg());
    for (const auto& part : _wobbleParts)
        part->updateProg(_growth);
    _hand->setHeadGrowth(_fit.finger, _growth);
    _redrawFlag = true;
}

void AnimalHead::beginAnimation() {
    // A call is not restarted while it runs, and a head that is still growing stays silent.
    // Touches and shakes both come through here, so neither has to check.
    if (_isAnimating || _growth != 1) return;
    _isAnimating = true;
    _onAnimate(*this);
}

double AnimalHead::animationCurve(double x) const {
    return curveEaseOut(curveScurve(x));
}

void AnimalHead::stepAnimation() {
    // The step on which the sound ends still runs to the bottom, so the parts get one more update
    // and redraw after the sound is dropped.
    _isAnimating = !_animationSound.isComplete();
    if (!_isAnimating) _animationSound = {};

    // The doubled progress passes 1 when half of the sound has played and goes on toward 2, so
    // animationCurve has to cope with inputs above 1.
    const double openness = animationCurve(2 * _animationSound.getProgress());
    _callBlend->setProg(openness);
    for (const auto& part : _wobbleParts)
        part->updateCall(openness);
    _animTilt = _fit.maxTilt * openness;
    _redrawFlag = true;
}

void AnimalHead::turnTowardDrag() {
    const Point2d point = getDragCoords();
    // Close to the anchor a small movement of the point is a large change of angle, so the pull is
    // weakened there. At a distance of 15 a touch has a weight of 0.15, and from 30 onward the
    // full 0.3.
    const double leverage = std::min(pointDistance(point, _anchor.pt) / FULL_LEVERAGE_DIST, 1.0);
    const double weight = _isDraggingFromTouch ? TOUCH_DRAG_WEIGHT : CHILD_DRAG_WEIGHT;
    _swing.updatePivot(point, _anchor, weight * leverage);
}

void AnimalHead::followFinger() {
    const PointAnglePair onFinger = _hand->getFingerSpinePositionAndAngle(_fit.finger, _fit.spineFrac);
    // _anchor still holds the place from the last update, so the distance is the movement since
    // then. The test has to come before _anchor is replaced below.
    const bool isShaken = pointDistance(onFinger.pt, _anchor.pt) > SHAKE_SPEED;
    if (isShaken && randomFraction() < SHAKE_CALL_CHANCE) beginAnimation();

    _swing.step();
    // The call's tilt is taken off here and not stored in the swing, so it fades as the call
    // closes.
    _anchor = {onFinger.pt, onFinger.ang + _swing.getPivotAngle() - _animTilt};
}

bool AnimalHead::hitTestPoint(double x, double y, bool shapeFlag) const {
    // A hidden piece lies wherever the last call left it.
    return std::ranges::any_of(
        _staticParts, [&](const auto& part) { return shows(*part) && part->hitTestPoint(x, y, shapeFlag); });
}

void AnimalHead::beginTouch(const Ref<TouchTracker>& touch) {
    _isDraggingFromTouch = true;
    beginDrag(touch->getCoords());
    beginAnimation();
}

void AnimalHead::endTouch() {
    _isDraggingFromTouch = false;
    _hand->endFingerDrag(_fit.finger);
}

void AnimalHead::beginDragFromChild(Point2d point) {
    _isDraggingFromChild = true;
    beginDrag(point);
    dragTo(point);
}

void AnimalHead::endDragFromChild() {
    _isDraggingFromChild = false;
    _hand->endFingerDrag(_fit.finger);
}

void AnimalHead::beginDrag(Point2d point) {
    // The swing has to take hold of the point first, because it is then asked where that grip
    // would draw the finger.
    _swing.initDrag(point, _anchor);
    _hand->initFingerDrag(_fit.finger, _swing.getDragPos(point, _anchor.ang));
}

Point2d AnimalHead::getDragCoords() const {
    // The head's own touch wins when a child is being dragged too.
    return _isDraggingFromTouch ? _touchHandler->getCoords() : _dragCoordsFromChild;
}

void AnimalHead::render() {
    if (_redrawFlag) redrawParts();
    for (const auto& part : _staticParts)
        if (shows(*part)) part->place(drawnFrame());
    for (const auto& part : _wobbleParts)
        part->update();
    drawNeck();
    // Bridges come after the wobbling parts, since each one hangs on such a part and needs its new
    // place.
    for (const auto& bridge : _bridges)
        bridge->render(drawnFrame());
}

void AnimalHead::redrawParts() {
    // The parts draw paths that belong to _shape, so it has to be blended to the present growth
    // before any of them redraws.
    _shape->setProg(_growth);
    for (const auto& part : _staticParts) {
        part->setVisible(shows(*part));
        if (shows(*part)) part->redraw();
    }
    for (const auto& part : _wobbleParts)
        part->redraw();
    _redrawFlag = false;
}

void AnimalHead::drawNeck() {
    const BezierPath& base = *_shape->getPath("base");
    const auto onHead = [&](std::string_view label) {
        return placeOnOutline(base, base.getFracForLabel(label), drawnFrame());
    };
    // The tip lies at 0.5 on the skin, so both settings count outward from it. A value of 0.2
    // gives 0.4 on the left and 0.6 on the right.
    const PointAnglePair left = _hand->getFingerSkinPositionAndAngle(_fit.finger, (1 - _fit.leftSkin) / 2);
    const PointAnglePair right = _hand->getFingerSkinPositionAndAngle(_fit.finger, (1 + _fit.rightSkin) / 2);

    Graphics& graphics = _neck->graphics().clearAndFill(_neckColor);
    drawFillet(graphics, onHead("connectPointLeft"), left, NECK_STEPS, true);
    // The left fillet runs from head to finger and the right one from finger back to head, so that
    // together they outline the neck. The finger's direction is therefore turned round on this
    // side.
    drawFillet(graphics, {right.pt, right.ang + PI}, onHead("connectPointRight"), NECK_STEPS, false);
}

} // namespace quillory::letter_h
