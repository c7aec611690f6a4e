#pragma once

#include "letters/framework/labels/label.h"
#include "runtime/settings.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {

/// The one life of a word: it waits, pops in, is spoken, stays and fades. A touch speaks it again and holds
/// it back from fading.
class LabelHandler : public Object {
public:
    explicit LabelHandler(Ref<Label> label);

    /// Only the first call starts the word; later ones change its two delays.
    void activate(double activationDelay, double fadeDelay);

    /// Sends the word away, twice as slowly as it came.
    void fadeOut() { _isActive = false; }

    /// Ends it at once; it counts as shown.
    void killLabel();
    void step();

    /// Speaks and swells.
    void onLabelPress();

    const Ref<Label>& label() const { return _label; }
    bool hasBeenActivated() const { return _hasBeenActivated; }
    bool hasBeenShown() const { return _hasBeenShown; }
    bool hasBeenClicked() const { return _hasBeenClicked && _swellCounter.isComplete(); }
    bool isActive() const { return _isActive; }

    /// True until the word has faded, and so also before it appears.
    bool isVisible() const { return _forceUpdate || !_fadeCounter.isComplete(); }
    void keepUpdatedForBoundsCheck() { _forceUpdate = true; }

    /// Whether the word keeps its touches from what lies under it, while it shows.
    void setTouchReserve(bool reserve) { _touchReserve = reserve; }

private:
    static constexpr double FADE_LENGTH = 150;

    void stepActive();
    void stepShowing();
    void stepSwell();
    void stepLeaving();
    void announce();
    void disable();
    void updateLook();

    Ref<Label> _label;
    std::string _soundEventName;
    Ref<TouchHandler> _touchHandler;
    ProgCounter _delayCounter;
    ProgCounter _appearCounter{AlphabetSettings::LABEL_APPEAR_LENGTH};
    ProgCounter _fadeDelayCounter{AlphabetSettings::LABEL_SHOW_LENGTH};
    ProgCounter _fadeCounter{FADE_LENGTH};
    ProgCounter _swellCounter;
    bool _hasBeenActivated = false;
    bool _hasBeenShown = false;
    bool _hasBeenClicked = false;
    bool _isActive = false;
    bool _isSwelling = false;
    bool _forceUpdate = false;
    bool _touchReserve = false;
};

} // namespace quillory
