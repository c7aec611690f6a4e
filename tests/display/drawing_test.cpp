/*
 * Checks drawing down to single points and colours: curves turned into points, fills and lines
 * split into shapelets, gradients, thick strokes, colour arithmetic and lookups in the image
 * atlas. Most drawing tests begin a new fill for each figure and then inspect the newest shapelet.
 * The atlas tests use both the program's own entries and a tiny page made on the spot.
 */
#include "display/atlas_library.h"
#include "display/atlas_set.h"
#include "display/color_tools.h"
#include "display/draw_util.h"
#include "display/gradient_util.h"
#include "display/symbol_sprite.h"
#include "geometry/bezier/bezier_segment.h"
#include "platform/image.h"
#include "timing/curve_handler.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

const Shapelet& latest(const Graphics& graphics) {
    return graphics.getShapelets().back();
}

void expectPoints(const Shapelet& shapelet, const PointArray& expected) {
    ASSERT_EQ(shapelet.points.count(), expected.count());
    for (int i = 0; i < expected.count(); ++i)
        EXPECT_LT(pointDistance(shapelet.points[i], expected[i]), 1e-6) << "point " << i;
}

TEST(Graphics, FlattensCurvesAndCircles) {
    Graphics graphics;
    graphics.beginFill(0);
    graphics.moveTo(0, 0);
    // Four steps along the quadratic curve: at a quarter of the way x = 1.5 + 0.5 = 2 and y = 3.
    graphics.curveTo({4, 8}, {8, 0}, 4);
    expectPoints(latest(graphics), {{0, 0}, {2, 3}, {4, 4}, {6, 3}, {8, 0}});

    graphics.setCircleResolution(1.0 / 12);
    graphics.beginFill(0);
    graphics.drawCircle(1, 0, 2);
    expectPoints(latest(graphics), {{3, 0}, {1, 2}, {-1, 0}, {1, -2}, {3, 0}});
    graphics.beginFill(0);
    // The ellipse takes full width and height, where the circle takes a radius. It also does not
    // repeat its first point at the end.
    graphics.drawEllipse(0, 0, 4, 2);
    expectPoints(latest(graphics), {{2, 0}, {0, 1}, {-2, 0}, {0, -1}});
    graphics.beginFill(0);
    graphics.drawSemiCircle(0, 0, 1);
    expectPoints(latest(graphics), {{0, 1}, {1, 0}, {0, -1}});
}

TEST(Graphics, AMoveSplitsALineButNotAFill) {
    Graphics graphics;
    graphics.beginFill(0);
    graphics.lineStyle(3, 0x123456, 0.5, CapsStyle::NONE, JointStyle::ROUND);
    graphics.moveTo(0, 0);
    graphics.lineTo(1, 0);
    graphics.moveTo(2, 0);
    graphics.lineTo(3, 0);
    graphics.drawRect(0, 0, 1, 1);
    ASSERT_EQ(graphics.numShapelets(), 3);
    // The fill gathers all eight points, two from each line and four from the rectangle. The two
    // lines are shapelets of their own, which makes three.
    EXPECT_EQ(graphics.getShapelets()[0].points.count(), 8);

    const Shapelet& line = latest(graphics);
    expectPoints(line, {{2, 0}, {3, 0}});
    EXPECT_EQ(std::tie(line.thickness, line.color, line.alpha, line.doCaps, line.doJoints),
              std::make_tuple(3, 0x123456, 0.5, false, false));

    // A new style starts a new line at the pen, which the rectangle has not moved from 3, 0.
    graphics.lineStyle(1, 0);
    expectPoints(latest(graphics), {{3, 0}});
}

TEST(Graphics, APooledPrimitiveForgetsItsLastUse) {
    Graphics graphics;
    graphics.beginFill(0, 0.25);
    graphics.setFirstRenderVertex(2);
    graphics.setFocalCoords({1, 1});
    graphics.drawRect(0, 0, 9, 9);
    graphics.setVertexColor(1, 0xFF0000);
    EXPECT_EQ(graphics.getInternalWidth(), 9);
    graphics.clear();
    EXPECT_TRUE(graphics.getInternalBounds().isNull);

    graphics.beginBitmapSampleFill("flower", 0xFFFFFF, {});
    const Shapelet& reused = latest(graphics);
    EXPECT_EQ(reused.alpha, 1);
    EXPECT_TRUE(reused.points.isEmpty() && reused.vertexColors.isEmpty() && !reused.layout.customFocalCoords);
    // The first render vertex is a setting of the Graphics object and outlasts clear(), unlike the
    // points, colours, alpha and focal point.
    EXPECT_EQ(reused.layout.firstRenderVertex, 2);
}

TEST(Gradient, ColorsEveryPointByItsPlace) {
    Graphics graphics;
    GradientUtil::setLinearGradientFill(graphics, {.width = 100, .height = 1, .x = 10}, {0x000000, 0xFFFFFF},
                                        {0, 255});
    for (const double x : {-5, 60, 110, 500})
        graphics.lineTo(x, 0);
    // The gradient runs from x = 10 to 110. Points outside take the nearest end colour, and 60 is
    // halfway: 127.5 is cut to 0x7F.
    EXPECT_EQ(latest(graphics).vertexColors, (IntArray{0x000000, 0x7F7F7F, 0xFFFFFF, 0xFFFFFF}));
    graphics.curveTo(1, 1, 2, 2);
    graphics.drawCircle(5);
    EXPECT_EQ(latest(graphics).vertexColors.count(), latest(graphics).points.count());

    graphics.clear();
    GradientUtil::createRadialGradientDisc(graphics, {20, 10}, {1, 2, 3}, {0, 51, 255});
    ASSERT_EQ(graphics.numShapelets(), 32);
    EXPECT_EQ(latest(graphics).vertexColors, (IntArray{2, 2, 3, 3}));
    // The middle colour sits at 51 / 255 = 0.2 of the radius. With a center of 10, 5 and a
    // horizontal radius of 10, that gives x = 12.
    EXPECT_EQ(latest(graphics).points[1], (Point2d{12, 5}));
    EXPECT_EQ(graphics.getInternalBounds(), (Rectangle{0, 0, 20, 10}));
}

