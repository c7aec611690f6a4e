/*
 * Checks the walrus's head and flippers and the shadow of the letter, each driven directly without
 * the whole scene. The head is given an inner and an outer container and moves its front parts
 * between them as its intro progress grows, so several tests look at which container holds what.
 * Progress, neck turn and roar are set from outside, and values that depend on the drawn pose are
 * read only after a render. The flippers and the shadow are built inside their own tests on the
 * same anchor.
 */
#include "data/data_manager.h"
#include "display/depth_container.h"
#include "letters/w/wagon/letter_shadow.h"
#include "letters/w/walrus/walrus_flipper.h"
#include "letters/w/walrus/walrus_head.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace quillory::letter_w {
namespace {

// With ground of height 0 everywhere, the height of a shadow point comes from the offset alone.
double flatGround(double, double) {
    return 0;
}

// Loading happens in a base class because a base constructor finishes before the derived fixture's
// members are initialised, and one of those members already asks for the palette.
struct WalrusBundle : testing::Test {
    WalrusBundle() { loadSceneContent("W"); }
    TestStage stage;
};

struct WalrusParts : WalrusBundle {
    Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(1000);
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>(root, 0, 0, -200);
    Ref<Palette> colors = DataManager::getPaletteForKey("W.walrus");
    Ref<DepthContainer> inner = stage.addCentered(make<DepthContainer>());
    Ref<DepthContainer> outer = stage.addCentered(make<DepthContainer>());
    // The head is built from the anchor, both containers and the palette, so it has to be declared
    // after them: members are initialised in the order of declaration.
    Ref<WalrusHeadForm> head = make<WalrusHeadForm>(1, anchor, *inner, *outer, *colors);

