/*
 * Plays short scripts against a sample picture and compares the printed events, complaints,
 * screenshots and statistics with what is expected. Scripts go through one helper that parses and
 * plays them and turns a script error into a last line of text, so success and failure alike are
 * checked as strings. Two tests skip the player and feed made-up frames straight to the frame
 * rules, one for draw calls and one for allocations; the last test holds a whole play to the
 * allocation rule, with launchers that pose as a letter.
 */
#include "platform/files.h"
#include "replay/frame_check.h"
#include "replay/player.h"
#include "runtime/delayed_event.h"
#include "runtime/journal.h"
#include "sample/sample_picture.h"
#include "support/colors.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace quillory::replay {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// What the play prints, and after it "line N: why" if it fails.
std::string play(std::string_view script, Options options = {}) {
    // Only the default launcher is swapped for the sample, so a test that sets its own keeps it.
    if (options.launch == launchAlphabet) options.launch = SamplePicture::launch;
    std::ostringstream output;
    try {
        // Parsing lies within the try as well, so a script that cannot be read yields its
        // complaint and no events.
        Player(options, output).play(Script::parse(script));
    } catch (const ScriptError& error) {
        output << "line " << error.line << ": " << error.what();
    }
    return output.str();
}

TEST(Replay, PrintsEachEventWithItsFrame) {
    // Finger 3 goes down in frame 9, moves for 10 and is up in frame 20; the hold of 5 likewise
    // runs from 21 to 27. The hold is at -200,0 because the move has left the ball there.
    EXPECT_EQ(
        play("# A comment.\n"
             "repeat 2\n  tap @ball # Another.\n  until phase held 0\nend\n"
             "down 3 0,0\nmove 3 +-200,0 10\nup 3\n"
             "hold -200,0 5\nuntil target door 0\ntap @door\nuntil module Outside 0\ncorners\n"),
        "0 module Sample\n0 phase rest\n1 phase held\n4 phase rest\n5 phase held\n8 phase rest\n"
        "9 phase held\n20 phase rest\n21 phase held\n27 phase rest\n28 module Outside\n31 module Menu\n");
}

TEST(Replay, NamesTheLineThatFails) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"wait 1\n\njump", "line 3: unknown command"},
        {"wait 1x", "line 1: expected a number of frames, not \"1x\""},
        {"wait -1", "line 1: expected a number"},
        {"wait 1 2", "line 1: unexpected \"2\""},
        {"drag 0,0 5,5", "line 1: expected a number"},
        {"tap nan,0", "line 1: expected a place"},
        {"tap +1,1", "line 1: only a finger that is down"},
        {"shot ../x", "line 1: a shot cannot"},
        {"wait 1\nopen H", "line 2: open must come first"},
        {"repeat 2\nwait 1", "line 1: repeat without an end"},
        {"repeat 600000\nwait 1\nend\nrepeat 600000\nwait 1\nend", "line 6: too many repeats"},
        {"open H", "line 1: a saved game in H starts in Sample"},
        {"up 1", "line 1: finger 1 is not down"},
        {"tap @moon", "line 1: @moon cannot be touched; the active targets are @door @ball"},
        {"until target moon 3", "line 1: @moon cannot be touched"},
        {"until complete 3", "line 1: no complete within 3 frames"},
        {"tap @ball\nuntil phase held 0\nuntil phase held 5", "line 3: no phase held within 5 frames"},
        {"tap @ball\ntap @door\nuntil phase held 0", "line 3: no phase held"},
    };
    for (const auto& [script, complaint] : cases)
        EXPECT_THAT(play(script), HasSubstr(complaint));
}

TEST(Replay, FailsOnWhatIsMissingOrNotFinite) {
    const Show::Launcher asksForNothing = [](const StageSize& stage) {
        make<DelayedEvent>([] { reportMissing("colour", "moon"); }, 5);
        return SamplePicture::launch(stage);
    };
    EXPECT_THAT(play("wait 2\nwait 9", {.launch = asksForNothing}), EndsWith("line 2: missing colour moon"));

    const Show::Launcher losesItsPlace = [](const StageSize& stage) {
        std::unique_ptr<Show> show = SamplePicture::launch(stage);
        show->root().getChildAt(0)->setX(std::nan(""));
        return show;
    };
    EXPECT_THAT(play("wait 1", {.launch = losesItsPlace}), HasSubstr("a vertex is not finite"));
}

