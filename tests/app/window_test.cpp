#include "desktop.h"
#include "sample/sample_picture.h"
#include "support/colors.h"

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

TEST(Launch, SaysInOneLineWhatIsLacking) {
    const TempFolder folder;
    const Desktop desktop(200, 150);
    const std::string log = folder / "log";
    const auto expectComplaint = [&](Process program, std::string_view complaint) {
        EXPECT_EQ(program.exitStatus(), 1);
        const std::string said = readFile(log).value();
        EXPECT_TRUE(said.starts_with(complaint)) << said;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    };

    expectComplaint(Process(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '{}/quillory' 2>'{}'", programDirectory(), log)),
                    "quillory: cannot open a display");

    const std::filesystem::path strayCopy = folder / "quillory";
    std::filesystem::copy_file(programDirectory() + "/quillory", strayCopy);
    expectComplaint(desktop.start(relative(strayCopy, programDirectory()).string(), "2>'" + log + "'"),
                    "quillory: cannot find the bundle");
}

} // namespace
} // namespace quillory
