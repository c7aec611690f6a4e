#include "letters/s/snake/multi_snake_handler.h"
#include "runtime/journal.h"
#include "support/scene_content.h"
#include "touch/touch_tracker.h"

#include <gtest/gtest.h>

namespace quillory::letter_s {
namespace {

/// One snake of the bundle's shapes on a straight chain, and the ticks it makes.
class Snakes : public testing::Test, public Object {
protected:
    Snakes() {
        loadSceneContent("S");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view what) {
            if (kind == Journal::Kind::Sound && what == "snake.move.tick") ++ticks;
        }));
        handler = make<MultiSnakeHandler>(ThreeDeePoint::makeRoot(1000), 1280, 40, 8, 10);
        snake = handler->addSnake("regular", true);
        NodeChain source;
        for (int i = 0; i < 14; ++i)
            source.addNodeToEndOfChain(i * 90, 0, 0);
        handler->activateSnake("regular", source, {0, 0});
        handler->setModelBlendProg(1);
    }
    ~Snakes() override { Journal::setListener({}); }

    /// Drags the head along x at a steady speed.
    void drag(double speed, int frames) {
        const Ref<Node>& head = snake->getNodeChain().getNode(0);
        auto finger = make<TouchTracker>(make<TouchVector>(*head), handler.get(), make<CoordTranslator>());
        snake->getNodeChain().manuallySetTouchToNode(finger, head);
        for (int i = 0; i < frames; ++i) {
            finger->getTouchVector()->x -= speed;
            handler->step();
        }
        snake->getNodeChain().onTouchRelease(finger);
    }

    Ref<MultiSnakeHandler> handler;
    Ref<SnakeModel> snake;
    int ticks = 0;
};

TEST_F(Snakes, OnlyTravelTurnsTheDoubledSockIntoASnake) {
    const TubeOutline sockShape = handler->getOutline().copy();
    drag(0.3, 60);
    EXPECT_EQ(handler->getFormProg(), 0);
    EXPECT_EQ(handler->getOutline(), sockShape);
    EXPECT_EQ(ticks, 0);

    drag(10, 80);
    EXPECT_GT(handler->getFormProg(), 0);
    EXPECT_NE(handler->getOutline(), sockShape);
    EXPECT_GE(ticks, 5);
    drag(10, 200);
    EXPECT_TRUE(handler->isTransformed());
}

TEST_F(Snakes, TheSockShapeIsTheLongSockAndItsTwinTurnedAboutTheOpenings) {
    // Its rings are stored from the far end: both ends are toes, and the middle two openings.
    const TubeOutline& outline = handler->getOutline();
    const int last = outline.count() - 1;
    EXPECT_DOUBLE_EQ(outline[0].x, 1);
    EXPECT_DOUBLE_EQ(outline[last].x, 0);
    EXPECT_NEAR(outline[0].y, outline[last].y, 1e-9);
    EXPECT_GT(outline[last / 2].y, 2 * outline[0].y);
    for (int i = 0; i <= last; ++i)
        EXPECT_NEAR(outline[i].z, -outline[last - i].z, 1e-6) << i;
}

TEST_F(Snakes, TheSnakeShapeTapersToAPointedTailAndIsOpenAtTheMouth) {
    handler->setFormBlendProg(1);
    // Stored from the head: ring 0 is the snout, whose opening the mouth fills, and the last the tail tip.
    const TubeOutline& outline = handler->getOutline();
    const int last = outline.count() - 1;
    double thickest = 0;
    for (const Point3d& ring : outline)
        thickest = std::max(thickest, ring.y);
    // Thinner than a node, so that the tightest curl the nodes allow does not fold the tube over itself.
    EXPECT_LT(thickest, SnakeModel::SNAKE_NODE_R);
    EXPECT_LT(outline[last].y, 0.1 * thickest);
    // The last quarter or so narrows all the way to the tip, but is no long needle: a tail that slips under
    // the body would show one as a thin spike beside it.
    for (int i = last; 1 - outline[i - 1].x < 0.28; --i)
        EXPECT_LT(outline[i].y, outline[i - 1].y) << i;
    const double girth = outline[last / 2].y;
    for (const Point3d& ring : outline)
        if (const double fromTail = 1 - ring.x; fromTail >= 0.15 && fromTail <= 0.5) {
            EXPECT_GT(ring.y, 0.6 * girth) << fromTail;
        }
    EXPECT_GT(outline[0].y, 0.25 * thickest);
    EXPECT_LT(outline[0].y, 0.5 * thickest);
}

} // namespace
} // namespace quillory::letter_s
