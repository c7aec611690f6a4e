/*
 * Draws small display trees on real GL in a headless context and checks chosen pixels, and in
 * places draw call, mask render and allocation counts, against values worked out by hand. A test
 * hangs shapes, sheets and masks under the fixture's root; a shared helper then renders one frame,
 * reads it back and compares the probes. Statistics belong to the latest frame, so a check on them
 * has to follow the render it is about. Several mask tests run many frames on one view, to tell
 * when a mask's kept picture is reused and when it is drawn again.
 */
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/gradient_util.h"
#include "display/mask_bridge.h"
#include "display/sprite.h"
#include "display/symbol_sprite.h"
#include "platform/files.h"
#include "platform/headless_context.h"
#include "render/render_view.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quillory {
namespace {

constexpr int GROUND = 0x204060;
constexpr int RED = 0xFF0000;
constexpr int GREEN = 0x00FF00;
constexpr int BLUE = 0x0000FF;
constexpr int WHITE = 0xFFFFFF;
constexpr int PALE = 0x8F9FAF; ///< Half white, half ground.

/// A 200 by 100 stage on real GL, with a bundle of its own that holds only the shaders.
class Pixels : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_context);
        std::filesystem::copy(SHADER_FOLDER, _bundle.path());
        setBundleDirectory(_bundle.path());
        view.setDisplaySizeAndScale(200, 100, 1, 1);
        view.setViewport({0, 0, 200, 100});
        view.setBgColor(GROUND);
    }

    void TearDown() override { setBundleDirectory(_realBundle); }

    struct Probe {
        int x = 0;
        int y = 0;
        int color = 0;
    };

    // Each call renders exactly one frame, even with no probes, so it also serves to step a frame
    // on. Probe places count from the viewport's top left corner.
    void expectPicture(std::initializer_list<Probe> probes) {
        view.doRenderFromRoot(*root);
        const Image picture = view.readPixels();
        for (const auto& [x, y, color] : probes) {
            const auto seen = ColorTools::unpack(picture.colorAt(x, y));
            const auto wanted = ColorTools::unpack(color);
            // Two steps in each channel are allowed for rounding: half 0x20 and half 0xFF lies
            // between 0x8F and 0x90, and either may come out.
            const int error = std::max({std::abs(seen.red - wanted.red), std::abs(seen.green - wanted.green),
                                        std::abs(seen.blue - wanted.blue)});
            EXPECT_LE(error, 2) << "at " << x << ", " << y << ": " << std::hex << picture.colorAt(x, y);
        }
    }

    Ref<Sprite> addSheet(int color) {
        auto sheet = root->addChild(make<Sprite>());
        sheet->graphics().beginFill(color);
        sheet->graphics().drawRect(0, 0, 200, 100);
        return sheet;
    }

    // Its black never shows while it serves as a mask, where coverage counts and colour does not,
    // so a black pixel betrays a mask drawn as a plain shape.
    static Ref<Shape> discAt(Point2d center) {
        auto disc = makeCircleShape(0x000000, 10);
        disc->setPosition(center);
        return disc;
    }

    // Declared before the view and so destroyed after it: whatever the view releases at its end
    // still has a context.
    std::unique_ptr<HeadlessContext> _context = HeadlessContext::create(200, 100);
    std::string _realBundle = bundleDirectory();
    TempFolder _bundle;
    RenderView view;
    Ref<Sprite> root = make<Sprite>();
    Graphics& graphics = root->addChild(make<Shape>())->graphics();
};

// A pixel covered twice would show: half white over PALE gives about 0xC7CFD7, far beyond the
// tolerance. The probe at 50, 30 lies in the notch of the U.
TEST_F(Pixels, AConcaveFillAndASeamedRingCoverOnlyThemselvesAndOnlyOnce) {
    graphics.beginFill(WHITE, 0.5);
    DrawUtil::drawPointChain(
        graphics, {{10, 10}, {30, 10}, {30, 60}, {70, 60}, {70, 10}, {90, 10}, {90, 90}, {10, 90}});
    graphics.beginFill(WHITE, 0.5);
    DrawUtil::drawArc(graphics, 0, TWO_PI, 40, 40, {150, 50});
    // The inner arc runs backwards at radius 20 and so cuts the hole out of the disc of radius 40,
    // with a seam at angle 0. Probes 30 from the centre are in the ring, those at 0 and 15 in the
    // hole.
    DrawUtil::drawArc(graphics, 0, -TWO_PI, 40, 20, {150, 50});
    expectPicture({{20, 20, PALE},
                   {80, 20, PALE},
                   {50, 75, PALE},
                   {50, 30, GROUND},
                   {100, 50, GROUND},
                   {120, 50, PALE},
                   {180, 50, PALE},
                   {150, 20, PALE},
                   {150, 50, GROUND},
                   {165, 50, GROUND}});
}

