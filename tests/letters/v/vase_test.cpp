#include "data/data_manager.h"
#include "data/letter_data.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/v/vase/letter_to_vase_transformer.h"
#include "letters/v/vase/vase_handler.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/forms/three_dee_loose_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_v {
namespace {

constexpr double THICKNESS = 100;

Ref<BezierPath> formProfile(std::string_view form) {
    return DataManager::getLetterDataForKey("V")->getForm(form)->getFirstPath()->clone();
}

class Strokes : public testing::Test {
protected:
    Strokes() {
        loadSceneContent("V");
        strokes = make<LetterToVaseTransformer>(
            make<ThreeDeePoint>(), formProfile("default"), formProfile("vaseIntro"), THICKNESS,
            StrokeColors{.outer = 0x111111, .edge = 0x222222, .rim = 0x333333, .inner = 0x444444});
    }

    TestStage stage;
    Ref<LetterToVaseTransformer> strokes;
};

// Straight, each stroke is the letter's half section run out through the letter's thickness; bent, the two
// are half circles that meet in a ring round the upright axis.
TEST_F(Strokes, RunStraightThroughTheThicknessAndBendIntoARing) {
    for (const double prog : {0.0, 1.0}) {
        SCOPED_TRACE(prog);
        strokes->setProg(prog);
        for (const auto& half : strokes->halves()) {
            const ThreeDeePointSet& rim = half->topOuterArc();
            const double radius = rim.first()->ix;
            const double side = half == strokes->halves().first() ? 1 : -1;
            if (prog == 0) {
                EXPECT_NEAR(rim.first()->y, -THICKNESS / 2, 0.1);
                EXPECT_NEAR(rim.last()->y, THICKNESS / 2, 0.1);
                for (const auto& point : rim)
                    EXPECT_NEAR(point->x, side * radius, 1);
            } else {
                EXPECT_NEAR(rim.first()->y, -radius, 1e-6);
                EXPECT_NEAR(rim.last()->y, radius, 1e-6);
                EXPECT_NEAR(rim.first()->x, 0, 1e-6);
                for (const auto& point : rim) {
                    EXPECT_NEAR(hypotenuse(point->x, point->y), radius, 1e-6);
                    EXPECT_GE(point->x * side, -1e-9);
                }
            }
        }
    }
}

// The inner walls take the vase's inner colour as the strokes bend; the caps keep the letter's face colour.
TEST_F(Strokes, TurnTheirInnerWallsFromTheLettersSideToTheVasesInside) {
    const auto innerWallColor = [this] {
        const auto& faces = strokes->halves().first()->faces();
        return faces[4]->getColor(1); // Both caps, then the first span's top, outer and inner faces.
    };
    strokes->setProg(0);
    EXPECT_EQ(innerWallColor(), 0x111111);
    EXPECT_EQ(strokes->halves().first()->faces().first()->getColor(1), 0x222222);
    strokes->setProg(1);
    EXPECT_EQ(innerWallColor(), 0x444444);
}

// A section whose notch lies on the axis still gives its inner wall an arc of its own.
TEST_F(Strokes, KeepAnInnerWallOffTheAxis) {
    strokes->setProg(0.5);
    for (const auto& face : strokes->halves().first()->faces())
        for (const auto& point : face->points()) {
            EXPECT_TRUE(std::isfinite(point->x));
            EXPECT_TRUE(std::isfinite(point->y));
        }
}

class Vase : public testing::Test {
protected:
    Vase() {
        loadSceneContent("V");
        const Ref<Palette> palette = DataManager::getPaletteForKey("V");
        vase = make<VaseHandler>(make<ThreeDeePoint>(), 1.5, *palette->getPalette("vase"), nullptr);
    }

    TestStage stage;
    Ref<VaseHandler> vase;
};

TEST_F(Vase, CoastsOnAndSlowsWhenLeftAlone) {
    vase->setSpinVel(0.2);
    for (int frame = 1; frame <= 100; ++frame)
        vase->step(1);
    EXPECT_NEAR(vase->getSpinVel(), 0.2 * std::pow(0.995, 100), 1e-12);
    EXPECT_NEAR(vase->getSpinPos(), 1.5 + 0.2 * (1 - std::pow(0.995, 100)) / (1 - 0.995), 1e-9);
}

// The four outlines share their samples, so the vase is always the same stack of discs; its mouth is as wide
// as the cup that the strokes close into, and in the end it is the vacuum's canister under its spout.
TEST_F(Vase, TakesEachOutlineInTurn) {
    const BezierPath& profile = *vase->profile();
    struct Case {
        double intro;
        double spin;
        std::string_view outline;
    };
    for (const Case& c : {Case{0, 0, "V_vaseIntro"}, Case{0.5, 0, "V_vase"}, Case{0.5, 1, "V_vaseFace"},
                          Case{1, 0, "V_vaseOutro"}}) {
        SCOPED_TRACE(c.outline);
        vase->setFormIntroAndProg(c.intro, c.spin);
        const Ref<BezierPath> drawn = DataManager::getBezierPath(c.outline);
        ASSERT_EQ(vase->form()->numDiscs(), profile.totalDistroPoints());
        // The pattern leaves the outline as a graph of radius against height.
        EXPECT_NEAR(profile.getLastPoint()->y, drawn->getLastPoint()->x * 2.5, 1e-6);
        EXPECT_NEAR(profile.getLastPoint()->x, -drawn->getLastPoint()->y * 2.5, 1e-6);
    }
}

// Every dot of the pattern sits on the vase's surface and faces out of it.
TEST_F(Vase, SitsItsDotsOnTheSurface) {
    vase->setFormIntroAndProg(0.5, 0.3);
    const BezierPath& byHeight = *vase->profile();
    for (const auto& dot : vase->pattern()->dots()) {
        const Point3d place = dot->getCoords();
        EXPECT_NEAR(hypotenuse(place.x, place.y), byHeight.getYForX(place.z), 1e-6);
        EXPECT_LT(dot->orientVector.x * place.x + dot->orientVector.y * place.y, 0);
    }
}

} // namespace
} // namespace quillory::letter_v
