/*
 * Runs sprites through the frame builder and checks the vertices, strip indices, draw calls and
 * counts that come out. In the Batch fixture a test draws into the graphics of one shape under a
 * root, build() turns the tree into a frame, and helpers map its vertices back to stage units to
 * compare their order and painted area. The ear clipper and the polygon splitter are also tested
 * directly, without a frame.
 */
#include "display/atlas_entry.h"
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/gradient_util.h"
#include "display/symbol_sprite.h"
#include "render/batch/frame_builder.h"
#include "render/batch/polygon_intersection_util.h"
#include "runtime/random.h"
#include "support/allocations.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Indices = Array<std::uint32_t>;

// Half the sum of the cross products of neighbouring points; for a 10 by 10 square that is 200 /
// 2. An edge walked both ways cancels out, so seams and spikes count nothing and a hole that runs
// the other way is taken off. The absolute value makes the direction of the outline irrelevant.
double areaOf(const PointArray& outline) {
    double sum = 0;
    for (int i = 0; i < outline.count(); ++i)
        sum += cross(outline[i], outline[(i + 1) % outline.count()]);
    return std::abs(sum) / 2;
}

/// A ring whose hole is reached through a seam. Both circles repeat their first point.
PointArray seamedRing(int sides) {
    PointArray outline;
    for (int i = 0; i <= sides; ++i)
        outline.push(polarToPoint(200, 1 + TWO_PI * ratio(i, sides)));
    // The inner circle runs backwards, which makes it a hole, and starts at the same angle, so the
    // seam is a straight radius. With 24 sides the outline has 2 × 25 = 50 points.
    for (int i = sides; i >= 0; --i)
        outline.push(polarToPoint(110, 1 + TWO_PI * ratio(i, sides)));
    return outline;
}

class Batch : public testing::Test {
protected:
    // The frame belongs to the builder, so a test copies whatever it wants to compare after a
    // further build.
    const Frame& build() {
        builder.build(*root, {});
        return builder.frame();
    }

    void fill(const PointArray& outline) {
        graphics.clear();
        graphics.beginFill(0xFFFFFF);
        DrawUtil::drawPointChain(graphics, outline);
    }

    // Undoes the mapping to the range -1 to 1 for a stage of 1024 by 768: x = -1 becomes 0, and y
    // = 1 becomes the top. It does not fit a test that sets another stage size.
    static Point2d onStage(const Vertex& vertex) { return {(vertex.x + 1) * 512.0, (1 - vertex.y) * 384.0}; }

    /// Which points of the outline the vertices are, in their order.
    IntArray vertexOrder(const PointArray& outline) {
        // Vertices are found again by their rounded position, so the outline needs distinct points
        // with whole coordinates.
        IntArray order;
        for (const Vertex& vertex : build().bin.vertices())
            order.push(
                outline.indexOf(Point2d{std::round(onStage(vertex).x), std::round(onStage(vertex).y)}));
        return order;
    }

    /// The area of all triangles, counting overlaps twice.
    double paintedArea() {
        const VertexBin& bin = build().bin;
        const auto at = [&](int i) { return onStage(bin.vertices()[static_cast<int>(bin.indices()[i])]); };
        double sum = 0;
        // Each index forms a triangle with the two before it. Where an index is repeated the
        // triangle has no area, so the joints of the strip add nothing to the sum.
        for (int i = 2; i < bin.indexCount(); ++i)
            sum += std::abs(cross(at(i - 1) - at(i - 2), at(i) - at(i - 2))) / 2;
        return sum;
    }

    // The order matters from here on: shape is added to root, and graphics refers into shape.
    FrameBuilder builder;
    Ref<Sprite> root = make<Sprite>();
    Ref<Sprite> shape = root->addChild(make<Sprite>());
    Graphics& graphics = shape->graphics();
};

