/*
 * Joins one touch response to a list of trackers, one for each finger held. The response's begin
 * and end calls arrive at onTouch and onRelease, which update the trackers before the owner's
 * callbacks run. Those callbacks may switch the handler on or off, so flags change before the
 * calls and are read again after them.
 */
#include "touch/touch_handler.h"

#include "display/display_object.h"
#include "runtime/snapshot.h"
#include "touch/touch_manager.h"

namespace quillory {

TouchHandler::TouchHandler(DisplayObject& touchSpace, std::optional<TouchInterface> target, Callback onTouch,
                           Callback onRelease, std::string_view name)
    : _onTouchCallback(std::move(onTouch)), _onReleaseCallback(std::move(onRelease)),
      _response(make<TouchResponse>(target ? std::move(*target) : TouchInterface::fromDispObj(touchSpace),
                                    bind(&TouchHandler::onTouch), bind(&TouchHandler::onRelease), name)),
      _touchSpace(&touchSpace) {}

TouchHandler::~TouchHandler() {
    // No release callback runs here: this only takes the response off the manager's list.
    TouchManager::removeResponse(_response);
}

Ref<TouchHandler> TouchHandler::makeForDisplayObject(DisplayObject& object, Callback onTouch,
                                                     Callback onRelease, std::string_view name) {
    return make<TouchHandler>(object, std::nullopt, std::move(onTouch), std::move(onRelease), name);
}

TouchHandler& TouchHandler::activate(bool pickUp) {
    if (_active) return *this;
    TouchManager::addResponse(_response);
    // Set before the pickup, because the touch callback can run inside that call, and a deactivate
    // made from it would return early if the flag were still false.
    _active = true;
    if (pickUp) TouchManager::checkForPickedUpTouches(_response);
    return *this;
}

void TouchHandler::deactivate(bool freeTouches, bool withRelease) {
    if (!_active) return;
    _active = false;
    // A release callback may drop the owner's last reference, and members are still used after it.
    const Ref<Object> keptThroughCallbacks = weak_from_this().lock();
    if (withRelease)
        endAllTouchInteractions(freeTouches);
    else
        endAllTouchInteractionsWithoutRelease(freeTouches);
    if (_active) return; // A release callback has switched it on again.

    // Removal waits until the releases are done, since onTouchEnd tells only registered responses
    // to let go.
    TouchManager::removeResponse(_response);
    _trackers.clear();
    _currTracker = nullptr;
    // Ending without release skips onRelease, which would have cleared this; left set, it would
    // keep new touches off after the next activation.
    _response->ignore = false;
}

void TouchHandler::setActive(bool on, bool handOver) {
    if (on)
        activate(handOver);
    else
        deactivate(handOver);
}

void TouchHandler::setTranslator(Ref<CoordTranslator> translator) {
    _translator = std::move(translator);
    for (const Ref<TouchTracker>& tracker : _trackers)
        tracker->setTranslator(_translator);
}

Ref<TouchTracker> TouchHandler::getWrapperForTouch(const Ref<TouchVector>& touch) const {
    for (const Ref<TouchTracker>& tracker : _trackers)
        if (tracker->getTouchVector() == touch) return tracker;
    return nullptr;
}

void TouchHandler::forceRelease(const Ref<TouchTracker>& tracker) {
    if (tracker) TouchManager::onTouchEnd(tracker->getTouchVector());
}

void TouchHandler::endAllTouchInteractions(bool freeTouches) {
    const Ref<Object> keptThroughCallbacks = weak_from_this().lock();
    const Snapshot trackers(_trackers);
    for (int i = trackers.items().count() - 1; i >= 0; --i) {
        const Ref<TouchTracker>& tracker = trackers.items()[i];
        // An earlier callback in this loop may already have released this finger.
        if (!hasTouchTracker(tracker)) continue;
        if (freeTouches) {
            _response->endTargetTouch(tracker->getTouchVector());
            tracker->getTouchVector()->isReserved = false;
        } else {
            forceRelease(tracker);
        }
    }
}

void TouchHandler::endAllTouchInteractionsWithoutRelease(bool freeTouches) {
    for (const Ref<TouchTracker>& tracker : _trackers) {
        tracker->getTouchVector()->clearTouchTargets();
        // Otherwise a reserved finger stays reserved, and checkForPickedUpTouches passes over it.
        if (freeTouches) tracker->getTouchVector()->isReserved = false;
    }
}

void TouchHandler::onTouch(const Ref<TouchVector>& touch) {
    if (!_allowMultiTouch) _response->ignore = true;
    _onTouchCallback(beginTouchTrack(touch));
}

void TouchHandler::onRelease(const Ref<TouchVector>& touch) {
    if (!_allowMultiTouch) _response->ignore = false;
    // The tracker is taken out before the callback runs, so numTouches no longer counts this
    // finger there.
    _onReleaseCallback(endTouchTrack(touch));
}

Ref<TouchTracker> TouchHandler::beginTouchTrack(const Ref<TouchVector>& touch) {
    _currTracker = _trackers.push(make<TouchTracker>(touch, _touchSpace, _translator));
    _currTracker->setInitCoords(_currTracker->getCoords());
    return _currTracker;
}

Ref<TouchTracker> TouchHandler::endTouchTrack(const Ref<TouchVector>& touch) {
    Ref<TouchTracker> tracker = getWrapperForTouch(touch);
    // No older finger is promoted: with two held, lifting the newer leaves this null while one
    // tracker remains.
    if (tracker == _currTracker) _currTracker = nullptr;
    _trackers.removeObject(tracker);
    return tracker;
}

} // namespace quillory
