/*
 * Plays the alphabet through its tabs and checks when a tap counts, what gets saved and which
 * module follows. Completing a letter before Z brings up the portal; a tab takes two taps, the
 * first opening its hole and the second setting off the explosion that ends in another module. The
 * frame counts sit close to the moments under test, and each tap adds two frames of its own.
 */
#include "alphabet/tabs/paper_hole.h"
#include "display/frame_bounds.h"
#include "running_alphabet.h"

namespace quillory {
namespace {

void completePlainLetter(RunningAlphabet& game) {
    game.tap("letter");
    game.step(36 + 120 + 15);
}

/// The holes that are open anywhere on the stage.
void findHoles(const DisplayObject& object, Array<const PaperHole*>& holes) {
    // An invisible parent hides its whole subtree, so the search stops there.
    if (!object.visible()) return;
    if (const auto* hole = dynamic_cast<const PaperHole*>(&object)) holes.push(hole);
    for (const auto& child : object.getChildren())
        findHoles(*child, holes);
}

Array<const PaperHole*> openHoles() {
    Array<const PaperHole*> holes;
    findHoles(*FrameBounds::stageRef->root(), holes);
    return holes;
}

TEST(Navigation, CompletingALetterSavesTheNextBeforeThePortalIsTouched) {
    RunningAlphabet game("B", "B");
    EXPECT_FALSE(game.offers("portal"));
    completePlainLetter(game);
    EXPECT_TRUE(game.offers("portal"));
    EXPECT_FALSE(game.offers("menu"));
    // The furthest letter has moved on already, while the saved module is still B.
    EXPECT_EQ(DataManager::getMaxLetterKey(), "C");
    EXPECT_EQ(DataManager::getSavedModuleKey(), "B");
}

TEST(Navigation, ZNeverOffersAPortalButTheMenuLeadsOn) {
    RunningAlphabet game("Z", "Z");
    completePlainLetter(game);
    game.step(300);
    EXPECT_FALSE(game.offers("portal"));
    EXPECT_TRUE(game.offers("menu"));
}

TEST(Navigation, ATabLeftAloneClosesAndNeedsTwoTapsAgain) {
    RunningAlphabet game("C", "C");
    game.tap("menu");
    game.step(290);
    EXPECT_EQ(openHoles().count(), 1);
    game.step(40);
    EXPECT_EQ(openHoles().count(), 0);
    // With the hole closed this is a first tap again, so 100 frames later the game is still in C.
    game.tap("menu");
    game.step(100);
    EXPECT_EQ(game.module(), "C");
}

TEST(Navigation, ASecondTapIsForgottenWhenAnotherTabIsOpened) {
    RunningAlphabet game("C", "C");
    completePlainLetter(game);
    // Two taps on the portal would lead on, but the menu's tap cancels them, and the later portal
    // tap counts as a first one.
    for (const char* tab : {"portal", "portal", "menu"})
        game.tap(tab);
    game.step(60);
    game.tap("portal");
    game.step(100);
    EXPECT_EQ(game.module(), "C");
}

TEST(Navigation, TheExplosionClearsTheCornersOfEveryStage) {
    for (const std::string& profile : DeviceProfile::names()) {
        RunningAlphabet game("A", "A", profile);
        completePlainLetter(game);
        game.tap("portal");
        game.step(12);
        game.tap("portal");
        game.step(39);
        ASSERT_EQ(game.module(), "A");
        // The hole belongs to the stage, so it is examined before the steps that change the
        // module.
        const Graphics& opening = openHoles().first()->innerLayer->graphics();
        for (const double x : {0.0, FrameBounds::width})
            for (const double y : {0.0, FrameBounds::height})
                EXPECT_TRUE(opening.hitTestPoint(x, y, true)) << profile;
        game.step(2);
        EXPECT_EQ(game.module(), "B");
    }
}

TEST(Navigation, TouchingTheLetterLateInTheExplosionPopsIt) {
    // Both runs reach E; the portal there shows whether the tap completed its letter, for which 20
    // frames in is too early.
    for (const auto& [framesIntoExplosion, pops] : {std::pair{20, false}, std::pair{34, true}}) {
        RunningAlphabet game("D", "D");
        completePlainLetter(game);
        game.tap("portal");
        game.step(12);
        game.tap("portal");
        game.step(framesIntoExplosion);
        game.tap(Point2d{FrameBounds::width / 2, FrameBounds::height / 2});
        game.step(250);
        EXPECT_EQ(game.module(), "E");
        EXPECT_EQ(game.offers("portal"), pops);
    }
}

TEST(Navigation, ALetterThatAppearsDuringAnExplosionCannotCallItOff) {
    RunningAlphabet game("C", "Z");
    game.app->openEveryLetter();
    game.step(20);
    game.tap("menu.A");
    game.tap("menu.A");
    game.step(30);
    EXPECT_FALSE(game.offers("menu.P"));
    game.step(30);
    EXPECT_EQ(game.module(), "A");
}

} // namespace
} // namespace quillory
