/*
 * Checks the zipper's shapes, teeth, tab and spots, mostly at several device classes, because the
 * class decides how finely things are sampled. A test that depends on it sets the class first and
 * builds its shapes or model afterwards. Spot tests convert a spot's position into fractions
 * across the letter, positive on the top side and negative on the bottom, and check how its
 * outline is cut at the zipper line and dropped beyond the edge.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/z/zipper/stripe_segments.h"
#include "letters/z/zipper/zee_decoration.h"
#include "letters/z/zipper/zee_model.h"
#include "letters/z/zipper/zipper_render.h"
#include "letters/z/zipper/zipper_tab.h"
#include "runtime/system_config.h"
#include "support/scene_content.h"
#include "timing/curve_handler.h"

#include <gtest/gtest.h>

namespace quillory::letter_z {
namespace {

/// Sets the device class for one test.
struct DeviceClass {
    // The old values are saved before the new ones are written, and the destructor puts them back.
    // Since these settings are static, a test that left early on a failed ASSERT would otherwise
    // pass its device class on to the next.
    DeviceClass(int level, bool phone)
        : _level(SystemConfig::iPadEquivalent), _phone(SystemConfig::isPhoneOrPod) {
        SystemConfig::iPadEquivalent = level;
        SystemConfig::isPhoneOrPod = phone;
    }
    ~DeviceClass() {
        SystemConfig::iPadEquivalent = _level;
        SystemConfig::isPhoneOrPod = _phone;
    }
    int _level;
    bool _phone;
};

struct ZipperParts : testing::Test {
    ZipperParts() { loadSceneContent("Z"); }

    static Ref<BezierGroup> group(std::string_view name) {
        Ref<BezierGroup> shape = DataManager::getWeightedBezierGroup(name)->clone();
        // Must run after the device class is set, as the rounding follows the segments per stripe
        // in force at that moment.
        shape->roundDistroToScale(segsPerStripe());
        return shape;
    }
    static Ref<ZeeModelWithZipper> makeModel() {
        return make<ZeeModelWithZipper>(*group("Z_zipperBase"), *group("Z_zipperEnd"),
                                        *group("Z_zipperDrift"));
    }

    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
};

TEST_F(ZipperParts, AllZipperPathsHaveOneNodeForEachNode) {
    for (const int level : {3, 6}) {
        const DeviceClass device(level, false);
        // The inner path of the base shape serves as the yardstick for the paths of all three
        // shapes.
        const int nodes =
            PointSet::makeFromWeightedBezierPath(*group("Z_zipperBase")->getPath("inner"))->numPoints();
        EXPECT_EQ((nodes - 1) % segsPerStripe(), 0);
        for (const char* name : {"Z_zipperBase", "Z_zipperEnd", "Z_zipperDrift"}) {
            const Ref<BezierGroup> shape = group(name);
            for (const Ref<BezierPath>& path : shape->getPaths())
                EXPECT_EQ(PointSet::makeFromWeightedBezierPath(*path)->numPoints(), nodes) << name;
        }
    }
}

TEST_F(ZipperParts, EachNodeOpensAfterTheOneBeforeIt) {
    const Ref<ZeeModelWithZipper> model = makeModel();
    const auto& strip = static_cast<const ZeeNodeStripZipper&>(model->getTopStrip());
    const int n = strip.getNumPts();
    const Ref<PointSet> from = PointSet::make(n);
    const Ref<PointSet> to = PointSet::make(n);
    // Blending from x = 0 to x = 1 makes the x of a result node equal to that node's own progress.
    for (int i = 0; i < n; ++i)
        to->setPoint(i, {1, 0});
    const Ref<PointSet> result = PointSet::make(n);
    const CurveHandler& straight = *CurveHandler::noCurveHandler();
    struct Case {
        int node;
        double progressPastStart;
        double expected;
    };
    // A node starts at its share of the strip and takes 0.8 to finish: 0.4 past its start is 0.4 /
    // 0.8 = 0.5, and 0.2 past is 0.25. Before its start it stays at 0, and 0.9 past would be 1.125
    // but is held at 1.
    for (const Case& test : {Case{0, 0, 0}, Case{0, 0.4, 0.5}, Case{0, 0.8, 1}, Case{10, -0.01, 0},
                             Case{10, 0.2, 0.25}, Case{n - 1, 0.9, 1}}) {
        const double progress = ratio(test.node, n) + test.progressPastStart;
        strip.progressivelyBlendSets(*from, *to, *result, progress, 0.8, straight);
        EXPECT_NEAR(result->getPoint(test.node).x, test.expected, 1e-12) << test.node << " " << progress;
    }
}

TEST_F(ZipperParts, TeethSitOnEverySecondOrFourthNodeAndOneFewerOnTop) {
    struct Case {
        int level;
        int freq;
    };
    for (const Case& test : {Case{3, 2}, Case{5, 2}, Case{6, 4}, Case{7, 4}}) {
        const DeviceClass device(test.level, false);
        const Ref<ZeeModelWithZipper> model = makeModel();
        const Ref<Palette> palette = DataManager::getPaletteForKey("Z")->getPalette("letter");
        const ZeeRenderWithZipper render(root, *model, 100, *palette, 0, 0);
        const int nodes = model->numNodes();
        EXPECT_EQ(render.halves()[0]->toothFreq(), test.freq);
        // Integer division: 61 nodes at a spacing of 4 give 15 teeth on the bottom and 14 on the
        // top, whose teeth fit between them.
        EXPECT_EQ(render.halves()[0]->getTeeth().count(), nodes / test.freq - 1);
        EXPECT_EQ(render.halves()[1]->getTeeth().count(), nodes / test.freq);
    }
}

TEST_F(ZipperParts, TheTabIsGrabbedWithinItsReachOfTheHinge) {
    ZipperTab tab(root, 74.25, 0.405, 0);
    tab.anchorPoint->setCoords(20, 0, -30);
    // The screen position is worked out here, so reading the hinge any earlier would miss the new
    // coordinates.
    tab.anchorPoint->locate();
    const Point2d hinge{tab.anchorPoint->vx, tab.anchorPoint->vy};
    EXPECT_TRUE(tab.hitTestPoint(hinge.x + 99.9, hinge.y));
    // The reach is a circle of radius 100. This point is about 99.2 away and inside; the next is
    // exactly 100 away and already outside, and the last is about 113 away.
    EXPECT_TRUE(tab.hitTestPoint(hinge.x - 60, hinge.y + 79));
    EXPECT_FALSE(tab.hitTestPoint(hinge.x, hinge.y - 100));
    EXPECT_FALSE(tab.hitTestPoint(hinge.x + 80, hinge.y + 80));
}

struct Spots : ZipperParts {
    Ref<SpotDecorations> spots = make<SpotDecorations>(
        root, makeModel(), 100, DataManager::getPaletteForKey("Z")->getPalette("zeePurple"));

    static ObjPosData spotAt(double x, double y, double width) {
        ObjPosData spot;
        // Width and height are set alike, so a spot at y = -40 with width 30 covers y from -55 to
        // -25.
        spot.x = x, spot.y = y, spot.width = spot.height = width;
        return spot;
    }
    static double minAcross(const PointSet& piece) { return PointSet::getMinYPoint(piece).y; }
    static double maxAcross(const PointSet& piece) { return PointSet::getMaxYPoint(piece).y; }
};

TEST_F(Spots, ASpotOnOneSideStaysWhole) {
    const Ref<PointSet> top = spots->getSpotPointPosFracs(spotAt(300, -40, 30), 0.0001, 1);
    ASSERT_NE(top, nullptr);
    // Across is -y / 75, so the spot runs from 25 / 75 to 55 / 75. That is wholly on the top side,
    // and the bottom range yields nothing.
    EXPECT_NEAR(maxAcross(*top), (40 + 15) / 75.0, 1e-9);
    EXPECT_NEAR(minAcross(*top), (40 - 15) / 75.0, 1e-9);
    EXPECT_EQ(spots->getSpotPointPosFracs(spotAt(300, -40, 30), -1, -0.0001), nullptr);
}

TEST_F(Spots, ASpotAcrossTheZipperLineSplitsAlongIt) {
    const ObjPosData spot = spotAt(500, 10, 40);
    const Ref<PointSet> top = spots->getSpotPointPosFracs(spot, 0.0001, 1);
    const Ref<PointSet> bottom = spots->getSpotPointPosFracs(spot, -1, -0.0001);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The two ranges stop 0.0001 short of the zipper line on their own sides, and the cut edges
    // land exactly on those limits.
    EXPECT_DOUBLE_EQ(minAcross(*top), 0.0001);
    EXPECT_DOUBLE_EQ(maxAcross(*bottom), -0.0001);
    // At y = 10 and 40 wide the spot covers y from -10 to 30, so the smaller part, up to 10 / 75,
    // goes to the top and the rest, down to -30 / 75, to the bottom.
    EXPECT_NEAR(maxAcross(*top), 10 / 75.0, 1e-9);
    EXPECT_NEAR(minAcross(*bottom), -30 / 75.0, 1e-9);
    // The cut runs straight from one side of the spot to the other.
    int onCut = 0;
    // An exact comparison works because trimmed points are set to the limit itself. A straight cut
    // needs at least its two ends there.
    for (int i = 0; i < top->numPoints(); ++i)
        onCut += top->getPoint(i).y == 0.0001;
    EXPECT_GE(onCut, 2);
}

TEST_F(Spots, ASpotBeyondTheOutlineIsDropped) {
    // This spot runs from 105 / 75 = 1.4 to 135 / 75 = 1.8, entirely past the edge at 1. The next
    // one ends at 70 / 75 and is kept.
    EXPECT_EQ(spots->getSpotPointPosFracs(spotAt(300, -120, 30), 0.0001, 1), nullptr);
    EXPECT_NE(spots->getSpotPointPosFracs(spotAt(300, -60, 20), 0.0001, 1), nullptr);
}

TEST_F(Spots, TrimmingFlattensOnlyTheFirstRunOutside) {
    // A square from across -1 to 1, along 0 to 2, with its corners on the line doubled.
    PointSet outline(PointArray{{0, -1}, {0, 1}, {1, 1}, {2, 1}, {2, -1}, {1, -1}});
    SpotDecorations::trimAlongEdge(outline, 0.5, -1);
    EXPECT_EQ(outline.getPoint(0), Point2d(0, -1));
    // The three points at across 1 are brought down to the limit of 0.5 and keep their place along
    // the letter; the points at -1 are not touched.
    EXPECT_EQ(outline.getPoint(1), Point2d(0, 0.5));
    EXPECT_EQ(outline.getPoint(2), Point2d(1, 0.5));
    EXPECT_EQ(outline.getPoint(3), Point2d(2, 0.5));
    EXPECT_EQ(outline.getPoint(4), Point2d(2, -1));
    // An outline with no point beyond the limit passes through unchanged.
    PointSet inside(PointArray{{0, 0}, {1, 0}, {1, 0.2}});
    SpotDecorations::trimAlongEdge(inside, 0.5, -1);
    EXPECT_EQ(inside.getPoint(2), Point2d(1, 0.2));
}

TEST_F(ZipperParts, SpotOutlinesFollowTheDeviceClass) {
    struct Case {
        int level;
        bool phone;
        int points;
    };
    // In these cases a phone gets the detail of the level below: level 4 drops from 36 points to
    // 18, and a phone at level 5 has the 36 of a larger device at level 4.
    for (const Case& test :
         {Case{3, false, 18}, Case{4, true, 18}, Case{4, false, 36}, Case{5, true, 36}, Case{6, false, 72}}) {
        const DeviceClass device(test.level, test.phone);
        const auto spots = make<SpotDecorations>(root, makeModel(), 100,
                                                 DataManager::getPaletteForKey("Z")->getPalette("zeePurple"));
        // Without any spots the loop below would check nothing and still pass.
        ASSERT_FALSE(spots->spots().isEmpty());
        for (const Ref<PointSet>& piece : spots->spots())
            EXPECT_EQ(piece->numPoints(), test.points);
    }
}

} // namespace
} // namespace quillory::letter_z
