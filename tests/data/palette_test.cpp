/*
 * Checks palettes, trees of colours reached by dotted paths: how they answer for missing names,
 * keep their order, blend in pairs or along a sequence, and avoid allocating once warm. The tests
 * build small palettes with paletteOf() and compare paths or colours in order, because that order
 * is part of what callers see. Blending may sort its sources, so some expectations depend on what
 * was done before.
 */
#include "data/palette.h"
#include "runtime/journal.h"
#include "support/allocations.h"

#include <gmock/gmock.h>

namespace quillory {
namespace {

using testing::ElementsAre;

// Colours go in one by one in the order given; when a path comes twice, the first colour stays.
Ref<Palette> paletteOf(std::initializer_list<std::pair<const char*, int>> colors) {
    auto palette = make<Palette>();
    for (const auto& [path, color] : colors)
        palette->addColor(path, color);
    return palette;
}

std::vector<std::string> pathsOf(const Palette& palette) {
    const Array<std::string> paths = palette.getAllPathsWithin();
    return {paths.begin(), paths.end()};
}

// Green answers when the palette exists but the colour does not, and also when the path names a
// palette instead of a colour. Black answers when the part before the last dot is no palette, as
// with bg.face, where bg is a colour.
TEST(Palette, AMissingColourIsGreenAndOneUnderAMissingPaletteBlack) {
    const auto palette = paletteOf({{"letter.face", 0xFF0000}, {"bg", 1}, {"bg", 2}});
    const std::pair<const char*, int> cases[] = {{"letter.face", 0xFF0000}, {"bg", 1},
                                                 {"letter.side", 0x00FF00}, {"letter", 0x00FF00},
                                                 {"body.face", 0},          {"bg.face", 0}};
    for (const auto& [path, color] : cases)
        EXPECT_EQ(palette->getColor(path), color) << path;
    EXPECT_EQ(palette->getPalette("letter")->getColor("face"), 0xFF0000);
}

TEST(Palette, AMissingPaletteStandsInQuietlyWithBlackColours) {
    const auto palette = paletteOf({{"letter.face", 0xFF0000}, {"bg", 1}});
    Array<std::string> reports;
    Object listener;
    Journal::setListener(listener.bind([&](Journal::Kind kind, std::string_view what) {
        if (kind == Journal::Kind::Missing) reports.push(std::string(what));
    }));
    for (const char* path : {"bg", "letter.ghost"}) {
        const Ref<Palette> standIn = palette->getPalette(path);
        ASSERT_TRUE(standIn) << path;
        EXPECT_EQ(standIn->getColor("face"), 0) << path;
        EXPECT_EQ(standIn->getPalette("button")->getColor("text"), 0) << path;
        EXPECT_EQ(standIn->copy()->getColor("face"), 0) << path;
    }
    EXPECT_EQ(reports, Array<std::string>({"palette bg", "palette letter.ghost"}));
}

TEST(Palette, EditsKeepTheirOrderAndACopyIsIndependent) {
    const auto palette = paletteOf({{"a", 1}, {"b", 2}, {"c.z", 3}, {"c.d", 4}});
    const auto copy = palette->copy();
    palette->replaceColor("a", 5);
    palette->replaceColor("b", Palette::NO_COLOR);
    palette->replaceColor("absent.x", 6);
    palette->removeColor("c.z");
    // A replaced colour moves to the end, NO_COLOR removes one, and replacing an absent path adds
    // nothing.
    EXPECT_THAT(pathsOf(*palette), ElementsAre("c.d", "a"));
    EXPECT_EQ(copy->getAllColorsWithin(), IntArray({1, 2, 3, 4}));
    // With true the colours come sorted by name, so c.d stands before c.z.
    EXPECT_EQ(copy->getAllColorsWithin(true), IntArray({1, 2, 4, 3}));
}

TEST(Palette, BlendsPairColoursByNameAndSortTheirSources) {
    const auto a = paletteOf({{"y", 0xFFFFFF}, {"in.x", 0x000000}});
    const auto b = paletteOf({{"in.x", 0xFFFFFF}, {"y", 0x000000}});
    Palette target;
    Palette::blendPalettes(*a, *b, target, 0.25);
    // The order is that of the first source. A quarter of the way from 255 to 0 is 191.25, cut to
    // BF; from 0 to 255 it is 63.75, cut to 3F.
    EXPECT_EQ(target.getAllColorsWithin(), IntArray({0xBFBFBF, 0x3F3F3F}));

    PaletteBlended blended(a, b);
    // Constructing the blend has sorted the source itself, not a copy.
    EXPECT_THAT(pathsOf(*a), ElementsAre("in.x", "y"));
    blended.setBlend(0.25);
    EXPECT_EQ(blended.getAllColorsWithin(), IntArray({0x3F3F3F, 0xBFBFBF}));

    // The target may be one of the sources.
    Palette::blendPalettes(*a, *b, *a, 1);
    EXPECT_EQ(a->getAllColorsWithin(true), b->getAllColorsWithin(true));
}

TEST(Palette, ASequenceStaysWithinItsPalettesWhateverTheirShape) {
    // Three palettes make two equal spans, so 0.75 lies halfway from 100 to 200. Values outside 0
    // to 1 stop at the ends, and y.z keeps 7 because no later palette has that path.
    PaletteSequence sequence(
        {paletteOf({{"x", 0}, {"y.z", 7}}), paletteOf({{"x", 100}, {"y", 1}}), paletteOf({{"x", 200}})});
    for (const auto& [t, color] : {std::pair{0.75, 150}, {1, 200}, {3, 200}, {-1, 0}}) {
        sequence.setBlend(t);
        EXPECT_EQ(sequence.getAllColorsWithin(), IntArray({color, 7})) << t;
    }
}

TEST(Palette, AWarmFrameAllocatesNothing) {
    // Long names make string copies use the heap, so a needless copy would show in the count.
    const char* path = "aNameTooLongForASmallString.anotherNameTooLongForOne";
    const auto a = paletteOf({{path, 1}, {"bg", 2}});
    const auto b = a->copy();
    PaletteBlended blended(a, b);
    Palette target;
    const auto frame = [&] {
        blended.setBlend(0.5);
        Palette::blendPalettes(*a, *b, target, 0.5);
        target.replaceColor(path, blended.getColor(path));
    };
    // The first frame fills the target and may allocate; the second must reuse that storage.
    EXPECT_GT(allocationsDuring(frame), 0);
    EXPECT_EQ(allocationsDuring(frame), 0);
}

} // namespace
} // namespace quillory
