/*
 * Plays the T scene on a simulated stage: presses, drags and single frames go in, and the tests
 * read back the state of the tree and its things together with the words and sounds heard on the
 * way. Most tests follow the same path: press the letter to grow the tree, tap a branch's tip to
 * grow the thing there, then handle that thing. The order matters, since a bulb takes no touch
 * before its branch has grown. Tips move, so their places are worked out at the moment of a press.
 */
#include "letters/t/letter_t.h"

#include "display/depth_container.h"
#include "letters/t/danglers/tambourine_dangler.h"
#include "letters/t/danglers/tassel_dangler.h"
#include "letters/t/danglers/telescope_dangler.h"
#include "letters/t/danglers/tongue_dangler.h"
#include "letters/t/table/table_dangler.h"
#include "letters/t/table/table_objects.h"
#include "letters/t/tree/tree_dangler.h"
#include "letters/t/tree/tree_handler.h"
#include "letters/t/tree/tree_model.h"
#include "runtime/journal.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

namespace quillory::letter_t {
namespace {

// Makes isPhase public, so that the tests can ask the scene which phase it is in.
class OpenT : public LetterT {
public:
    using LetterModule::isPhase;
};

/// The scene of the T, popped and waiting for its first press.
struct SceneT : testing::Test, Object {
    SceneT() {
        loadSceneContent("T");
        // Labels go to words and every other kind of event to sounds, so a spoken name is never
        // counted as a noise.
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view value) {
            (kind == Journal::Kind::Label ? words : sounds).push(std::string(value));
        }));
        // Opened only after the listener is in place, so that whatever the letter reports while
        // opening is recorded too.
        scene = openLetter<OpenT>(stage, "T");
        stage.step(3);
    }

    TreeHandler& tree() const { return *scene->treeHandler(); }
    TreeDangler& dangler(std::string_view label) const { return *tree().getDangler(label); }

    /// Where a branch's tip is on the stage, or a point so far from it in the tree's units.
    Point2d tipOf(std::string_view label, Point2d offset = {}) const {
        // The node is read afresh on each call. A point kept from an earlier frame goes stale when
        // the tip moves.
        return tree().localToGlobal(tree().model().getBranchWithLabel(label)->getTipNode()->toPoint() +
                                    offset);
    }

    // About 260 frames after the press the tree already stands but is still growing, as the first
    // test shows. The 360 frames here leave time for the bulbs at the tips to take touches.
    void growTree() {
        stage.tap(TouchMap::findTarget("letter").value());
        stage.step(360);
    }

    /// Grows a thing and leaves it until its branch has settled under it.
    template <class Dangler>
    Dangler& grown(std::string_view label) {
        // The tree must have been grown before this, or the tap finds no bulb to start.
        stage.tap(tipOf(label));
        stage.step(200);
        // A cast to a reference throws when the label belongs to another class of thing, so a
        // wrong pairing ends the test here.
        return dynamic_cast<Dangler&>(dangler(label));
    }

    // Counts exact matches since the scene was opened. A test that cares about a later stretch
    // takes the number first and compares with it.
    int heard(const Array<std::string>& events, std::string_view event) const {
        return std::ranges::count(events, event);
    }

    // Declared before the scene, so that it is built before it and destroyed after it.
    TestStage stage;
    Ref<OpenT> scene;
    Array<std::string> sounds;
    Array<std::string> words;
};

TEST_F(SceneT, APressGrowsTheTreeOnceAndNamesItWhenItStands) {
    stage.tap(TouchMap::findTarget("letter").value());
    stage.step(60);
    EXPECT_TRUE(scene->isPhase("treeGrow"));
    EXPECT_EQ(heard(words, "tree"), 0);
    // This press falls in the middle of the growing phase. The single "tree.grow" counted below
    // shows that it started nothing.
    stage.tap(TouchMap::findTarget("letter").value());
    stage.step(200);
    EXPECT_TRUE(scene->isPhase("tree"));
    EXPECT_EQ(heard(sounds, "tree.grow"), 1) << "a later press does not grow it again";
    EXPECT_EQ(heard(words, "tree"), 1);
    EXPECT_LT(tree().model().getGrowth(), 1) << "the tree goes on growing into its last act";
    stage.step(200);
    EXPECT_EQ(tree().model().getGrowth(), 1);
}

