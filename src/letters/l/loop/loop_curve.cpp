/*
 * Keeps a closed row of rungs on the band, presses them under feet and fades them by depth. The
 * rungs are laid again when the band changes; in each frame updatePoints must locate them before
 * updateRender, because the fade range is taken from their depths.
 */
#include "letters/l/loop/loop_curve.h"

namespace quillory::letter_l {
namespace {

/// The last rung that the row of rolling logs may cover: at first the fade begins behind it.
constexpr int LAST_CLEAR_RUNG = -5;
constexpr double HAZE = 0.3;

} // namespace

LoopCurve::LoopCurve(const Ref<ThreeDeePoint>& anchor, const LogStyle& style, int fadeColor,
                     const LoopCache& band)
    : _band(band), _fadeColor(fadeColor) {
    for (int i = 0; i < NUM_RUNGS; ++i)
        _rungs.push(make<LoopRung>(anchor, style));
}

void LoopCurve::addToContainer(DepthContainer& container) {
    for (const Ref<LoopRung>& rung : _rungs)
        container.addPart(rung);
}

BandFrame LoopCurve::getRungFrame(int index) const {
    // Rungs fill the first lap only: index -5 wraps to 51 and lies 51/56 of a lap along.
    return _band.getFrameAtDist(_band.getTotalDistance() / 2 * ratio(wrapIndex(index, NUM_RUNGS), NUM_RUNGS));
}

void LoopCurve::updateFromCache() {
    for (int i = 0; i < NUM_RUNGS; ++i)
        _rungs[i]->layOn(getRungFrame(i));
}

void LoopCurve::update(const Array<RungPress>& presses) {
    for (const Ref<LoopRung>& rung : _rungs)
        rung->setStepDist(0);
    // Where two presses share a rung, the last one counts.
    for (const RungPress& press : presses) {
        // Press 60 falls on rung 4, but from the second lap, so its sign is turned.
        const bool onFirstLap = wrapIndex(press.rung, 2 * NUM_RUNGS) < NUM_RUNGS;
        getRung(press.rung).setStepDist(press.amount * signFromBool(onFirstLap));
    }
}

void LoopCurve::updatePoints(const ThreeDeeTransform& view) {
    for (const Ref<LoopRung>& rung : _rungs)
        rung->customLocate(view);
}

void LoopCurve::updateRender(const ThreeDeeTransform& view, double pixelsPerUnit, const Bounds& stage) {
    updateFadeRange();
    for (const Ref<LoopRung>& rung : _rungs) {
        if (!rung->visible()) continue;
        rung->setPixelsPerUnit(pixelsPerUnit);
        rung->customRender(view);
        rung->showOnlyWithin(stage);
        rung->setTint(_fadeColor, getFadeForDepth(rung->depth()));
    }
}

void LoopCurve::updateFadeRange() {
    // The smallest depth is the farthest. With the farthest at -100 and the clear depth at 20, the
    // fade is full from -40 back, and a rung at -10 gets half of it.
    const auto [farthest, nearest] = std::ranges::minmax_element(_rungs, {}, &LoopRung::depth);
    const double clearDepth = blendNumbers(getRung(LAST_CLEAR_RUNG).depth(), (*nearest)->depth(), _fadeProg);
    _fadeDepths = {clearDepth, ((*farthest)->depth() + clearDepth) / 2};
    _maxFade = blendNumbers(1, HAZE, _fadeProg);
}

double LoopCurve::getFadeForDepth(double depth) const {
    return _maxFade * clampToUnit(_fadeDepths.getProgBetween(depth));
}

void LoopCurve::renderHiddenRung(int index, const ThreeDeeTransform& view, double pixelsPerUnit) {
    LoopRung& rung = getRung(index);
    // Visible rungs are drawn by updateRender.
    if (rung.visible()) return;
    rung.setPixelsPerUnit(pixelsPerUnit);
    rung.customRender(view);
}

void LoopCurve::setRungsVisible(bool visible) {
    for (const Ref<LoopRung>& rung : _rungs)
        rung->setVisible(visible);
}

} // namespace quillory::letter_l
