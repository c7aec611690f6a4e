#include "app/journal_channel.h"
#include "platform/line_channel.h"
#include "sample/sample_picture.h"
#include "support/desktop.h"
#include "watched_program.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

/// Each question that a watcher may get wrong has one answer, in the frame that the program stands in, and
/// the program goes on answering after it.
TEST(Journal, AnswersEachQuestionOnceAndStandsWhereItWasHeld) {
    const Desktop desktop{800, 400};
    WatchedProgram program(desktop, "sample_program", "--device tablet");
    // Let go, the ball falls asleep in a frame of its own.
    program.holdHere();
    const std::optional<Pixel> ball = program.locate("@ball");
    ASSERT_TRUE(ball);
    program.touchDown(*ball);
    program.touchUp();
    const std::int64_t held = program.upFrame() + 1;
    const std::string door = program.ask("@door");
    const std::string tooLong(1 << 20, 'x');
    // The longest line that the program reads: every byte but the end of a line, over and over.
    std::string garbage(LineBuffer::LONGEST, ' ');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i % 255 + 1 == '\n' ? 0 : i % 255 + 1);
    const std::string garbledHold = ("hold " + garbage).substr(0, LineBuffer::LONGEST);
    const struct {
        std::string question, answer;
    } cases[] = {
        {"place @moon 0,0", "place none"},
        {"place @ball+1,1,1 0,0", "unreadable place @ball+1,1,1 0,0"},
        {"place @ball", "unreadable place @ball"},
        {"jump 12", "unreadable jump 12"},
        {"hold twelve", "unreadable hold twelve"},
        {fmt::format("hold {} colour red", held + 5), fmt::format("unreadable hold {} colour red", held + 5)},
        {"place " + tooLong, fmt::format("too-long {}", LineBuffer::LONGEST)},
        {garbage, "unreadable " + garbage.substr(0, JournalChannel::ECHOED)},
        {garbledHold, "unreadable " + garbledHold.substr(0, JournalChannel::ECHOED)},
        {"place @door 0,0", "place " + door},
        {fmt::format("hold {}", held - 1), fmt::format("past {}", held - 1)},
        {"hold", "held "},
        {fmt::format("hold {}", held), "held "},
    };
    for (const auto& each : cases) {
        const JournalLine answer = program.answerTo(each.question);
        EXPECT_EQ(fmt::format("{} {}", answer.kind, answer.value), each.answer)
            << each.question.substr(0, 40);
        EXPECT_EQ(answer.frame, held) << each.question.substr(0, 40);
    }
    const std::int64_t asleep = program.upFrame() + SamplePicture::FALLING_ASLEEP_FRAMES;
    EXPECT_EQ(program.holdAtEvent(held + 200, Journal::Kind::Phase, "asleep"), asleep)
        << "held in the frame in which the ball falls asleep";
    EXPECT_EQ(program.holdAtEvent(asleep + 20, Journal::Kind::Phase, "asleep"), asleep + 20)
        << "or in the last, as it sleeps on";
}

} // namespace
} // namespace quillory
