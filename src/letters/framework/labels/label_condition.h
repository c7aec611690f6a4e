#pragma once

#include "runtime/settings.h"

namespace quillory {

/// What a scene wants of one of its words this frame. `{}` leaves it as it is.
struct LabelCondition {
    enum Turn { SendAway = -1, Leave = 0, SwitchOn = 1 };

    static constexpr LabelCondition yes() { return {SwitchOn}; }
    static constexpr LabelCondition yesWithDelay(double frames) { return {SwitchOn, frames}; }
    static constexpr LabelCondition sendAway() { return {SendAway}; }

    /// Switches the word on if it is due, and otherwise leaves it.
    static constexpr LabelCondition when(bool due, double delay = 0) {
        return {due ? SwitchOn : Leave, delay};
    }

    Turn turnOn = Leave;
    double activationDelay = 0;                             ///< Frames until it appears.
    double fadeDelay = AlphabetSettings::LABEL_SHOW_LENGTH; ///< Frames that it stays.
};

} // namespace quillory