/// A branch drawn a few units off its parent's tip silently drops out of the tree, with all it carries.
TEST_F(SceneT, EveryBranchOfTheMapJoinsTheTreeAndTheCrownSpreadsWithoutCrossing) {
    Array<std::string> labels;
    for (const auto& branch : tree().model().getBranchModels())
        labels.push(branch->getLabel());
    // The order of building does not matter here, so the labels are sorted. Comparing the whole
    // list then catches a lost branch, an extra one and a wrong label alike.
    std::ranges::sort(labels);
    const Array<std::string> expected{"aa",        "aaa",    "bbb", "c",     "d",          "h",
                                      "i",         "kk",     "q",   "table", "tambourine", "tassels",
                                      "telescope", "tongue", "v",   "x",     "y",          "z"};
    EXPECT_EQ(labels, expected);

    // The two limbs that leave the top of the trunk's leader part to either side and stay apart.
    growTree();
    const BranchModel& left = *tree().model().getBranchWithLabel("kk");
    const BranchModel& right = *tree().model().getBranchWithLabel("d");
    // Takes six places on the outer half of each limb, 36 pairs in all. The inner halves are left
    // out because the limbs start together and must overlap there.
    for (double f = 0.5; f <= 1; f += 0.1) {
        for (double g = 0.5; g <= 1; g += 0.1) {
            const double gap = pointDistance(left.getSpinePath()->getPointAndAngleAtFrac(f).pt,
                                             right.getSpinePath()->getPointAndAngleAtFrac(g).pt);
            // The centre lines must be further apart than both widths added together, so the edges
            // cannot meet even where the limbs are thick.
            EXPECT_GT(gap, left.getWidthAtProg(f) + right.getWidthAtProg(g))
                << f << " along kk, " << g << " along d";
        }
    }
}

TEST_F(SceneT, ABulbTakesNoTouchUntilItsBranchHasGrown) {
    stage.tap(TouchMap::findTarget("letter").value());
    stage.step(80);
    const Point2d tip = tipOf("table");
    EXPECT_FALSE(TouchMap::findTarget("table"));
    stage.tap(tip);
    // Lets the tree finish growing, so that an early press which had been kept for later would
    // show up in the next check.
    stage.step(300);
    EXPECT_FALSE(dangler("table").isGrowing() || dangler("table").isGrown());
    // The tip is looked up again, because the point used above was taken while the tree was still
    // growing.
    stage.tap(tipOf("table"));
    stage.step(2);
    EXPECT_TRUE(dangler("table").isGrowing());
}

/// The shine lies on the bulb, over the tongue's own layer: a tap dead on it must still start the tongue.
TEST_F(SceneT, ATapOnTheTonguesShineGrowsTheTongue) {
    growTree();
    // An offset from the tip in the tree's units, about 12.5 long, which puts the tap on the shine
    // instead of at the bulb's middle.
    const Point2d onShine{-11, -6};
    stage.tap(tipOf("tongue", onShine));
    stage.step(2);
    EXPECT_TRUE(dangler("tongue").isGrowing());
    EXPECT_EQ(heard(sounds, "tongue.release"), 1);
}

TEST_F(SceneT, EachThingNamesItselfOnceAndTheSceneEndsOnlyAfterTheFifth) {
    growTree();
    const Array<std::string> things{"tongue", "table", "tambourine", "telescope", "tassels"};
    // Stops before "tassels", which is kept for the end. Each of the four is tapped twice, and the
    // counts of one word each below show that the second tap does not name it again.
    for (int i = 0; i < 4; ++i) {
        stage.tap(tipOf(things[i]));
        stage.step(60);
        stage.tap(tipOf(things[i]));
        stage.step(60);
    }
    bool complete = false;
    // The wait before the end is about 180 frames, so 600 would be ample for an end that came too
    // early to show itself.
    for (int i = 0; i < 600; ++i) {
        stage.step();
        // Keeps a true answer from any frame, so that an end reported only briefly is not missed.
        complete = complete || scene->stepModuleComplete();
    }
    EXPECT_FALSE(complete) << "four of five never end the scene";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(heard(words, things[i]), 1) << things[i];
    EXPECT_EQ(heard(sounds, "table.intro"), 1);

    stage.tap(tipOf("tassels"));
    // The limit on frames makes a thing that never finishes fail the checks below instead of
    // hanging the test.
    for (int frames = 0; !dangler("tassels").isGrown() && frames < 100; ++frames)
        stage.step();
    int wait = 0;
    while (!scene->stepModuleComplete() && wait < 400) {
        stage.step();
        ++wait;
    }
    // Counted from the frame on which the tassels were found grown. Had the end never come, wait
    // would stand at 400 and fail here.
    EXPECT_NEAR(wait, 180, 1);
    EXPECT_EQ(heard(words, "tassels"), 1);
}

TEST_F(SceneT, TheTongueAndTheTasselsReshapeTheTipsOfTheirBranchesAsTheyGrow) {
    growTree();
    // All three tips start at a radius of 16. The tongue widens its tip to 30 and the tassels
    // narrow theirs to 10, while the table keeps 16 and shows that growing alone changes nothing.
    for (const auto& [label, tip] : {std::pair{"tongue", 30.0}, {"tassels", 10.0}, {"table", 16.0}}) {
        EXPECT_EQ(tree().model().getBranchWithLabel(label)->getTipRad(), 16) << label;
        grown<TreeDangler>(label);
        EXPECT_DOUBLE_EQ(tree().model().getBranchWithLabel(label)->getTipRad(), tip) << label;
    }
}

