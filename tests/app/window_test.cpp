#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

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

/// A point on the stroke of each scene's tile in the menu, once every letter is open, and for a scene that
/// leaves nothing to chance on the way to its end, the touches that play it there.
struct Tile {
    std::string_view letter;
    int x, y;
    std::string_view play = {};
};

/// The letter is popped and tapped again to become a hand, and each finger grows a head in turn.
constexpr std::string_view PLAY_H =
    "sleep 2 mousemove 206 198 click 1 sleep 1 mousemove 198 214 click 1 sleep 3.5 "
    "mousemove 190 226 click 1 sleep 1.3 mousemove 214 210 click 1 sleep 1.3 "
    "mousemove 246 206 click 1 sleep 1.3 mousemove 294 206 click 1 sleep 1.3 "
    "mousemove 318 254 click 1";

/// The touches of `tests/plays/m.play` and the others up to the scene's end, at the screen's scale and in
/// real time.
constexpr std::string_view PLAY_M =
    "sleep 2 "
    "mousemove 318 162 mousedown 1 sleep 0.05 mouseup 1 sleep 1.25 "
    "mousemove 230 206 mousedown 1 sleep 0.6 mouseup 1 sleep 9.43 "
    "mousemove 214 218 mousedown 1 sleep 0.05 mouseup 1 sleep 1.93 "
    "mousemove 234 246 mousedown 1 sleep 0.52 mouseup 1 sleep 0.35 "
    "mousemove 242 246 mousedown 1 sleep 0.05 mouseup 1 sleep 2.05 "
    "mousemove 350 70 mousedown 1 sleep 0.02 mousemove 353 72 sleep 0.05 mousemove 362 78 "
    "sleep 0.05 mousemove 371 84 sleep 0.05 mousemove 380 90 sleep 0.02 mouseup 1 sleep 0.35 "
    "mousemove 250 202 mousedown 1 sleep 0.02 mousemove 245 200 sleep 0.05 mousemove 230 195 "
    "sleep 0.05 mousemove 215 190 sleep 0.05 mousemove 200 185 sleep 0.05 mousemove 198 182 "
    "sleep 0.05 mousemove 223 182 sleep 0.05 mousemove 248 182 sleep 0.05 mousemove 273 182 "
    "sleep 0.03 mousemove 290 182 sleep 0.02 mouseup 1";
constexpr std::string_view PLAY_N =
    "sleep 2 "
    "mousemove 214 162 mousedown 1 sleep 0.05 mouseup 1 sleep 0.57 "
    "mousemove 184 147 mousedown 1 sleep 0.05 mouseup 1 sleep 0.85 "
    "mousemove 184 246 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 244 200 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 306 158 mousedown 1 sleep 0.05 mouseup 1 sleep 0.02 "
    "mousemove 306 260 mousedown 1 sleep 0.05 mouseup 1 sleep 5.03 "
    "mousemove 154 146 mousedown 1 sleep 0.02 mousemove 155 145 sleep 0.17 mousemove 168 135 "
    "sleep 0.15 mousemove 179 126 sleep 0.02 mouseup 1 sleep 0.52 "
    "mousemove 286 162 mousedown 1 sleep 0.02 mousemove 285 163 sleep 0.17 mousemove 275 170 "
    "sleep 0.15 mousemove 266 177 sleep 0.02 mouseup 1 sleep 1.87 "
    "mousemove 350 230 mousedown 1 sleep 0.28 mouseup 1 sleep 1.65 "
    "mousemove 222 266 mousedown 1 sleep 0.05 mouseup 1 sleep 1.87 "
    "mousemove 226 122 mousedown 1 sleep 0.02 mousemove 228 122 sleep 0.17 mousemove 248 122 "
    "sleep 0.15 mousemove 266 122 sleep 0.02 mouseup 1 sleep 0.68 "
    "mousemove 234 110 mousedown 1 sleep 0.02 mousemove 234 108 sleep 0.17 mousemove 234 88 "
    "sleep 0.15 mousemove 234 70 sleep 0.02 mouseup 1";
