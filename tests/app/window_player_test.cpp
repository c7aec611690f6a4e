#include "support/desktop.h"
#include "window_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

namespace quillory {
namespace {

struct ToldLine {
    std::int64_t frame = 0;
    std::string text;
};

/// Those of the program's last lines that are of this kind and value.
std::vector<ToldLine> linesOf(const WatchedProgram& program, std::string_view kindAndValue) {
    std::vector<ToldLine> found;
    std::istringstream lines(program.lastLines());
    for (std::string text; std::getline(lines, text);) {
        const std::optional<JournalLine> line = JournalLine::read(text);
        if (line && fmt::format("{} {}", line->kind, line->value) == kindAndValue)
            found.push_back({line->frame, text});
    }
    return found;
}

/// The sample's ball falls asleep in a frame of its own choosing, which an `until` waits for, and wakes when
/// it is touched.
class WalkedBall : public testing::Test {
protected:
    void plays(std::string_view script, std::function<void()> dawdle) {
        WindowPlayer(program, std::move(dawdle)).play(replay::Script::parse(script));
    }

    Desktop desktop{800, 400};
    WatchedProgram program{desktop, "sample_program", "--device tablet"};
};

/// A watcher that reads on for two frames whenever the program goes on would, if the program went on past
/// the event, land the touch after it late; one that takes its time while the program is held finds it still
/// there.
TEST_F(WalkedBall, ASlowWatcherTouchesInTheFrameAfterTheEventItWaitedFor) {
    using namespace std::chrono_literals;
    ASSERT_NO_THROW(plays("until phase asleep 120\n"
                          "tap @ball\n"
                          "until phase asleep 120\n"
                          "tap @ball\n",
                          [&] {
                              if (program.isHeld())
                                  std::this_thread::sleep_for(100ms);
                              else
                                  program.waitFrames(2);
                          }));
    const std::vector<ToldLine> asleep = linesOf(program, "phase asleep"),
                                downs = linesOf(program, "touch down");
    ASSERT_EQ(asleep.size(), 2) << program.lastLines();
    ASSERT_EQ(downs.size(), 2) << program.lastLines();
    for (std::size_t i = 0; i < asleep.size(); ++i)
        EXPECT_EQ(downs[i].frame, asleep[i].frame) << asleep[i].text << " then " << downs[i].text;
}

TEST_F(WalkedBall, ATouchThatWouldLandLateFailsNamingTheLineAndBothFrames) {
    int commands = 0;
    try {
        plays("until phase asleep 120\n"
              "tap @ball\n",
              [&] {
                  if (++commands < 2) return;
                  program.release();
                  program.waitFrames(2);
              });
        FAIL() << "the tap landed late unnoticed";
    } catch (const replay::ScriptError& error) {
        EXPECT_EQ(error.line, 2);
        std::cmatch frames;
        ASSERT_TRUE(std::regex_search(error.what(), frames, std::regex("frame (\\d+) .* at (\\d+)$")))
            << error.what();
        const std::vector<ToldLine> asleep = linesOf(program, "phase asleep");
        ASSERT_EQ(asleep.size(), 1) << program.lastLines();
        EXPECT_EQ(std::stoll(frames[2]), asleep[0].frame) << error.what();
        EXPECT_GT(std::stoll(frames[1]), asleep[0].frame) << error.what();
    }
}

} // namespace
} // namespace quillory
