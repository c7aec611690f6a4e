/*
 * Tests the atlas by painting its page from a fixture's content and measuring the ink in the
 * resulting image. The tests write texts or drawings first, then paint, since painting scans the
 * content folder anew. Boxes are looked up by name in the atlas's own table, so what is checked is
 * where the ink lies in them. The last test goes on to load the painted bundle and listens to the
 * journal for missing images.
 */
#include "bundler/atlas/atlas.h"
#include "content_fixture.h"
#include "display/atlas_library.h"
#include "display/symbol_sprite.h"
#include "runtime/journal.h"

namespace quillory::bundler {
namespace {

using testing::HasSubstr;

class Atlas : public ContentFixture {
protected:
    Image paintPage() const {
        const Content scanned = scanContent(content.path());
        Plan plan;
        planAtlas(scanned, Drawings(scanned), plan);
        plan.carryOut(output.path(), output / "cache");
        return readImage(output / "main_0.png").value();
    }

    /// The box round what is more than half opaque in an image, in page units from its top left.
    static Bounds inkOf(const Image& page, std::string_view name) {
        const AtlasEntry& entry = atlasEntryNamed(name, {});
        Bounds ink = Bounds::cleared();
        // The page has two pixels to a unit, so box 10 wide is read as 20 pixels, and the ink is
        // halved at the end.
        for (int y = 0; y < 2 * entry.h; ++y)
            for (int x = 0; x < 2 * entry.w; ++x)
                if (page.at(2 * entry.x + x, 2 * entry.y + y)[3] > 127)
                    ink.integrateBounds(Bounds(x, y, x + 1, y + 1));
        return ink.scale(0.5);
    }
};

TEST_F(Atlas, GlyphsShareABaselineAndAnXHeightAndFillTheirBoxes) {
    const Image page = paintPage();
    for (const char letter : std::string_view("acemnorsuvwxz")) {
        const std::string name{'_', letter};
        const AtlasEntry& box = atlasEntryNamed(name, {});
        // Moves the origin from the box's top to the baseline, so that ink above it has negative
        // y.
        const Bounds ink = inkOf(page, name).shift(0, -(box.h / 2 + box.cy));
        EXPECT_NEAR(ink.yMax, 0.5, 0.5) << name;
        EXPECT_NEAR(ink.yMin, -42.5, 0.5) << name;
        EXPECT_NEAR(ink.width(), box.w, 3.5) << name;
    }
    EXPECT_EQ(page.at(0, page.height - 1)[3], 255) << "the corner that fills are drawn from";
}

TEST_F(Atlas, TextsAndImagesStandWhereTheyAreTold) {
    content.write("h/texts.txt", "# a remark\nfreeSound | HIM | size=30 x=100 y=25 align=left width=90\n");
    draw(R"(<g id="image.bullseye"><rect x="-20" y="-10" width="60" height="30"/>
            <rect class="cut" x="30" y="-500" width="500" height="999"/></g>)");
    const Image page = paintPage();
    EXPECT_EQ(inkOf(page, "freeSound"), Bounds(100, 5, 190, 25));
    // The origin is at (75, 75) in the box: x runs from 75 - 20 to 75 + 30, where the cut begins,
    // not to 75 + 40.
    EXPECT_EQ(inkOf(page, "bullseye"), Bounds(55, 65, 105, 95));

    for (const auto& [line, complaint] : {std::pair{"btn_no | Never ever | size=30", "btn_no: ink"},
                                          {"btn_never | No", "the atlas has no image"},
                                          {"btn_no | No | bold", "btn_no: \"bold\" is no option"}}) {
        content.write("h/texts.txt", std::string("\n") + line);
        EXPECT_THAT(complaintOf([&] { paintPage(); }), HasSubstr(std::string("texts.txt:2: ") + complaint));
    }
}

TEST_F(Atlas, AnImageWithoutASourceIsReportedWhenItIsUsed) {
    draw(R"(<g id="image.bullseye"><circle r="20"/></g>)");
    paintPage();
    setBundleDirectory(output.path());
    AtlasLibrary::doPendingLoad();

    Object listener;
    std::string missing;
    Journal::setListener(listener.bind([&](Journal::Kind, std::string_view what) { missing += what; }));
    for (const char* name : {"A", "bullseye", "pentagon"})
        makeSymbolSprite(name);
    // Reports are strung together, so equality also proves that the other two names gave none.
    EXPECT_EQ(missing, "image pentagon");
}

} // namespace
} // namespace quillory::bundler