constexpr std::string_view PLAY_P =
    "sleep 2 "
    "mousemove 214 214 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 "
    "mousemove 214 206 mousedown 1 sleep 0.05 mouseup 1 sleep 2.38 "
    "mousemove 350 206 mousedown 1 sleep 0.02 mousemove 348 206 sleep 0.17 mousemove 332 206 "
    "sleep 0.17 mousemove 315 206 sleep 0.17 mousemove 298 206 sleep 0.17 mousemove 282 206 "
    "sleep 0.17 mousemove 265 206 sleep 0.15 mousemove 250 206 sleep 0.02 mouseup 1 sleep 10.05 "
    "mousemove 306 182 mousedown 1 sleep 0.02 mousemove 306 184 sleep 0.17 mousemove 306 210 "
    "sleep 0.17 mousemove 306 234 sleep 0.17 mousemove 306 260 sleep 0.15 mousemove 306 282 "
    "sleep 0.02 mouseup 1 sleep 0.35 "
    "mousemove 254 194 mousedown 1 sleep 0.05 mouseup 1 sleep 9.78 "
    "mousemove 266 162 mousedown 1 sleep 0.02 mousemove 266 161 sleep 0.17 mousemove 270 147 "
    "sleep 0.17 mousemove 273 134 sleep 0.15 mousemove 276 122 sleep 0.02 mouseup 1 sleep 0.18 "
    "mousemove 250 298 mousedown 1 sleep 0.05 mouseup 1 sleep 0.03 "
    "mousemove 378 238 mousedown 1 sleep 0.05 mouseup 1 sleep 0.22 "
    "mousemove 330 318 mousedown 1 sleep 0.05 mouseup 1 sleep 0.05 "
    "mousemove 266 166 mousedown 1 sleep 0.35 mouseup 1";
constexpr std::string_view PLAY_R = "sleep 2 "
                                    "mousemove 210 206 mousedown 1 sleep 0.05 mouseup 1 sleep 1.23 "
                                    "mousemove 214 202 mousedown 1 sleep 0.05 mouseup 1 sleep 4.05 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 0.18 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 0.18 "
                                    "mousemove 222 226 mousedown 1 sleep 0.05 mouseup 1 sleep 2.3 "
                                    "mousemove 238 214 mousedown 1 sleep 0.05 mouseup 1";

constexpr Tile SCENES[] = {
    {"H", 156, 156, PLAY_H}, {"I", 202, 156},         {"J", 252, 156},         {"K", 298, 156},
    {"L", 346, 156},         {"M", 407, 156, PLAY_M}, {"N", 92, 227, PLAY_N},  {"O", 136, 232},
    {"P", 204, 227, PLAY_P}, {"Q", 267, 234},         {"R", 313, 227, PLAY_R}, {"S", 368, 227},
    {"T", 420, 227},         {"U", 112, 297},         {"V", 157, 297},         {"W", 236, 295},
    {"X", 298, 297},         {"Y", 355, 297},         {"Z", 411, 297}};

class RealWalk : public RealAlphabet {
protected:
    static constexpr int WHITE = 0xFFFFFF;

    /// A button needs the finger down for a frame or more.
    static std::string press(int x, int y) {
        return fmt::format("mousemove {} {} mousedown 1 sleep 0.1 mouseup 1", x, y);
    }

    /// Waits for the tiles to come in, lifts one, and pulls it down into its scene.
    void opensFromTheMenu(const Tile& tile) const {
        std::string pull = "sleep 3 " + press(tile.x, tile.y) + " sleep 0.5 mousedown 1";
        for (int step = 1; step <= 10; ++step)
            pull += fmt::format(" sleep 0.02 mousemove {} {}", tile.x, tile.y + step * 8);
        desktop.xdotool(pull + " mouseup 1");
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

TEST_F(RealWalk, GoesFromAFirstLaunchIntoEverySceneAndToTheGateAndStartsAgainWhereItWas) {
    int titleGround = 0;
    {
        Process program = desktop.start("quillory");
        ASSERT_TRUE(tapsThroughToB());
        ASSERT_TRUE(eventually([&] { return hasSaved("B"); }));
        ASSERT_TRUE(goesToTheMenu());

        for (const Tile& scene : SCENES) {
            opensFromTheMenu(scene);
            EXPECT_TRUE(eventually([&] { return hasSaved(scene.letter) && !showsGround(GROUND_OF_MENU); }))
                << scene.letter;
            if (!scene.play.empty()) {
                desktop.xdotool(scene.play);
                EXPECT_TRUE(goesThroughThePortalTo(std::string(1, static_cast<char>(scene.letter[0] + 1))))
                    << scene.letter;
            }
            ASSERT_TRUE(goesToTheMenu()) << scene.letter;
        }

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