    // The anchor is located first because the head's position hangs on it.
    void render() {
        anchor->locate();
        head->customLocate(ThreeDeeTransform());
        head->customRender(ThreeDeeTransform());
    }
};

// Only direct children are counted; a jowl nested deeper in the container would be missed.
int cheeksIn(const DepthContainer& shell) {
    int count = 0;
    for (int i = 0; i < shell.numChildren(); ++i)
        count += dynamic_cast<const WalrusJowl*>(shell.getChildAt(i).get()) != nullptr;
    return count;
}

TEST_F(WalrusParts, TheFrontOfTheHeadMovesInFrontOnlyOnceItIsMostlyOut) {
    // The switch comes strictly above 0.6, so 0.6 itself still leaves the parts behind.
    head->setIntroProg(0.6);
    EXPECT_FALSE(head->frontPartsInFront());
    EXPECT_EQ(cheeksIn(*outer), 0);
    head->setIntroProg(0.61);
    EXPECT_TRUE(head->frontPartsInFront());
    // Going back to 0.2 does not undo the switch: once the parts are in front they stay there.
    head->setIntroProg(0.2);
    EXPECT_TRUE(head->frontPartsInFront());
    // The far cheek stays behind the head, which would otherwise wear it as a dark patch.
    EXPECT_EQ(cheeksIn(*outer), 1);
    EXPECT_EQ(cheeksIn(*inner), 1);
}

TEST_F(WalrusParts, TheEyeLooksOutAtTheViewerWhateverTheNecksTurn) {
    head->setIntroProg(1);
    for (const double turn : {-HALF_PI, -PI / 4, 0.0}) {
        head->setNeckRote(turn);
        // Facing is read after a fresh render for each turn, so that it belongs to the new pose
        // and not to the one before.
        render();
        EXPECT_GT(head->eyeFacing(), 0.6) << "at " << turn;
    }
}

TEST_F(WalrusParts, TheJawDarkensOnlyInTheSecondHalfOfTheEmergence) {
    // At 0.5 the colour is still exactly the base, so the blend towards the jaw colour starts from
    // the halfway point and not from 0.
    const struct {
        double prog;
        int color;
    } cases[] = {
        {0, colors->getColor("base")}, {0.5, colors->getColor("base")}, {1, colors->getColor("jaw")}};
    for (const auto& [prog, color] : cases) {
        head->setIntroProg(prog);
        EXPECT_EQ(head->currentJawColor(), color) << "at " << prog;
    }
}

TEST_F(WalrusParts, TheMouthShowsOnlyWhileTheRoarRuns) {
    render();
    // Both ends of the roar count as closed, so a finished roar leaves neither an open mouth nor a
    // turned head.
    for (const double prog : {0.0, 1.0}) {
        head->setRoar(prog);
        EXPECT_FALSE(head->mouthShows()) << "at " << prog;
        EXPECT_NEAR(head->roarTurn(), 0, 1e-9);
    }
    // The turn rises from 0 to its peak at the middle and falls back, which is why the full
    // ROAR_TURN is expected at 0.5.
    head->setRoar(0.5);
    EXPECT_TRUE(head->mouthShows());
    EXPECT_NEAR(head->roarTurn(), WalrusHeadForm::ROAR_TURN, 1e-9);
}

TEST_F(WalrusParts, TheBackOfTheHeadTucksInWhileTheNeckIsBentBack) {
    // The expected shift is the distance between two authored points. Its y changes sign on the
    // way to the head's offset, as the second expectation shows.
    const Point2d blend = DataManager::getObjPosSet("W_walrus")->getObject("headAftBlend")->toPoint() -
                          DataManager::getObjPosSet("W_walrus")->getObject("headAft")->toPoint();
    head->setNeckRote(-HALF_PI);
    render();
    EXPECT_NEAR(head->headAftOffset().x, blend.x, 1e-9);
    EXPECT_NEAR(head->headAftOffset().y, -blend.y, 1e-9);
    // Straightening the neck has to bring the offset back to zero, so the shift follows the
    // present turn and does not pile up.
    head->setNeckRote(0);
    render();
    EXPECT_NEAR(pointLength(head->headAftOffset()), 0, 1e-9);
}

TEST_F(WalrusParts, TusksGrowFromNothing) {
    head->setIntroProg(0);
    render();
    head->setIntroProg(0);
    EXPECT_EQ(head->tuskScale(), 0);
}

TEST_F(WalrusParts, FlippersRestApartAndMeetInAClap) {
    const WalrusFlipper rear(anchor, 1, 0), front(anchor, -1, 0);
    // The two rest angles mirror each other about the upright: PI / 2 plus PI / 4 for side 1, and
    // minus PI / 4 for side -1.
    EXPECT_NEAR(rear.restAngle(), 3 * PI / 4, 1e-12);
    EXPECT_NEAR(front.restAngle(), PI / 4, 1e-12);
    EXPECT_EQ(rear.tipIndices().count(), 4);
    // Tips are indices into the outline, so each must be at least 0 and below the number of
    // points.
    for (const int tip : rear.tipIndices()) {
        EXPECT_GE(tip, 0);
        EXPECT_LT(tip, rear.numOutlinePoints());
    }
}

TEST_F(WalrusParts, AFlipperStaysStraightUntilItEmerges) {
    WalrusFlipper flipper(anchor, 1, 0);
    flipper.setIntroProg(0);
    // The changing input, from 0 up to 145, must not move the spine at all while the progress is
    // 0, hence the exact comparison that follows.
    for (int i = 0; i < 30; ++i)
        flipper.step(i * 5.0);
    EXPECT_EQ(flipper.spineAngle(), HALF_PI);
    flipper.setIntroProg(1);
    // The spine eases towards its rest angle over many steps, so it is given 200 and compared with
    // a tolerance.
    for (int i = 0; i < 200; ++i)
        flipper.step(0);
    EXPECT_NEAR(flipper.spineAngle(), flipper.restAngle(), 0.01);
}

TEST_F(WalrusParts, TheLetterShadowLiesOnTheGroundAndNarrowsWithTheTilt) {
    auto shadow = make<LetterShadow>(anchor, 300, 0, LetterShadow::HeightSource(&flatGround));
    shadow->setThickness(200);
    shadow->setZOffset(-3);
    EXPECT_EQ(shadow->numTriangles(), 110);
    anchor->locate();
    shadow->customLocate(ThreeDeeTransform());
    // The cosine of the tilt scales the width: 300 at tilt 0, and practically 0 at a quarter turn,
    // while the height stays at the offset of -3.
    for (const double tilt : {0.0, HALF_PI}) {
        shadow->updateRender(ThreeDeeTransform(), std::cos(tilt), 0);
        const ThreeDeePointSet& band = shadow->bands().first();
        EXPECT_NEAR(band.last()->x - band.first()->x, 300 * std::cos(tilt), 1e-9);
        for (const auto& point : band)
            EXPECT_EQ(point->z, -3);
    }
}

} // namespace
} // namespace quillory::letter_w
