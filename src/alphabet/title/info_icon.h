#pragma once

#include "display/shape.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/settings.h"
#include "timing/bounce_counter.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {

/// The small "i" in the title's corner. It waits for the title to settle, fades in, and swells under a
/// finger.
class InfoIcon : public Shape {
public:
    InfoIcon(double scale, int color, TouchHandler::Callback onTouch);

    void setActive(bool active) { _active = active; }
    bool isActive() const { return _active; }
    bool isComplete() const { return _fadeCounter.isComplete(); }
    void updateColor(int color);
    void step();

private:
    Ref<BezierGroup> _iconGroup;
    Ref<TouchHandler> _touchHandler;
    ProgCounter _fadeDelayCounter{AlphabetSettings::TITLE_VIEW_ICON_FADE_DELAY};
    ProgCounter _fadeCounter{30};
    BounceCounter _plumpCounter{0.25, 0.6};
    bool _active = false;
};

} // namespace quillory
