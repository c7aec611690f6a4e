#include "platform/image.h"
#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/desktop.h"
#include "window_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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

/// A program that plays on where it should end fails the wait for its end in a bound of its own, long before
/// the suite would give up on the test.
TEST_F(RealWindow, AProgramThatPlaysOnFailsTheWaitForItsEnd) {
    {
        WatchedProgram program(desktop, "sample_program", "--device tablet", "SAMPLE_IGNORES_CTRL_Q=1");
        ASSERT_TRUE(comesToShow(program, BALL, 400, 200));
        const std::int64_t asked = program.frame();
        EXPECT_THAT([&] { program.quits(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("after Ctrl+Q")));
        EXPECT_GT(program.frame(), asked + WatchedProgram::ANSWERING_FRAMES) << "it gave up too soon";
        EXPECT_LT(program.frame(), asked + 2 * WatchedProgram::ANSWERING_FRAMES);
    }
    // A launch that should have failed, and started after all.
    Process program = desktop.start("sample_program");
    EXPECT_THAT([&] { program.exitStatus(std::chrono::seconds(2)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("has not ended after 2 s")));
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

/// One of the plays in tests/plays, by its name.
replay::Script readPlay(std::string_view name) {
    return replay::Script::parse(readFile(fmt::format("{}/{}.play", QUILLORY_PLAYS, name)).value());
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
        playsScript(program, readPlay(name), fmt::format("{}.play", name), lastModule);
    }

    void playsScript(WatchedProgram& program, const replay::Script& script, std::string_view name,
                     std::string_view lastModule = {}) const {
        try {
            WindowPlayer(program).play(script, lastModule);
        } catch (const replay::ScriptError& error) {
            FAIL() << fmt::format("{}:{}: {} (frame {}); the screen is in {}, after\n{}", name, error.line,
                                  error.what(), program.frame(), keepsTheScreen(), program.lastLines());
        }
    }

    /// Where the test's picture of the screen is kept after the test, under a name of the build's and the
    /// test's own.
    std::string keepsTheScreen() const {
        const Desktop::Picture picture = desktop.picture();
        Image image =
            Image::filled(picture.width, static_cast<int>(picture.pixels.size()) / picture.width, 0);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.setColor(x, y, picture.at(x, y));
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string build = programDirectory();
        const std::string path =
            fmt::format("{}quillory-{}-{:016x}-{}.{}.png", testing::TempDir(),
                        std::filesystem::path(build).filename().string(), std::hash<std::string>()(build),
                        test.test_suite_name(), test.name());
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

/// The menu's steps as menu.play takes them, cut where the menu has come in. There the shortcut,
/// Ctrl+Shift+M, stands for the four fingers of its `corners`.
class MenuSteps {
public:
    MenuSteps() : _play(readPlay("menu")) {
        const int tabMenuIn = find<replay::UntilTarget>(0);
        const int corners = find<replay::Corners>(tabMenuIn);
        _pull = {tabMenuIn + 1, find<replay::UntilEvent>(tabMenuIn) + 1};
        _comingIn = {corners + 1, find<replay::UntilTarget>(corners) + 1};
        _pulledKey = std::get<replay::UntilEvent>(_play.commands[_pull.end - 1].action).value;
    }

    /// Once the shortcut has been pressed, until the tiles have all come in, and the pull on a letter's tile
    /// into its scene.
    replay::Script intoTheScene(char letter) const {
        replay::Script steps = take(_comingIn);
        for (replay::Command command : take(_pull).commands) {
            std::visit([&](auto& action) { retarget(action, std::string(1, letter)); }, command.action);
            steps.commands.push(std::move(command));
        }
        return steps;
    }

    /// ...and the title's tab, tapped twice, to the title.
    replay::Script toTheTitle() const {
        replay::Script steps = take(_comingIn);
        steps.commands.concat(take({_comingIn.end, _play.commands.count()}).commands);
        return steps;
    }

private:
    struct Span {
        int begin = 0, end = 0;
    };

    /// The first command from `start` on that does this.
    template <class Action>
    int find(int start) const {
        for (int i = start; i < _play.commands.count(); ++i)
            if (std::holds_alternative<Action>(_play.commands[i].action)) return i;
        throw std::runtime_error("menu.play no longer has the steps that its walk takes");
    }

    replay::Script take(Span span) const {
        replay::Script steps;
        for (int i = span.begin; i < span.end; ++i)
            steps.commands.push(_play.commands[i]);
        return steps;
    }

    /// From the tile and the scene that the play pulls to another letter's.
    void retarget(replay::Drag& drag, const std::string& key) const {
        retarget(drag.from, key);
        retarget(drag.to, key);
    }
    void retarget(replay::UntilTarget& until, const std::string& key) const {
        if (until.name == "menu." + _pulledKey) until.name = "menu." + key;
    }
    void retarget(replay::UntilEvent& until, const std::string& key) const {
        if (until.kind == Journal::Kind::Module && until.value == _pulledKey) until.value = key;
    }
    void retarget(replay::Place& place, const std::string& key) const {
        if (place.target == "menu." + _pulledKey) place.target = "menu." + key;
    }
    void retarget(auto&, const std::string&) const {}

    replay::Script _play;
    Span _pull, _comingIn;
    std::string _pulledKey;
};

/// Each scene from H to Z, played by its own play in the real window. The walk is cut in parts that run side
/// by side, each from a first launch.
class RealWalk : public RealAlphabet {
protected:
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
        EXPECT_EQ(program.events().missing(), "") << program.lastLines();
    }

    /// By the shortcut, and the pull on the scene's tile once the tiles have come in.
    void opensFromTheMenu(WatchedProgram& program, char letter) const {
        ASSERT_TRUE(goesToTheMenu(program));
        ASSERT_NO_FATAL_FAILURE(playsScript(program, menuSteps.intoTheScene(letter), "menu.play"));
    }

    const MenuSteps menuSteps;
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

/// The title, reached from the menu, leads grown-ups through their gate to their page, where they reset the
/// progress, and the child starts again in A; a launch after that starts again there, and one after a scene
/// was left unfinished starts again in it.
TEST_F(RealWalk, PassesTheGateAndStartsAgainWhereItWas) {
    {
        WatchedProgram program(desktop);
        ASSERT_TRUE(program.waitsForModule("Title", SHOWING));
        ASSERT_TRUE(goesToTheMenu(program));
        ASSERT_NO_FATAL_FAILURE(playsScript(program, menuSteps.toTheTitle(), "menu.play"));
        ASSERT_NO_FATAL_FAILURE(plays(program, "gate"));
        ASSERT_TRUE(program.waitsFor([&] { return hasSaved("A"); }, SHOWING));
        EXPECT_EQ(program.quits(), 0);
        EXPECT_EQ(program.events().missing(), "") << program.lastLines();
    }
    {
        WatchedProgram program(desktop);
        EXPECT_TRUE(program.waitsForModule("A", SHOWING));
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
