/*
 * Turns raw finger events into touches and queues them for the manager. Two parallel arrays hold
 * fingers and touches, so both must gain and lose entries at the same index.
 */
#include "touch/touch_intake.h"

#include "touch/touch_manager.h"

namespace quillory {

void TouchIntake::begin(FingerId finger, Point2d place) {
    end(finger);
    _fingers.push(finger);
    TouchManager::onPendingTouch(_touchVectors.push(make<TouchVector>(place)));
}

void TouchIntake::move(FingerId finger, Point2d place) {
    if (const Ref<TouchVector> touch = getTouchVectorForTouch(finger)) touch->match(place);
}

void TouchIntake::end(FingerId finger) {
    const int index = _fingers.indexOf(finger);
    if (index < 0) return;
    // Queued before it leaves the array, so that the queue's reference keeps the touch until its
    // end is dispatched.
    TouchManager::onPendingTouchEnd(_touchVectors[index]);
    _touchVectors.remove(index);
    _fingers.remove(index);
}

void TouchIntake::endAll() {
    while (!_fingers.isEmpty())
        end(_fingers.first());
}

void TouchIntake::logPositions() {
    for (const Ref<TouchVector>& touch : _touchVectors)
        touch->logPos();
}

Ref<TouchVector> TouchIntake::getTouchVectorForTouch(FingerId finger) const {
    const int index = _fingers.indexOf(finger);
    return index < 0 ? nullptr : _touchVectors[index];
}

} // namespace quillory