TEST(Replay, ShotsShowTheSamePlacesOnAPhone) {
    const TempFolder folder;
    // A drag of 10 takes 12 frames, counting finger down and finger up, so with the wait 60 are
    // played. Both shots bear one name, and the second is saved as ball-2.
    play("shot ball\ndrag @ball @ball+-192,-192 10\nwait 48\nshot ball",
         {.device = DeviceProfile::named("classic-phone"), .outFolder = folder / "out"});

    const Image before = readImage(folder / "out/ball.png").value();
    const Image after = readImage(folder / "out/ball-2.png").value();
    EXPECT_TRUE(looksLike(before.colorAt(480, 320), SamplePicture::BALL_COLOR));
    // The drag's 192 units are 160 pixels on this device, so the ball's centre goes from 480, 320
    // to 320, 160 and leaves sky in the middle.
    EXPECT_TRUE(looksLike(after.colorAt(480, 320), SamplePicture::SKY_COLOR));
    for (const int side : {-70, 70})
        EXPECT_TRUE(looksLike(after.colorAt(320 + side, 160), SamplePicture::BALL_COLOR));
    EXPECT_GT(readImage(folder / "out/sheet.png").value().width, 2 * 480);
    EXPECT_GE(readFile(folder / "out/mix.wav").value().size(), 2 * 44100u);
}

TEST(Replay, TheMonkeyFollowsItsSeedLetsGoAndStaysIn) {
    const std::string first = play("monkey 5000", {.seed = 1});
    EXPECT_GT(std::ranges::count(first, '\n'), 40);
    // The sample's door leads to Outside, so the monkey has to keep off it. The closing rest shows
    // that it lets go of the ball in the end.
    EXPECT_THAT(first, Not(HasSubstr("Outside")));
    EXPECT_THAT(first, EndsWith("phase rest\n"));
    EXPECT_EQ(play("monkey 5000", {.seed = 1}), first);
    EXPECT_NE(play("monkey 5000", {.seed = 2}), first);
}

TEST(Replay, StatsShowAWarmFrameOfOneDrawCallAndNoAllocation) {
    // The 58 moves plus finger down and finger up make 60 frames. Frame times differ from run to
    // run, so the pattern leaves them open.
    EXPECT_THAT(play("drag @ball +100,0 58", {.printStats = true}),
                testing::ContainsRegex(
                    "stats frames=60 median_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ "
                    "draw_calls=1 extra_draw_calls=0 vertices=[1-9][0-9]* allocations=0 switch_ms=0.000 "
                    "masked_frames=0 mask_renders=0\n$"));
}

/// A letter's frames, one after another from its module switch, each with what it drew.
TEST(Replay, HoldsEachFrameOfALetterToItsMasks) {
    using Frame = FrameCheck::Frame;
    const Frame arrival{.module = "B", .switchedModule = true};
    // One mask drawn through allows 3 draw calls, so 5 are 2 too many; a mask rendered in the same
    // frame raises the allowance, and 4 pass. Title is not a letter and may make 9.
    const struct {
        FrameCheck::Rules rules;
        Frame frame;
        std::string_view complaint;
    } cases[] = {
        {{.draws = true}, {.number = 1, .module = "B", .stats = {.drawCalls = 1}}, ""},
        {{.draws = true},
         {.number = 1, .module = "B", .stats = {.drawCalls = 4, .masksDrawnThrough = 1, .maskRenders = 1}},
         ""},
        {{.draws = true},
         {.number = 1, .module = "B", .phase = "fly", .stats = {.drawCalls = 5, .masksDrawnThrough = 1}},
         "frame 1 in B (phase fly) makes 2 draw calls beyond what its masks need"},
        {{.allocations = true},
         {.number = 1, .module = "B", .stats = {.drawCalls = 5, .masksDrawnThrough = 1}},
         ""},
        {{.draws = true}, {.number = 1, .module = "Title", .stats = {.drawCalls = 9}}, ""},
    };
    for (const auto& [rules, frame, complaint] : cases) {
        FrameCheck check(rules);
        EXPECT_EQ(check.complaint(arrival), "");
        EXPECT_EQ(check.complaint(frame), complaint) << "frame " << frame.number << " in " << frame.module;
    }
}