TEST_F(SceneT, TheTongueSnapsBackLouderTheFurtherItWasPulled) {
    growTree();
    auto& tongue = grown<TongueDangler>("tongue");
    EXPECT_LT(tongue.getStretchVal(), 0.05);
    const Point2d onTongue = TouchMap::findTarget("tongueChain").value();
    stage.down(onTongue);
    // 150 to the left and 150 down, a pull of about 212 units. The stretch is read while the
    // finger still holds on, because letting go sends it back under 0.05.
    stage.move(onTongue + Point2d{-150, 150}, 20);
    stage.step(5);
    EXPECT_GT(tongue.getStretchVal(), 0.3);
    EXPECT_GE(heard(sounds, "tongue.stretch"), 1);
    stage.up();
    stage.step(120);
    EXPECT_LT(tongue.getStretchVal(), 0.05);
}

TEST_F(SceneT, ATapShakesTheTambourineIntoABurstOfJinglesThatRockWithinTheirStops) {
    growTree();
    auto& tambourine = grown<TambourineDangler>("tambourine");
    // Growing may have made jingles of its own, so the later checks compare with this number
    // instead of with zero.
    const int before = heard(sounds, "tambourine.jingle");
    stage.step(60);
    EXPECT_EQ(heard(sounds, "tambourine.jingle"), before) << "a still tambourine is silent";

    stage.tap(tipOf("tambourine", {0, 60}));
    for (int i = 0; i < 90; ++i) {
        stage.step();
        // The stops lie at PI / 16, about 0.196 or 11 degrees to either side. Each zil is checked
        // on each frame, since a swing too far could be over by the end of the burst.
        for (int zil = 0; zil < TambourineDangler::NUM_ZILS; ++zil)
            ASSERT_LE(std::abs(tambourine.zilRote(zil)), PI / 16 + 1e-12);
    }
    EXPECT_GE(heard(sounds, "tambourine.jingle") - before, 7);
}

TEST_F(SceneT, PulledAsideTheTableSpillsItsDishesWhichBreakAndLaterComeBack) {
    growTree();
    auto& table = grown<TableDangler>("table");
    const auto& objects = table.tableObjects();
    // The checks on all or none of the objects would also pass on an empty array, so the number is
    // asserted first.
    ASSERT_EQ(objects.count(), 5);
    EXPECT_TRUE(std::ranges::none_of(objects, &TableObject::isFalling)) << "it stands level enough at rest";

    stage.down(tipOf("table"));
    // 160 to one side and 120 along the other axis make a pull of exactly 200 in the tree's units.
    stage.move(tipOf("table", {-160, 120}), 30);
    stage.step(150);
    stage.up();
    stage.step(120);
    EXPECT_TRUE(std::ranges::all_of(objects, &TableObject::isComplete));
    EXPECT_GE(heard(sounds, "table.dish.break"), 1);

    stage.step(400);
    // An object back on the table is neither falling nor complete, so both flags must have been
    // cleared.
    EXPECT_TRUE(std::ranges::none_of(objects, &TableObject::isFalling));
    EXPECT_TRUE(std::ranges::none_of(objects, &TableObject::isComplete)) << "all came back";
}

TEST_F(SceneT, ASidewaysDragSpinsTheTelescopeAndTheSpinDiesAwayAfter) {
    growTree();
    auto& telescope = grown<TelescopeDangler>("telescope");
    const double rest = telescope.spin();
    EXPECT_NEAR(rest, -PI / 4, 0.05);

    stage.down(tipOf("telescope"));
    stage.move(tipOf("telescope", {150, 0}), 15);
    stage.up();
    stage.step(2);
    const double spun = telescope.spin();
    EXPECT_GT(spun - rest, 0.3);
    stage.step(300);
    // Losing 4 % a frame, a spin still has about 25 times its present speed to travel, so the
    // limit of 1.5 has room for speeds up to about 0.06 a frame.
    EXPECT_LT(std::abs(telescope.spin() - spun), 1.5) << "a spin that decays by 4 % a frame goes no further";
    EXPECT_GE(heard(sounds, "telescope.spin"), 1);
}

TEST_F(SceneT, TasselsHangStillAndSilentUntilAFingerBrushesThem) {
    growTree();
    auto& tassels = grown<TasselDangler>("tassels");
    stage.step(200);
    const int before = heard(sounds, "tassels.bell");
    stage.step(60);
    EXPECT_EQ(heard(sounds, "tassels.bell"), before);

    const Point2d bell = tree().localToGlobal(tassels.models().last()->getBellMidPoint());
    // This drag stops 120 units short of the bell, while the later one runs from 60 on one side to
    // 60 on the other, straight through it. The offsets are in stage units, as they are added
    // after the conversion.
    stage.drag(bell + Point2d{-200, 0}, bell + Point2d{-120, 0}, 8);
    stage.step(30);
    EXPECT_EQ(heard(sounds, "tassels.bell"), before) << "a brush that misses does nothing";
    stage.drag(bell + Point2d{-60, 0}, bell + Point2d{60, 0}, 6);
    stage.step(30);
    EXPECT_GT(heard(sounds, "tassels.bell"), before);
}

} // namespace
} // namespace quillory::letter_t