TEST_F(Pixels, TranslucentRoundCapsAndFansBlendOnce) {
    graphics.lineStyle(20, WHITE, 0.5);
    DrawUtil::drawPointChain(graphics, {{40, 50}, {80, 50}});
    graphics.endLine();
    graphics.beginFill(WHITE, 0.5);
    graphics.setDrawToCenter();
    graphics.drawRect(120, 30, 40, 40);
    expectPicture({{33, 50, PALE}, {60, 50, PALE}, {87, 50, PALE}, {100, 50, GROUND}, {140, 50, PALE}});
}

TEST_F(Pixels, TranslucentSheetsBlendInOrder) {
    addSheet(RED);
    // Red keeps 0.75 of 255, or 0xBF, and blue adds 0.25 of it, about 0x3F. In the other order the
    // opaque red would hide the blue.
    addSheet(BLUE)->setAlpha(0.25);
    expectPicture({{100, 50, 0xBF003F}});
}

TEST_F(Pixels, TheEdgesOfFillsAndOfMasksAreSmooth) {
    graphics.beginFill(WHITE);
    // Starting at 10.5, the rectangle covers half of pixel column 10, which therefore blends to
    // PALE. The mask below does the same at both ends, columns 50 and 70.
    graphics.drawRect(10.5, 10, 20, 20);
    const auto mask = root->addChild(make<Shape>());
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(50.5, 10, 20, 20);
    MaskBridge::setTextureMask(*addSheet(WHITE), *mask);
    expectPicture({{10, 20, PALE}, {50, 20, PALE}, {70, 20, PALE}});
}

TEST_F(Pixels, AGradientRunsAcrossItsBox) {
    GradientUtil::setLinearGradientFill(graphics, {200, 100}, {RED, BLUE}, {0, 255});
    graphics.drawRect(0, 0, 200, 100);
    // Pixel 50 has its centre at 50.5 of 200, about a quarter of the way: red is 0.7475 * 255, or
    // 0xBF, and blue 0x40.
    expectPicture({{0, 50, RED}, {50, 10, 0xBF0040}, {100, 90, 0x7F0080}, {199, 50, BLUE}});
}

TEST_F(Pixels, ALineHasRoundCapsUnlessToldOtherwise) {
    graphics.lineStyle(20, RED);
    DrawUtil::drawPointChain(graphics, {{50, 25}, {150, 25}});
    graphics.lineStyle(20, RED, 1, CapsStyle::NONE);
    DrawUtil::drawPointChain(graphics, {{50, 75}, {150, 75}});
    // The pixel at 41, 16 is about 12 from the line's end at 50, 25: outside a round cap of radius
    // 10, but inside a square one. Without caps the second line stops at 50, hence ground at 47.
    expectPicture({{100, 16, RED},
                   {100, 13, GROUND},
                   {42, 25, RED},
                   {157, 25, RED},
                   {41, 16, GROUND},
                   {51, 75, RED},
                   {47, 75, GROUND},
                   {150, 50, GROUND}});
}

TEST_F(Pixels, AnAtlasImageIsUprightBesideFillsOfPaper) {
    // The quarters of the "A" are red, green, blue and clear.
    Image page = Image::filled(ATLAS_PAGE_UNITS, ATLAS_PAGE_UNITS, WHITE);
    const AtlasEntry& entry = *AtlasLibrary::getAtlasEntryForName("A");
    for (int y = 0; y < entry.h; ++y) {
        for (int x = 0; x < entry.w; ++x) {
            // Integer division gives 0 or 1 for each half, so the quarters count 0 and 1 along the
            // top, 2 and 3 along the bottom.
            const int quarter = 2 * x / entry.w + 2 * (2 * y / entry.h);
            page.setColor(entry.x + x, entry.y + y, std::array{RED, GREEN, BLUE, WHITE}[quarter]);
            if (quarter == 3) page.at(entry.x + x, entry.y + y)[3] = 0;
        }
    }
    ASSERT_TRUE(writePng(bundlePath("main_0.png"), page));
    AtlasLibrary::initialize(&view);
    AtlasLibrary::setCurrentAtlasSet("main");
    AtlasLibrary::doPendingLoad();

    root->addChild(makeSymbolSprite("A"))->setPosition({10, 80});
    graphics.beginFill(0x123456);
    graphics.drawRect(80, 0, 10, 100);
    graphics.beginBitmapSampleFill("A", WHITE, {.tx = 100});
    graphics.drawRect(110, 10, 50, 20);
    expectPicture({{20, 35, RED},
                   {55, 35, GREEN},
                   {20, 70, BLUE},
                   {55, 70, GROUND},
                   {85, 50, 0x123456},
                   {130, 20, RED},
                   {140, 20, GREEN},
                   {105, 20, GROUND}});
    // Sprite, plain fill and sampled fill have to share one batch.
    EXPECT_EQ(view.stats().drawCalls, 1);
}

