/*
 * Lays out the stage and keeps the named counters. The orientation has to be set before the
 * background is drawn, because the rectangle uses the frame size stored then, which starts at
 * zero. Stepping a counter or setting its progress creates it if needed; reading or resetting one
 * never does.
 */
#include "letters/framework/alphabet_module.h"

#include "display/frame_bounds.h"
#include "runtime/settings.h"

namespace quillory {

AlphabetModule::AlphabetModule() : _bg(addChild(make<Shape>())), _contentShell(addChild(make<Sprite>())) {}

void AlphabetModule::setOrientation() {
    FrameBounds::stageRef = this;
    _frameW = FrameBounds::width;
    _frameH = FrameBounds::height;
    // Centres the content from the size just stored, so it has to follow those two lines.
    setSlideOffset(0, 0);
}

Point2d AlphabetModule::getLinkPortalPosition() const {
    return {FrameBounds::width - AlphabetSettings::PORTAL_OFFSET_X, AlphabetSettings::PORTAL_OFFSET_Y};
}

void AlphabetModule::drawBg(int color) {
    _activeBgColor = color;
    Graphics& graphics = _bg->graphics().clearAndFill(color);
    graphics.drawRect(0, 0, _frameW, _frameH);
}

// The length matters only when the counter is made; an existing one keeps its own.
ProgCounter& AlphabetModule::counterFor(std::string_view key, double lengthIfNew) {
    ProgCounter* counter = _counters.find(key);
    return counter ? *counter : _counters.addObject(key, ProgCounter(lengthIfNew));
}

double AlphabetModule::stepCounter(std::string_view key, double length, double increment) {
    ProgCounter& counter = counterFor(key, length);
    // Rebuilds the counter at the same share of the new length: 30 of 60 becomes 50 of 100, and
    // then this call's step is added.
    if (counter.maxVal != length) counter = ProgCounter(length, length * counter.getProg());
    counter.step(increment);
    return counter.getProg();
}

double AlphabetModule::getCounterVal(std::string_view key) const {
    const ProgCounter* counter = _counters.find(key);
    return counter ? counter->getCount() : 0;
}

double AlphabetModule::getCounterProg(std::string_view key) const {
    const ProgCounter* counter = _counters.find(key);
    return counter ? counter->getProg() : 0;
}

bool AlphabetModule::counterComplete(std::string_view key) const {
    const ProgCounter* counter = _counters.find(key);
    return counter && counter->isComplete();
}

// An unknown key is ignored.
void AlphabetModule::resetCounter(std::string_view key, double length) {
    if (ProgCounter* counter = _counters.find(key))
        counter->resetWithMaxVal(length == KEEP_LENGTH ? counter->maxVal : length);
}

} // namespace quillory
