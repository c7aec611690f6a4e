/*
 * Checks that a stage place and a journal line survive being read, written out and read again, and
 * that malformed texts are refused. Each test runs a table of cases through one loop, which reads
 * the text, compares the result and writes it back.
 */
#include "app/journal_lines.h"
#include "app/stage_place.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(StagePlace, ReadsBackFromItsTextAndLiesOnTheStage) {
    const StageSize stage{1024, 768};
    const Point2d finger{100, 100}, target{900, 50};
    // Plain offsets count from the middle of the stage, so "120,-40" on 1024 by 768 is 512+120 and
    // 384-40. Offsets after a name count from the target, those after a bare plus from the finger.
    // A place off the stage is pulled in: 900+400 becomes the largest double below 1024, and
    // 50-100 becomes 0.
    const struct {
        std::string_view text, written;
        Point2d place;
    } cases[] = {
        {"120,-40", "120,-40", {632, 344}},
        {"0.5,0", "0.5,0", {512.5, 384}},
        {"@lid", "@lid", target},
        {"@lid+0,0", "@lid", target},
        {"@lid+-80,10", "@lid+-80,10", {820, 60}},
        {"@lid+400,-100", "@lid+400,-100", {std::nextafter(1024.0, 0.0), 0}},
        {"+0,-80", "+0,-80", {100, 20}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const std::optional<StagePlace> place = StagePlace::read(each.text);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->text(), each.written);
        const std::optional<StagePlace> again = StagePlace::read(place->text());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->locate(stage, finger, target), place->locate(stage, finger, target));
        EXPECT_EQ(place->locate(stage, finger, target), each.place);
    }
    EXPECT_EQ(StagePlace::read("@lid")->locate(stage, finger, std::nullopt), std::nullopt);
    // On a phone's stage the same offset is as far in the stage's own height.
    EXPECT_EQ(StagePlace::read("0,-384")->locate({1026, 577}, finger, target), (Point2d{513, 0}));
    // Refused are a target without a name, a lone number, NaN and a third coordinate.
    for (const std::string_view text : {"", "@", "@+1,1", "@a,b", "1,", "+1", "nan,0", "1,2,3"})
        EXPECT_FALSE(StagePlace::read(text)) << text;
}

TEST(JournalLine, ReadsWhatItWrites) {
    // The value is the rest of the line after the second space, so it may hold spaces itself, and
    // an empty one still leaves that space at the end.
    const struct {
        std::string_view text;
        std::int64_t frame;
        std::string_view kind, value;
    } cases[] = {
        {"0 module Title", 0, "module", "Title"},
        {"350 complete ", 350, "complete", ""},
        {"12 missing colour letter.face", 12, "missing", "colour letter.face"},
        {"1634 place 466,354", 1634, "place", "466,354"},
    };
    for (const auto& each : cases) {
        const std::optional<JournalLine> line = JournalLine::read(each.text);
        ASSERT_TRUE(line) << each.text;
        EXPECT_EQ(line->frame, each.frame);
        EXPECT_EQ(line->kind, each.kind);
        EXPECT_EQ(line->value, each.value);
        EXPECT_EQ(line->text(), each.text);
    }
    EXPECT_EQ((JournalLine{7, "frame", ""}.text()), "7 frame ");
    // Reading is laxer than writing here: the space before an empty value may be missing.
    EXPECT_EQ(JournalLine::read("7 frame")->value, "");
    for (const std::string_view text : {"", "7", "7 ", "x phase letter", "-", "7phase"})
        EXPECT_FALSE(JournalLine::read(text)) << text;

    for (const Journal::Kind kind : {Journal::Kind::Module, Journal::Kind::Phase, Journal::Kind::Label,
                                     Journal::Kind::Sound, Journal::Kind::Complete, Journal::Kind::Missing})
        EXPECT_EQ(kindNamed(nameOf(kind)), kind);
    EXPECT_FALSE(kindNamed("frame"));
}

} // namespace
} // namespace quillory