TEST_F(Batch, ConvexAndSelfCrossingOutlinesKeepTheZigzag) {
    const PointArray pentagon{{0, 0}, {10, 0}, {14, 8}, {5, 14}, {-4, 8}};
    fill(pentagon);
    // The zigzag takes points by turns from the end and the front of the outline: 0, then 4, 1, 3,
    // 2.
    EXPECT_EQ(vertexOrder(pentagon), (IntArray{0, 4, 1, 3, 2}));
    // The first and last index are doubled, which lets strips be joined by triangles of no area.
    EXPECT_EQ(build().bin.indices(), (Indices{0, 0, 1, 2, 3, 4, 4}));
    // A start past the end wraps round: 7 on five points is point 2, and the zigzag spreads from
    // there to both sides.
    graphics.setFirstRenderVertex(7);
    EXPECT_EQ(vertexOrder(pentagon), (IntArray{2, 1, 3, 0, 4}));

    const PointArray bowTie{{0, 0}, {30, 20}, {30, 0}, {0, 10}};
    graphics.setFirstRenderVertex(0);
    fill(bowTie);
    EXPECT_EQ(vertexOrder(bowTie), (IntArray{0, 3, 1, 2}));

    // An even count started past its first point wraps on both sides; a triangle keeps its own order.
    const PointArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const PointArray triangle{{0, 0}, {10, 0}, {5, 9}};
    // fill() clears the graphics, yet the start set here must still hold for the shapes drawn
    // after it.
    graphics.setFirstRenderVertex(1);
    fill(square);
    EXPECT_EQ(vertexOrder(square), (IntArray{1, 0, 2, 3}));
    fill(triangle);
    EXPECT_EQ(vertexOrder(triangle), (IntArray{0, 1, 2}));
}

// Each triangle of a fan comes once, or a translucent one would blend twice.
TEST_F(Batch, FansTurnAboutTheirHub) {
    const PointArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    fill(square);
    // The last point becomes the hub and thereby vertex 0; the others follow in their own order.
    graphics.setFocalIndexToLast();
    EXPECT_EQ(vertexOrder(square), (IntArray{3, 0, 1, 2}));
    // The strip returns to the hub after each rim point. Of its triangles only 1, 0, 2 and 2, 0, 3
    // have an area, 50 each, which makes the 100 of the square.
    EXPECT_EQ(build().bin.indices(), (Indices{0, 0, 1, 0, 2, 0, 3, 3}));
    EXPECT_NEAR(paintedArea(), 100, 0.01);

    graphics.setDrawToCenter();
    // The hub is now an extra vertex in the middle, and the rim 1 to 4 closes on 1 again: four
    // triangles of 25.
    EXPECT_EQ(build().bin.indices(), (Indices{0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 1}));
    EXPECT_LT(pointDistance(onStage(build().bin.vertices()[0]), {5, 5}), 1e-3);
    EXPECT_NEAR(paintedArea(), 100, 0.01);
}

TEST_F(Batch, ConcaveOutlinesPaintExactlyTheirArea) {
    // For the first outline the expected area is 100 × 100 less the notch of 40 × 70, so 7200; its
    // spike out to 150 and back adds none.
    Array<PointArray> outlines;
    // A U with a repeated point and a spike.
    outlines.push({{0, 0},
                   {30, 0},
                   {30, 70},
                   {30, 70},
                   {70, 70},
                   {70, 0},
                   {100, 0},
                   {150, 0},
                   {100, 0},
                   {100, 100},
                   {0, 100}});
    // Two holes, through seams whose two sides have different points.
    outlines.push({{0, 0},    {90, 0},   {90, 150}, {0, 150}, {0, 90},  {10, 90}, {30, 90},
                   {30, 120}, {60, 120}, {60, 90},  {30, 90}, {20, 90}, {0, 90},  {0, 30},
                   {30, 30},  {30, 60},  {60, 60},  {60, 30}, {30, 30}, {0, 30}});
    // Two lobes joined by a bent neck of no width, as where a morph pinches a limb shut.
    outlines.push(
        {{0, -40}, {40, 0}, {80, 60}, {120, 0}, {160, -40}, {160, 40}, {120, 0}, {80, 60}, {40, 0}, {0, 40}});
    outlines.push(seamedRing(24));
    Random random(1);
    for (int star = 0; star < 5; ++star) {
        PointArray& spiky = outlines.push(makeCirclePoints(30, 200));
        for (Point2d& point : spiky)
            point *= 0.1 + random.fraction();
    }

    for (PointArray& outline : outlines) {
        // Each outline is tried from each of its points as the start, first in one direction and
        // then in the other. The small rotation at each step also brings the edges to new angles,
        // so nothing rests on level or upright lines.
        for (int turn = 0; turn < 2 * outline.count(); ++turn) {
            if (turn == outline.count()) outline.reverse();
            std::rotate(outline.begin(), outline.begin() + 1, outline.end());
            for (Point2d& point : outline)
                point = rotatePoint(point, 0.1);
            fill(outline);
            // A gap lowers the ratio and an overlap raises it.
            ASSERT_NEAR(paintedArea() / areaOf(outline), 1, 1e-4)
                << outline.count() << " points, turn " << turn;
        }
    }
}

