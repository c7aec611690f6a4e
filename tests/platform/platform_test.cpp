/*
 * Tries the file, picture, link and line helpers against the real system. Files go into a
 * temporary folder, settings come from environment variables, and a pipe serves as the standard
 * input. Opening a link is caught by a function that merely notes the address.
 */
#include "platform/files.h"
#include "platform/image.h"
#include "platform/line_channel.h"
#include "platform/open_url.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace quillory {
namespace {

class Files : public testing::Test {
protected:
    // Must stay above folder: members are initialised in the order they are declared, and folder
    // takes its path from this one.
    TempFolder temporary;
    std::string folder = temporary.path();
};

TEST_F(Files, ReplacingMakesTheFolderAndAFailureKeepsTheOldBytes) {
    const std::string path = folder + "/deep/er/progress";
    // Zero bytes would cut the content short wherever it was handled as a C string.
    const std::string bytes(200'000, '\0');
    ASSERT_TRUE(replaceFile(path, "first"));
    ASSERT_TRUE(replaceFile(path, bytes));
    EXPECT_FALSE(fileExists(path + ".new"));

    // A folder at the scratch name makes the next write fail before it can reach the real file.
    ASSERT_TRUE(makeDirectories(path + ".new"));
    EXPECT_FALSE(replaceFile(path, "lost"));
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_FALSE(readFile(folder));
    EXPECT_FALSE(readFile(folder + "/absent"));
}

TEST_F(Files, APictureSurvivesPngAndJunkIsRefused) {
    Image image = Image::filled(3, 2, 0x102030);
    image.setColor(2, 0, 0xFF8000);
    // A fourth channel that differs in one pixel shows whether it survives the trip unchanged.
    image.at(0, 1)[3] = 7;
    for (const PngRows rows : {PngRows::predicted, PngRows::plain}) {
        ASSERT_TRUE(writePng(folder + "/a.png", image, rows));
        const std::optional<Image> read = readImage(folder + "/a.png");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, 3);
        EXPECT_EQ(read->pixels, image.pixels);
    }
    EXPECT_FALSE(decodeImage("not a picture"));
}

TEST(StateDirectory, IgnoresARelativeSetting) {
    setenv("HOME", "/home/child", 1);
    setenv("XDG_STATE_HOME", "/state", 1);
    EXPECT_EQ(stateDirectory(), "/state/quillory");
    // A relative path is passed over, and the answer falls back to .local/state under HOME.
    setenv("XDG_STATE_HOME", "state", 1);
    EXPECT_EQ(stateDirectory(), "/home/child/.local/state/quillory");
}

TEST(OpenUrl, EscapesAndOpensOnlyPages) {
    // Static, because a lambda without captures can still reach it.
    static std::string opened;
    setUrlOpener([](const std::string& url) { return !(opened = url).empty(); });
    EXPECT_TRUE(openUrl("https://example.org/a b?q=`x`&r=\xC3\xA9"));
    EXPECT_FALSE(openUrl("--help"));
    // Still the first address, so the refused one never got to the opener. The space became %20,
    // the backticks %60 and the two bytes of the accented letter %C3%A9, while ?, & and = stay.
    EXPECT_EQ(opened, "https://example.org/a%20b?q=%60x%60&r=%C3%A9");
    setUrlOpener(nullptr);
}

/// A line too long to be a question is told once, as soon as it is too long, and what follows its end is
/// read as ever.
TEST(LineBuffer, GivesBackALineTooLongOnceWithoutItsTextAndGoesOnAfterIt) {
    // A line of exactly LONGEST characters is still given back whole; one more makes it too long.
    const std::string longest(LineBuffer::LONGEST, 'y'), tooLong = longest + 'z';
    constexpr std::string_view TOO_LONG = "(too long)";
    const struct {
        std::vector<std::string> pieces;
        std::vector<std::string_view> lines;
    } cases[] = {
        {{"hold 1\npla", "ce @k 0,0\n", "go"}, {"hold 1", "place @k 0,0"}},
        {{longest + "\ngo\n"}, {longest, "go"}},
        {{tooLong + "\ngo\n"}, {TOO_LONG, "go"}},
        {{tooLong, "more", "and more\ngo\n"}, {TOO_LONG, "go"}},
        {{longest, "z", std::string(1 << 20, 'z'), "\n", "go\n"}, {TOO_LONG, "go"}},
        {{tooLong, "\n" + tooLong + "\n"}, {TOO_LONG, TOO_LONG}},
    };
    for (const auto& each : cases) {
        LineBuffer buffer;
        std::vector<std::string> lines;
        for (const std::string& piece : each.pieces) {
            buffer.add(piece);
            // One piece may finish several lines or none, so the buffer is emptied after each.
            while (const std::optional<LineBuffer::Line> line = buffer.take())
                lines.push_back(line->isTooLong ? std::string(TOO_LONG) : line->text);
        }
        EXPECT_EQ(lines, std::vector<std::string>(each.lines.begin(), each.lines.end()))
            << each.pieces[0].substr(0, 20);
    }
}

/// The channel reads whatever stands as the standard input; here a pipe stands in for it.
TEST_F(Files, AChannelTakesWholeLinesAsTheyComeTillTheEndAndGivesTheInputBackAsItWas) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    const int flagsBefore = ::fcntl(STDIN_FILENO, F_GETFL);
    {
        LineChannel channel(folder + "/journal");
        // The pipe is open but empty: receive must come back with nothing instead of waiting.
        EXPECT_FALSE(channel.receive());
        // One whole line and the start of another; "pla" has to be kept until "ce @k" and its line
        // end arrive.
        ASSERT_EQ(::write(pipeEnds[1], "hold 12\npla", 11), 11);
        EXPECT_EQ(channel.receive(), "hold 12");
        EXPECT_FALSE(channel.receive());
        ASSERT_EQ(::write(pipeEnds[1], "ce @k\n", 6), 6);
        EXPECT_EQ(channel.receive(), "place @k");
        channel.send("frame 3");
        EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_FALSE(channel.hasEnded());
        // With the only write end closed the reader meets the end of input, yet the line sent
        // before it must come out first.
        ASSERT_EQ(::write(pipeEnds[1], "go\n", 3), 3);
        ::close(std::exchange(pipeEnds[1], -1));
        EXPECT_EQ(channel.receive(), "go") << "what came before the end";
        EXPECT_FALSE(channel.receive());
        EXPECT_TRUE(channel.hasEnded());
    }
    // The channel is gone by now and must have taken its O_NONBLOCK off again.
    EXPECT_EQ(::fcntl(STDIN_FILENO, F_GETFL), flagsBefore);
    // The journal holds what was sent, not what was received.
    EXPECT_EQ(readFile(folder + "/journal"), "frame 3\n");
    EXPECT_THROW(LineChannel(folder + "/absent/journal"), std::runtime_error);
    ::dup2(savedInput, STDIN_FILENO);
    for (const int end : {savedInput, pipeEnds[0]})
        ::close(end);
}

} // namespace
} // namespace quillory
