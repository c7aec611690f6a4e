/*
 * Plays the title scene and what opens from it: the word that zooms into the first letter, the
 * parental gate, the info overlay behind it and its links. Most of the tests start from
 * SettledTitle, tap targets by name and step a counted number of frames, because the outcome
 * depends on which animation is under way. The gate is tried with fixed answers, along the stage's
 * border and by simulated players; LetterField and LinkManager are also tested without a game.
 */
#include "alphabet/alphabet.h"
#include "alphabet/info/info_layer.h"
#include "alphabet/info/info_unit.h"
#include "alphabet/info/link_manager.h"
#include "alphabet/modal/modal_window_manager.h"
#include "alphabet/modal/parental_gate.h"
#include "alphabet/title/letter_field.h"
#include "data/data_loader.h"
#include "display/frame_bounds.h"
#include "platform/files.h"
#include "platform/headless_context.h"
#include "platform/open_url.h"
#include "replay/gate_watch.h"
#include "replay/monkey.h"
#include "running_alphabet.h"
#include "runtime/journal.h"
#include "support/colors.h"
#include "touch/touch_manager.h"
#include "touch/touch_map.h"

#include <set>

namespace quillory {
namespace {

using Targets = std::vector<std::string_view>;

/// The title, once it has settled, of a child who has reached E.
struct SettledTitle : RunningAlphabet {
    explicit SettledTitle(std::string_view profile = "tablet") : RunningAlphabet("Title", "E", profile) {
        step(160);
    }

    void openGate() {
        tap("info");
        step(10);
    }

    void submit(const Targets& solids = {"asked1", "asked2", "asked3"}) {
        openGate();
        for (const std::string_view solid : solids)
            tap(solid);
        tap("submit");
    }

