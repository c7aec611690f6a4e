/*
 * Creates a hidden tab for each letter up to the furthest one, arranges them in centred rows and
 * animates them. The base class reveals the tabs by way of `activateNextTab`. On each frame `step`
 * lets the base class work, pulses the final tab's colour, collects the pushes that swelling
 * letters give their neighbours, and then moves the letters by the sum of those pushes.
 */
#include "alphabet/menu/letter_menu.h"

#include "alphabet/alphabet_module_manager.h"
#include "data/data_manager.h"
#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double FRAMES_BETWEEN_LETTERS = 3;
constexpr double PUSH_RANGE = 250;
constexpr double PUSH_SPEED = 2;

/// After its first swell the pulse never drops below this.
constexpr double PULSE_FLOOR = 0.3;

/// Where the rows end, for a menu of up to so many letters.
struct RowPlan {
    int maxLetters;
    // Each end is one past the row's last index. Unused places stay 0, and `layOut` counts those
    // to learn the number of rows.
    std::array<int, 4> rowEnds;
};

// Must stay sorted by `maxLetters`, as `layOut` searches it by halving, and the last plan must
// have room for the largest menu.
constexpr RowPlan ROW_PLANS[] = {
    {6, {6}},
    {9, {4, 9}},
    {11, {5, 11}},
    {13, {6, 13}},
    {14, {4, 9, 14}},
    {15, {5, 10, 15}},
    {16, {5, 11, 16}},
    {18, {6, 12, 18}},
    {20, {6, 13, 20}},
    {21, {5, 11, 16, 21}},
    {23, {5, 11, 17, 23}},
    {25, {6, 13, 19, 25}},
    {26, {6, 13, 20, 26}},
};

/// Extra room after the wide letters, and less after the narrow ones.
double gapAfter(const NavTab& letter) {
    constexpr std::pair<std::string_view, double> GAPS[] = {{"G", 5},  {"H", -15}, {"I", -30}, {"M", 10},
                                                            {"N", 7},  {"O", -5},  {"S", -10}, {"U", 8},
                                                            {"V", 33}, {"W", 23},  {"X", 3},   {"Y", 3}};
    for (const auto& [key, gap] : GAPS)
        if (key == letter.getDestKey()) return gap;
    return 0;
}

} // namespace

LetterMenu::LetterMenu(std::string_view maxLetterKey, int highlightColor, double scale)
    : _baseIconColor(
          DataManager::getPaletteForKey(AlphabetModuleManager::getCurrModuleKey())->getColor("link")),
      _highlightColor(highlightColor) {
    const int lastIndex = AlphabetModuleManager::getIndexValueForModuleKey(maxLetterKey);
    for (int i = 0; i <= lastIndex; ++i)
        addMenuLetter(AlphabetModuleManager::getLetterKeyForIndex(i));
    // Taking the last letter and laying out both need at least one letter.
    if (_letters.isEmpty()) return;

    if (maxLetterKey != AlphabetModuleManager::getLastLetterModuleKey()) _finalTab = _letters.last();
    layOut(scale);
    // `activateNextTab` later sets `maxVal` to the regular spacing, so this length holds just for
    // the first letter.
    _activeTabRevealCounter = ProgCounter(1, 1);
}

void LetterMenu::addMenuLetter(std::string_view key) {
    const auto& tab = _letters.push(addTab(make<NavTabPaperLetterMenu>()));
    tab->configWithKey(key);
    tab->setTouchName("menu." + std::string(key));
    tab->setVisible(false);
}

