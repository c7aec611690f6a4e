#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/desktop.h"

#include <gtest/gtest.h>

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
    static constexpr int GROUND_OF_B = 0xC8553D;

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

TEST_F(RealAlphabet, GoesFromTheTitleToBIsKilledAndStartsAgainInB) {
    {
        Process program = desktop.start("quillory");
        ASSERT_TRUE(tapsThroughToB());
        ASSERT_TRUE(eventually([&] { return hasSaved("B"); }));
        program.kill();
    }
    ASSERT_TRUE(eventually([&] { return !showsGround(GROUND_OF_B); }));
    Process program = desktop.start("quillory");
    EXPECT_TRUE(eventually([&] { return showsGround(GROUND_OF_B); }));
}

TEST_F(RealAlphabet, PlaysOnWhereItCannotSaveAndOpensTheMenuAtTheShortcut) {
    constexpr int GROUND_OF_MENU = 0x27445C;
    ASSERT_TRUE(writeFile(desktop.stateFolder(), "a file in the folder's place, which stops even root"));
    Process program = desktop.start("quillory");
    ASSERT_TRUE(tapsThroughToB());
    desktop.xdotool("key ctrl+shift+m");
    EXPECT_TRUE(eventually([&] { return showsGround(GROUND_OF_MENU); }));
    desktop.xdotool("key ctrl+q");
    EXPECT_EQ(program.exitStatus(), 0);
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
