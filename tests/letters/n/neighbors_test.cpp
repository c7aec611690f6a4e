/*
 * Drives a NeighborsHandler through a test stage and checks which window a touch opens, when the
 * top windows follow, how the children differ and what happens while a head is held. The fixture
 * builds the handler with its own palette and window edges, then hooks it to the stage, so that a
 * stage frame steps, locates and renders it in that order. Tests aim touches at the slots' head
 * coordinates and read back the handler's state or the touch map. The shadow under a window is
 * tested without the fixture, by the colours of its vertices.
 */
#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "letters/n/neighbors/neighbor_shadow.h"
#include "letters/n/neighbors/neighbors_handler.h"
#include "parts/kid_head.h"
#include "support/scene_content.h"
#include "support/test_stage.h"
#include "touch/touch_map.h"

#include <gtest/gtest.h>

#include <set>

namespace quillory::letter_n {
namespace {

/// The N's windows, seen straight on, with nobody out yet. The top edges lie where the N's do.
class Neighbors : public testing::Test, public Object {
protected:
    Neighbors() {
        loadSceneContent("N");
        // The two face colours go into a copy, so the palette held by DataManager stays as loaded.
        // They must be in before the window palettes are taken from it.
        const Ref<Palette> palette = DataManager::getPaletteForKey("N")->copy();
        palette->addColor("window.face", 0xFFC4A3);
        palette->addColor("topWindow.face", 0xD98E6B);
        const Ref<DepthContainer> tops = stage.addCentered(make<DepthContainer>());
        handler = stage.addCentered(make<NeighborsHandler>(NeighborsHandler::Config{
            .anchor = ThreeDeePoint::makeRoot(1000),
            .sideDepth = -50,
            .sidePalette = palette->getPalette("window"),
            .topPalette = palette->getPalette("topWindow"),
            .kidPalette = palette->getPalette("neighbors"),
            .topContainer = tops,
            .outsideLayer = stage.addCentered(make<DepthContainer>()),
            .onRelease = bind([this] { ++releases; }),
        }));
        // Two edges, each given by its ends: x from 72 to 168 on the right and from -168 to -76 on
        // the left, both at height 400. The second value goes into z, with y left at 0.
        for (const Point2d end : {Point2d{72, 400}, {168, 400}, {-168, 400}, {-76, 400}})
            topEdges.push(make<ThreeDeePoint>(nullptr, end.x, 0, end.y));
        handler->updateWindowPositions(*DataManager::getObjPosSet("N_neighbors"), topEdges);
        handler->setTouchActive(true);
        stage.onStep = [this] {
            // The sides are checked before the step, so windows that open during a step are acted
            // on in the next frame. The flag is read every frame, so a test can set it after
            // construction.
            if (forceTops && handler->allVerticalWindowsOpen()) handler->forceTopWindowsOpen();
            handler->step();
            handler->customLocate(ThreeDeeTransform::nullTransform());
            handler->customRender(ThreeDeeTransform::nullTransform(), 0);
        };
        // One frame runs before any test body, so the windows are located before a touch is aimed
        // at them.
        stage.step();
    }

    Point2d windowOnStage(const NeighborSlot& slot) const { return stage.center() + slot.getHeadCoords(); }
    int numOpen() const { return handler->openMembers().count(); }

    void openEverySideWindow() {
        for (const auto& slot : handler->sideSlots())
            stage.tap(windowOnStage(*slot));
    }