// Each frame starts from the last frame's cut, which must give way as soon as it no longer fits.
TEST_F(Batch, ABendingOutlineIsCutAgainWhereverItsOldCutWouldNotCoverIt) {
    // The same graphics are cleared and filled for each frame, which is what lets a cut carry over
    // to the next.
    const auto paintsExactly = [&](const PointArray& outline) {
        fill(outline);
        return std::abs(paintedArea() / areaOf(outline) - 1) < 1e-4;
    };

    // The point that closes a flower on its first parts from it, and opens what was a seam.
    PointArray flower = makeCirclePoints(30, 200);
    for (int i = 1; i < flower.count(); i += 2)
        flower[i] *= 0.5;
    flower.push(flower.first());
    for (int frame = 0; frame < 10; ++frame) {
        // Frame 0 puts the closing point at radius 200 and angle 0, on the first point; by frame 9
        // it is at 209 and -0.09.
        flower.last() = polarToPoint(200 + frame, -0.01 * frame);
        ASSERT_TRUE(paintsExactly(flower)) << "flower, frame " << frame;
    }

    // A dent sweeps across the whole inside of a star, over the triangles cut before it came.
    PointArray star = makeCirclePoints(16, 200);
    for (int i = 1; i < star.count(); i += 2)
        star[i] *= 0.4;
    for (int frame = 0; frame <= 40; ++frame) {
        // The radius goes from 80 to -60. Below zero the dent has crossed the centre and points to
        // the opposite side, where it stops short of the inner corner at 80.
        star[5] = polarToPoint(80 - 3.5 * frame, TWO_PI * ratio(5, 16));
        ASSERT_TRUE(paintsExactly(star)) << "star, frame " << frame;
    }

    // Spikes grow and shrink a little each frame.
    Random random(7);
    PointArray spiky = makeCirclePoints(30, 200);
    for (int frame = 0; frame < 300; ++frame) {
        // The new length, within a tenth of the old one and held between 20 and 300, is divided by
        // the old to give a factor. The lower bound also keeps that division away from zero.
        for (Point2d& point : spiky)
            point *= std::clamp(pointDistance(point, {}) * (0.9 + 0.2 * random.fraction()), 20.0, 300.0) /
                     pointDistance(point, {});
        ASSERT_TRUE(paintsExactly(spiky)) << "spikes, frame " << frame;
    }
}

// However flat, a triangle catches a sample here and there once its corners are rounded.
TEST(EarClipping, NothingIsLaidAlongASeamBetweenTwoIslands) {
    PointArray outline{{0, -40},  {40, 0},  {80, 0}, {120, 0}, {160, -40},
                       {160, 40}, {120, 0}, {80, 0}, {40, 0},  {0, 40}};
    // The points at x = 80 touch neither island, so a triangle with a corner there would be flat
    // or paint outside both.
    const auto isMidSeam = [&](int corner) { return outline[corner].x == 80; };
    EarClipper clipper;
    EarCut cut;
    for (int turn = 0; turn < outline.count(); ++turn) {
        std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        // The same cut is handed in again for each turn, although the points have moved on by one
        // place.
        ASSERT_TRUE(clipper.triangulate(outline, cut));
        for (const EarClipper::Triangle& triangle : cut.triangles)
            EXPECT_TRUE(std::ranges::none_of(triangle, isMidSeam)) << "turn " << turn;
    }
}

