/*
 * Drops, throws and redraws a single quilt patch on a test stage, without the quilt around it. The
 * fixture builds the patch from one cell of the cut letter and counts its bounces twice, once
 * through the patch's own callback and once through the sounds in the journal, so that the two can
 * be compared. Each test then lets frames pass and looks at where the patch lies or whether its
 * drawing changed.
 */
#include "data/data_manager.h"
#include "display/frame_bounds.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/q/quilt/quilt_patch.h"
#include "runtime/journal.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_q {
namespace {

/// One loose patch, cut from the middle of the letter, on a tablet's stage.
struct LoosePatch : testing::Test, Object {
    LoosePatch() {
        loadSceneContent("Q");
        // Other sounds are let through uncounted, so the total can be set against the callback's
        // count.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound && event == "quilt.bounce") ++bounceSounds;
        }));
        const Ref<BezierPath> cell = DataManager::getWeightedBezierPath("Q_slicedLetter", "11");
        cell->shiftPoints(50, 250);
        auto render =
            make<RenderPatch>(ThreeDeePoint::makeRoot(2000), *cell, 100, -215, RenderPatch::Colors{});
        // The patch starts at y -300, tilted by 0.3, and y grows downward: to rest at 120 it has
        // to fall 420.
        patch = make<QuiltPatch>(render, 100, 1, 1, PointAnglePair{{0, -300}, 0.3},
                                 QuiltPatch::Callbacks{.onBounce = bind([this](QuiltPatch&) { ++bounces; })},
                                 "patch11");
    }

    /// Where the patch is after some frames, and the farthest right it went on the way.
    Point2d fall(int frames, double* farthestX = nullptr) {
        // The farthest point is only ever raised, so the caller sets its starting value. It is
        // read after each step, because the patch may be back on the stage by the last frame.
        for (int frame = 0; frame < frames; ++frame) {
            patch->step();
            if (farthestX) *farthestX = std::max(*farthestX, patch->getPos().x);
        }
        return patch->getPos();
    }

    /// Draws the patch as the quilt does, and answers whether its drawing changed.
    bool redrawn() {
        Graphics& drawing = patch->getRenderPatch()->graphics();
        // Cleared first, so that the answer speaks of this render alone and not of changes left
        // from earlier ones.
        drawing.clearUpdated();
        patch->render({}, {}, shadows->graphics());
        return drawing.isUpdated();
    }

    // Members are built before the constructor's body runs, so the stage stands and the counts are
    // zero when the patch is made.
    TestStage stage;
    Ref<QuiltPatch> patch;
    Ref<Shape> shadows = make<Shape>();
    int bounces = 0;
    int bounceSounds = 0;
};

TEST_F(LoosePatch, FallsToTheFloorAndSettlesThere) {
    const Point2d rest = fall(600);
    EXPECT_NEAR(rest.y, 120, 1);
    EXPECT_NEAR(rest.x, 0, 1e-9) << "a patch dropped without a push falls straight";
    EXPECT_GE(bounces, 2);
    EXPECT_EQ(bounceSounds, bounces);

    fall(100);
    EXPECT_EQ(bounceSounds, bounces) << "a patch at rest makes no sound";
}

TEST_F(LoosePatch, AThrownPatchComesBackFromBeyondTheSideOfTheStage) {
    patch->setVel(60, 0);
    double farthest = 0;
    const Point2d rest = fall(900, &farthest);
    const double edge = FrameBounds::width / 2;
    // The extra 60 is the speed of the throw: one frame's travel may carry the patch that far past
    // the line where it is turned back.
    EXPECT_LE(farthest, edge + 125 + 60);
    EXPECT_GT(farthest, edge + 115);
    EXPECT_LT(rest.x, edge) << "pushed back onto the stage";
    EXPECT_NEAR(rest.y, 120, 1);
}

TEST_F(LoosePatch, AtRestItIsDrawnAgainOnlyWhenItFadesInOrMoves) {
    fall(600);
    patch->setFadeIn(0.5);
    // The first drawing takes in both the fall and the new fade; the second follows with nothing
    // changed between, so it must leave the drawing alone.
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawn()) << "a patch lying still looks as it did";

    patch->setFadeIn(0.6);
    EXPECT_TRUE(redrawn()) << "its colours still come in";
    EXPECT_FALSE(redrawn());

    patch->setVel(3, 0);
    fall(1);
    EXPECT_TRUE(redrawn()) << "knocked aside";
}

} // namespace
} // namespace quillory::letter_q
