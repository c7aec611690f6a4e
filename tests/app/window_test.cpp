#include "scene_walks.h"

#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

namespace quillory {
namespace {

constexpr int BALL = SamplePicture::BALL_COLOR;
constexpr int SKY = SamplePicture::SKY_COLOR;

class RealWindow : public testing::Test {
protected:
    bool comesToShow(int color, int x, int y) const {
        return eventually([&] { return looksLike(desktop.colorAt(x, y), color); });
    }

    Desktop desktop{800, 400};
};

TEST_F(RealWindow, ThePictureAnswersADragThroughTheBarsAndOnlyCtrlQQuits) {
    Process program = desktop.start("sample_program", "--device tablet");
    ASSERT_TRUE(comesToShow(BALL, 400, 200));
    EXPECT_EQ(desktop.colorAt(125, 200), 0);
    EXPECT_TRUE(comesToShow(SKY, 140, 200));

    desktop.xdotool("key Escape key q mousemove 400 200 mousedown 1 sleep 1 mousemove 200 100");
    EXPECT_TRUE(comesToShow(BALL, 200 - 30, 100));
    EXPECT_TRUE(comesToShow(BALL, 200 + 30, 100));
    EXPECT_TRUE(comesToShow(SKY, 400, 200));

    desktop.xdotool("mouseup 1 key ctrl+q");
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(RealWindow, AResizedWindowKeepsItsStage) {
    Process program = desktop.start("sample_program", "--window 400x300");
    ASSERT_TRUE(comesToShow(BALL, 400, 200));
    desktop.xdotool("search --name Quillory windowmove 0 0 windowsize 800 300");
    EXPECT_TRUE(comesToShow(BALL, 400, 130));
    EXPECT_TRUE(comesToShow(SKY, 205, 5));
    EXPECT_TRUE(comesToShow(0, 605, 150));
}

TEST_F(RealWindow, LosingFocusLetsGoAndRegainingItPlaysOn) {
    Process program = desktop.start("sample_program", "--window 400x300");
    ASSERT_TRUE(comesToShow(BALL, 400, 200));
    const std::string focus = "search --name Quillory windowfocus sleep 1";
    desktop.xdotool(focus + " mousemove 400 200 mousedown 1 sleep 1 mousemove 300 200");
    ASSERT_TRUE(comesToShow(BALL, 300, 200));

    desktop.xdotool("search --maxdepth 0 --name '' windowfocus sleep 1");
    desktop.xdotool(focus + " mousemove 400 100 sleep 1 mouseup 1");
    desktop.xdotool("mousemove 300 200 mousedown 1 sleep 1 mousemove 250 100");
    EXPECT_TRUE(comesToShow(BALL, 250, 100));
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

/// The alphabet itself, on a tablet's stage that fills the screen.
class RealAlphabet : public testing::Test {
protected:
    static constexpr int GROUND_OF_B = 0xC8553D, GROUND_OF_MENU = 0x27445C;

    bool showsGround(int color) const { return looksLike(desktop.colorAt(10, 370), color); }

    /// Taps where the title and the A stand, above the hole in the A, and then where the portal will appear,
    /// short of the title's icon.
    bool tapsThroughToB() const {
        return eventually([&] {
            desktop.xdotool("mousemove 256 157 click 1 sleep 0.1 mousemove 483 31 click 1 sleep 0.2");
            return showsGround(GROUND_OF_B);
        });
    }

    bool hasSaved(std::string_view module) const {
        const std::string progress = readFile(desktop.stateFolder() + "/progress").value_or("");
        return progress.find(fmt::format("currModuleKey=\"{}\n", module)) != progress.npos;
    }

    Desktop desktop{512, 384};
};

TEST_F(RealAlphabet, GoesFromTheTitleToBIsKilledAndStartsAgainInBWhereverItCouldNotSaveSince) {
    {
        Process program = desktop.start("quillory");
        ASSERT_TRUE(tapsThroughToB());
        ASSERT_TRUE(eventually([&] { return hasSaved("B"); }));
        program.kill();
    }
    ASSERT_TRUE(eventually([&] { return !showsGround(GROUND_OF_B); }));
    {
        Process program = desktop.start("quillory");
        ASSERT_TRUE(eventually([&] { return showsGround(GROUND_OF_B); }));

        // The child plays on into the menu where nothing can be saved, and comes back to B.
        const ReadOnlyFolder frozen(desktop.stateFolder());
        if (!frozen.holds()) GTEST_SKIP() << "this file system cannot keep root from writing";
        desktop.xdotool("key ctrl+shift+m");
        EXPECT_TRUE(eventually([&] { return showsGround(GROUND_OF_MENU); }));
        desktop.xdotool("key ctrl+q");
        EXPECT_EQ(program.exitStatus(), 0);
    }
    ASSERT_TRUE(eventually([&] { return !showsGround(GROUND_OF_MENU); }));
    Process program = desktop.start("quillory");
    EXPECT_TRUE(eventually([&] { return showsGround(GROUND_OF_B); }));
}

TEST_F(RealAlphabet, PlaysOnWhereItCannotSaveAndOpensTheMenuAtTheShortcut) {
    ASSERT_TRUE(writeFile(desktop.stateFolder(), "a file in the folder's place, which stops even root"));
    Process program = desktop.start("quillory");
    ASSERT_TRUE(tapsThroughToB());
    desktop.xdotool("key ctrl+shift+m");
    EXPECT_TRUE(eventually([&] { return showsGround(GROUND_OF_MENU); }));
    desktop.xdotool("key ctrl+q");
    EXPECT_EQ(program.exitStatus(), 0);
}

class RealWalk : public RealAlphabet {
protected:
    static constexpr int WHITE = 0xFFFFFF;

    const TempFolder folder;
    const std::string messages = folder / "messages";

    /// A button needs the finger down for a frame or more.
    static std::string press(int x, int y) {
        return fmt::format("mousemove {} {} mousedown 1 sleep 0.1 mouseup 1", x, y);
    }

    /// Sends a long play to xdotool in pieces of half a minute or so, each cut after a sleep: a button held
    /// down stays down from one piece to the next.
    void plays(std::string_view script) const {
        constexpr double PIECE = 30;
        double slept = 0;
        std::string piece;
        std::istringstream words{std::string(script)};
        for (std::string word; words >> word;) {
            piece += word + ' ';
            if (word != "sleep" || !(words >> word)) continue;
            piece += word + ' ';
            slept += std::stod(word);
            if (slept < PIECE) continue;
            desktop.xdotool(piece);
            piece.clear();
            slept = 0;
        }
        if (!piece.empty()) desktop.xdotool(piece);
    }

    /// Starts the program with its messages kept, which name whatever a scene asks for and the bundle lacks.
    Process startsKeepingItsMessages() const {
        return desktop.start("quillory", fmt::format("2>'{}'", messages));
    }

    /// Each message that names something missing, a line each.
    std::string missingInTheMessages() const {
        std::istringstream lines(readFile(messages).value_or(""));
        std::string missing;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("missing ")) missing += line + '\n';
        return missing;
    }

    /// From a first launch: the title, the A and its portal, and the shortcut to the menu.
    void comesToTheMenu() const {
        ASSERT_TRUE(tapsThroughToB());
        ASSERT_TRUE(eventually([&] { return hasSaved("B"); }));
        ASSERT_TRUE(goesToTheMenu());
    }

    /// Opens each scene from its tile, plays it to its way out and goes through, and comes back to the menu.
    void walksThrough(std::span<const Tile> scenes) const {
        for (const Tile& scene : scenes) {
            opensFromTheMenu(scene);
            EXPECT_TRUE(eventually([&] { return hasSaved(scene.letter) && !showsGround(GROUND_OF_MENU); }))
                << scene.letter;
            playsThrough(scene);
            EXPECT_TRUE(scene.letter == "Z" ? leavesByTheMenuIcon()
                                            : goesThroughThePortalTo(nextLetter(scene)))
                << scene.letter;
            ASSERT_TRUE(goesToTheMenu()) << scene.letter;
        }
    }

    static std::string nextLetter(const Tile& scene) { return {static_cast<char>(scene.letter[0] + 1)}; }

    /// Plays the scene's script and, where the script leaves off, what the screen shows.
    void playsThrough(const Tile& scene) const {
        plays(scene.play);
        if (scene.letter != "J") return;
        EXPECT_TRUE(touchesAnArmOfTheJuggler());
        EXPECT_TRUE(eventually([&] { return showsTheJellyfishSettled(); }));
        plays(PLAY_JELLYFISH);
    }

    /// Once every ball has been caught, a touch on either arm ends the juggling, and the arms withdraw.
    bool touchesAnArmOfTheJuggler() const {
        return eventually([&] {
            const auto elbow = findElbow(desktop.picture());
            if (elbow) desktop.xdotool(press(elbow->first, elbow->second) + " sleep 1");
            return !elbow;
        });
    }

    /// The balls come back as folded jellyfish, which settle where the script touches them; the pink one is
    /// in its full colour once it has, and stays, where a pink ball would fly on.
    bool showsTheJellyfishSettled() const {
        const auto isPink = [&] {
            const int pixel = desktop.colorAt(278, 258);
            return (pixel >> 16 & 0xFF) >= 0xC8 && (pixel & 0xFF) >= 0xA0;
        };
        if (!isPink()) return false;
        desktop.xdotool("sleep 1");
        return isPink();
    }

    /// Waits for the tiles to come in, lifts one, and pulls it down into its scene. On a busy machine a pull
    /// can come in too few frames to be seen as one; while the menu still stands after it, it pulls again.
    void opensFromTheMenu(const Tile& tile) const {
        using namespace std::chrono_literals;
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::string pull = "sleep 3 " + press(tile.x, tile.y) + " sleep 0.5 mousedown 1";
            for (int step = 1; step <= 10; ++step)
                pull += fmt::format(" sleep 0.04 mousemove {} {}", tile.x, tile.y + step * 8);
            desktop.xdotool(pull + " mouseup 1");
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (std::chrono::steady_clock::now() < deadline) {
                if (!showsGround(GROUND_OF_MENU)) return;
                std::this_thread::sleep_for(50ms);
            }
        }
    }

    /// Ctrl+Shift+M opens every letter, from wherever the child is.
    bool goesToTheMenu() const {
        desktop.xdotool("key ctrl+shift+m");
        return eventually([&] { return showsGround(GROUND_OF_MENU) && hasSaved("Menu"); });
    }

    /// The portal appears in the top right corner once the scene has been played: a tap opens it and a second
    /// goes through.
    bool goesThroughThePortalTo(std::string_view letter) const {
        return eventually([&] {
            desktop.xdotool(press(494, 18) + " sleep 1 " + press(476, 40) + " sleep 1");
            return hasSaved(letter);
        });
    }

    /// The Z has no portal: at its end the menu icon comes back, glowing, and opens the menu in two taps.
    bool leavesByTheMenuIcon() const {
        return eventually([&] {
            desktop.xdotool(press(18, 18) + " sleep 1 " + press(42, 42) + " sleep 1");
            return hasSaved("Menu");
        });
    }

    bool showsTheGate() const { return looksLike(desktop.colorAt(420, 130), WHITE); }

    /// Answers the gate as a grown-up would, by reading it, and tries again after a wrong answer until the
    /// grown-ups' page opens. What one picture of the turning solids leaves open is guessed.
    bool passesTheGate(int titleGround) const {
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (!eventually([&] {
                    desktop.xdotool(press(497, 13) + " sleep 1.5");
                    return showsTheGate();
                }))
                return false;
            std::string answer;
            for (const auto& [x, y] : chooseAskedSolids(desktop.picture()))
                answer += press(x, y) + " sleep 0.2 ";
            desktop.xdotool(answer + press(402, 291));
            bool hasPassed = false;
            if (!eventually([&] {
                    hasPassed = showsGround(GROUND_OF_GROWN_UPS);
                    return hasPassed || (!showsTheGate() && looksLike(desktop.colorAt(256, 192), WHITE));
                }))
                return false;
            if (hasPassed) return true;
            // That's not quite it: the notice's button leads back to the title.
            desktop.xdotool(press(256, 213));
            if (!eventually([&] { return showsGround(titleGround); })) return false;
        }
        return false;
    }

private:
    static constexpr int GROUND_OF_GROWN_UPS = 0x1F3A50;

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

/// The scenes are walked in two halves, each from a first launch, so that the two can run side by side.
TEST_F(RealWalk, GoesFromAFirstLaunchThroughHToPToTheGateAndStartsAgainWhereItWas) {
    int titleGround = 0;
    {
        Process program = startsKeepingItsMessages();
        ASSERT_NO_FATAL_FAILURE(comesToTheMenu());
        ASSERT_NO_FATAL_FAILURE(walksThrough(std::span(SCENES).first(9)));

        desktop.xdotool("sleep 3 mousemove 18 18 click 1 sleep 0.5 click 1");
        ASSERT_TRUE(eventually([&] { return hasSaved("Title"); }));
        desktop.xdotool("sleep 3");
        titleGround = desktop.colorAt(10, 370);
        // The button for grown-ups comes after the title has said its name, and leads back from their page.
        ASSERT_TRUE(passesTheGate(titleGround));
        ASSERT_TRUE(eventually([&] {
            desktop.xdotool(press(497, 13) + " sleep 2");
            return showsGround(titleGround);
        }));
        desktop.xdotool("key ctrl+q");
        EXPECT_EQ(program.exitStatus(), 0);
        EXPECT_EQ(missingInTheMessages(), "");
    }
    int groundOfM = 0;
    {
        Process program = desktop.start("quillory");
        EXPECT_TRUE(eventually([&] { return showsGround(titleGround); }));
        ASSERT_TRUE(goesToTheMenu());
        opensFromTheMenu(SCENES[5]);
        ASSERT_TRUE(eventually([&] { return hasSaved("M") && !showsGround(GROUND_OF_MENU); }));
        desktop.xdotool("sleep 2");
        groundOfM = desktop.colorAt(10, 370);
        program.kill();
    }
    ASSERT_TRUE(eventually([&] { return !showsGround(groundOfM); }));
    Process program = desktop.start("quillory");
    EXPECT_TRUE(eventually([&] { return showsGround(groundOfM); }));
}

TEST_F(RealWalk, GoesFromAFirstLaunchThroughQToZAndOutOfTheZByItsMenuIcon) {
    Process program = startsKeepingItsMessages();
    ASSERT_NO_FATAL_FAILURE(comesToTheMenu());
    ASSERT_NO_FATAL_FAILURE(walksThrough(std::span(SCENES).subspan(9)));
    desktop.xdotool("key ctrl+q");
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(missingInTheMessages(), "");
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
