#pragma once

#include "alphabet/menu/nav_tab_paper_letter_menu.h"
#include "alphabet/tabs/tab_handler.h"
#include "timing/delayed_counter.h"

namespace quillory {

/// The letters reached so far, in centred rows. They appear one by one, and the newest pulses.
class LetterMenu : public TabHandler {
public:
    LetterMenu(std::string_view maxLetterKey, int highlightColor, double scale);

    void step() override;

private:
    static constexpr double PULSE_DELAY = 45;
    static constexpr double PULSE_LENGTH = 180;

    void addMenuLetter(std::string_view key);
    void layOut(double scale);
    void layOutRow(int first, int end, double y, double scale);
    NavTab& activateNextTab() override;
    void stepPulse();
    void pushFrom(const NavTab& pusher);

    Array<Ref<NavTabPaperLetterMenu>> _letters;
    Ref<NavTabPaperLetterMenu> _finalTab; ///< The one that pulses; none once the last letter is reached.
    DelayedCounter _pulseCounter{PULSE_DELAY, PULSE_LENGTH};
    bool _initPulseComplete = false;
    int _baseIconColor = 0;
    int _highlightColor = 0;
};

} // namespace quillory
