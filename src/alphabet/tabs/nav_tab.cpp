/*
 * Runs a tab's life from growing in to bursting open. Touches are turned into callbacks or a
 * pending flag, and the owner answers by calling expand and explode. Each stepAndRender moves the
 * counters, eases their progress and redraws if something changed. Subclasses supply the drawing
 * through the virtual hooks, and they must set the position tween before the halo offsets.
 */
#include "alphabet/tabs/nav_tab.h"

#include "display/frame_bounds.h"
#include "runtime/settings.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double EXPAND_LENGTH = 12;
constexpr double EXPLODE_LENGTH = 40;

/// A drag longer than this counts as the second tap.
constexpr double DRAG_TO_EXPLODE = 80;

} // namespace

NavTab::NavTab() : _touchHandler(TouchHandler::makeForDisplayObject(*this, bind(&NavTab::onTouch))) {
    _touchHandler->markAsExit();
}

double NavTab::ease(double prog) {
    return Curves::easeOut(Curves::scurve(prog));
}

double NavTab::getExplodedHaloSize() {
    // The hole's corners lie up to a sixth of a turn apart, and its flaps reach in from the edges between
    // them.
    constexpr double FLAP_REACH = 30;
    // A centre of (512, 384) is 640 from the corner, so the radius is 670 / 0.866, about 774, and
    // the size about 15.5.
    const double radius = (pointLength(FrameBounds::center()) + FLAP_REACH) / std::cos(PI / 6);
    return std::max(AlphabetSettings::PAPER_TAB_MAX_EXPLODE, radius / HALO_RADIUS);
}

void NavTab::setCallbacks(ClickCallback onFirstClick, ClickCallback onSecondClick) {
    _onFirstClickCallBack = std::move(onFirstClick);
    _onSecondClickCallBack = std::move(onSecondClick);
}

void NavTab::initTimers(double activeLength) {
    _activeCounter.maxVal = activeLength;
    _expandCounter.maxVal = EXPAND_LENGTH;
    _explodeCounter.maxVal = EXPLODE_LENGTH;
}

void NavTab::setOrientation(const NavElementTween& positions) {
    _positionTween = positions;
    // Set at once, because resetHalo may read the current position before the first render.
    _currPos = positions.init;
}

void NavTab::setHaloOffsets(const NavElementTween& offsets) {
    _haloOffsetTween = offsets;
    resetHalo();
}

void NavTab::setActive(bool active) {
    _isActive = active;
    setTouchActive(active);
}

void NavTab::expand(double expandRate, double giveUpRate) {
    _isExpanding = true;
    _expandRate = expandRate;
    _giveUpRate = giveUpRate;
    resetHalo();
}

void NavTab::setExpand(bool expanding) {
    _isExpanding = expanding;
    _giveupCounter.reset();
    // A second tap still waiting is dropped, or it would burst the tab at its next expansion.
    if (!expanding) _explodePending = false;
}

void NavTab::reset() {
    // Touch handling keeps its own state here, since setActive is what switches it.
    _isActive = _isExpanding = _isExploding = _explodePending = false;
    _postExplodeTouchAtFrac = -1;
    for (ProgCounter* counter : {&_activeCounter, &_expandCounter, &_explodeCounter, &_giveupCounter})
        counter->reset();
    setHaloVisible(false);
}

void NavTab::onTouch(const Ref<TouchTracker>& tracker) {
    // Stored ahead of the active check, as the start from which isDraggedOpen measures.
    _initTouchCoords = tracker->getCoords();
    if (!_isActive) return;
    // A tap means one of three things: the first click on a resting tab, a request to explode on
    // an expanded one, or, during the explosion, a hit on the form whose moment is kept.
    if (!_isExpanding)
        _onFirstClickCallBack(*this);
    else if (!_isExploding)
        _explodePending = true;
    else if (touchHitsForm(*tracker))
        _postExplodeTouchAtFrac = getExplodeProg();
}

bool NavTab::isDraggedOpen() const {
    return _touchHandler->isEngaged() && _isExpanding && !_isExploding &&
           pointDistance(_touchHandler->getCoords(), _initTouchCoords) > DRAG_TO_EXPLODE;
}

void NavTab::step() {
    if (isDraggedOpen()) _explodePending = true;
    // A quick second tap waits here until the expansion is complete. The flag is cleared before
    // the callback, so one tap reports once, but a drag still held sets it again at the next step
    // unless the owner has called explode.
    if (_explodePending && expandComplete()) {
        _explodePending = false;
        _onSecondClickCallBack(*this);
    }
    // Giving up comes before the expand counter moves, so the tab starts to shrink in the same
    // step.
    stepGiveUp();
    _activeCounter.booStep(_isActive);
    // At the default rates the tab opens in 12 steps and closes in about 18.
    _expandCounter.step(_isExpanding ? _expandRate : getExpandReverseRate());
    _explodeCounter.booStep(_isExploding);
}

void NavTab::stepGiveUp() {
    // The wait runs from the start of the expansion, not its end, and an explosion stops it.
    if (!_isExpanding || _isExploding) {
        _giveupCounter.reset();
        return;
    }
    _giveupCounter.step(_giveUpRate);
    if (_giveupCounter.isComplete()) setExpand(false);
}

TabProgress NavTab::getEasedProgress() const {
    return {ease(getActiveProg()), ease(getExpandProg()), ease(getExplodeProg())};
}

void NavTab::stepAndRender() {
    step();
    const TabProgress prog = getEasedProgress();
    // The flag is taken and cleared in one go, after step has had its chance to set it.
    const bool forced = std::exchange(_forceUpdateFlag, false);
    // needsRedraw stands first because it also stores the progress, which a true flag in front
    // would skip.
    if (needsRedraw(prog) || forced) render(prog);
}

bool NavTab::needsRedraw(TabProgress prog) {
    // The stored value starts at -1 for each stage, so the first call reports a change.
    return std::exchange(_renderedProgress, prog) != prog;
}

void NavTab::render(TabProgress prog) {
    // The halo is placed relative to the current position, so this has to come first.
    _currPos = deriveCurrPos(prog);
    renderHalo(getHaloOffset(prog));
    updateIcon(_alphas.at(prog), getRoteVal(prog));
}

void NavTab::renderHalo(Point3d offset) {
    // Size 0 means no hole: it is hidden and not redrawn.
    setHaloVisible(offset.z != 0);
    if (offset.z != 0) redrawHalo(getCurrPos() + Point2d{offset.x, offset.y}, offset.z * HALO_RADIUS);
}

void NavTab::updateShape(DisplayObject& shape, Point3d place, double alpha, double rotation) const {
    shape.setVisible(place.z > 0);
    shape.setAlpha(alpha);
    shape.setRadRote(rotation);
    shape.setPosition({place.x, place.y});
    shape.setScaleXY(place.z);
}

} // namespace quillory
