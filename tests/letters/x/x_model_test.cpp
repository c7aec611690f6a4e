/*
 * Checks the model behind the X scene without drawing it: the bars and mallets as bones, the queue
 * of touched bars, and the motion of a single mallet, bar or part. The game fixture builds the
 * model from the authored bones, brings all parts to their xylophone form and lets the mallets
 * settle. From then on a touch puts a bar in the queue, and stepXylophone sends the mallets and
 * lets their strikes land. The hits are read back from the journal and from the model's count. The
 * smaller tests build one part alone and count its frames.
 */
#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/x/model/x_model.h"
#include "runtime/journal.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillory::letter_x {
namespace {

struct XylophoneGame : testing::Test, Object {
    XylophoneGame() {
        loadSceneContent("X");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            // Other sounds are left out, so that the list holds the struck notes alone, in order.
            if (kind == Journal::Kind::Sound && event.starts_with("xylophone.hit."))
                hits.push(std::string(event));
        }));
        const Ref<BezierGroup> bones = DataManager::getWeightedBezierGroup("X_bones");
        bones->scalePoints(1.5);
        model = make<XModel>(*bones, *DataManager::getPaletteForKey("X"));
        // The parts have to be in their full xylophone form before the mallets take up their
        // playing state and the first steps run.
        for (const auto& bar : model->getBars())
            bar->setBoneFormProg(1, 1);
        for (const auto& mallet : model->getMallets()) {
            mallet->setBoneFormProg(1, 1);
            mallet->initXyloState();
        }
        // The mallets come to rest before the first touch.
        for (int i = 0; i < 30; ++i)
            model->stepXylophone();
    }

    /// Steps until the queue and both mallets are idle, and answers the frames at which a mallet was sent.
    IntArray playOut(int frames = 200) {
        IntArray sent;
        // The full number of frames is always run, even when the queue empties sooner, so the
        // default has to be long enough for all the strikes of a test.
        for (int frame = 0; frame < frames; ++frame) {
            model->stepXylophone();
            for (const auto& mallet : model->getMallets())
                if (mallet->hasTarget && mallet->xyloProgCounter.getCount() == 0) sent.push(frame);
        }
        return sent;
    }

    Ref<XModel> model;
    Array<std::string> hits;
};

TEST_F(XylophoneGame, BarsRunFromTheSmallEndOfTheSpineWithColoursFromItsOtherEnd) {
    const auto& bars = model->getBars();
    ASSERT_EQ(bars.count(), 13);
    const Palette& light = *DataManager::getPaletteForKey("X")->getPalette("bars.light");
    // Colours are numbered against the bars: bar 0 takes c12 and bar 12 takes c00.
    EXPECT_EQ(bars.first()->getLightColor(), light.getColor("c12"));
    EXPECT_EQ(bars.last()->getLightColor(), light.getColor("c00"));
    for (int i = 1; i < bars.count(); ++i) {
        EXPECT_GT(bars[i]->capX, bars[i - 1]->capX);
        EXPECT_GT(bars[i]->capRad, bars[i - 1]->capRad);
    }
}

/// Seen as bones, the two long bones lie on one another as a single bone along the stroke that the spine does
/// not follow, and run on across the spine rather than stopping at it.
TEST_F(XylophoneGame, TheLongBonesLieAsOneBoneAcrossTheSpineAlongTheOtherStroke) {
    const auto& bars = model->getBars();
    bars.first()->initBoneState();
    bars.last()->initBoneState();
    const Point3d spineTop = bars.first()->getState().pos;
    const Point3d spineFoot = bars.last()->getState().pos;
    // Taking x before y measures the turn from the y axis. The bone's turn is converted to the
    // same measure further down, so that the two can be added.
    const double spineTurn = std::atan2(spineFoot.x - spineTop.x, spineFoot.y - spineTop.y);

    const auto& mallets = model->getMallets();
    ASSERT_EQ(mallets.count(), 2);
    for (const auto& mallet : mallets)
        mallet->initBoneState();
    const Point3d centre = mallets[0]->getState().pos;
    const double turn = mallets[0]->getState().zRote;
    const Point2d along{std::cos(turn), std::sin(turn)};
    const double spineTurnOfBone = std::atan2(along.x, along.y);
    // The X's two strokes mirror each other.
    EXPECT_NEAR(std::remainder(spineTurnOfBone + spineTurn, PI), 0, 0.03);

    const Point3d other = mallets[1]->getState().pos;
    // The remainder by PI ignores which end of a bone points where, since a half turn leaves the
    // line the same.
    EXPECT_NEAR(std::remainder(mallets[1]->getState().zRote - turn, PI), 0, 1e-9);
    EXPECT_NEAR(pointDistance({other.x, other.y}, {centre.x, centre.y}), 0, 1);

    // Where the bone's line meets the spine's lies well inside both long bones.
    const Point2d spineAlong{spineFoot.x - spineTop.x, spineFoot.y - spineTop.y};
    const Point2d toSpine{spineTop.x - centre.x, spineTop.y - centre.y};
    const double cross = along.x * spineAlong.y - along.y * spineAlong.x;
    // This solves for the distance along the bone at which the two lines cross. As the direction
    // has length 1, the result is a length: for a bone along (1, 0), a spine along (0, 1) and a
    // spine top at (5, -3) from the centre, cross is 1 and reach is 5.
    const double reach = (toSpine.x * spineAlong.y - toSpine.y * spineAlong.x) / cross;
    for (const auto& mallet : mallets)
        EXPECT_LT(std::abs(reach), 0.4 * mallet->baseToTipDist);
}