/// A letter's stay of six frames: its first two are cold, and the last four allocate as each case says.
TEST(Replay, HoldsALettersMedianWarmFrameToNoAllocation) {
    // Two of four warm frames may allocate, but three may not. Frames in which something began
    // count as cold, so four of those pass too.
    const struct {
        std::string_view module;
        int allocating;
        bool began;
        FrameCheck::Rules rules;
        std::string_view complaint;
    } cases[] = {
        {"B", 2, false, {.allocations = true}, ""},
        {"B",
         3,
         false,
         {.allocations = true},
         "3 of the 4 warm frames of B allocate, the first frame 2 in B (phase run), 5 times"},
        {"B", 4, true, {.allocations = true}, ""},
        {"Title", 4, false, {.allocations = true}, ""},
        {"B", 4, false, {.draws = true}, ""},
    };
    for (const auto& [module, allocating, began, rules, complaint] : cases) {
        FrameCheck check(rules);
        for (int frame = 0; frame < 6; ++frame) {
            const bool warm = frame >= 2;
            // No frame is complained of on its own; the verdict waits for the end of the stay.
            EXPECT_EQ(check.complaint({.number = frame,
                                       .module = module,
                                       .phase = "run",
                                       .allocations = !warm                    ? 900
                                                      : frame - 2 < allocating ? 5
                                                                               : 0,
                                       .switchedModule = frame == 0,
                                       .began = warm && began}),
                      "");
        }
        // Judged as the next module comes, or as the play ends.
        FrameCheck::Frame next{.number = 6, .module = "C", .switchedModule = true};
        // Judged on a copy, so that the original still has its whole stay before it when the end
        // of the play is tried instead.
        EXPECT_EQ(FrameCheck(check).complaint(next), complaint) << module << " " << allocating;
        EXPECT_EQ(check.closingComplaint(), complaint) << module << " " << allocating;
    }
}

/// The sample as the letter B.
std::unique_ptr<Show> launchAsLetter(const StageSize& stage) {
    std::unique_ptr<Show> show = SamplePicture::launch(stage);
    // Recorded after the launch, so that B and not the sample's own module is the current one.
    Journal::record(Journal::Kind::Module, "B");
    return show;
}

/// ...which from frame 30 on stores a number in every frame, as nothing else begins.
std::unique_ptr<Show> launchAsLetterThatStores(const StageSize& stage) {
    static Array<std::unique_ptr<int>> stored;
    make<DelayedEvent>(
        [] { make<RepeatedEvent>([](double) { stored.push(std::make_unique<int>(30)); }, 1000); }, 30);
    return launchAsLetter(stage);
}

TEST(Replay, FailsALetterWhoseWarmFramesAllocate) {
    // The ball is picked up, dragged and let go: its landing and lifting, and the phases they begin, are
    // cold.
    const std::string_view script = "drag @ball +100,0 58\nwait 10";
    EXPECT_THAT(play(script, {.frameRules = {.allocations = true}, .launch = launchAsLetter}),
                Not(HasSubstr("allocate")));
    EXPECT_THAT(
        play(script, {.frameRules = {.allocations = true}, .launch = launchAsLetterThatStores}),
        ContainsRegex("line 2: [1-9][0-9] of the [1-9][0-9] warm frames of B allocate, the first frame "
                      "3[0-9] in B \\(phase [a-z]+\\), [1-9][0-9]* times$"));
}

} // namespace
} // namespace quillory::replay
