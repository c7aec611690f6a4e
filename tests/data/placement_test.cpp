/*
 * Checks placements in three uses: moved along a sequence of sets, blended between two sets, and
 * converted between the stage and a nested container. Blends keep their sources and recompute on
 * setProg(), so a test changes a source first and sets the progress afterwards.
 */
#include "data/obj_pos_set.h"
#include "display/sprite.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

Ref<ObjPosSet> setOf(std::initializer_list<ObjPosData> records) {
    auto set = make<ObjPosSet>();
    for (const ObjPosData& record : records)
        set->addObject(record.clone());
    return set;
}

TEST(ObjPosSet, ASequenceIsContinuousAndRunsOnPastItsEnds) {
    ObjPosSetSequence sequence({setOf({{.x = 0}}), setOf({{.x = 10}}), setOf({{.x = 30}})});
    // Two spans cover 0 to 1. Beyond the ends the nearest span runs on: 1.25 is one and a half
    // times along the second, 10 + 1.5 * 20 = 40.
    const std::pair<double, double> cases[] = {
        {0.25, 5},  {std::nextafter(0.5, 0), 10}, {std::nextafter(1, 0), 30}, {1, 30}, {1.25, 40},
        {-0.25, -5}};
    for (const auto& [prog, x] : cases) {
        sequence.setProg(prog);
        EXPECT_NEAR(sequence.getObjects()[0]->x, x, 1e-9) << prog;
    }
}

TEST(ObjPosSet, ABlendPairsByLabelTurnsTheShortWayAndFollowsItsSources) {
    const auto a = setOf({{.x = 2, .rote = 3, .depth = 5, .label = "arm"}, {.x = 9, .label = "lone"}});
    const auto b = setOf({{.label = "other"}, {.x = 4, .rote = -3, .label = "arm"}});
    ObjPosSetBlended blended(a, b);
    EXPECT_EQ(blended.getObject("arm")->x, 0);

    // The source changes after the blend was built, so arm moves from 2 towards 6 and is at 4
    // halfway.
    b->shiftPositions(2, 0);
    blended.setProg(0.5);
    EXPECT_EQ(blended.getObject("arm")->x, 4);
    // From 3 to -3 the short way leads through PI; a plain average would give 0.
    EXPECT_NEAR(blended.getObject("arm")->rote, PI, 1e-9);
    EXPECT_EQ(blended.getObject("arm")->depth, 0);
    // A label found in only one set is left at its initial values.
    EXPECT_EQ(blended.getObject("lone")->x, 0);
}

TEST(ObjPosData, APlacementKeepsItsPlaceOnTheStageInAnyContainer) {
    const auto root = make<Sprite>();
    const auto stage = root->addChild(make<Sprite>());
    const auto layer = stage->addChild(make<Sprite>());
    ObjPosData::setStageSpace(stage.get());
    const ObjPosData onStage{100, 80, 7, 9};
    EXPECT_EQ(onStage.frameSpaceToLocal(*layer).toPoint(), onStage.toPoint()) << "before any frame";

    ObjPosData::makeWithScale(5, 5, 3).orientClip(*stage);
    ObjPosData::makeWithScale(20, 40, 2, PI / 3).orientClip(*layer);
    // No frame is drawn here, so the matrices are filled in by hand, the parent's before the
    // child's.
    stage->displayParams().assignMatrix({3, 0, 0, 3, 5, 5});
    layer->displayParams().integrateDisplayObject(*layer, stage->displayParams());

    const ObjPosData local = onStage.frameSpaceToLocal(*layer);
    // Less the layer's position (20, 40), the point is (80, 40); its scale of 2 makes that (40,
    // 20), and its turn is then undone. The stage's own scale and offset play no part.
    EXPECT_NEAR(pointDistance(local.toPoint(), rotatePoint({40, 20}, -PI / 3)), 0, 1e-6);
    EXPECT_NEAR(local.rote, -PI / 3, 1e-6);
    EXPECT_NEAR(local.scaleX, 0.5 * std::cos(PI / 3), 1e-6);
    EXPECT_NEAR(pointDistance(local.localToFrameSpace(*layer).toPoint(), onStage.toPoint()), 0, 1e-6);
}

} // namespace
} // namespace quillory
