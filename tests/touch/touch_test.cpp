#include "display/shape.h"
#include "support/allocations.h"
#include "support/test_stage.h"
#include "touch/touch_handler.h"
#include "touch/touch_manager.h"
#include "touch/touch_map.h"
#include "touch/touch_spring_handler_2d.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

constexpr Point2d INSIDE{150, 150};
constexpr Point2d OUTSIDE{500, 500};

/// An active target that writes "+name" into the log at each touch and "-name" at each release.
struct Box : Object {
    Box(TestStage& stage, std::string& log, const std::string& name, const Rectangle& area)
        : shape(stage.add(make<Shape>())) {
        shape->setPosition({area.x, area.y});
        shape->graphics().beginFill(0xFFFFFF);
        shape->graphics().drawRect(0, 0, area.width, area.height);
        const auto note = [&](char sign, std::function<void()>* then) {
            return bind([&log, entry = sign + name, then] {
                log += entry;
                if (*then) (*then)();
            });
        };
        touch = TouchHandler::makeForDisplayObject(*shape, note('+', &onTouch), note('-', &onRelease), name);
        touch->activate();
    }

    Ref<Shape> shape;
    Ref<TouchHandler> touch;
    std::function<void()> onTouch;
    std::function<void()> onRelease;
};

class Touch : public testing::Test {
protected:
    Ref<Box> box(const std::string& name, const Rectangle& area = {100, 100, 100, 100}) {
        return make<Box>(stage, _log, name, area);
    }

    Ref<Box> sharingBox(const std::string& name) {
        const Ref<Box> made = box(name);
        made->touch->setReserve(false);
        return made;
    }

    std::string heard() { return std::exchange(_log, {}); }

    TestStage stage;

private:
    std::string _log;
};

TEST_F(Touch, SharersAllHearAFingerUnlessAReservingTargetIsWithinItsReach) {
    const auto wall = box("w", {200, 100, 100, 100});
    const auto low = sharingBox("a"), high = sharingBox("b");
    stage.tap({184, 150});
    EXPECT_EQ(heard(), "+b+a-b-a");
    stage.tap({186, 150});
    EXPECT_EQ(heard(), "+w-w");
}

TEST_F(Touch, DepthFollowsTheDisplayListAsItStandsWhenTheFingerLands) {
    const auto a = box("a"), b = box("b");
    stage.tap(INSIDE);
    stage.root().setChildIndex(*a->shape, 1);
    stage.tap(INSIDE);
    a->touch->setInterface(TouchInterface::makeFromDispObjWithBtmDepth(*a->shape));
    stage.tap(INSIDE);
    a->touch->setInterface(TouchInterface::makeFromDispObjSetWithTopDepth({b->shape}));
    stage.tap(INSIDE);
    EXPECT_EQ(heard(), "+b-b+a-a+b-b+a-a");

    const Ref<Sprite> crowd = stage.add(make<Sprite>());
    for (int i = 0; i < 13; ++i)
        crowd->addChild(make<Shape>());
    EXPECT_EQ(TouchManager::getDisplayObjectStackingDepth(*crowd->getChildAt(12)), 3'200'000);
}

TEST_F(Touch, ATapBetweenTwoFramesIsHeardWhole) {
    const auto a = box("a");
    stage.step();
    stage.fingers().begin(7, INSIDE);
    stage.fingers().end(7);
    stage.fingers().end(7);
    stage.step();
    EXPECT_EQ(heard(), "+a-a");
    EXPECT_TRUE(TouchManager::getTouches().isEmpty());
}

TEST_F(Touch, AFingerSlidesOffLooseTargetsAndOntoThoseThatPickUp) {
    const auto loose = box("l"), catcher = box("c", {450, 450, 100, 100});
    loose->touch->setSticky(false);
    catcher->touch->setPickup(true);
    stage.down(INSIDE);
    stage.move(OUTSIDE, 10);
    stage.move(INSIDE, 10);
    EXPECT_EQ(heard(), "+l-l+c");
    stage.up();
    EXPECT_EQ(heard(), "-c");
}

TEST_F(Touch, OnlyTheLastFingerEngagesAndASingleTouchTargetLetsTheSecondThrough) {
    const auto under = box("u"), top = box("t");
    stage.down(INSIDE, 1);
    stage.tap(INSIDE);
    EXPECT_FALSE(top->touch->isEngaged());
    EXPECT_EQ(top->touch->numTouches(), 1);
    stage.up(1);
    EXPECT_EQ(heard(), "+t+t-t-t");

    top->touch->allowMultiTouch(false);
    stage.down(INSIDE, 1);
    stage.tap(INSIDE);
    stage.up(1);
    stage.tap(INSIDE);
    EXPECT_EQ(heard(), "+t+u-u-t+t-t");
}

TEST_F(Touch, DeactivationFreesOrKillsTheFinger) {
    const auto next = box("n"), first = box("f");
    for (const bool freeTouches : {true, false}) {
        next->touch->deactivate();
        first->touch->activate();
        stage.down(INSIDE);
        first->touch->deactivate(freeTouches);
        next->touch->activate(true);
        stage.up();
        EXPECT_EQ(heard(), freeTouches ? "+f-f+n-n" : "+f-f");
    }
}

TEST_F(Touch, ATargetSwitchedOffWithoutAReleaseIsNotLeftDeaf) {
    const auto a = box("a");
    a->touch->allowMultiTouch(false);
    for (const bool byModuleSwitch : {true, false}) {
        stage.down(INSIDE);
        if (byModuleSwitch) TouchManager::reset("K");
        a->touch->deactivate(false, byModuleSwitch);
        EXPECT_FALSE(a->touch->isEngaged());
        EXPECT_EQ(a->touch->numTouches(), 0);
        a->touch->activate();
        stage.up();
        stage.tap(INSIDE);
        EXPECT_EQ(heard(), "+a+a-a");
    }
}