    TestStage stage;
    ThreeDeePointList topEdges;
    Ref<NeighborsHandler> handler;
    bool forceTops = false;
    int releases = 0;
};

TEST_F(Neighbors, ATouchOpensOnlyTheNearestClosedWindowWithinReach) {
    const NeighborSlot& left = *handler->sideSlots().first();
    // 80 to the left is out of reach and 70 is within it, so the limit lies between the two.
    stage.tap(windowOnStage(left) + Point2d{-80, 0});
    EXPECT_EQ(numOpen(), 0) << "beyond reach";

    stage.tap(windowOnStage(left) + Point2d{-70, 0});
    ASSERT_EQ(numOpen(), 1);
    EXPECT_EQ(handler->openMembers().first().get(), &left);

    // Once its child leans out, a touch nearer that head than any window opens nobody, though the top window
    // above is within reach too.
    stage.step(120);
    const Point2d head = windowOnStage(left);
    const Point2d above = windowOnStage(*handler->topMembers()[1]);
    // At 0.48 of the way the head is the nearer one: if the two are 140 apart, the head is 67.2
    // away and the top window 72.8, still under 75.
    const Point2d between = head + (above - head) * 0.48;
    ASSERT_LT(pointDistance(between, above), 75);
    ASSERT_LT(pointDistance(between, head), pointDistance(between, above));
    stage.tap(between);
    EXPECT_EQ(numOpen(), 1);
}

TEST_F(Neighbors, TheTopWindowsOpenOneSecondApartAfterTheLast) {
    forceTops = true;
    int frame = 0;
    // -1 stands for not seen yet, so each event keeps the first frame it was seen on.
    int allSidesOpen = -1;
    std::array<int, 2> topOpen{-1, -1};
    // The fixture's hook is kept and run first, so the states are read after the handler has
    // stepped in that frame.
    const auto onStep = stage.onStep;
    stage.onStep = [&] {
        onStep();
        ++frame;
        if (allSidesOpen < 0 && handler->allVerticalWindowsOpen()) allSidesOpen = frame;
        for (int i = 0; i < 2; ++i)
            if (topOpen[i] < 0 && handler->memberIsActive(*handler->topMembers()[i])) topOpen[i] = frame;
    };
    openEverySideWindow();
    // The second top window is due 59 + 60 = 119 frames after the last side window, which 130
    // covers.
    stage.step(130);
    ASSERT_GE(allSidesOpen, 0);
    // Both ends count: with the sides open on frame 5, the first top window opens on frame 64, the
    // sixtieth from there, and the second on frame 124.
    EXPECT_EQ(topOpen[0] - allSidesOpen, 59) << "on the sixtieth frame";
    EXPECT_EQ(topOpen[1] - topOpen[0], 60);
}

TEST_F(Neighbors, EveryChildWearsColoursAndHairOfTheirOwn) {
    forceTops = true;
    openEverySideWindow();
    stage.step(130);
    ASSERT_TRUE(handler->allActive());

    // A multiset keeps repeats, which are allowed for hair, while the sets below drop them, so a
    // full-sized set means no two children match.
    std::multiset<int> hair;
    std::set<std::tuple<int, int, int>> outfits;
    std::set<int> skins;
    for (const auto& slot : handler->members()) {
        hair.insert(slot->getHairType());
        outfits.insert({slot->getSkinColor(), slot->getHairColor(), slot->getBodyColor()});
        skins.insert(slot->getSkinColor());
    }
    EXPECT_EQ(static_cast<int>(outfits.size()), handler->members().count());
    EXPECT_EQ(static_cast<int>(skins.size()), handler->members().count());
    const std::multiset<int> bag{KidHead::BRAIDS_DYNAMIC, KidHead::BRAIDS_DYNAMIC, KidHead::CURLS,
                                 KidHead::CURLS,          KidHead::LONG_DYNAMIC,   KidHead::LONG_DYNAMIC,
                                 KidHead::SHORT,          KidHead::SHORT,          KidHead::SHORT};
    // Both ranges are sorted, as includes requires, and repeats are counted: two children with
    // braids fit the bag, three would not.
    EXPECT_TRUE(std::ranges::includes(bag, hair));
}

TEST_F(Neighbors, AChildComesOutAfterTheShutterAndCanBeTuggedOnlyOnceFullyOut) {
    const NeighborSlot& slot = *handler->sideSlots()[2];
    stage.down(windowOnStage(slot));
    ASSERT_GT(slot.openProg(), 0) << "it opens in the frame the finger lands";
    stage.up();

    // Starts at 2 to take in the press and the release above, so 19 means 17 further steps. The
    // bound of 100 ends the loop if the child never comes.
    int framesOpen = 2;
    for (; framesOpen < 100 && slot.emergeProg() == 0; ++framesOpen)
        stage.step();
    EXPECT_EQ(framesOpen, 19) << "the shutter goes first";

    // The frame in which the child first showed is already counted, so 89 more steps bring it to
    // 90.
    int framesOut = 1;
    for (; framesOut < 200 && slot.emergeProg() < 1; ++framesOut) {
        EXPECT_FALSE(TouchMap::findTarget("head4")) << framesOut;
        stage.step();
    }
    EXPECT_EQ(framesOut, 90);
    EXPECT_TRUE(TouchMap::findTarget("head4"));
}

TEST_F(Neighbors, AHeldHeadDrawsEveryLookAndTakesNoNewTargetItself) {
    forceTops = true;
    openEverySideWindow();
    stage.step(250);
    NeighborSlot& held = *handler->sideSlots()[1];
    // Target names run two ahead of the slot index: slot 1 is head3 here, and slot 2 is head4 in
    // the test above. The target exists only once the child is fully out, hence the long wait
    // before.
    const Point2d head = TouchMap::findTarget("head3").value();
    stage.down(head);
    stage.move(head + Point2d{30, -30}, 10);

    for (const auto& slot : handler->members()) {
        if (slot.get() == &held) continue;
        EXPECT_TRUE(slot->targetIs(held.getLookSourceCoords()));
    }
    // The same point is offered twice, so being held is the only difference between the refusal
    // and the acceptance after the release.
    const auto elsewhere = make<LookPoint>(Point3d{0, -1000, 0});
    held.setLookTarget(elsewhere);
    EXPECT_FALSE(held.targetIs(elsewhere));

    stage.up();
    EXPECT_EQ(releases, 1);
    held.setLookTarget(elsewhere);
    EXPECT_TRUE(held.targetIs(elsewhere));
}

/// The shadow under a window has no edge: it is darkest in its middle and at its rim it is the face it lies
/// on.
TEST(NeighborShadow, FadesFromItsMiddleIntoTheFace) {
    const Ref<ThreeDeePoint> anchor = ThreeDeePoint::makeRoot(1000);
    ThreeDeePointList rim;
    // Steps of PI / 12 go once round an ellipse of 22 by 33 without repeating the first point; i =
    // 6 gives (0, 0, 33).
    for (int i = 0; i < 24; ++i)
        rim.push(make<ThreeDeePoint>(anchor, 22 * std::cos(i * PI / 12), 0, 33 * std::sin(i * PI / 12)));
    const auto shadow = make<NeighborShadow>(anchor, rim.copy());
    shadow->setColors(0x402010, 0xFFC4A3);
    shadow->locateAndRender({rote3dAboutZ(0.3)});

    Point2d middle;
    // The middle is averaged on screen, after projection, so it can only be taken once the shadow
    // has been located.
    for (const auto& point : rim)
        middle += point->vPoint() / 24;
    const auto onRim = [&](Point2d at) {
        return std::ranges::any_of(
            rim, [&](const auto& point) { return pointDistance(point->vPoint(), at) < 1e-6; });
    };
    // Comparing with a set of one colour also proves that a vertex was found at that place, since
    // an empty set would fail.
    std::set<int> middleColors, rimColors;
    for (const Shapelet& piece : shadow->graphics().getShapelets())
        for (int i = 0; i < piece.points.count(); ++i) {
            if (pointDistance(piece.points[i], middle) < 1e-6) middleColors.insert(piece.getVertexColor(i));
            if (onRim(piece.points[i])) rimColors.insert(piece.getVertexColor(i));
        }
    EXPECT_EQ(middleColors, std::set<int>{0x402010});
    EXPECT_EQ(rimColors, std::set<int>{0xFFC4A3});
}

} // namespace
} // namespace quillory::letter_n
