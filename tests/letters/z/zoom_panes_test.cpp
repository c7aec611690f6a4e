/*
 * Builds single panes of the eye zoom on a test stage, apart from the letter itself, and checks
 * their pixels and worked points. The stripe tests share a fixture that sets one pane up from
 * given borders; they then ask whether a round hole was cut, look at colours inside and outside
 * it, or read the pane's working points. The sky and star tests make their own objects and change
 * zoom or scale by hand. Panes are configured and given their screen bounds before they are
 * rendered, and rendered before pictures or points are read.
 */
#include "letters/z/zoom/zoom_pane.h"
#include "letters/z/zoom/zoom_pane_sky.h"
#include "letters/z/zoom/zoom_pane_stars.h"
#include "support/colors.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

// The ground is far from both stripe colours, so a pixel that looks like it shows a gap in the
// stripes.
constexpr int WHITE = 0xFFFDF5, BLACK = 0x2E2A33, GROUND = 0xFF00FF;

/// Borders across the face, one every `spacing`, the middle one through the origin. `downward` runs them
/// from the top of the screen to the bottom.
PointSets stripeBorders(double spacing, bool downward, double from = -620, double to = 620, int count = 32) {
    // With a spacing of 420 the borders stand about x -840, -420, 0, 420 and 840. The default 32
    // points from -620 to 620 lie 40 apart, so those nearest the origin are at y -20 and 20 and
    // none falls on it.
    PointSets sets;
    for (int i = 0; i < 5; ++i) {
        auto set = make<PointSet>();
        for (int n = 0; n < count; ++n) {
            const double y = blendNumbers(downward ? from : to, downward ? to : from, ratio(n, count - 1));
            // x depends on y alone, so both directions trace the same curve and differ only in the
            // order of their points.
            set->addPoint({(i - 2) * spacing + 40 * std::sin(y / 300), y});
        }
        sets.push(std::move(set));
    }
    return sets;
}

// One infinite or NaN coordinate fails the whole lot; no sets, or empty ones, pass.
bool allFinite(const PointSets& sets) {
    for (const Ref<PointSet>& set : sets)
        for (const Point2d point : set->getPoints())
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    return true;
}

struct StripePane : testing::Test {
    // Sets the pane up and renders it once; a test may call it again on the same pane. The sets
    // are moved away, so a caller that needs the points later has to copy them first.
    void build(PointSets sets, double radius) {
        pane->configZoomAndBuild({2000, 2000}, 0, 20000, 2000);
        pane->updateScreenBounds(-512, -384, 512, 384);
        pane->setStripePointSets(std::move(sets), 2, radius, {},
                                 {.faceWhite = WHITE,
                                  .faceBlack = BLACK,
                                  .sideWhite = WHITE,
                                  .sideBlack = BLACK,
                                  .background = GROUND});
        pane->updateRender({});
    }

    // Declared before the pane, whose initialiser already uses the stage.
    TestStage stage;
    Ref<ZoomPaneStripes> pane = stage.addCentered(make<ZoomPaneStripes>());
};

TEST_F(StripePane, TheEyeIsAHoleWhicheverWayTheBordersRun) {
    for (const bool downward : {true, false}) {
        build(stripeBorders(420, downward), 300);
        ASSERT_TRUE(pane->holeIsCut());
        stage.view().setBgColor(GROUND);
        const Image picture = stage.picture();
        const Point2d c = stage.center();
        // Four places within the radius of 300; the last, 280 below the middle, is close to the
        // line the border would take if it were not parted.
        for (const Point2d inside : {Point2d{0, 0}, Point2d{-250, 0}, Point2d{250, 0}, Point2d{0, 280}})
            EXPECT_TRUE(looksLike(picture.colorAt(c.x + inside.x, c.y + inside.y), GROUND)) << downward;
        // The black stripe goes round the hole's left, the white one round its right.
        EXPECT_TRUE(looksLike(picture.colorAt(c.x - 320, c.y), BLACK)) << downward;
        EXPECT_TRUE(looksLike(picture.colorAt(c.x + 320, c.y), WHITE)) << downward;
        EXPECT_TRUE(looksLike(picture.colorAt(c.x - 650, c.y), WHITE) || c.x < 650);
        if (downward) savePicture("zoom_stripes_hole", picture);
        // The two parted borders run round the hole and not into it.
        const auto& work = pane->workPointSets();
        // The small allowance is for rounding, as points may lie on the rim itself.
        for (const int path : {2, 3})
            for (const Point2d point : work[path]->getPoints())
                EXPECT_GE(pointLength(point), 300 - 1e-9) << downward;
        EXPECT_EQ(pane->collarPointSets().count(), 2);
    }
}