TEST_F(Batch, ATinyKnotDoesNotSpoilAConcaveFill) {
    PointArray ring = seamedRing(72);
    for (int i = 0; i + 1 < ring.count(); ++i) {
        // Points 72 and 73 are the end of the outer circle and the start of the inner one, so
        // swapping them would twist the whole seam.
        if (i == 72) continue; // The seam itself is no tiny knot.
        std::swap(ring[i], ring[i + 1]);
        fill(ring);
        // areaOf takes the reversed loop of a knot off its sum, while paintedArea counts each
        // triangle as positive, so the two need not agree as closely as for a plain outline.
        EXPECT_NEAR(paintedArea() / areaOf(ring), 1, 0.02) << "knot at " << i;
        // Swapped back, so that the ring has a single knot at a time.
        std::swap(ring[i], ring[i + 1]);
    }
}

TEST_F(Batch, LinesGetDotsForCapsAndJoints) {
    constexpr int DOT = 17;
    constexpr int SEGMENT = 4;
    const auto verticesOf = [&](const PointArray& points, bool caps, bool joints) {
        graphics.clear();
        graphics.lineStyle(2, 0, 1, caps, joints);
        DrawUtil::drawPointChain(graphics, points);
        return build().stats.vertices;
    };
    const PointArray bend{{0, 0}, {9, 0}, {9, 9}};
    // The bend has two segments, two free ends and one joint. That gives 8 vertices plain, 8 + 34
    // with caps, and 8 + 51 with caps and joint.
    EXPECT_EQ(verticesOf(bend, false, false), 2 * SEGMENT);
    EXPECT_EQ(verticesOf(bend, true, false), 2 * SEGMENT + 2 * DOT);
    EXPECT_EQ(verticesOf(bend, true, true), 2 * SEGMENT + 3 * DOT);
    // A line that ends where it began has no free ends, so it gets no dots even with caps on.
    EXPECT_EQ(verticesOf({{0, 0}, {9, 0}, {0, 0}}, true, false), 2 * SEGMENT);
    // This builds the closed line once more. After the vertices 0 to 7 the strip goes back to 0
    // and 1, which ties its end to its start.
    EXPECT_EQ(build().bin.indices(), (Indices{0, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 1}));
}

TEST_F(Batch, ADashedLineIsOnePrimitiveThatPaintsNothingBetweenItsDashes) {
    graphics.dashStyle(2, 0, 1);
    for (const double x : {0, 20, 40}) {
        graphics.moveTo(x, 0);
        graphics.lineTo(x + 10, 0);
    }
    graphics.moveTo(60, 0); // A dash with no length to it is not drawn.
    graphics.moveTo(70, 0);
    graphics.lineTo(80, 0);
    graphics.lineTo(80, 10);

    // Moving the pen across a gap must not start a new shapelet.
    EXPECT_EQ(graphics.numShapelets(), 1);
    // Four vertices for each stroke and none for the bend: its bevel comes from the strip running
    // on from the last edge of one stroke to the first edge of the next.
    EXPECT_EQ(build().stats.vertices, 5 * 4);
    // Five strokes of 10 by 2, and the two triangles that bevel the last dash's bend.
    EXPECT_NEAR(paintedArea(), 5 * 10 * 2 + 2, 0.01);
}

TEST_F(Batch, ChildrenInheritPlaceAlphaAndTintEvenWhileHidden) {
    const auto child = shape->addChild(makeCircleShape(0x000000, 5));
    // This first build gives the child a place on the stage, which is out of date once its parent
    // moves while the child is hidden.
    build();
    child->setVisible(false);
    shape->setX(100);
    EXPECT_EQ(build().stats.vertices, 0);

    child->setVisible(true);
    child->setTint(0xFF0000, 0.5);
    shape->setTint(0x0000FF, 0.2);
    shape->setAlpha(0.5);
    const Vertex first = build().bin.vertices()[0];
    // The circle's first vertex lies at its right, 5 from the centre, and the parent adds 100.
    EXPECT_NEAR(onStage(first).x, 105, 1e-3);
    // Each tint counts by its own share times what the other leaves. Red is 255 × 0.5 × 0.8 = 102,
    // or 0x66, and blue is 255 × 0.2 × 0.5 = 25.5, cut to 0x19. The parent's alpha then applies to
    // the result.
    EXPECT_EQ(first.color, ColorTools::applyAlpha(0.5, 0x660019));
}