TEST_F(Touch, AModuleSwitchKeepsOnlyPersistentTargets) {
    const auto tab = box("t"), scene = box("s");
    tab->touch->getTouchResponse()->persistent = true;
    TouchManager::reset("K");
    stage.tap(INSIDE);
    EXPECT_EQ(heard(), "+t-t");
    EXPECT_EQ(TouchHandler(*tab->shape).getTouchResponse()->label, "K_0");
}

TEST_F(Touch, CallbacksMayHandOverSwitchOffAndDestroy) {
    auto far = box("f", {700, 100, 50, 50});
    auto low = sharingBox("a"), high = sharingBox("b");
    high->onTouch = [&] { low->touch->deactivate(); };
    stage.down(INSIDE);
    EXPECT_EQ(heard(), "+b");

    TouchManager::transferTouch(TouchManager::getTouches().first(), far->touch->getTouchResponse());
    far->onRelease = [&] { far->touch = nullptr; };
    stage.up();
    EXPECT_EQ(heard(), "-b+f-f");
    EXPECT_EQ(TouchManager::getResponses().count(), 1);

    high->onTouch = nullptr;
    high->onRelease = [&] {
        low->touch->deactivate();
        low->touch->activate(true);
    };
    low->touch->activate();
    stage.tap(INSIDE);
    EXPECT_EQ(heard(), "+b+a-b-a");
    EXPECT_FALSE(low->touch->isEngaged());
    EXPECT_TRUE(TouchManager::getTouches().isEmpty());
}

TEST_F(Touch, ATrackerReportsInItsOwnSpaceAndOutlivesIt) {
    auto a = box("a");
    a->shape->setScaleXY(2);
    a->touch->setTranslator(make<CoordTranslator>(true));
    stage.down({120, 140});
    const Ref<TouchTracker> tracker = a->touch->getCurrTracker();
    EXPECT_EQ(tracker->getCoords(), (Point2d{10, -20}));

    Point2d velocity;
    tracker->setOffset(4, 0);
    stage.onStep = [&] { velocity = tracker->getVel(); };
    stage.move({160, 160}, 2);
    EXPECT_EQ(velocity, (Point2d{10, -5}));
    EXPECT_EQ(tracker->getRelativeCoords(), (Point2d{24, -10}));
    EXPECT_EQ(tracker->getAge(), 2);

    stage.root().removeChild(a->shape);
    a = nullptr;
    stage.up();
    EXPECT_EQ(tracker->getCoords(), (Point2d{4, 0}));
}

TEST_F(Touch, ASpringSettlesHalfwayToTheFingerAndThenAtRest) {
    const auto a = box("a");
    TouchSpringHandler2d spring;
    stage.onStep = [&] { spring.step({30, 40}); };
    stage.down(INSIDE);
    spring.setTouch(a->touch->getCurrTracker(), {30, 40});
    stage.move(INSIDE + Point2d{80, 0});
    stage.step(200);
    EXPECT_NEAR(pointDistance(spring.getPos(), {40, 0}), 0, 0.01);
    spring.releaseTouch();
    stage.step(200);
    EXPECT_NEAR(pointLength(spring.getPos()), 0, 0.01);
}

TEST_F(Touch, AHeldFingerCostsNoAllocation) {
    const auto a = box("a");
    a->touch->setSticky(false);
    stage.down(INSIDE);
    stage.step(2);
    EXPECT_EQ(allocationsDuring([&] { stage.move({160, 160}, 5); }), 0);
    EXPECT_GT(allocationsDuring([&] { stage.down(INSIDE, 1); }), 0);
}

TEST_F(Touch, ANamedTargetIsFoundWhereItIsNotCovered) {
    const auto hidden = box("h", {120, 120, 20, 20}), wide = box("w", {100, 100, 400, 100});
    const auto cover = box("c", {100, 100, 300, 100}), speck = box("s", {601, 601, 2, 2});
    stage.step();
    EXPECT_LT(pointDistance(TouchMap::findTarget("w").value(), {450, 150}), 8);
    EXPECT_LT(pointDistance(TouchMap::findTarget("s").value(), {602, 602}), 2);
    EXPECT_FALSE(TouchMap::findTarget("h"));
    EXPECT_FALSE(TouchMap::findTarget("nobody"));

    EXPECT_TRUE(TouchMap::touchesTarget("w", {450, 150}));
    EXPECT_FALSE(TouchMap::touchesTarget("w", {300, 150})) << "under the cover";
    EXPECT_FALSE(TouchMap::touchesTarget("h", {130, 130}));
    EXPECT_TRUE(TouchMap::touchesTarget("s", {602, 602}));
    EXPECT_FALSE(TouchMap::touchesTarget("s", {450, 150}));
}

TEST_F(Touch, TargetsOfOneNameCountOnceForEachThingTheyAreOn) {
    const auto kid = box("kid", {100, 100, 50, 50});
    EXPECT_EQ(TouchMap::countTargets("kid"), 1);
    const auto secondHandler = TouchHandler::makeForDisplayObject(*kid->shape, {}, {}, "kid");
    secondHandler->activate();
    EXPECT_EQ(TouchMap::countTargets("kid"), 1) << "two handlers on one kid are one kid";
    const auto twin = box("kid", {300, 100, 50, 50});
    EXPECT_EQ(TouchMap::countTargets("kid"), 2);
    twin->touch->deactivate();
    EXPECT_EQ(TouchMap::countTargets("kid"), 1) << "only live targets count";
    EXPECT_EQ(TouchMap::countTargets("nobody"), 0);
}

} // namespace
} // namespace quillory