TEST_F(StripePane, ABorderThatCrossesTheHoleOffCentreStillLeavesItRound) {
    // The border through the eye passes 0.75 of its radius from the middle, with few points inside; the
    // next border runs just outside the hole.
    PointSets sets = stripeBorders(530, true, -620, 620, 22);
    // 225 is 0.75 of 300, and the next border moves to 530 - 225 = 305. With 22 points about 59
    // apart, only seven of the middle border's fall inside the circle.
    for (const Ref<PointSet>& set : sets)
        set->shift(-225, 0);
    build(std::move(sets), 300);
    ASSERT_TRUE(pane->holeIsCut());
    stage.view().setBgColor(GROUND);
    const Image picture = stage.picture();
    savePicture("zoom_stripes_hole_off_centre", picture);
    const Point2d c = stage.center();
    // Samples every 10 degrees, 4 inside the rim and 25 outside it, to keep clear of the edge.
    // Ground seen at an outer place would mean a gap between the hole and the stripes round it.
    for (int i = 0; i < 36; ++i) {
        const Point2d inside = c + polarToPoint(296, TWO_PI * i / 36);
        const Point2d outside = c + polarToPoint(325, TWO_PI * i / 36);
        EXPECT_TRUE(looksLike(picture.colorAt(inside.x, inside.y), GROUND)) << i;
        EXPECT_FALSE(looksLike(picture.colorAt(outside.x, outside.y), GROUND)) << i;
    }
}

TEST_F(StripePane, ABorderThatDoesNotCrossTheHoleCleanlyIsDrawnWhole) {
    struct Case {
        const char* what;
        PointSets sets;
        double radius;
    };
    // The middle border's points give each case. At radius 20 the nearest are at y -20 and 20 with
    // x nearly 3 off, so just over 20 away. Four points stand at y -620, -207, 207 and 620, two of
    // them within 300; five stand at -620, -310, 0, 310 and 620, only the middle one within 200.
    Case cases[] = {
        {"misses the hole", stripeBorders(420, true), 20},
        {"starts inside it", stripeBorders(420, true, -100, 620), 300},
        {"ends inside it", stripeBorders(420, true, -620, 100), 300},
        {"two points inside", stripeBorders(420, true, -620, 620, 4), 300},
        {"one point inside", stripeBorders(420, true, -620, 620, 5), 200},
    };
    for (Case& test : cases) {
        Array<PointArray> before;
        // Copied because build() moves the sets away, and the result is compared with what went
        // in.
        for (const Ref<PointSet>& set : test.sets)
            before.push(set->getPoints().copy());
        build(std::move(test.sets), test.radius);
        EXPECT_FALSE(pane->holeIsCut()) << test.what;
        EXPECT_TRUE(pane->collarPointSets().isEmpty()) << test.what;
        EXPECT_TRUE(allFinite(pane->workPointSets())) << test.what;
        // The given borders sit one place further on in the working sets: border 2 turns up as set
        // 3, its points unchanged when no hole is cut.
        EXPECT_EQ(pane->workPointSets()[3]->getPoints(), before[2]) << test.what;
    }
}