void LetterMenu::layOut(double scale) {
    const int count = _letters.count();
    // Picks the smallest plan with room. For 12 letters that is the plan for 13, with rows of 6
    // and 7; cutting the last end to `count` leaves 6 and 6.
    const RowPlan& plan = *std::ranges::lower_bound(ROW_PLANS, count, {}, &RowPlan::maxLetters);
    const int numRows = plan.rowEnds.size() - std::ranges::count(plan.rowEnds, 0);
    const double rowHeight = AlphabetSettings::MENU_ROW_SPACING * scale;
    for (int row = 0, first = 0; row < numRows; first = plan.rowEnds[row++]) {
        // Rows spread evenly around the middle of the frame: three rows sit at -1, 0 and 1 row
        // heights from it, four at -1.5, -0.5, 0.5 and 1.5.
        const double y = FrameBounds::height / 2 + (row - (numRows - 1) / 2.0) * rowHeight;
        layOutRow(first, std::min(plan.rowEnds[row], count), y, scale);
    }
}

void LetterMenu::layOutRow(int first, int end, double y, double scale) {
    const double columnWidth = AlphabetSettings::MENU_COL_SPACING * scale;
    double rowWidth = 0;
    for (int i = first; i < end; ++i)
        rowWidth += columnWidth + gapAfter(*_letters[i]);

    // Letters are placed by their middles, so the first stands half a column inside the row. In a
    // frame 1024 wide, two columns of 100 without gaps put them at 462 and 562, evenly about 512.
    double x = (FrameBounds::width - rowWidth + columnWidth) / 2;
    for (int i = first; i < end; ++i) {
        _letters[i]->arrangeWithInitPosAndScale({x, y}, scale);
        x += columnWidth + gapAfter(*_letters[i]);
    }
}

NavTab& LetterMenu::activateNextTab() {
    NavTab& tab = TabHandler::activateNextTab();
    if (!inTransition()) raise(tab);
    _activeTabRevealCounter.maxVal = FRAMES_BETWEEN_LETTERS;
    fireSound("menu.appear.letter");
    return tab;
}

void LetterMenu::step() {
    TabHandler::step();
    if (_finalTab && _finalTab->isActive()) stepPulse();
    // All pushes are gathered before any letter moves. In a single loop, a letter early in the
    // list would feel a later neighbour's push one frame late.
    for (const auto& letter : _letters)
        if (letter->isActive() && letter->isExpanding()) pushFrom(*letter);
    for (const auto& letter : _letters)
        if (letter->isActive()) letter->stepVel();
}

void LetterMenu::stepPulse() {
    // The floor comes in past the halfway point, where the bell is at its peak and both formulas
    // for `glow` give 1, so the colour doesn't jump. The first swell can thus rise from the plain
    // base colour.
    if (_pulseCounter.step() > 0.5) _initPulseComplete = true;
    // Just the inner count is reset, which keeps the initial delay out of later pulses.
    if (_pulseCounter.isComplete()) _pulseCounter.count.reset();

    const double swell = curveBell(_pulseCounter.getProg());
    const double glow = _initPulseComplete ? blendNumbers(PULSE_FLOOR, 1, swell) : swell;
    _finalTab->setIconColor(blendColors(_baseIconColor, _highlightColor, glow));
    _finalTab->onIconColorManualUpdate();
}

// The shove falls off in a straight line with distance: at 125 a neighbour gets half of
// `PUSH_SPEED`, and from 250 on nothing. It also follows a bell over the expansion, so it swells
// and dies away. The slight random angle keeps the letters from moving in exact rays.
void LetterMenu::pushFrom(const NavTab& pusher) {
    const double expansion = pusher.getExpandProg();
    const double strength = curveBell(expansion);
    for (const auto& letter : _letters) {
        const Point2d away = letter->getCurrPos() - pusher.getCurrPos();
        const double nearness = 1 - pointLength(away) / PUSH_RANGE;
        // The pusher is at distance 0 from itself and would otherwise get the strongest push.
        if (letter.get() == &pusher || nearness <= 0) continue;
        // The push comes before the turn, because `addPushRote` scales its amount by the letter's
        // current speed.
        letter->addPushVel(
            polarToPoint(PUSH_SPEED * nearness * strength, vectorAngle(away) + randomPlusMinus(PI / 128)));
        letter->addPushRote(nearness * expansion * randomPlusMinus(PI / 64));
    }
}

} // namespace quillory