TEST_F(XylophoneGame, TouchedBarsAreStruckOnceEachInTouchOrderByTheMalletsInTurn) {
    // The repeated 3 and 5 are dropped and the first touch sets the order. Bar 3 rings 12 - 3 = 9,
    // bar 5 rings 7 and bar 1 rings 11.
    for (const int bar : {3, 3, 5, 1, 5})
        model->addXylophoneTouch(bar);
    EXPECT_EQ(model->queue(), (IntArray{3, 5, 1}));

    const IntArray sent = playOut();
    // The gaps are read by index and there must be one strike for each bar, so the count is
    // settled first.
    ASSERT_EQ(sent.count(), 3);
    for (int i = 1; i < sent.count(); ++i)
        EXPECT_GE(sent[i] - sent[i - 1], XModel::DEPLOY_GAP);
    // Index 0 is the smallest bar and rings the highest note, whatever the number of bars.
    EXPECT_EQ(hits, (Array<std::string>{"xylophone.hit.9", "xylophone.hit.7", "xylophone.hit.11"}));
    EXPECT_EQ(model->hitCount(), 3);
}

TEST_F(XylophoneGame, AMalletStillOnItsWayHoldsTheQueue) {
    model->addXylophoneTouch(2);
    // One step is enough to send mallet 0, as nothing is under way yet.
    model->stepXylophone();
    ASSERT_TRUE(model->getMallet(0)->hasTarget);
    // Mallet 1 is sent next, however long mallet 0 takes; then the queue waits for mallet 0 to be free.
    model->addXylophoneTouch(4);
    model->addXylophoneTouch(6);
    // Eight steps leave time for mallet 1 to take bar 4 but not for mallet 0 to finish, so bar 6
    // has to stay in the queue.
    for (int i = 0; i < 8; ++i)
        model->stepXylophone();
    EXPECT_TRUE(model->getMallet(1)->hasTarget);
    EXPECT_EQ(model->queue(), (IntArray{6}));
}

TEST_F(XylophoneGame, ARandomStrikeIgnoresTheQueueAndTheTurns) {
    model->addXylophoneTouch(0);
    model->strikeRandomBar(1);
    EXPECT_TRUE(model->getMallet(1)->hasTarget);
    playOut();
    // Both strikes count: the random one and the touch on bar 0, which was still waiting in the
    // queue.
    EXPECT_EQ(model->hitCount(), 2);
}

TEST(XModel, MissingColoursAndAOnePointSpineAnswerQuietly) {
    // A single point gives the spine no direction, so anything worked out from its two ends has to
    // cope with a length of zero.
    const auto spine = make<BezierPath>(BezierPathPoints{make<BezierPathPoint>(10, -50)});
    spine->label = "spine";
    const XModel model(BezierGroup({spine}), Palette());
    ASSERT_EQ(model.getBars().count(), 1);
    const BarModel& bar = *model.getBars().first();
    EXPECT_EQ(bar.getLightColor(), Palette::MISSING_COLOR);
    EXPECT_EQ(bar.getDarkColor(), Palette::MISSING_COLOR);
    EXPECT_DOUBLE_EQ(bar.capRad, 14 * 0.9);
    // A division by that zero length would show up here as a turn that is not finite.
    for (const auto& mallet : model.getMallets())
        EXPECT_TRUE(std::isfinite(mallet->getState().zRote));
}