TEST_F(StripePane, TheHoleFillsTheScreenOnceItIsWiderThanTheCorners) {
    build(stripeBorders(420, true), 300);
    // The corners lie 640 from the centre (512 across, 384 down), so a hole of 300 covers them
    // once it is drawn more than about 2.13 times as large. That happens between zoom 0.05 and
    // 0.06.
    for (const auto& [zoom, fills] : {std::pair{0.0, false}, std::pair{0.05, false}, std::pair{0.06, true}}) {
        pane->setZoom(zoom);
        EXPECT_EQ(pane->holeFillsScreen(), fills) << zoom;
    }
}

TEST(DiscPane, AnEyeTooSmallForTheDiscLeavesItAtThePaneAndDrawsNoNaN) {
    TestStage stage;
    loadSceneContent("Z");
    auto sky = stage.addCentered(
        make<ZoomPaneSky>(ZoomPaneSky::Colors{0x4FA9E8, 0x9BD6F6, 0xFFFFFF, 0xCFE0EE, 0xF2B640}));
    sky->configZoomAndBuild({2000, 2000, 9000, 25000, 20000}, 2, 20000, 2000);
    sky->updateScreenBounds(-512, -384, 512, 384);
    for (const double eye : {150.0, 177.0, 300.0}) {
        sky->configDisc(800, eye);
        sky->updateRender({});
        EXPECT_TRUE(std::isfinite(sky->getSpinAnchor()->depth())) << eye;
        // Stops at the first bad point instead of reporting the whole outline.
        for (const Point2d point : sky->discOutline())
            ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << eye;
        EXPECT_FALSE(sky->fillsScreen()) << eye;
    }
    // Near, it covers the screen; behind the viewer, too.
    for (const double zoom : {0.35, 0.6}) {
        sky->setZoom(zoom);
        sky->updateRender({});
        EXPECT_TRUE(sky->fillsScreen()) << zoom;
    }
}

TEST(StarField, StarsThatLeaveTheScreenGoForGoodAndOnlyThoseOnTheDiscShowWhileItIsAhead) {
    TestStage stage;
    auto disc = stage.addCentered(make<Shape>());
    disc->graphics().beginFill(0x1E2447);
    disc->graphics().drawCircle(0, 0, 100);
    disc->graphics().endFill();
    stage.step();
    Graphics drawn;
    ZoomStarFieldLayer layer(1024, 768, 40, 0xFFFFFF, 0x1E2447, drawn);
    layer.setAlpha(1);
    // Copied now, since the layer gives up the entries of stars that leave.
    const IntArray colors = layer.starColors().copy();

    layer.updateRender(1, {}, INF, *disc, 1024, 768, false);
    // One shapelet a star. The layer adds to the Graphics it was given, so that is cleared between
    // the renders that are counted.
    EXPECT_EQ(drawn.numShapelets(), 40);
    drawn.clear();
    layer.updateRender(1, {}, 100, *disc, 1024, 768, true);
    // The limit of 100 is the radius of the circle drawn in disc. Few stars are drawn, yet none is
    // lost, since they are merely hidden and have not left the screen.
    EXPECT_LT(drawn.numShapelets(), 10);
    EXPECT_EQ(layer.numStars(), 40);

    drawn.clear();
    layer.updateRender(2, {}, INF, *disc, 1024, 768, true);
    // At twice the scale stars are carried off the screen and removed; going back to 1 below
    // brings none of them back.
    const int left = layer.numStars();
    EXPECT_LT(left, 30);
    EXPECT_GT(left, 0);
    // The survivors keep their own colours.
    int next = 0;
    // Looks for the survivors' colours, in order, among the original ones: from A B A C, survivors
    // B C match at places 1 and 3. A colour found nowhere further on runs next to the end, and the
    // check fails.
    for (const int color : layer.starColors()) {
        while (next < colors.count() && colors[next] != color)
            ++next;
        EXPECT_LT(next++, colors.count());
    }
    layer.updateRender(1, {}, INF, *disc, 1024, 768, true);
    EXPECT_EQ(layer.numStars(), left);
}

} // namespace
} // namespace quillory::letter_z