TEST_F(Pixels, TwoMasksKeepTheirOwnPicturesWhileAChildOfOneMoves) {
    const auto still = root->addChild(discAt({30, 30}));
    MaskBridge::setTextureMask(*addSheet(RED), *still);
    const auto greenSheet = addSheet(GREEN);
    const auto holder = greenSheet->addChild(make<Sprite>());
    const auto moving = holder->addChild(discAt({100, 70}));
    MaskBridge::setTextureMask(*greenSheet, *holder);
    expectPicture({{30, 30, RED},
                   {21, 30, RED},
                   {30, 38, RED},
                   {18, 30, GROUND},
                   {30, 41, GROUND},
                   {21, 21, GROUND},
                   {100, 70, GREEN},
                   {195, 70, GROUND}});

    moving->setX(195);
    expectPicture({{30, 30, RED}, {100, 70, GROUND}, {199, 70, GREEN}, {187, 61, GROUND}});
}

TEST_F(Pixels, AStillMaskIsDrawnOnceAndMasksMovingContentAsAFreshOneWould) {
    const auto mask = root->addChild(discAt({60, 50}));
    const auto sheet = root->addChild(make<Sprite>());
    MaskBridge::setTextureMask(*sheet, *mask);
    const auto bar = sheet->addChild(make<Shape>());
    bar->graphics().beginFill(RED);
    bar->graphics().drawRect(0, 0, 8, 100);
    expectPicture({});
    EXPECT_EQ(view.stats().maskRenders, 1);

    // The disc spans 50 to 70. The bar lies inside it, then across its edge from 63 to 71, and at
    // 140 wholly outside, where the mask is still drawn through.
    for (const double x : {50.0, 56.0, 63.0, 140.0}) {
        bar->setX(x);
        view.doRenderFromRoot(*root);
        EXPECT_EQ(view.stats().maskRenders, 0) << "moving what is masked leaves the mask as it is";
        EXPECT_EQ(view.stats().masksDrawnThrough, 1);
        const Image kept = view.readPixels();

        // A second view in the same context has no kept mask and must render its own. That must
        // not disturb the first view's, which the next round expects to find unchanged.
        RenderView fresh;
        fresh.setDisplaySizeAndScale(200, 100, 1, 1);
        fresh.setViewport({0, 0, 200, 100});
        fresh.setBgColor(GROUND);
        fresh.doRenderFromRoot(*root);
        EXPECT_EQ(fresh.stats().maskRenders, 1);
        EXPECT_TRUE(kept.pixels == fresh.readPixels().pixels) << "bar at " << x;
    }
}

TEST_F(Pixels, AMaskIsDrawnAgainInTheFrameInWhichItOrAChildOfItChanges) {
    const auto holder = root->addChild(make<Sprite>());
    const auto disc = holder->addChild(discAt({60, 50}));
    MaskBridge::setTextureMask(*addSheet(RED), *holder);
    expectPicture({{60, 50, RED}, {140, 50, GROUND}});

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a child moved", [&] { disc->setX(140); }},
        {"a child redrawn", [&] { disc->graphics().drawRect(0, 30, 5, 5); }},
        {"a child faded", [&] { disc->setAlpha(0.5); }},
        {"a child added",
         [&] {
             holder->addChild(discAt({20, 20}));
         }},
        {"the mask moved", [&] { holder->setY(1); }},
    };
    // The changes add up from round to round. The frame before each one proves that the mask has
    // settled, so the single render after it is due to that change alone.
    for (const auto& [change, make] : changes) {
        view.doRenderFromRoot(*root);
        EXPECT_EQ(view.stats().maskRenders, 0) << "before " << change;
        make();
        view.doRenderFromRoot(*root);
        EXPECT_EQ(view.stats().maskRenders, 1) << change;
    }
    expectPicture({{60, 50, GROUND}, {20, 21, RED}});
}

