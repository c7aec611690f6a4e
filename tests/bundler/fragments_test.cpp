/*
 * Checks what a module's poses, words, placements and colours become once they are bundled and
 * loaded. Each test writes source text into the temporary content folder, calls load() to bundle
 * and read it, and then asks DataManager for the values. load() takes in whatever the folder holds
 * at that moment, so the writing has to come first. Faulty source must end in a ContentError that
 * gives the file and line.
 */
#include "content_fixture.h"
#include "runtime/settings.h"

namespace quillory::bundler {
namespace {

using Fragments = ContentFixture;
using testing::HasSubstr;

const std::string LETTER = "<g id='form.default'><circle id='o' r='50'/></g>";

// The module's default pose builds on the shared one of the same name, and close builds on the
// module's: that is how close has both yShift 1000 from the shared file and thickness 8 from H's
// own.
TEST_F(Fragments, PosesAndWordsGetTheirPhoneColumns) {
    draw(LETTER);
    content.write("h/letter.xml", R"(<letter><poses><pose label="default" from="default" thickness="8"/>
        <pose label="close" from="default" zoom="3:2"/></poses>
        <labels><label text="Hog" x="-768" size="65"/></labels></letter>)");
    AlphabetSettings::DEVICE_INDEX = 2;
    load();
    // The index is global, so it goes back to 0 before anything else loads.
    AlphabetSettings::DEVICE_INDEX = 0;

    const LetterPose close = *DataManager::getPoseForKey("close", "H");
    // Index 2 lies past the end of zoom "3:2", so the last column, 2, is taken.
    EXPECT_EQ(FloatArray({close.zoom, close.offY, close.yShift, close.thickness}),
              FloatArray({2, 577, 1000, 8}));
    EXPECT_EQ(DataManager::getPoseForKey("default", "H")->thickness, 8);
    const auto word = DataManager::getLetterDataForKey("H")->getLabelHash().getObject("hog");
    EXPECT_EQ(Point2d(word->x, word->size), Point2d(-577, 49));

    const auto menuLetter = DataManager::getMenuLetterDataForKey("H");
    EXPECT_EQ(menuLetter->getPose("menu")->zoom, 0.25);
    EXPECT_EQ(menuLetter->getRootPoint(), Point2d(0, -200));
    EXPECT_EQ(menuLetter->getForm("default")->getPath("o")->getRegCoords(), Point2d(0, -50));
}

TEST_F(Fragments, PlacementsTakeScalesAndRotationFromTheirTransforms) {
    draw(R"svg(<g id="places.H_a"><rect id="arm" x="10" width="20" height="8" data-type="skin"
                                transform="translate(0 5) rotate(90) scale(2 3)"/><circle id="head" r="6" data-type="hair"/></g>
            <g id="places.H_b" data-like="places.H_a"><use href="#places.H_a" transform="scale(-1 1)"/>
               <use id="head" href="#hat" x="7" transform="scale(-2 2)"/></g>)svg");
    load();
    const auto numbersOf = [](const char* set, const char* label) {
        const ObjPosData p = *DataManager::getObjPosSet(set)->getObject(label);
        return std::vector{p.x, p.y, p.width, p.height, p.scaleX, p.scaleY, p.rote, p.depth};
    };
    const auto are = [](std::vector<double> numbers) {
        return testing::Pointwise(testing::DoubleNear(1e-5), numbers);
    };
    // The rectangle's middle (20, 4) is scaled to (40, 12), turned to (-12, 40) and moved to (-12,
    // 45). Width and height stay as drawn, since the scale is kept apart from them.
    EXPECT_THAT(numbersOf("H_a", "arm"), are({-12, 45, 20, 8, 2, 3, HALF_PI, 0}));
    // The offset is scaled too: x=7 times -2 gives -14.
    EXPECT_THAT(numbersOf("H_b", "head"), are({-14, 0, 0, 0, -2, 2, 0, 1}));
    EXPECT_EQ(numbersOf("H_b", "arm")[0], 12);
    // The second head states no type of its own, yet hair must still come through from H_a.
    EXPECT_EQ(DataManager::getObjPosSet("H_b")->getObject("head")->type, "hair");
}

TEST_F(Fragments, DottedAndNestedColoursMakeOneTree) {
    content.write("h/palette.xml", R"(<palette><color name="hare.fur" color="000001"/>
                                      <palette name="hare"><color name="ear" color="00000a"/></palette></palette>)");
    load();
    EXPECT_EQ(DataManager::getPaletteForKey("H.hare")->getAllColorsWithin(), IntArray({1, 10}));
}

TEST_F(Fragments, ASlipIsNamedWithItsFileAndLine) {
    struct Case {
        std::string file, entries, complaint;
    };
    const Case cases[] = {
        {"letter.xml", "<poses><pose label='p' zoom='1'/></poses>", "p: a pose needs"},
        {"letter.xml", "<poses><pose label='p' from='default' xrote='1'/></poses>",
         "<pose> takes no attribute"},
        {"letter.xml", "<poses><pose label='p' from='default' xRote='1:2'/></poses>", "xRote=\"1:2\" is not"},
        {"letter.xml", "<labels><label text='Hot dog' size='9'/></labels>", "\"Hot dog\" is not"},
        {"palette.xml", "<color name='a' color='#fff'/>", "a: \"#fff\" is not"},
        {"palette.xml", "<color name='a.b' color='000000'/><color name='a' color='000000'/>",
         "a: the name is taken"},
        {"palette.xml", "<color name='a.b' color='000000'/><palette name='c' like='a'/>", "c: it is like a"},
    };
    draw(LETTER);
    for (const Case& each : cases) {
        content.write("h/" + each.file, "<root>\n" + each.entries + "</root>");
        EXPECT_THAT(complaintOf([&] { load(); }), HasSubstr(each.file + ":2: " + each.complaint));
        // A file left behind would raise its complaint again in the next case.
        remove(content / "h" / each.file);
    }
    content.write("h/palette.xml",
                  "<palette><color name='a' color='000000'/></palette>\n<palette name='b'/>");
    EXPECT_THAT(complaintOf([&] { load(); }),
                HasSubstr("palette.xml:2: <palette> follows the end of <palette>"));
}

} // namespace
} // namespace quillory::bundler
