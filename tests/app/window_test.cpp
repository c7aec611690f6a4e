#include "platform/image.h"
#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/desktop.h"
#include "window_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace quillory {
namespace {

constexpr int BALL = SamplePicture::BALL_COLOR;
constexpr int SKY = SamplePicture::SKY_COLOR;

/// As many frames as a screen may take to show what is asked of it, on the slowest machine that runs these.
constexpr int SHOWING = 600;

class RealWindow : public testing::Test {
protected:
    bool comesToShow(WatchedProgram& program, int color, int x, int y) const {
        return program.waitsFor([&] { return looksLike(desktop.colorAt(x, y), color); }, SHOWING);
    }

    Desktop desktop{800, 400};
};

TEST_F(RealWindow, ThePictureAnswersADragThroughTheBarsAndOnlyCtrlQQuits) {
    WatchedProgram program(desktop, "sample_program", "--device tablet");
    ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
    EXPECT_EQ(desktop.colorAt(125, 200), 0);
    EXPECT_TRUE(comesToShow(program, SKY, 140, 200));

    program.input("key Escape key q");
    program.touchDown({400, 200});
    program.touchMove({200, 100});
    EXPECT_TRUE(comesToShow(program, BALL, 200 - 30, 100));
    EXPECT_TRUE(comesToShow(program, BALL, 200 + 30, 100));
    EXPECT_TRUE(comesToShow(program, SKY, 400, 200));

    program.touchUp();
    EXPECT_EQ(program.quits(), 0);
}

TEST_F(RealWindow, AResizedWindowKeepsItsStage) {
    WatchedProgram program(desktop, "sample_program", "--window 400x300");
    ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
    program.input("search --name Quillory windowmove 0 0 windowsize 800 300");
    EXPECT_TRUE(comesToShow(program, BALL, 400, 130));
    EXPECT_TRUE(comesToShow(program, SKY, 205, 5));
    EXPECT_TRUE(comesToShow(program, 0, 605, 150));
}

TEST_F(RealWindow, LosingFocusLetsGoAndRegainingItPlaysOn) {
    WatchedProgram program(desktop, "sample_program", "--window 400x300");
    ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
    // Each change of focus is waited for as the program tells it.
    const std::string focus = "search --name Quillory windowfocus";
    program.input(focus);
    program.touchDown({400, 200});
    program.touchMove({300, 200});
    ASSERT_TRUE(comesToShow(program, BALL, 300, 200));

    program.input("search --maxdepth 0 --name '' windowfocus");
    program.waitForFocus(false);
    program.input(focus + " mousemove 400 100 mouseup 1");
    program.waitForFocus(true);
    // The window no longer holds that button, and so tells nothing of its release; a press that comes with it
    // is taken for none, and is made again.
    constexpr int PRESSES = 5, PRESS_FRAMES = 30;
    int presses = 1;
    while (!program.landsWithin({300, 200}, PRESS_FRAMES))
        ASSERT_LT(presses++, PRESSES);
    program.touchMove({250, 100});
    EXPECT_TRUE(comesToShow(program, BALL, 250, 100));
}

/// Watched, the program says where a target can be touched, and stops at a frame to wait for a touch there.
TEST_F(RealWindow, TellsWhereToTouchAndHoldsItsFramesForTheTouch) {
    WatchedProgram program(desktop, "sample_program", "--device tablet");
    ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
    const std::optional<Pixel> ball = program.locate("@ball");
    ASSERT_TRUE(ball);
    EXPECT_TRUE(looksLike(desktop.colorAt(ball->x, ball->y), BALL));
    // The stage's 768 units are the window's 400 pixels.
    constexpr double PIXELS = 80 * 400 / 768.0;
    const std::optional<Pixel> left = program.locate("@ball+-80,0"), below = program.locate("+0,80", *ball);
    ASSERT_TRUE(left && below);
    EXPECT_NEAR(left->x, ball->x - PIXELS, 1);
    EXPECT_NEAR(below->y, ball->y + PIXELS, 1);
    EXPECT_EQ(below->x, ball->x);
    EXPECT_EQ(program.ask("@moon"), "none");
    EXPECT_EQ(program.ask("@ball+1,1,1"), "unreadable");

    const std::int64_t frame = program.frame() + 30;
    program.holdAt(frame);
    program.locate("@ball");
    EXPECT_EQ(program.answerFrame(), frame) << "no frame goes by while it waits";
    program.touchDown(*ball);
    EXPECT_EQ(program.downFrame(), frame);
    EXPECT_EQ(program.events().phase(), "held");
    while (!program.isHeld() && program.frame() <= frame + 1)
        program.readLine();
    EXPECT_TRUE(program.isHeld()) << "the touch holds the program in the frame after it";
    EXPECT_EQ(program.frame(), frame + 1);
    program.touchUp();
    EXPECT_EQ(program.events().phase(), "rest");

    program.holdAt(program.frame() + 1);
    program.stopAsking();
    EXPECT_NO_THROW(program.waitFrames(30)) << "a watcher that has gone lets the program go";
}

/// What a wait for the program throws, or nothing when it comes to an end.
std::string failureOf(const std::function<void()>& wait) {
    try {
        wait();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

/// A program that plays on where it should end fails the wait for its end in a bound of its own, long before
/// the suite would give up on the test.
TEST_F(RealWindow, AProgramThatPlaysOnFailsTheWaitForItsEnd) {
    {
        WatchedProgram program(desktop, "sample_program", "--device tablet", "SAMPLE_IGNORES_CTRL_Q=1");
        ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
        const std::int64_t asked = program.frame();
        EXPECT_THAT(failureOf([&] { program.quits(); }), testing::HasSubstr("after Ctrl+Q"));
        EXPECT_GT(program.frame(), asked + WatchedProgram::ANSWERING_FRAMES) << "it gave up too soon";
        EXPECT_LT(program.frame(), asked + 2 * WatchedProgram::ANSWERING_FRAMES);
    }
    // A launch that should have failed, and started after all.
    Process program = desktop.start("sample_program");
    EXPECT_THAT(failureOf([&] { program.exitStatus(std::chrono::seconds(2)); }),
                testing::HasSubstr("has not ended after 2 s"));
}

TEST_F(RealWindow, SaysInOneLineThatThereIsNoGL) {
    const TempFolder folder;
    const std::string log = folder / "log";
    Process program =
        desktop.start("quillory", fmt::format("2>'{}'", log), "__EGL_VENDOR_LIBRARY_FILENAMES=/none");
    EXPECT_EQ(program.exitStatus(), 1);
    const std::string said = readFile(log).value();
    EXPECT_TRUE(said.starts_with("quillory: cannot make an OpenGL ES 2.0 context")) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

/// The alphabet itself, on a tablet's stage that fills the screen, played by the scripts in tests/plays.
class RealAlphabet : public testing::Test {
protected:
    static constexpr int GROUND_OF_B = 0xC8553D, GROUND_OF_MENU = 0x27445C;

    bool showsGround(int color) const { return looksLike(desktop.colorAt(10, 370), color); }

    bool hasSaved(std::string_view module) const {
        const std::string progress = readFile(desktop.stateFolder() + "/progress").value_or("");
        return progress.find(fmt::format("currModuleKey=\"{}\n", module)) != progress.npos;
    }

    /// Fails the test, naming the play and its line, where the play cannot go on.
    void plays(WatchedProgram& program, std::string_view name, std::string_view lastModule = {}) const {
        const std::string path = fmt::format("{}/{}.play", QUILLORY_PLAYS, name);
        playsScript(program, readFile(path).value(), fmt::format("{}.play", name), lastModule);
    }

    void playsScript(WatchedProgram& program, std::string_view script, std::string_view name,
                     std::string_view lastModule = {}) const {
        try {
            WindowPlayer(program).play(replay::Script::parse(script), lastModule);
        } catch (const replay::ScriptError& error) {
            FAIL() << fmt::format("{}:{}: {} (frame {}); the screen is in {}, after\n{}", name, error.line,
                                  error.what(), program.frame(), keepsTheScreen(), program.lastLines());
        }
    }

    /// Where the test's picture of the screen is kept after the test.
    std::string keepsTheScreen() const {
        const Desktop::Picture picture = desktop.picture();
        Image image =
            Image::filled(picture.width, static_cast<int>(picture.pixels.size()) / picture.width, 0);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.setColor(x, y, picture.at(x, y));
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string path =
            fmt::format("{}{}.{}.png", testing::TempDir(), test.test_suite_name(), test.name());
        return writePng(path, image) ? path : "nowhere: it cannot be written";
    }

    /// From a first launch, through the title and A, as the first-launch play goes; B is kept.
    void comesToB(WatchedProgram& program) const {
        ASSERT_NO_FATAL_FAILURE(plays(program, "alphabet", "B"));
        ASSERT_TRUE(program.waitsFor([&] { return hasSaved("B") && showsGround(GROUND_OF_B); }, SHOWING));
    }

    /// Ctrl+Shift+M opens every letter, from wherever the child is.
    bool goesToTheMenu(WatchedProgram& program) const {
        program.input("key ctrl+shift+m");
        return program.waitsFor([&] { return hasSaved("Menu") && showsGround(GROUND_OF_MENU); }, SHOWING);
    }

    Desktop desktop{512, 384};
};

TEST_F(RealAlphabet, GoesFromTheTitleToBIsKilledAndStartsAgainInBWhereverItCouldNotSaveSince) {
    {
        WatchedProgram program(desktop);
        ASSERT_NO_FATAL_FAILURE(comesToB(program));
        program.kill();
    }
    {
        WatchedProgram program(desktop);
        ASSERT_TRUE(program.waitsForModule("B", SHOWING));
        ASSERT_TRUE(program.waitsFor([&] { return showsGround(GROUND_OF_B); }, SHOWING));

        // The child plays on into the menu where nothing can be saved, and comes back to B.
        const ReadOnlyFolder frozen(desktop.stateFolder());
        if (!frozen.holds()) GTEST_SKIP() << "this file system cannot keep root from writing";
        program.input("key ctrl+shift+m");
        EXPECT_TRUE(program.waitsForModule("Menu", SHOWING));
        EXPECT_TRUE(program.waitsFor([&] { return showsGround(GROUND_OF_MENU); }, SHOWING));
        EXPECT_EQ(program.quits(), 0);
    }
    WatchedProgram program(desktop);
    EXPECT_TRUE(program.waitsForModule("B", SHOWING));
    EXPECT_TRUE(program.waitsFor([&] { return showsGround(GROUND_OF_B); }, SHOWING));
}

TEST_F(RealAlphabet, PlaysOnWhereItCannotSaveAndOpensTheMenuAtTheShortcut) {
    ASSERT_TRUE(writeFile(desktop.stateFolder(), "a file in the folder's place, which stops even root"));
    WatchedProgram program(desktop);
    ASSERT_NO_FATAL_FAILURE(plays(program, "alphabet", "B"));
    program.input("key ctrl+shift+m");
    EXPECT_TRUE(program.waitsForModule("Menu", SHOWING));
    EXPECT_TRUE(program.waitsFor([&] { return showsGround(GROUND_OF_MENU); }, SHOWING));
    EXPECT_EQ(program.quits(), 0);
}

/// Each scene from H to Z, played by its own play in the real window. The walk is cut in parts that run side
/// by side, each from a first launch.
class RealWalk : public RealAlphabet {
protected:
    static constexpr int WHITE = 0xFFFFFF;

    /// Plays each scene from `first` to `last` and goes through its way out, which leads to the next; the
    /// program then quits, having missed nothing.
    void walksThrough(char first, char last) {
        WatchedProgram program(desktop);
        if (first == 'H') {
            ASSERT_NO_FATAL_FAILURE(plays(program, "alphabet"));
        } else {
            ASSERT_TRUE(program.waitsForModule("Title", SHOWING));
            ASSERT_NO_FATAL_FAILURE(opensFromTheMenu(program, first));
        }
        for (char letter = first; letter <= last; ++letter) {
            const std::string name(1, letter);
            ASSERT_TRUE(program.waitsFor([&] { return hasSaved(name); }, SHOWING)) << name;
            ASSERT_NO_FATAL_FAILURE(plays(program, std::string(1, static_cast<char>(letter + 'a' - 'A'))));
        }
        EXPECT_EQ(program.quits(), 0);
    }

    /// Lifts the scene's tile once the tiles have come in, and pulls it down into its scene.
    void opensFromTheMenu(WatchedProgram& program, char letter) const {
        ASSERT_TRUE(goesToTheMenu(program));
        ASSERT_NO_FATAL_FAILURE(playsScript(program,
                                            fmt::format("until target menu.{0} {1}\n"
                                                        "wait 130\n"
                                                        "tap @menu.{0}\n"
                                                        "wait 20\n"
                                                        "drag @menu.{0} +0,160 10\n"
                                                        "until module {0} 60\n",
                                                        letter, SHOWING),
                                            fmt::format("the pull on {}'s tile", letter)));
    }

    bool showsTheGate() const { return looksLike(desktop.colorAt(420, 130), WHITE); }

    /// Answers the gate as a grown-up would, by reading it, and tries again after a wrong answer until the
    /// grown-ups' page opens. What one picture of the turning solids leaves open is guessed.
    bool passesTheGate(WatchedProgram& program) const {
        replay::EventLog& events = program.events();
        for (int attempt = 0; attempt < 40; ++attempt) {
            program.press("@info");
            if (!program.waitsFor([&] { return showsTheGate() && program.locate("@submit"); }, SHOWING))
                return false;
            for (const auto& [x, y] : chooseAskedSolids(desktop.picture()))
                program.press({x, y});
            program.press("@submit");
            bool hasPassed = false;
            if (!program.waitsFor(
                    [&] {
                        hasPassed = events.takeEvent(Journal::Kind::Sound, "info.intro").has_value();
                        return hasPassed || program.locate("@okay");
                    },
                    SHOWING))
                return false;
            if (hasPassed) return true;
            // That's not quite it: the notice's button leads back to the title.
            program.press("@okay");
            if (!program.waitsFor([&] { return program.locate("@info").has_value(); }, SHOWING)) return false;
        }
        return false;
    }

    /// The grown-ups' page hops in before its button leads back.
    static constexpr int GROWN_UPS_PAGE_OPENING = 136;

private:
    /// The gate's sentence names the solids in red, and each name has its own width, ascenders and
    /// descenders.
    static std::vector<std::string_view> readAskedSolids(const Desktop::Picture& shot) {
        constexpr int TOP = 130, BOTTOM = 150, X_HEIGHT = 138, DESCENT = 145;
        const auto isRed = [&](int x, int y) {
            const int pixel = shot.at(x, y);
            return (pixel >> 16 & 0xFF) > (pixel >> 8 & 0xFF) + 60;
        };
        const auto hasRed = [&](int x, int fromY, int toY) {
            for (int y = fromY; y < toY; ++y)
                if (isRed(x, y)) return true;
            return false;
        };
        std::vector<std::string_view> names;
        for (int x = 80; x < 450; ++x) {
            if (!hasRed(x, TOP, BOTTOM)) continue;
            int end = x, gap = 0;
            bool rises = false;
            for (; gap <= 4 && end < 450; ++end) {
                const bool red = hasRed(end, TOP, BOTTOM);
                gap = red ? 0 : gap + 1;
                rises = rises || hasRed(end, TOP, X_HEIGHT);
            }
            const int width = end - gap - x;
            const bool startsWithDescender = hasRed(x, DESCENT, BOTTOM) || hasRed(x + 1, DESCENT, BOTTOM);
            names.push_back(width < 31   ? (rises ? "cube" : "cone")
                            : width < 41 ? "sphere"
                            : width < 55 ? (startsWithDescender ? "pyramid" : "cylinder")
                                         : "hemisphere");
            x = end;
        }
        return names;
    }

    /// The juggler's sleeves are the only blues of their kind on his stage; the balls are brighter or
    /// greener.
    static bool isSleeve(int pixel) {
        const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
        return red >= 0x40 && red <= 0x60 && green >= 0x60 && green <= 0xB0 && blue >= 0xD0;
    }

    /// A point well inside the lowest sleeve: an elbow, which moves the least as he juggles.
    static std::optional<std::pair<int, int>> findElbow(const Desktop::Picture& shot) {
        for (int y = 378; y >= 8; --y)
            for (int x = 8; x < shot.width - 8; ++x)
                if (isSleeve(shot.at(x, y)) && isSleeve(shot.at(x, y - 6)) &&
                    isSleeve(shot.at(x - 3, y - 3)) && isSleeve(shot.at(x + 3, y - 3)))
                    return std::pair{x, y - 3};
        return std::nullopt;
    }

    struct Cell {
        int x, y;
        std::vector<std::string_view>
            kinds;    ///< What it may be; none for the solids that are never asked for.
        int fill = 0; ///< How much of a small disc round the middle it covers.
        bool isTaken = false;
    };

    /// A cube shows its pale top, a sphere is a plain ball, and a pyramid comes to a point. The two solids
    /// that are never asked for are shaded in colours of their own. Of the others, a cylinder fills the
    /// middle most and a hemisphere least, as they turn.
    static Cell readSolid(const Desktop::Picture& shot, int x0, int y0) {
        constexpr int LIGHT = 0x66B5B5, DARK = 0x2A7079, PALE = 0xB4E0DC, MIDDLE = 16;
        int dark = 0, pale = 0, shaded = 0, top = -1;
        Cell cell{x0, y0, {}};
        for (int y = y0 - 30; y <= y0 + 30; ++y)
            for (int x = x0 - 40; x <= x0 + 40; ++x) {
                const int pixel = shot.at(x, y);
                if (pixel == WHITE) continue;
                if (top < 0) top = y;
                dark += pixel == DARK;
                pale += pixel == PALE;
                shaded += pixel != LIGHT && pixel != DARK && pixel != PALE;
                const int dx = x - x0, dy = y - y0;
                cell.fill += dx * dx + dy * dy <= MIDDLE * MIDDLE;
            }
        int topWidth = 0;
        for (int x = x0 - 40; x <= x0 + 40 && top >= 0; ++x)
            topWidth += shot.at(x, top + 2) != WHITE;
        constexpr int FULL = 797; // the pixels of the disc
        if (shaded > 700) return cell;
        cell.kinds = pale > 60                        ? std::vector<std::string_view>{"cube"}
                     : cell.fill == FULL && dark == 0 ? std::vector<std::string_view>{"sphere"}
                     : topWidth <= 4 && dark >= 40
                         ? std::vector<std::string_view>{"pyramid"}
                         : std::vector<std::string_view>{"hemisphere", "cone", "cylinder"};
        return cell;
    }

    /// Where to touch the solids that the gate asks for.
    static std::vector<std::pair<int, int>> chooseAskedSolids(const Desktop::Picture& shot) {
        std::vector<Cell> cells;
        for (const int y : {183, 245})
            for (const int x : {130, 212, 297, 381})
                cells.push_back(readSolid(shot, x, y));
        std::vector<Cell*> alike;
        for (Cell& cell : cells)
            if (cell.kinds.size() > 1) alike.push_back(&cell);
        std::ranges::sort(alike, {}, &Cell::fill);
        if (alike.size() == 3)
            for (std::size_t i = 0; i < alike.size(); ++i)
                alike[i]->kinds = {std::array{"hemisphere", "cone", "cylinder"}[i]};
        std::vector<std::pair<int, int>> touches;
        for (const std::string_view name : readAskedSolids(shot)) {
            const auto mayBe = [&](const Cell& cell) {
                return !cell.isTaken && std::ranges::find(cell.kinds, name) != cell.kinds.end();
            };
            auto cell = std::ranges::find_if(cells, mayBe);
            if (cell == cells.end())
                cell =
                    std::ranges::find_if(cells, [](const Cell& c) { return !c.isTaken && !c.kinds.empty(); });
            if (cell == cells.end()) break;
            cell->isTaken = true;
            touches.emplace_back(cell->x, cell->y);
        }
        return touches;
    }
};

TEST_F(RealWalk, GoesFromAFirstLaunchThroughHToJ) {
    walksThrough('H', 'J');
}

TEST_F(RealWalk, GoesFromTheMenuThroughKToM) {
    walksThrough('K', 'M');
}

TEST_F(RealWalk, GoesFromTheMenuThroughNToP) {
    walksThrough('N', 'P');
}

TEST_F(RealWalk, GoesFromTheMenuThroughQToS) {
    walksThrough('Q', 'S');
}

TEST_F(RealWalk, GoesFromTheMenuThroughTToW) {
    walksThrough('T', 'W');
}

TEST_F(RealWalk, GoesFromTheMenuThroughXToZAndOutOfTheZByItsMenuIcon) {
    walksThrough('X', 'Z');
}

/// The title, reached from the menu, leads grown-ups through their gate to their page and back; a launch
/// after that starts again at the title, and one after a scene was left unfinished starts again in it.
TEST_F(RealWalk, PassesTheGateAndStartsAgainWhereItWas) {
    {
        WatchedProgram program(desktop);
        ASSERT_TRUE(program.waitsForModule("Title", SHOWING));
        ASSERT_TRUE(goesToTheMenu(program));
        ASSERT_NO_FATAL_FAILURE(playsScript(program,
                                            "until target title 120\n"
                                            "wait 30\n"
                                            "tap @title\n"
                                            "wait 20\n"
                                            "tap @title\n"
                                            "until module Title 60\n",
                                            "the way from the menu to the title"));
        ASSERT_TRUE(program.waitsFor([&] { return hasSaved("Title"); }, SHOWING));
        // The button for grown-ups comes after the title has said its name, and leads back from their page.
        ASSERT_TRUE(program.waitsFor([&] { return program.locate("@info").has_value(); }, SHOWING));
        ASSERT_TRUE(passesTheGate(program));
        program.waitFrames(GROWN_UPS_PAGE_OPENING);
        program.press("@info");
        EXPECT_TRUE(program.waitsFor(
            [&] { return program.events().takeEvent(Journal::Kind::Sound, "info.outro").has_value(); },
            SHOWING));
        EXPECT_EQ(program.quits(), 0);
        EXPECT_EQ(program.events().missing(), "");
    }
    {
        WatchedProgram program(desktop);
        EXPECT_TRUE(program.waitsForModule("Title", SHOWING));
        ASSERT_NO_FATAL_FAILURE(opensFromTheMenu(program, 'M'));
        ASSERT_TRUE(program.waitsFor([&] { return hasSaved("M"); }, SHOWING));
        program.kill();
    }
    WatchedProgram program(desktop);
    EXPECT_TRUE(program.waitsForModule("M", SHOWING));
}

TEST(Launch, SaysInOneLineWhatIsLacking) {
    const TempFolder folder;
    const std::string program = programDirectory() + "/quillory", strayCopy = folder / "quillory";
    const std::string log = folder / "log";
    std::filesystem::copy_file(program, strayCopy);

    for (const auto& [path, complaint] : {std::pair{program, "quillory: cannot open a display"},
                                          std::pair{strayCopy, "quillory: cannot find the bundle"}}) {
        Process run(fmt::format("env -u DISPLAY SDL_VIDEODRIVER=x11 '{}' 2>'{}'", path, log));
        EXPECT_EQ(run.exitStatus(), 1);
        const std::string said = readFile(log).value();
        EXPECT_TRUE(said.starts_with(complaint)) << said;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

} // namespace
} // namespace quillory