TEST(DrawUtil, ThickStrokesGoOutAlongOneSideAndBackAlongTheOther) {
    Graphics graphics;
    PointArray upper;
    PointArray lower;
    graphics.beginFill(0);
    DrawUtil::drawThickBezSegmentWithPointArraysAndPrecachedWidths(
        graphics, 2, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 2, upper, lower, {1, 3}, 0.5);
    // The widths 1 and 3 come out doubled, as 2 and 6 to either side. The final 0.5 stops the
    // stroke at x = 15, half of the segment.
    expectPoints(latest(graphics), {{0, 2}, {0, -2}, {15, -6}, {15, 6}, {0, 2}});

    graphics.beginFill(0);
    graphics.setNumCurvePoints(1);
    // Nodes after the first are steps, so they stand at 10, 14 and 18, and the curve passes the
    // midpoints 12 and 16. The half-width grows evenly to 1, so at 12 it is 2 / 8 = 0.25.
    DrawUtil::drawThickNodeChain(graphics, {{10, 0}, {4, 0}, {4, 0}}, CurveHandler());
    expectPoints(latest(graphics),
                 {{10, 0}, {12, 0.25}, {16, 0.75}, {18, 1}, {18, -1}, {16, -0.75}, {12, -0.25}, {10, 0}});
}

TEST(ColorTools, Mixes) {
    using namespace ColorTools;
    EXPECT_EQ(blend(0x000000, 0xFFFFFF, 0.5), 0x7F7F7F);
    EXPECT_EQ(blend(0x102030, 0xF0E000, 2), 0xFFFF00) << "an overshoot stays in its channel";
    EXPECT_EQ(blend(-1, 0x000000, 0.5) & 0xFFFFFF, 0x7F7F7F);
    EXPECT_EQ(add(0x102030, 0x202020, 0.5), 0x203040);
    // With three colours, 0.75 lies halfway between the second and the third. At 1 there is no
    // further colour to mix with, so the last one is returned.
    EXPECT_EQ(blendSpectrum({0x10, 0x20, 0x40}, 0.75), 0x30);
    EXPECT_EQ(blendSpectrum({0x10, 0x20, 0x40}, 1), 0x40);
    EXPECT_EQ(blendHSB(0xFF002B, 0xFF2B00, 0.5), 0xFF0000) << "the short way round";
    // The channels are multiplied by the alpha and packed as alpha, blue, green, red: 0xFF becomes
    // 0x7F and 0x80 becomes 0x40.
    EXPECT_EQ(applyAlpha(0.5, 0xFF8000), 0x7F00407Fu);
    for (const int color : {0xFF7F00, 0x7FFF00, 0x00FF7F, 0x007FFF, 0x7F00FF, 0xFF007F, 0x00FF00, 0xFFFFFF})
        EXPECT_EQ(HSBtoRGB(RGBtoHSB(unpack(color))), unpack(color)) << std::hex << color;
}

TEST(Atlas, ASymbolStandsOnItsRegistrationPoint) {
    const Rectangle box = makeSymbolSprite("pentagon")->getBounds();
    EXPECT_DOUBLE_EQ(box.x, -75 / 0.75);
    EXPECT_DOUBLE_EQ(box.width, 151 / 0.75);
    EXPECT_DOUBLE_EQ(makeSymbolSprite("octocross")->getBounds().y, -74 / 0.75);
    EXPECT_EQ(makeSymbolSprite("no such image")->width(), 0);
}

TEST(Atlas, NamesAreUniqueImagesStayOnThePageAndThePaperIsLeftFree) {
    for (const AtlasEntry& entry : getAtlasEntries()) {
        EXPECT_TRUE(entry.x >= 0 && entry.y >= 0 && entry.x + entry.w <= ATLAS_PAGE_UNITS &&
                    entry.y + entry.h <= ATLAS_PAGE_UNITS)
            << entry.name << " leaves the page";
        // If two entries shared a name, the lookup would give the same place for both, and the
        // comparison would fail for one of them.
        const AtlasEntry* found = AtlasLibrary::getAtlasEntryForName(entry.name);
        EXPECT_EQ(std::tie(found->x, found->y, found->fileName), std::tie(entry.x, entry.y, "main_0"));
        EXPECT_TRUE(entry.x >= ATLAS_PAPER_RIGHT || entry.y + entry.h <= ATLAS_PAPER_TOP) << entry.name;
    }
}

TEST(Atlas, AHitMapFollowsThePagesAlpha) {
    AtlasSet set{"test"};
    set.addEntry({.name = "dot", .x = 1, .y = 1, .w = 2, .h = 2, .setIndex = 1, .doHitTestMap = true});
    Image page = Image::filled(4, 4, 0);
    // Pixel 2, 1 of the page is 1, 0 within the entry, whose corner is at 1, 1.
    page.at(2, 1)[3] = 0;
    set.atlases[1].initializeAlphaMap(page);

    const AtlasEntry& dot = *set.getAtlas("test_1")->getEntry("dot");
    EXPECT_FALSE(dot.getHitTest(1, 0));
    EXPECT_TRUE(dot.getHitTest(0, 1));
}

} // namespace
} // namespace quillory
