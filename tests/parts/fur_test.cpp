/*
 * Grows a row of fur strands on a stage, brushes them with a finger and checks both the strands
 * and the pictures. Each strand joins a physics model, a renderer and a root. The group steps them
 * with the current touches on every stage frame and then renders, so a picture shows the state
 * just computed. plant() has to run before strand() or growAndBrush(), because the group starts
 * out empty. Further tests use single models and roots without the group.
 */
#include "geometry/bezier/bezier_path.h"
#include "parts/fur/fuzz_group.h"
#include "parts_fixture.h"
#include "touch/touch_manager.h"

namespace quillory {
namespace {

constexpr int GINGER = 0xC8702A;
constexpr int STRANDS = 9;

class Fur : public PartsOnStage {
protected:
    Fur() {
        stage.onStep = [this] {
            fur.step(TouchManager::getTouches(), *scene);
            fur.render();
        };
    }

    /// Hangs down, with a curl to the right at its tip.
    static Ref<FuzzModel> makeStrand() {
        const BezierPath path({make<BezierPathPoint>(Point2d{0, 0}, Point2d{0, -40}, Point2d{0, 40}),
                               make<BezierPathPoint>(Point2d{10, 110}, Point2d{-15, -35}, Point2d{15, 35})});
        auto model = make<FuzzModel>(path);
        model->setDefaultPhysics();
        return model;
    }

    /// A row of strands 20 apart, set to sprout from the first.
    template <class Render, class... Args>
    void plant(Args... args) {
        // Roots run from x = -80 to 80, which puts strand 4 at 0 and strand 5 at 20. Growth starts
        // at the place of strand 0.
        for (int i = 0; i < STRANDS; ++i) {
            const auto root = make<FuzzAttachmentPoint>();
            root->init2dSimple({20.0 * i - 80, -60});
            fur.addFuzz(makeStrand(), scene->addChild(make<Render>(8, GINGER, args...)), root);
        }
        fur.setTouchActive(true);
        fur.configAutoGrow(10, 2);
        fur.beginAutoGrow({-80, -60});
    }

    const FuzzModel& strand(int index) const { return *fur.getFuzzPieces()[index].model; }

    /// Saves the fur growing, at rest and under a finger between strands 4 and 5. Answers how far those
    /// swing.
    FloatPair growAndBrush(std::string_view pictureName) {
        ContactSheet sheet(SIZE, 3);
        stage.step(45);
        sheet.add(stage.picture(), "growing");
        // Together with the first 45 this makes 90 frames, past the 85 that the whole row needs to
        // grow.
        stage.step(45);
        const Image atRest = stage.picture();
        EXPECT_TRUE(shows(atRest, {0, -30}, GINGER));
        sheet.add(atRest, "at rest");

        const double restAngle = strand(4).getSwingAngle();
        // The finger comes down between the strands hanging from 0 and 20. It is given in stage
        // coordinates, hence the conversion from the scene.
        stage.down(scene->localToGlobal({12, 20}));
        stage.step(40);
        EXPECT_EQ(allocationsDuring([&] { stage.step(20); }), 0);
        sheet.add(stage.picture(), "under a finger");
        savePicture(pictureName, sheet.compose());
        // Read while the finger is still down, and relative to the rest angle, because the curl
        // gives a strand an angle even at rest.
        const FloatPair swings{strand(4).getSwingAngle() - restAngle, strand(5).getSwingAngle() - restAngle};

        stage.up();
        stage.step(200);
        EXPECT_NEAR(strand(4).getSwingAngle(), restAngle, 1e-6);
        return swings;
    }

    FuzzGroup fur;
};

TEST_F(Fur, CurvedStrandsPartUnderAFingerAndSpringBack) {
    plant<FuzzRenderBezier>(12, false, true);
    const FloatPair swings = growAndBrush("fur_curved");
    // Opposite signs mean that the strands part: the one left of the finger swings left, which is
    // positive, and the one on the right swings right.
    EXPECT_GT(swings.a, 0.1);
    EXPECT_LT(swings.b, -0.1);
}

TEST_F(Fur, EvenlySampledStrandsPartToo) {
    plant<FuzzRenderBezier>(12, true, true);
    EXPECT_GT(growAndBrush("fur_even").a, 0.1);
}

TEST_F(Fur, AFingerPassesThroughSimpleStrands) {
    plant<FuzzRenderSimple>(true, true);
    // Exactly zero: these strands do not react to the finger at all.
    EXPECT_EQ(growAndBrush("fur_simple").a, 0);
}

TEST_F(Fur, SproutsBehindASpreadingFrontAndShrinksAgain) {
    plant<FuzzRenderSimple>(true);
    stage.step(10);
    EXPECT_EQ(strand(1).getGrowProg(), 0);
    stage.step(5);
    EXPECT_EQ(strand(1).getGrowProg(), 1);
    // Strand 1 is 20 from the start and full by frame 15. The last is 160 away and completes the
    // row at frame 85. This fits a front that covers 2 a frame: 140 further in 70 frames.
    stage.step(69);
    EXPECT_TRUE(fur.isGrowing());
    stage.step();
    EXPECT_TRUE(fur.isGrown());

    fur.initShrink();
    stage.step(17);
    EXPECT_FALSE(fur.isShrinking());
    EXPECT_EQ(strand(0).getGrowProg(), 0);
}

TEST_F(Fur, AStrandTrailsItsRootAndIsUnseenUntilGrown) {
    const auto model = makeStrand();
    model->initTrackMotion(0.5);
    const double restAngle = model->getSwingAngle();
    model->step({500, 0}, 0, 1);
    // The first step only notes where the root is. Otherwise the leap from the origin to 500 would
    // throw the strand.
    EXPECT_EQ(model->getSwingAngle(), restAngle);
    model->step({510, 0}, 0, 1);
    EXPECT_GT(model->getSwingAngle(), restAngle + 0.02);

    FuzzRenderSimple render(8, GINGER, true);
    render.render(model->getPose());
    // The model was never told to grow, so its pose must draw nothing.
    EXPECT_EQ(render.graphics().numShapelets(), 0);
}

TEST_F(Fur, ARootKeepsItsPlaceBesideAnOutlineThatTurns) {
    BezierPath outline({make<BezierPathPoint>(0, 0), make<BezierPathPoint>(100, 0)});
    FuzzAttachmentPoint beside;
    FuzzAttachmentPoint upon;
    beside.init3dPerimeterAttach({30, -10}, origin, outline, nullptr, 0);
    upon.init3dPerimeterAttach({30, -10}, origin, outline, nullptr, 1000, true);

    outline.rotatePoints(HALF_PI);
    beside.arrange3dPerimeterAttach(outline, {});
    upon.arrange3dPerimeterAttach(outline, {});
    // A quarter turn takes (x, y) to (-y, x), so (30, -10) becomes (10, 30).
    EXPECT_LT(pointDistance(beside.getScreenPos(), {10, 30}), 0.01);
    EXPECT_NEAR(beside.getRotationOffset(), HALF_PI, 1e-6);
    // This root was moved onto the outline at (30, 0), which turns to (0, 30); its depth of 1000
    // then halves both place and scale.
    EXPECT_LT(pointDistance(upon.getScreenPos(), {0, 15}), 0.01);
    EXPECT_EQ(upon.getScale(), 0.5);
}

} // namespace
} // namespace quillory