    /// Two fingers that land in one frame and lift in the next.
    void tapBoth(std::string_view first, std::string_view second) {
        app->onTouchBegin(0, TouchMap::findTarget(first).value());
        app->onTouchBegin(1, TouchMap::findTarget(second).value());
        step();
        app->onTouchEnd(0);
        app->onTouchEnd(1);
        step();
    }
};

TEST(Title, EndsItsZoomOnTheFirstScenesFirstFrame) {
    const Viewport screen{0, 0, 512, 384};
    // Drawing and reading pixels needs a graphics context, so it is made first and outlives the
    // games in the loop.
    const auto context = HeadlessContext::create(screen.width, screen.height);
    ASSERT_TRUE(context);
    for (const char* profile : {"tablet", "wide-phone", "classic-phone"}) {
        RunningAlphabet game("Title", "A", profile);
        RenderView& view = game.app->view();
        view.setViewport(screen);
        game.step(70);
        game.tap("title");
        game.step(30);
        game.tap("titleLetter");
        game.step(38);
        // The next step is the one that switches, so the pictures are neighbours: the title's last
        // frame against the letter's first.
        ASSERT_EQ(game.module(), "Title");
        view.drawFrame();
        const Image last = view.readPixels();
        game.step();
        ASSERT_EQ(game.module(), "A");
        view.drawFrame();
        const Image first = view.readPixels();

        int changed = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                changed += !looksLike(last.colorAt(x, y), first.colorAt(x, y));
        // Fewer than 20 of the 512 * 384 = 196608 pixels may look different.
        EXPECT_LT(changed, 20) << profile;
    }
}

TEST(Title, TakesATouchWellBelowTheWordOnceItHasLanded) {
    RunningAlphabet game("Title", "A");
    game.step(100);
    // The miss comes first, as the hit blows the word away and leaves nothing to try again.
    for (const auto& [below, blowsAway] : {std::pair{320.0, false}, {250.0, true}}) {
        game.tap(FrameBounds::center() + Point2d{0, below});
        game.step(40);
        EXPECT_EQ(game.offers("titleLetter"), blowsAway) << below;
    }
}

TEST(Title, LettersWhosePlacementsOrFormsAreMissingAreReportedAndStillFly) {
    DataLoader::loadRegistry();
    Array<std::string> reports;
    Object listener;
    Journal::setListener(listener.bind([&](Journal::Kind kind, std::string_view what) {
        if (kind == Journal::Kind::Missing) reports.push(std::string(what));
    }));
    LetterField field(DataManager::getPaletteForKey("Title.letters"),
                      {"Menu_titleInitStraight", "Menu_titleTogetherStraight", "Menu_titleNowhere"}, 1);
    field.addLetter("Q");
    field.addLetter("U_9");
    field.addLetter("Zz_0");
    for (const double prog : {0.0, 0.5, 1.0}) {
        field.stepIntro(prog);
        field.stepBlowaway(prog);
    }
    // Three rounds of steps must not repeat a report. Zz_0 lacks both its form and its placement
    // and so makes two.
    EXPECT_EQ(reports, Array<std::string>({"placements Menu_titleNowhere", "placement Q", "placement U_9",
                                           "letter Zz", "placement Zz_0"}));
}

TEST(Gate, OpensToTheThreeNamedSolidsAndToNothingElse) {
    // Tapping a solid again takes it back: the fifth case ends without asked2 and fails, while the
    // sixth drops unasked1 and passes with the three in another order.
    const std::pair<Targets, bool> cases[] = {
        {{}, false},
        {{"asked1", "asked2"}, false},
        {{"asked1", "asked2", "unasked1"}, false},
        {{"asked1", "asked2", "asked3", "unasked1"}, false},
        {{"asked1", "asked2", "asked3", "asked2"}, false},
        {{"unasked1", "asked3", "asked1", "unasked1", "asked2"}, true},
    };
    for (const auto& [solids, passes] : cases) {
        SettledTitle game;
        game.submit(solids);
        game.step(25);
        EXPECT_EQ(InfoLayer::IS_OPEN, passes) << testing::PrintToString(solids);
        // A wrong answer brings the notice with its okay instead of the page, so exactly one of
        // the two must show.
        EXPECT_EQ(game.offers("okay"), !passes) << "the notice";
    }
}

TEST(Gate, ClosesWithoutAWordAtATapOutsideButNotAtOneInside) {
    SettledTitle game;
    game.openGate();
    game.tap(Point2d{800, 200});
    EXPECT_TRUE(game.offers("submit"));
    game.tap(Point2d{60, 400});
    game.step(25);
    EXPECT_FALSE(game.offers("backdrop"));
    EXPECT_FALSE(InfoLayer::IS_OPEN);
}

TEST(Gate, NeverStandsOverAWordThatHasBlownAway) {
    // Both orders are tried, as the finger that lands first decides: after info the word stays,
    // after title it blows away.
    for (const auto& [first, second] : {std::pair{"info", "title"}, {"title", "info"}}) {
        SettledTitle game;
        game.tapBoth(first, second);
        game.step(40);
        // With title first there may be no gate to cancel. With info first the gate has to go, as
        // it could cover titleLetter and so hide that the word had blown away.
        if (game.offers("cancel")) game.tap("cancel");
        game.step(12);
        EXPECT_EQ(game.offers("titleLetter"), first == std::string_view("title"));
    }
}

/// The targets that a finger landing anywhere on the stage's border would touch.
std::set<std::string> touchedAlongTheBorder() {
    constexpr double STRIDE = 2;
    // Both loops stop short of the far end, so the last corner is added by itself.
    Array<Point2d> places{{FrameBounds::width, FrameBounds::height}};
    for (double x = 0; x < FrameBounds::width; x += STRIDE)
        places.push({x, 0}), places.push({x, FrameBounds::height});
    for (double y = 0; y < FrameBounds::height; y += STRIDE)
        places.push({0, y}), places.push({FrameBounds::width, y});

    std::set<std::string> names;
    const TouchManager::Responses targets = TouchManager::getResponsesByDepth();
    for (const Point2d place : places)
        for (const Ref<TouchResponse>& touched : TouchManager::getAllTouchedObjects(place, targets))
            names.insert(touched->label);
    return names;
}

TEST(Gate, KeepsFingersOnTheStagesEdgeOffWhatLiesBelowAsItOpensStandsAndCloses) {
    const std::set<std::string> gate{"backdrop", "cancel",   "submit",   "asked1",   "asked2",  "asked3",
                                     "unasked1", "unasked2", "unasked3", "unasked4", "unasked5"};
    for (const char* profile : {"tablet", "desktop", "phone", "wide-phone", "classic-phone"}) {
        SettledTitle game(profile);
        game.tap("info");
        // The tap has run just two frames, so the gate is still on its way in; likewise it is on
        // its way out after the tap on cancel below.
        const std::set<std::string> opening = touchedAlongTheBorder();
        game.step(10);
        const std::set<std::string> open = touchedAlongTheBorder();
        game.tap("cancel");
        const std::set<std::string> closing = touchedAlongTheBorder();
        for (const auto& touched : {opening, open, closing})
            for (const std::string& name : touched)
                EXPECT_TRUE(gate.contains(name)) << "@" << name << " on " << profile;
    }
}

// Looks through the active responses without asking for a place, so unlike offers() it also finds
// a target that is covered or off the stage.
bool isActive(std::string_view target) {
    return std::ranges::any_of(TouchManager::getResponses(),
                               [&](const Ref<TouchResponse>& response) { return response->label == target; });
}

/// A toddler flails at every window, the gate and the notice after a wrong answer, with up to five fingers.
/// Meanwhile a grown-up taps one thing at a time: the icon whenever no window is up, which opens the gate or,
/// once it has been open a while, closes the page; and on each gate, in turn, one of the answers below.
TEST(Gate, OpensThePageForAFlailingToddlerOnlyWithTheNamedSolids) {
    struct Answer {
        int wait = 0; ///< Frames left to the toddler.
        std::vector<std::string_view> taps;
    };
    const Answer answers[] = {
        {0, {"asked1", "asked2", "asked3", "submit"}},   // Right, unless the toddler gets in the way.
        {15, {"submit"}},                                // Whatever the toddler has chosen.
        {0, {"asked2", "unasked1", "asked3", "submit"}}, // One wrong, unless the toddler puts it right.
    };
    constexpr int FRAMES = 1200;
    int openings = 0;
    for (const std::uint64_t seed : {1, 2, 3}) {
        SettledTitle game;
        const ModalWindowManager& windows = ModalWindowManager::shared();
        // Looked up while no window covers the icon, and then used for the whole run.
        const Point2d icon = TouchMap::findTarget("info").value();
        replay::Monkey toddler(*game.app, seed, -1);
        replay::GateWatch watch;
        const DisplayObject* window = nullptr;
        int shownFor = 0;
        int gates = 0;
        const Answer* answer = nullptr; ///< The grown-up's, to the gate on screen.
        int tapped = 0;
        bool grownUpIsDown = false;
        for (int frame = 0; frame < FRAMES; ++frame) {
            // The last child is the window on top; without a parent no window is up.
            const DisplayObject* shown = windows.parent() ? windows.getChildren().last().get() : nullptr;
            ++shownFor;
            // Stores the new window and compares the old one with it. A change restarts the counts
            // of frames and taps; a gate takes the next answer in turn, the fourth gate the first
            // one again, and a notice takes none.
            if (std::exchange(window, shown) != shown) {
                shownFor = 0;
                tapped = 0;
                answer = dynamic_cast<const ParentalGate*>(shown) ? &answers[gates++ % std::size(answers)]
                                                                  : nullptr;
            }

            // The toddler plays on windows alone; its fingers are lifted before the grown-up goes
            // for the icon.
            if (window)
                toddler.flail();
            else
                toddler.liftAll();

            std::optional<Point2d> place;
            // The grown-up's finger stays down for one step and lifts before the next, so a new
            // tap comes at most in every second frame.
            if (std::exchange(grownUpIsDown, false)) {
                game.app->onTouchEnd(0);
            } else if (!window) {
                ASSERT_TRUE(isActive("info"))
                    << "the icon has gone in " << game.module() << ", seed " << seed << ", frame " << frame;
                place = icon;
            } else if (answer && tapped < std::ssize(answer->taps) && shownFor >= answer->wait) {
                // A target that cannot be touched now does not count as tapped and is tried again
                // in the next frame.
                place = TouchMap::findTarget(answer->taps[tapped]);
                tapped += place.has_value();
            }
            if (place) game.app->onTouchBegin(0, *place);
            grownUpIsDown = place.has_value();

            game.step();
            ASSERT_TRUE(watch.check()) << "seed " << seed << ", frame " << frame;
        }
        openings += watch.openings();
    }
    // Without a single opening the checks above would have proved little.
    EXPECT_GT(openings, 0);
}

TEST(ModalWindows, AreAllGoneAfterASwitchWhetherOpeningOpenOrClosingWithAnotherWaiting) {
    // 0 is the gate just tapped open, 1 the gate after ten more frames, 2 the gate closing on an
    // empty answer with the notice to come.
    for (const int moment : {0, 1, 2}) {
        SettledTitle game;
        game.tap("info");
        if (moment > 0) game.step(10);
        if (moment > 1) game.tap("submit");
        dynamic_cast<Alphabet&>(*FrameBounds::stageRef->root()).selectModuleNoIntro("Title");
        // Read before any further step, so the switch itself has to remove the windows.
        EXPECT_FALSE(ModalWindowManager::shared().parent()) << moment;

        game.step(160);
        game.openGate();
        game.tap("cancel");
        game.step(25);
        EXPECT_TRUE(game.offers("title")) << moment;
    }
}

/// The frame, counted from the passed gate, on which each line and then each button of the overlay starts
/// to move in.
std::vector<int> overlayEntrances(SettledTitle& game) {
    const InfoLayer* overlay = nullptr;
    // The overlay already hangs on the stage while closed, so its resting places can be read
    // before the gate is passed.
    for (const auto& child : FrameBounds::stageRef->getChildren())
        if (const auto* layer = dynamic_cast<const InfoLayer*>(child.get())) overlay = layer;
    const auto look = [overlay] {
        std::vector<double> places;
        for (const auto& part : overlay->getChildren()) {
            // The sum of x and alpha shows a slide or a fade in one number.
            if (dynamic_cast<const InfoUnit*>(part.get())) places.push_back(part->x() + part->alpha());
            if (dynamic_cast<const InfoButton*>(part.get())) places.push_back(part->y());
        }
        return places;
    };

    const std::vector<double> before = look();
    std::vector<int> entrances(before.size(), 0);
    game.submit(); // The overlay opens, and takes its first step, as the finger lifts.
    for (int frame = 2; frame <= 100; ++frame) {
        game.step();
        const std::vector<double> now = look();
        // Keeps the first change of each part; one that never moves stays at 0 and fails the
        // comparison.
        for (size_t i = 0; i < now.size(); ++i)
            if (!entrances[i] && now[i] != before[i]) entrances[i] = frame;
    }
    return entrances;
}

TEST(InfoOverlay, SlidesItsLinesInOneByOneAndThenRaisesItsButtons) {
    // On the tablet ten lines start 4 frames apart, from 30 to 66, and after a gap of 14 three
    // buttons follow 6 apart; the phone has six lines and the same gaps.
    const std::vector<int> tablet{30, 34, 38, 42, 46, 50, 54, 58, 62, 66, 80, 86, 92};
    const std::vector<int> phone{30, 34, 38, 42, 46, 50, 64, 70, 76};
    for (const auto& [profile, entrances] : {std::pair{"tablet", tablet}, {"phone", phone}}) {
        SettledTitle game(profile);
        EXPECT_EQ(overlayEntrances(game), entrances) << profile;
    }
}

TEST(InfoOverlay, ResetsTheProgressOnlyOnAYes) {
    SettledTitle game;
    game.submit();
    game.step(130);
    game.tap("reset_progress");
    game.step(10);
    game.tapBoth("yes", "no"); // The later finger lifts first, and its answer stands.
    game.step(12);
    EXPECT_EQ(DataManager::getMaxLetterKey(), "E");

    game.tap("reset_progress");
    game.step(10);
    game.tap("yes");
    EXPECT_EQ(DataManager::getMaxLetterKey(), "A");
    EXPECT_EQ(AlphabetModuleManager::getMaxLetterKey(), "A");
}

TEST(InfoOverlay, LinksOnlyToTheBundleAndTheCreditedProjects) {
    // Static, so that the opener can reach it without a capture; cleared in case the test runs
    // more than once.
    static std::vector<std::string> opened;
    opened.clear();
    SettledTitle game;
    LinkManager::registerLinks({.instruments = "https://i.example", .recordings = "https://r.example"});
    setUrlOpener([](const std::string& url) { return opened.push_back(url), true; });
    game.submit();
    game.step(130);
    for (const char* link :
         {"corvin", "imelah", "orlath", "freesound", "moregames", "rate_this_app", "soundcredits", "website"})
        game.tap(link);
    setUrlOpener(nullptr);

    // Eight links are tapped but four addresses open, listed in the order of the taps.
    std::vector<std::string> expected{"https://i.example", "https://r.example"};
    for (const char* page : {"pages/soundCredits/index.html", "pages/index.html"}) {
        EXPECT_TRUE(fileExists(bundlePath(page))) << page;
        // The bundle's path may hold characters, such as spaces, that a file address has to
        // escape.
        expected.push_back("file://" + escapeUrlText(bundlePath(page)));
    }
    EXPECT_EQ(opened, expected);
}

TEST(Links, AreBuiltOnTheirHostsWithTheirTextEscaped) {
    LinkManager::registerLinks({.socialNetwork = "https://s.example", .maker = "https://m.example"});
    LinkManager::setLinkForCode("post", "A & B #1", LinkManager::Type::TweetAbout);
    // The same code gives a web page with false and an app's own scheme with true.
    EXPECT_EQ(LinkManager::getUrlForCode("corvin", false), "https://s.example/tollbrook");
    EXPECT_EQ(LinkManager::getUrlForCode("corvin", true), "twitter://user?screen_name=tollbrook");
    // A space becomes %20, & becomes %26 and # becomes %23; left bare, the last two would cut the
    // text short.
    EXPECT_EQ(LinkManager::getUrlForCode("post", false),
              "https://s.example/intent/tweet?text=A%20%26%20B%20%231");
    EXPECT_EQ(LinkManager::getUrlForCode("moregames", false),
              "https://m.example/iOS/index.html?from=quillory");
    EXPECT_EQ(LinkManager::getUrlForCode("unknown", false), "");
}

} // namespace
} // namespace quillory
