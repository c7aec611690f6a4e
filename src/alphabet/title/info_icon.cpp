/*
 * Draws an icon in a chosen colour and drives its fade and swelling from `step`. Nothing moves
 * until the delay has run out, and touches count only after that, while the icon is active.
 */
#include "alphabet/title/info_icon.h"

#include "data/data_manager.h"

namespace quillory {

InfoIcon::InfoIcon(double scale, int color, TouchHandler::Callback onTouch)
    : _iconGroup(DataManager::getWeightedBezierGroup("info_icon_neat")),
      _touchHandler(TouchHandler::makeForDisplayObject(*this, std::move(onTouch), {}, "info")) {
    _iconGroup->scalePoints(scale);
    updateColor(color);
    setAlpha(0);
}

void InfoIcon::updateColor(int color) {
    graphics().clear();
    _iconGroup->drawWithPointDistro(graphics(), color);
}

void InfoIcon::step() {
    constexpr double SWELL = 0.25;
    // The delay is not rewound here, so switching the icon off later starts the fade-out without a
    // wait.
    if (_active) _fadeDelayCounter.step();
    if (_fadeDelayCounter.isComplete()) {
        _fadeCounter.booStep(_active);
        setAlpha(_fadeCounter.getProg());
        _plumpCounter.stepToTarget(_touchHandler->isEngaged() ? 1 : 0);
        setScaleXY(1 + SWELL * _plumpCounter.getProg());
    }
    _touchHandler->setActive(_active && _fadeDelayCounter.isComplete());
}

} // namespace quillory