TEST_F(Pixels, TwoStillMasksKeepTheirOwnPictures) {
    MaskBridge::setTextureMask(*addSheet(RED), *root->addChild(discAt({30, 30})));
    MaskBridge::setTextureMask(*addSheet(GREEN), *root->addChild(discAt({150, 60})));
    for (int frame = 0; frame < 3; ++frame) {
        expectPicture({{30, 30, RED}, {150, 60, GREEN}, {150, 30, GROUND}, {30, 60, GROUND}});
        EXPECT_EQ(view.stats().maskRenders, frame == 0 ? 2 : 0);
        // The first frame takes one draw for each mask and one for each sheet, 2 + 2; later frames
        // need only the sheets' two.
        EXPECT_EQ(view.stats().drawCalls, frame == 0 ? 4 : 2) << "a mask that is kept costs no draw";
    }
}

TEST_F(Pixels, AWarmFrameWithMasksDrawsWithoutAllocating) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer counts the GL driver's own allocations too";
#endif
    const auto still = root->addChild(discAt({30, 30}));
    MaskBridge::setTextureMask(*addSheet(RED), *still);
    const auto greenSheet = addSheet(GREEN);
    const auto moving = greenSheet->addChild(make<Sprite>())->addChild(discAt({100, 70}));
    MaskBridge::setTextureMask(*greenSheet, *moving->parent());
    const auto frame = [&] {
        moving->setX(moving->x() + 1);
        view.doRenderFromRoot(*root);
    };
    // The first frame may allocate while things are set up. The counted one moves the disc again,
    // so rendering a mask is part of what must do without.
    frame();
    EXPECT_EQ(allocationsDuring(frame), 0);
}

TEST_F(Pixels, ASmallMaskShowsNothingOfTheLargeOneBeforeIt) {
    const auto mask = root->addChild(discAt({100, 50}));
    MaskBridge::setTextureMask(*addSheet(RED), *mask);
    for (const double offset : {0.0, 1.0, 2.0, 3.0}) {
        // At 20 times its size the disc has a radius of 200 and covers the stage, so the mask's
        // picture is full before the small disc follows.
        mask->setScaleXY(20);
        expectPicture({{5, 5, RED}});

        mask->setScaleXY(1);
        mask->setPosition({100 + offset, 50 + offset});
        view.doRenderFromRoot(*root);
        const Image picture = view.readPixels();
        // Pixels more than 12 from the centre are past the radius of 10 and its smooth edge, so
        // they have to match the ground exactly.
        int strays = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                strays += std::hypot(x - mask->x(), y - mask->y()) > 12 && picture.colorAt(x, y) != GROUND;
        EXPECT_EQ(strays, 0) << "offset " << offset;
    }
}

TEST_F(Pixels, AHiddenOrDetachedMaskIsEmptyAndAFormerMaskStaysHidden) {
    const auto sheet = addSheet(RED);
    const auto mask = root->addChild(discAt({30, 30}));
    MaskBridge::setTextureMask(*sheet, *mask);
    graphics.beginFill(BLUE);
    graphics.drawRect(100, 0, 10, 10);
    expectPicture({{30, 30, RED}, {105, 5, BLUE}});

    // A mask that is hidden or removed lets nothing through, rather than setting the sheet free.
    mask->setVisible(false);
    expectPicture({{30, 30, GROUND}, {105, 5, BLUE}});
    mask->setVisible(true);
    root->removeChild(mask);
    expectPicture({{30, 30, GROUND}, {105, 5, BLUE}});

    // The disc goes back on top of the sheet, so it would show black at 30, 30 if it were drawn
    // once it no longer masks. The sheet, now whole, covers the blue.
    root->addChild(mask);
    MaskBridge::clearMask(*sheet);
    expectPicture({{30, 30, RED}, {105, 5, RED}});
}

TEST_F(Pixels, MasksFollowTheStageIntoAViewportWithBars) {
    MaskBridge::setTextureMask(*addSheet(RED), *root->addChild(discAt({40, 20})));
    expectPicture({{40, 20, RED}});
    // The stage shrinks by half, which brings the disc's centre to 20, 10 and its radius to 5: 23
    // is inside, 27 outside.
    view.setViewport({60, 10, 100, 50});
    expectPicture({{20, 10, RED}, {23, 10, RED}, {27, 10, GROUND}});

    // Nothing is rendered in between: the wider viewport only lets the last frame's surroundings
    // be read, and 30 is left of the old edge at 60, in the black bar.
    view.setViewport({0, 0, 200, 100});
    EXPECT_EQ(view.readPixels().colorAt(30, 50), 0x000000);
}

} // namespace
} // namespace quillory
