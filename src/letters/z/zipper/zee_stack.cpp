/*
 * Drives the queue from a per-frame step and a matching updateRender, both of which use the outer
 * unit unchecked, so begin must have put a Z in front first. A step nests the inner unit as soon
 * as the zipper starts to open, runs the outro once it is fully open, and then moves the index on,
 * which rebuilds the pair. Touches come back through onFormTouchCallback and can hurry that outro.
 */
#include "letters/z/zipper/zee_stack.h"

#include "timing/curves.h"

namespace quillory::letter_z {

namespace {

constexpr double OPEN_SHADE = 0.7;
constexpr double FLY_SHADE = 0.3;

} // namespace

ZeeStackManager::ZeeStackManager(Ref<ThreeDeePoint> anchor, double thickness, UnitCallback onUnitReady,
                                 TapCallback onTapPush)
    : _aPt(std::move(anchor)), _thickness(thickness), _onExternalFormTouchCallback(std::move(onUnitReady)),
      _onTapPushCallback(std::move(onTapPush)) {}

void ZeeStackManager::addNestedZeeUnit(Ref<ZeeUnit> unit) {
    unit->setTouchCallback(bind(&ZeeStackManager::onFormTouchCallback));
    _nestedUnitQueue.push(unit);
    _allUnits.push(std::move(unit));
    _totalItems = _nestedUnitQueue.count();
}

void ZeeStackManager::removeQueuedItem(int index) {
    _nestedUnitQueue.remove(index);
    --_totalItems;
}

void ZeeStackManager::setActiveZee(int index) {
    // Only a Z can be the outer unit, and it needs one behind it.
    if (index + 1 >= _nestedUnitQueue.count() || !dynamic_cast<ZeeUnitLetter*>(_nestedUnitQueue[index].get()))
        return;
    _currIndex = index;
    // The old pair is taken apart while both pointers still refer to it. The inner unit's shade is
    // cleared because it normally becomes the outer one next.
    if (index > 0 && _outerZee) {
        _outerZee->setZipperTouchActive(false);
        removeChild(*_outerZee);
        _outerZee->removeNestedZee(*_innerZee);
        _innerZee->setShadowTint(0);
    }
    _outerZee = std::dynamic_pointer_cast<ZeeUnitLetter>(_nestedUnitQueue[index]);
    addChild(_outerZee);
    _outerZee->setActiveMode();
    _outroCounter.reset();
    _doingOutro = false;
    _innerZeeIsNested = false;
    _innerZee = _nestedUnitQueue[index + 1];
    _innerZee->initStaticState();
    // A tap on the inner Z during the outro is remembered and reported here, once that Z is in
    // front.
    if (_nextFormActivationPending) {
        _nextFormActivationPending = false;
        if (_onExternalFormTouchCallback) _onExternalFormTouchCallback(_outerZee.get());
    }
    _blowAwayBoost.reset();
}

// Returning true makes the touched letter switch off its first-touch handler; false leaves it
// listening for a later try.
bool ZeeStackManager::onFormTouchCallback(ZeeUnit* unit, Point2d point) {
    if (unit == _outerZee.get()) {
        if (_onExternalFormTouchCallback) _onExternalFormTouchCallback(unit);
        return true;
    }
    if (_outerZee && _outerZee->isFullyUnzipped()) {
        if (_onTapPushCallback) _onTapPushCallback(point);
        _nextFormActivationPending = true;
        return true;
    }
    return false;
}

void ZeeStackManager::step() {
    if (_outerZee->getUnzipProg() > 0 && !_innerZeeIsNested) {
        _innerZeeIsNested = true;
        _outerZee->insertNestedZee(*_innerZee);
    }
    if (!_doingOutro && _outerZee->isFullyUnzipped()) {
        _doingOutro = true;
        _outroCounter.reset();
    }
    if (_doingOutro) {
        if (_nextFormActivationPending) _blowAwayBoost.step();
        // The outro advances at rate 1, climbing to 3 as the boost fills after a tap.
        _outroCounter.step(1 + 2 * curveEaseOut(_blowAwayBoost.getProg()));
        _outerZee->setBlowAway(_outroCounter.getProg());
        // With no further Z to show, setActiveZee returns early and the finished outro stays as it
        // is.
        if (_outroCounter.isComplete()) setActiveZee(_currIndex + 1);
    }
    _outerZee->step();
    if (_innerZeeIsNested) _innerZee->step();
}

void ZeeStackManager::updateRender(const ThreeDeeTransform& transform) {
    _outerZee->updateRender(transform);
    if (!_innerZeeIsNested) return;
    // The shade is 1 when closed, 0.65 half unzipped, 0.3 fully unzipped, and 0 when the outro
    // ends.
    _innerZee->setShadowTint(1 - OPEN_SHADE * clampToUnit(_outerZee->getUnzipProg()) -
                             FLY_SHADE * outroProg());
    _innerZee->updateRender(transform);
}

// The outro factor brings the value back to 0 before the next Z starts from its own closed zipper.
double ZeeStackManager::getCycleProg() const {
    return curveScurve(_outerZee->getUnzipProg() * (1 - outroProg()));
}

Point2d ZeeStackManager::getZipperDragTug() const {
    return _outerZee->getZipperDragTug();
}

bool ZeeStackManager::getZipperBeingTugged() const {
    return _outerZee->getBeingTugged();
}

} // namespace quillory::letter_z
