/*
 * Swings a floppy piece about a pivot that rides on the head, and turns a drag on the piece into a
 * drag of the head. Each step settles the swing, then the frame, then the touch and the inertia.
 * Placing the piece and looking up its skin both use that frame, so step must come first.
 */
#include "letters/h/heads/wobble_part_handler.h"

#include "letters/h/heads/animal_head.h"

namespace quillory::letter_h {

namespace {

constexpr double MAX_DRAG_VEL = PI / 4;
constexpr double DRAG_WEIGHT = 0.25;
constexpr double INERTIA = 0.002;

} // namespace

WobblePartHandler::WobblePartHandler(Ref<BezierPath> path, int color, int pointsPerSegment, AnimalHead& head,
                                     const WobbleMount& mount)
    : HeadPart(std::move(path), color, pointsPerSegment), _head(&head), _mount(mount),
      _swing(mount.spring, MAX_DRAG_VEL),
      _touchHandler(make<TouchHandler>(head, TouchInterface::fromDispObj(*this),
                                       bind(&WobblePartHandler::beginTouch),
                                       head.bind(&AnimalHead::endDragFromChild),
                                       std::string(head.animal()) + "." + getBezierPath().label)) {}

void WobblePartHandler::step(const PointAnglePair& head) {
    _swing.step();
    _frame = {head.pt + rotatePoint(_mount.pivotAt(_growth, _call), head.ang),
              head.ang + _swing.getPivotAngle()};

    if (_touchHandler->isEngaged()) {
        const Point2d touch = _touchHandler->getCoords();
        _swing.updatePivot(touch, _frame, DRAG_WEIGHT);
        _head->dragTo(_swing.getDragPos(touch, _frame.ang));
    }
    // On the first step there is no earlier place, and a jump from the unset point would kick the
    // swing.
    if (!pointIsUnset(_lastPos)) {
        const Point2d across = polarToPoint(1, _frame.ang + _mount.baseAngle);
        // A pivot that moves 10 across the piece adds 0.02 to the velocity. This comes after
        // updatePivot, which overwrites the velocity.
        _swing.addPivotVel(dot(_frame.pt - _lastPos, across) * INERTIA);
    }
    _lastPos = _frame.pt;
}

void WobblePartHandler::beginTouch(const Ref<TouchTracker>& touch) {
    _swing.initDrag(touch->getCoords(), _frame);
    _head->beginDragFromChild(_swing.getDragPos(touch->getCoords(), _frame.ang));
}

} // namespace quillory::letter_h