/// Each point of a shaded fill keeps its own colour, however the strip interleaves its runs of colours;
/// colours given for fewer points than the fill has leave the others as they were.
TEST_F(Batch, EachPointOfAShadedFillKeepsItsOwnColour) {
    const PointArray hexagon{{0, 0}, {10, 0}, {15, 8}, {10, 16}, {0, 16}, {-5, 8}};
    const IntArray colors{0x102030, 0x102030, 0xFF8000, 0xFF8000, 0x102030};
    fill(hexagon);
    // Three calls overlap here: the five colours replace the two blacks, and point 5, which no
    // list reaches, stays green.
    graphics.setVertexColor(5, 0x00FF00);
    graphics.setVertexColors({0x000000, 0x000000});
    graphics.setVertexColors(colors);
    shape->setAlpha(0.5);
    // The zigzag over six points is 0, 5, 1, 4, 2, 3, so neighbours in the strip mostly come from
    // different runs of colour.
    const IntArray order = vertexOrder(hexagon);
    const Array<Vertex>& vertices = build().bin.vertices();
    ASSERT_EQ(order.count(), hexagon.count());
    for (int i = 0; i < order.count(); ++i) {
        const int color = order[i] < colors.count() ? colors[order[i]] : 0x00FF00;
        EXPECT_EQ(vertices[i].color, ColorTools::applyAlpha(0.5, color)) << order[i];
    }
}

TEST_F(Batch, ANonFinitePrimitiveIsLeftOutAndCounted) {
    shape->addChild(makeCircleShape(0, 5));
    shape->addChild(makeCircleShape(0, std::nan("")));
    // The geometry of this circle is finite, but its place is not, so the check has to look at the
    // result of the transform.
    shape->addChild(makeCircleShape(0, 5))->setX(INF);
    shape->addChild(makeCircleShape(0, 5));
    const Frame& frame = build();
    // The NaN radius and the infinite x are the two left out. Each good circle has 49 vertices and
    // 51 indices, as its first and last index are doubled.
    EXPECT_EQ(frame.stats.nonFinitePrimitives, 2);
    EXPECT_EQ(frame.stats.vertices, 2 * 49);
    EXPECT_EQ(frame.stageRuns[0].indexCount, 2 * 51);
}

