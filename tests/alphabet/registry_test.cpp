/*
 * Checks the order of the letters, the module in which a saved game starts, and the menu's layout
 * as fingers meet it. The menu's rows are not read from the layout code but rebuilt from the
 * places where its letters can be touched.
 */
#include "alphabet/alphabet.h"
#include "display/frame_bounds.h"
#include "running_alphabet.h"

namespace quillory {
namespace {

using Modules = AlphabetModuleManager;

TEST(Registry, WrapsPastZAndNeverMovesTheFurthestLetterBack) {
    RunningAlphabet game("Z", "Z");
    EXPECT_EQ(Modules::getNextSequenceModuleKey(), "A");
    Modules::pushMaxModuleToNext();
    EXPECT_EQ(Modules::getMaxLetterKey(), "Z");
    Modules::setCurrModule(Modules::TITLE_KEY);
    EXPECT_EQ(Modules::getNextSequenceModuleKey(), "A");
    EXPECT_EQ(Modules::getMaxLetterKey(), "Z");
}

TEST(Registry, StartsOnlyInALetterAndOtherwiseOnTheTitle) {
    for (const auto& [saved, starts] : {std::pair{"F", "F"}, {"Menu", "Title"}, {"Title", "Title"}}) {
        RunningAlphabet game(saved, "C");
        EXPECT_EQ(game.module(), starts) << saved;
        // Starting in F, beyond the saved furthest letter C, lifts the furthest letter to F.
        EXPECT_EQ(Modules::getMaxLetterKey(), game.module() == "F" ? "F" : "C") << saved;
    }
}

/// The menu's letters, counted row by row from the top. Rows lie further apart than a letter is high.
std::vector<int> menuRows() {
    Array<double> heights;
    for (const std::string& key : Modules::getSequenceModuleKeys())
        if (const auto place = TouchMap::findTarget("menu." + key)) heights.push(place->y);
    std::ranges::sort(heights);
    std::vector<int> sizes;
    for (int i = 0; i < heights.count(); ++i) {
        // Each height is compared with the one before it, so 100, 110, 200 gives rows of 2 and 1.
        if (i == 0 || heights[i] - heights[i - 1] > 60) sizes.push_back(0);
        ++sizes.back();
    }
    return sizes;
}

TEST(Menu, LaysTheLettersOutInCentredRows) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"A", {1}}, {"F", {6}}, {"I", {4, 5}}, {"N", {4, 5, 5}}, {"U", {5, 6, 5, 5}}, {"Z", {6, 7, 7, 6}}};
    for (const auto& [furthest, rows] : cases) {
        RunningAlphabet game("Title", furthest);
        dynamic_cast<Alphabet&>(*FrameBounds::stageRef->root()).selectModuleNoIntro("Menu");
        game.step(10 + 3 * 26 + 20);
        EXPECT_EQ(menuRows(), rows) << furthest;
    }
}

} // namespace
} // namespace quillory
