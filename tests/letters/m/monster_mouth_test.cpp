#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_set.h"
#include "letters/m/monster/monster_mouth.h"
#include "support/scene_content.h"
#include "threedee/three_dee_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quillory::letter_m {
namespace {

constexpr double FOCAL_LENGTH = 1000;
constexpr double THICKNESS = 40;

/// An oval mouth in the scene's x and z, sampled unevenly so that a sample fraction is not its raw fraction.
struct MonsterMouthTest : testing::Test {
    MonsterMouthTest() {
        loadSceneContent("M");
        distro->resetFromArray({2, 6, 3, 5});
        PointArray points;
        for (int i = 0; i < distro->numPoints(); ++i) {
            const double angle = 2 * std::numbers::pi * i / distro->numPoints();
            points.push({200 * std::cos(angle), 90 * std::sin(angle)});
        }
        outline = make<PointSet>(std::move(points));
        const Ref<BezierGroup> tongue = DataManager::getBezierGroup("M_tongue");
        mouth =
            make<MonsterMouth>(root, distro, *DataManager::getPaletteForKey("M")->getPalette("monster.mouth"),
                               0xAA3366, *tongue->getPath("tongueFore"), *tongue->getPath("tongueAft"));
    }

    /// How far each tooth stands from the root in depth, from the scale it was drawn at.
    static FloatArray depthsOf(const Array<Ref<DepthShape>>& teeth) {
        FloatArray depths;
        for (const Ref<DepthShape>& tooth : teeth)
            depths.push(FOCAL_LENGTH / tooth->depth() - FOCAL_LENGTH);
        return depths;
    }

    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    Ref<PointDistroHandler> distro = make<PointDistroHandler>(4, 0, true);
    Ref<PointSet> outline;
    Ref<MonsterMouth> mouth;
};

/// As the letter grows lips, the teeth keep their place on the full lip curve, read at each tooth's own
/// fraction round the outline.
TEST_F(MonsterMouthTest, TeethStandOnTheFullLipCurveWhateverTheLips) {
    struct Row {
        const char* name;
        const Array<Ref<DepthShape>>& teeth;
        double start;
        double span;
    };
    for (const double lips : {0.0, 0.4, 1.0}) {
        mouth->customRender(ThreeDeeTransform{}, *outline, 0, THICKNESS, lips, 0);
        for (const Row row : {Row{"upper", mouth->getUpperTeeth(), MonsterMouth::UPPER_TEETH_START,
                                  MonsterMouth::UPPER_TEETH_SPAN},
                              Row{"lower", mouth->getLowerTeeth(), MonsterMouth::LOWER_TEETH_START,
                                  MonsterMouth::LOWER_TEETH_SPAN}}) {
            const FloatArray depths = depthsOf(row.teeth);
            const int count = depths.count();
            for (int i = 0; i < count; ++i) {
                const double raw = std::fmod(row.start + i * row.span / (count - 1), 1);
                EXPECT_NEAR(depths[i], 2 - THICKNESS / 2 - MonsterMouth::getYCurveForFrac(raw), 1e-6)
                    << row.name << " tooth " << i << " at lips " << lips;
            }
        }
    }
}

} // namespace
} // namespace quillory::letter_m