TEST_F(Batch, FillsStayOnThePaperOnAnyStage) {
    builder.setHalfStageSize(1000, 500);
    graphics.setTextureAlignID(299);
    // Half sizes of 1000 and 500 mean a stage of 2000 by 1000, which this rectangle covers to its
    // corners.
    fill({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    for (const Vertex& vertex : build().bin.vertices()) {
        EXPECT_LT(vertex.u * ATLAS_PAGE_UNITS, ATLAS_PAPER_RIGHT);
        EXPECT_GT(vertex.v * ATLAS_PAGE_UNITS, ATLAS_PAPER_TOP);
    }
}

TEST_F(Batch, AFrameWithoutMasksIsOneDrawCallHoweverLarge) {
    builder.setDefaultImageName("main_0");
    for (int i = 0; i < 3500; ++i) {
        shape->addChild(makeCircleShape(i, 5))->graphics().lineStyle(1, 0);
        if (i % 100 == 0) shape->addChild(makeSymbolSprite("A"));
    }
    EXPECT_EQ(build().stats.drawCalls, 1);
    // Symbols join at i = 0, 100 and so on up to 3400, so 35 of them with 4 vertices each. The sum
    // of 171,640 is beyond what 16-bit indices could address. The line style draws nothing and
    // adds no vertices.
    EXPECT_EQ(build().stats.vertices, 3500 * 49 + 35 * 4);
}

TEST_F(Batch, WhatAHiddenMaskHidesCostsNoDrawCall) {
    builder.setDefaultImageName("main_0");
    shape->addChild(makeCircleShape(0, 5));
    const auto masked = shape->addChild(makeCircleShape(40, 5));
    shape->addChild(makeCircleShape(80, 5));
    // Follows the runs and indices to list the vertices in the order they are drawn. Two frames
    // can then be compared even if their runs are divided differently, and the copy outlives the
    // next build.
    const auto stripOf = [](const Frame& frame) {
        Array<Vertex> strip;
        for (const DrawRun& run : frame.stageRuns)
            for (int i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
                strip.push(frame.bin.vertices()[static_cast<int>(frame.bin.indices()[i])]);
        return strip;
    };
    const auto xs = [](const Array<Vertex>& strip) {
        FloatArray x;
        for (const Vertex& vertex : strip)
            x.push(vertex.x);
        return x;
    };
    masked->setVisible(false);
    // What the stage looks like with the masked circle itself hidden is the measure for the hidden
    // mask below.
    const FloatArray without = xs(stripOf(build()));

    const auto mask = root->addChild(makeCircleShape(0, 50));
    masked->setVisible(true);
    masked->setTextureMask(mask.get());
    EXPECT_EQ(build().stats.drawCalls, 4) << "the stage either side of the mask, through it, and its picture";
    mask->setVisible(false);
    // Nothing shows through a hidden mask, so the strip must match the earlier one and the stage
    // no longer needs splitting.
    const Frame& hidden = build();
    EXPECT_EQ(hidden.stats.drawCalls, 1);
    EXPECT_EQ(xs(stripOf(hidden)), without);
}

TEST_F(Batch, AMaskThatMovedWhileOffDutyBringsItsChildrenAlong) {
    const auto mask = root->addChild(make<Sprite>());
    const auto spot = mask->addChild(makeCircleShape(0, 5));
    shape->setTextureMask(mask.get());
    build();
    shape->setTextureMask(nullptr);
    mask->setX(100);
    // This build sees the move while the sprite is not a mask. The last build must still pass it
    // on to spot, which did not change itself.
    build();
    shape->setTextureMask(mask.get());
    build();
    EXPECT_EQ(spot->screenRenderTransform().tx, 100);
}

TEST_F(Batch, RedrawingSortingAndBatchingAllocateNothingOnceWarm) {
    // These lists are made outside the frame, so their own allocations are not counted.
    const PointArray ring = seamedRing(24);
    const IntArray colors{0x000000, 0xFFFFFF};
    const FloatArray ratios{0, 255};
    const auto container = root->addChild(make<DepthContainer>());
    const auto depth = make<DepthAlias>(1);
    container->addPart(makeSymbolSprite("A"), depth);
    container->addPart(makeCircleShape(0, 5));
    container->setTextureMask(root->addChild(makeCircleShape(0, 50)).get());

    const auto frame = [&] {
        fill(ring);
        graphics.beginBitmapFill("featherDarkLightRoot", 0xFFFFFF, 1, {0, 1, 2, 3});
        graphics.drawRect(0, 0, 9, 9);
        graphics.lineStyle(2, 0, 1, CapsStyle::ROUND, JointStyle::ROUND);
        GradientUtil::setLinearGradientFill(graphics, {9, 9}, colors, ratios);
        graphics.drawCircle(shape->width());
        // The depth changes sign on each call, 1 to -1 and back, which gives the sort a new key
        // every frame.
        depth->setDepth(-depth->depth());
        container->updateDepths();
        build();
    };
    // The first run lets buffers grow to the size they need; the second, with the same amount of
    // work, must then get by without any allocation.
    frame();
    EXPECT_EQ(allocationsDuring(frame), 0);
}

TEST(PolygonIntersection, SplitsABowTieAtItsKnot) {
    const auto loops = PolygonIntersectionUtil::produceIntersectionData({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    ASSERT_TRUE(loops && loops->count() == 2);
    // The edges from (0, 0) to (10, 10) and from (10, 0) to (0, 10) cross at (5, 5). The first
    // loop skips from the start over the knot to the last point, and the second holds the points
    // between the two crossings; both contain the knot.
    EXPECT_EQ((*loops)[0], (PointArray{{0, 0}, {5, 5}, {0, 10}}));
    EXPECT_EQ((*loops)[1], (PointArray{{10, 10}, {10, 0}, {5, 5}}));
}

} // namespace
} // namespace quillory