TEST(BarModel, TheFormBlendsExactlyBetweenTheVertebraAndTheBar) {
    // The first factor scales lengths along x and the second scales radii: at form 0, capX is 30 *
    // 1.5 = 45 and capRad is 14 * 1.2 = 16.8.
    BarModel bar(1.5, 1.2, 0, 0);
    struct Case {
        double form, capRad, capX, controlRad, controlX;
    };
    for (const Case& c :
         {Case{0, 14 * 1.2, 30 * 1.5, 8 * 1.2, 18 * 1.5}, Case{1, 15 * 1.2, 33 * 1.5, 11 * 1.2, 20 * 1.5}}) {
        bar.setBoneFormProg(c.form, 0);
        // The comparisons are exact, so the blend must give its two end values without any
        // rounding left over. Rewriting its formula can break this even where the result looks the
        // same.
        EXPECT_EQ(bar.capRad, c.capRad);
        EXPECT_EQ(bar.capX, c.capX);
        EXPECT_EQ(bar.controlRad, c.controlRad);
        EXPECT_EQ(bar.controlX, c.controlX);
    }
}

TEST(BarModel, HitsInQuickSuccessionDoNotAddUp) {
    BarModel once(1, 1, 0, 0), twice(1, 1, 0, 0);
    once.onHit();
    twice.onHit();
    twice.stepXylophone();
    // The second hit comes while the bar still moves from the first. It sets the speed to -1
    // again; adding to it would have gone below -1.
    twice.onHit();
    // One step after a single hit the speed has already eased, so it lies between -1 and 0.
    once.stepXylophone();
    EXPECT_EQ(twice.bounceTracker.getVel(), -1);
    EXPECT_LT(once.bounceTracker.getVel(), 0);
    EXPECT_GT(once.bounceTracker.getVel(), -1);
}

struct Mallet : testing::Test {
    Mallet() {
        mallet.configStates(0, 100, {-210, 200, -100}, PI / 3);
        mallet.setBoneFormProg(1, 1);
        mallet.initXyloState();
        // The mallet needs time to reach its rest beside the bars, so that each strike starts from
        // the same pose.
        for (int i = 0; i < 40; ++i)
            mallet.stepXylophone();
    }

    /// Frames until the strike lands.
    int strike(Point3d bar) {
        // The strike starts from wherever the mallet is, so a caller who wants comparable strikes
        // lets it settle first.
        mallet.setTarget(bar, 0);
        for (int frame = 1; frame < 100; ++frame) {
            mallet.stepXylophone();
            if (mallet.hitFlag) return frame;
        }
        // No hit within 99 frames gives -1, which matches no expected length.
        return -1;
    }

    MalletModel mallet{-1, 0.5, 150, 0, 0};
};

TEST_F(Mallet, AStrikeTakesTwelveFramesAndAlwaysReboundsUpward) {
    // One bar lies straight ahead and the other far to the side and at another height; the strike
    // has to take the same number of frames for both.
    for (const Point3d bar : {Point3d{0, 200, 0}, Point3d{-190, 200, -80}}) {
        EXPECT_EQ(strike(bar), MalletModel::STRIKE_LENGTH);
        EXPECT_GE(mallet.bounceVel.pos.z, 1.25);
        // The sideways turn of the rebound is measured against the mallet's side: for side -1 the
        // factor is 1, so yRote itself has to be at least 0.125.
        EXPECT_GE(mallet.bounceVel.yRote * -mallet.side(), 0.125);
        // The flag is cleared by hand. Left standing, it would make the next strike answer 1 after
        // its first step.
        mallet.hitFlag = false;
        for (int i = 0; i < 40; ++i)
            mallet.stepXylophone();
    }
}

TEST_F(Mallet, ItMayBeTouchedHalfwayBackAndRestsOnlyWhenAllTheWayBack) {
    strike({0, 200, 0});
    // The count starts at the hit and runs on through both loops, so 24 is the whole way back and
    // not the time after the 13.
    int frames = 0;
    while (!mallet.readyForTouch())
        mallet.stepXylophone(), ++frames;
    EXPECT_EQ(frames, 13);
    EXPECT_FALSE(mallet.atRest());
    while (!mallet.atRest())
        mallet.stepXylophone(), ++frames;
    EXPECT_EQ(frames, 24);
}

TEST(PartModel, TheRollOverLastsFifteenFramesAndEndsTheSway) {
    PartModel part(0.4);
    part.beginOutro();
    // Fourteen steps stop one short of the end, so the single step after them pins the length to
    // exactly 15.
    for (int i = 0; i < 14; ++i)
        part.stepBones();
    EXPECT_FALSE(part.outroComplete());
    part.stepBones();
    EXPECT_TRUE(part.outroComplete());
    // The turn has to end at exactly 0, so that no rest of the sway is carried on.
    EXPECT_EQ(part.getState().zRote, 0);
}

} // namespace
} // namespace quillory::letter_x
