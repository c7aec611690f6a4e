/*
 * Keeps the live fingers, the queued beginnings and ends, and the registered responses in one
 * shared state. A new touch goes through the responses in depth order and is given to those it
 * hits; later passes let fingers slide on or off, and an end makes the holders let go. Callbacks
 * can run in the middle of these steps and change the lists, so several loops walk a snapshot and
 * check again that a response is registered before using it.
 */
#include "touch/touch_manager.h"

#include "display/sprite.h"
#include "runtime/snapshot.h"

namespace quillory {
namespace {

using Touches = TouchManager::Touches;
using Responses = TouchManager::Responses;

struct State {
    Touches touches;
    Touches pendingTouches;
    Touches pendingEnds;
    Responses responses;
    std::string labelPrefix = "null";
    int labelCounter = 0;
};

/// Never destroyed, so that a handler may unregister while statics are being torn down.
State& state() {
    static auto* const shared = new State;
    return *shared;
}

/// Where a finger is tried, from its centre: rings of 1, 7, 9 and 11 points, 5 units apart.
const Array<Point2d>& probeOffsets() {
    constexpr int RINGS = 4;
    constexpr int POINTS = 12;
    constexpr double RADIUS = 20;
    static const Array<Point2d> offsets = [] {
        Array<Point2d> points;
        for (int ring = 0; ring < RINGS; ++ring) {
            // For ring 2 this is 0.71 * 11 = 7.8, rounded up to 8, plus 1: 9 points. The outermost
            // ring lies at 3 * 20 / 4 = 15 units, short of RADIUS.
            const int count = ceilToInt(std::sqrt(ratio(ring, RINGS)) * (POINTS - 1)) + 1;
            for (int i = 0; i < count; ++i)
                points.push(polarToPoint(ring * RADIUS / RINGS, TWO_PI * i / count));
        }
        return points;
    }();
    return offsets;
}

void sortByDepth(Responses& responses) {
    // Depths are refreshed first because the display list may have changed since the last sort.
    // The order then runs from lowest to highest, which is why getAllTouchedObjects scans
    // backwards.
    for (const Ref<TouchResponse>& response : responses)
        response->updateTouchDepth();
    responses.sortOn([](const Ref<TouchResponse>& response) { return response->touchDepth; });
}

bool isRegistered(const Ref<TouchResponse>& response) {
    return state().responses.contains(response);
}

/// The response leaves the touch before it is told, so that its callback cannot end it a second time.
void letGo(const Ref<TouchVector>& touch, const Ref<TouchResponse>& response) {
    touch->touchTargets.remove(touch->touchTargets.indexOf(response));
    response->endTargetTouch(touch);
}

void dropTouchesThatSlidOff(const Ref<TouchResponse>& response) {
    for (const Ref<TouchVector>& touch : Snapshot(state().touches)) {
        if (!isRegistered(response) || !touch->isOn(response) || response->checkTargetTouch(*touch)) continue;
        letGo(touch, response);
        // Freed at once, so a pickup response later in the same pass can take it.
        touch->isReserved = false;
    }
}

template <class Predicate>
Touches liveTouchesWhere(Predicate isWanted) {
    Touches found;
    for (const Ref<TouchVector>& touch : state().touches)
        if (isWanted(*touch)) found.push(touch);
    return found;
}

} // namespace

void TouchManager::init() {
    // The old state is moved out and dies at the end of this function. Handlers destroyed along
    // with it that call removeResponse then find the new, empty state.
    const State old = std::exchange(state(), {});
}

void TouchManager::reset(std::string_view labelPrefix) {
    for (const Ref<TouchResponse>& response : Snapshot(state().responses))
        if (!response->persistent) removeResponse(response);
    for (const Ref<TouchVector>& touch : state().touches)
        touch->clearTouchTargets();
    state().labelCounter = 0;
    state().labelPrefix = labelPrefix;
}

void TouchManager::addResponse(Ref<TouchResponse> response) {
    if (!isRegistered(response)) state().responses.push(std::move(response));
}

void TouchManager::removeResponse(Ref<TouchResponse> response) {
    state().responses.removeObject(response);
}

const Responses& TouchManager::getResponses() {
    return state().responses;
}

std::string TouchManager::getDefaultLabelForResponse() {
    // The count is used before it rises, so the prefix "menu" gives menu_0, then menu_1.
    return state().labelPrefix + '_' + std::to_string(state().labelCounter++);
}

void TouchManager::onPendingTouch(Ref<TouchVector> touch) {
    state().pendingTouches.push(std::move(touch));
}

void TouchManager::onPendingTouchEnd(Ref<TouchVector> touch) {
    state().pendingEnds.push(std::move(touch));
}

void TouchManager::processPendingTouches() {
    // Ageing comes before dispatch, so a touch that begins in this frame is still at age 0 after
    // it.
    for (const Ref<TouchVector>& touch : state().touches)
        ++touch->age;
    for (const Ref<TouchVector>& touch : Snapshot(state().pendingTouches))
        onTouch(touch);
    // Ends follow beginnings, so a tap that starts and lifts between two frames is still begun and
    // then ended.
    while (!state().pendingEnds.isEmpty())
        onTouchEnd(state().pendingEnds.pop());
    state().pendingTouches.clear();
}

void TouchManager::step() {
    if (state().touches.isEmpty()) return;
    for (const Ref<TouchResponse>& response : Snapshot(state().responses)) {
        if (response->pickup && isRegistered(response)) checkForPickedUpTouches(response);
        if (!response->sticky) dropTouchesThatSlidOff(response);
    }
}

void TouchManager::onTouch(Ref<TouchVector> touch) {
    touch->age = 0;
    state().touches.push(touch);
    sortByDepth(state().responses);
    // The hits are settled before any callback runs, so a response may have been removed by the
    // time its turn comes.
    for (const Ref<TouchResponse>& response : getAllTouchedObjects(*touch, state().responses))
        if (isRegistered(response)) setTouchToObj(touch, response);
}

void TouchManager::onTouchEnd(Ref<TouchVector> touch) {
    if (!touch) return;
    // While this is set, transferTouch and checkForPickedUpTouches leave the touch alone, so a
    // release callback cannot hand it on. The old value is restored so that a nested call does not
    // clear the mark of the outer one.
    const bool wasEnding = std::exchange(touch->_isEnding, true);
    touch->isReserved = false;
    const Snapshot responses(state().responses);
    for (int i = responses.items().count() - 1; i >= 0; --i) {
        const Ref<TouchResponse>& response = responses.items()[i];
        // A response may be listed more than once on a touch, and each entry is let go separately.
        while (touch->isOn(response) && isRegistered(response))
            letGo(touch, response);
    }
    touch->clearTouchTargets();
    state().touches.removeObject(touch);
    touch->_isEnding = wasEnding;
}

void TouchManager::setTouchToObj(Ref<TouchVector> touch, Ref<TouchResponse> response) {
    if (!touch || !response) return;
    touch->isReserved = response->reserve;
    touch->touchTargets.push(response);
    response->beginTargetTouch(touch);
    // After transferTouch the finger is no longer in the live list, because onTouchEnd removed it.
    if (!touchIsValid(touch)) state().touches.push(touch);
}

void TouchManager::transferTouch(Ref<TouchVector> touch, Ref<TouchResponse> response) {
    if (!touchIsValid(touch) || touch->_isEnding) return;
    onTouchEnd(touch);
    setTouchToObj(touch, response);
}

void TouchManager::checkForPickedUpTouches(Ref<TouchResponse> response) {
    for (const Ref<TouchVector>& touch : state().touches) {
        if (touch->isReserved || touch->_isEnding || touch->isOn(response)) continue;
        if (!response->checkTargetTouch(*touch)) continue;
        // Returning here also matters for the loop: the call can change the live list being
        // walked. A reserving response takes the finger from its other targets, while one that
        // does not reserve shares it.
        return response->reserve ? transferTouch(touch, response) : setTouchToObj(touch, response);
    }
}

const Touches& TouchManager::getTouches() {
    return state().touches;
}

Touches TouchManager::getFreeTouches() {
    return liveTouchesWhere([](const TouchVector& touch) { return !touch.isReserved; });
}

Touches TouchManager::getTouchesForTarget(const Ref<TouchResponse>& response) {
    return liveTouchesWhere([&](const TouchVector& touch) { return touch.isOn(response); });
}

Responses TouchManager::getResponsesByDepth() {
    Responses responses = state().responses.copy();
    sortByDepth(responses);
    return responses;
}

Responses TouchManager::getAllTouchedObjects(Point2d place, const Responses& candidates) {
    Responses found;
    for (const Point2d offset : probeOffsets()) {
        for (int i = candidates.count() - 1; i >= 0; --i) {
            const Ref<TouchResponse>& response = candidates[i];
            if (response->ignore || found.contains(response)) continue;
            if (!response->checkTargetTouch(place + offset)) continue;
            // The first reserving hit wins alone, and hits gathered so far are dropped. Offsets
            // are the outer loop, so nearness comes before depth: a low reserving response under
            // the centre beats a higher one that only a ring reaches.
            if (response->reserve) return {response};
            found.push(response);
        }
    }
    return found;
}

double TouchManager::getDisplayObjectStackingDepth(const DisplayObject& object) {
    constexpr int DIGITS = 7;
    int exponent = DIGITS;
    // Each ancestor lowers the starting power, so the level just below the root always weighs
    // 10^6. An object at index 3 in a parent at index 2 of the root starts at 10^5 and gets 300000
    // + 2000000 = 2300000.
    for (const Sprite* parent = object.parent(); parent; parent = parent->parent())
        --exponent;

    double depth = 0;
    for (const DisplayObject* level = &object; level->parent(); level = level->parent())
        depth += level->parent()->getChildIndex(*level) * std::pow(10.0, exponent++);
    return depth;
}

} // namespace quillory
