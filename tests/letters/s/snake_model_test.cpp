/*
 * Drives a snake through its node chain and checks how trimming, dragging, coasting, shadowing and
 * reversal change it, and how its steering turns. The fixture makes a straight snake and can put
 * fingers on its nodes. A test then moves a finger or the source body and calls one of the step
 * methods, and only afterwards reads the result. Node indices are not stable across a step,
 * because the body may be trimmed or turned round.
 */
#include "display/sprite.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/s/snake/snake_model.h"
#include "touch/touch_tracker.h"

#include <gtest/gtest.h>

namespace quillory::letter_s {
namespace {

/// A snake built on a straight chain of nodes along x, `gap` apart.
class Snake : public testing::Test, public Object {
protected:
    // Node 0 sits at the origin and the body runs towards positive x. The source chain is a local,
    // so the snake must not depend on it after this returns.
    Ref<SnakeModel> snakeAlong(int count, double gap) {
        NodeChain source;
        for (int i = 0; i < count; ++i)
            source.addNodeToEndOfChain(i * gap, 0, 0);
        auto snake = make<SnakeModel>();
        snake->initNodeChain(source, {0, 0});
        return snake;
    }

    /// A finger on a node of the body, where it stands.
    Ref<TouchTracker> hold(SnakeModel& snake, int index) {
        const Ref<Node>& node = snake.getNodeChain().getNode(index);
        auto tracker = make<TouchTracker>(make<TouchVector>(*node), space.get(), make<CoordTranslator>());
        snake.getNodeChain().manuallySetTouchToNode(tracker, node);
        return tracker;
    }

    // Trackers receive this as a raw pointer, so the fixture keeps it alive for the whole test.
    Ref<Sprite> space = make<Sprite>();
};

TEST_F(Snake, ALongBodyHeldByItsTailIsTrimmedAtTheOtherEndAndKeepsTheHeldNode) {
    const auto snake = snakeAlong(30, 100);
    // Kept as a node and not as an index, because the step below renumbers the chain.
    const Ref<Node> tail = snake->getNodeChain().getLastNode();
    hold(*snake, 29);
    snake->stepMotion();
    EXPECT_LE(snake->evalLength(), SnakeModel::MAX_LENGTH + 1);
    // Held by its last node, the body turned round, so that the finger leads from node 0.
    EXPECT_TRUE(snake->isReversed());
    EXPECT_EQ(snake->getNodeChain().getFirstNode(), tail);
    // The held node went from index 29 to 0. With the body turned round, nodes come off the far
    // end and the held one keeps its place in front.
    EXPECT_EQ(snake->getControlDragIndex(), 0);
}

TEST_F(Snake, AFingerWhoseNodeIsTrimmedAwayLetsGo) {
    const auto snake = snakeAlong(30, 100);
    const Ref<TouchTracker> first = hold(*snake, 0);
    const Ref<TouchTracker> last = hold(*snake, 29);
    snake->stepMotion();
    // A negative index would mean a finger still tied to a node that has left the chain.
    for (const int index : snake->getDragIndices())
        EXPECT_GE(index, 0);
    EXPECT_FALSE(snake->getNodeChain().pickupTouches().contains(first));
    EXPECT_TRUE(snake->getNodeChain().pickupTouches().contains(last));
}

TEST_F(Snake, LetGoItCoastsToAStopWithItsSteeringPointOnTheLeadingNode) {
    const auto snake = snakeAlong(8, 100);
    const Ref<TouchTracker> finger = hold(*snake, 0);
    for (int i = 0; i < 10; ++i) {
        // The finger moves away from the body, which lies towards positive x, so node 0 leads and
        // the rest trails.
        finger->getTouchVector()->x -= 20;
        snake->stepFreeDrag();
    }
    snake->getNodeChain().onTouchRelease(finger);
    // Read after the release and before the next step, so the comparison covers exactly one step
    // of coasting: a speed of 20 would become 18.4.
    const double dragged = snake->getSpeed();
    snake->stepFreeDrag();
    EXPECT_DOUBLE_EQ(snake->getSpeed(), dragged * 0.92);
    const Point2d lead = *snake->getNodeChain().getNode(snake->getFollowNodeIndex());
    EXPECT_EQ(snake->getNav().getPos(), lead);
}

TEST_F(Snake, AShadowTakesEveryNodeOfItsSourceAtItsOffsetAndGrowsWithoutALurch) {
    const auto source = snakeAlong(4, 100);
    const auto shadow = snakeAlong(4, 100);
    shadow->initShadowing(*source);
    shadow->setShadowOffset({35, -75});
    // The shadow first settles at four nodes, so the second call has to extend an existing copy.
    shadow->stepShadow();
    // The two new nodes keep the spacing of 100, so the connectors the shadow gains, 3 and 4,
    // should rest at 100 too. Any other rest length would pull or push the nodes.
    source->getNodeChain().addNodeToEndOfChain(400, 0, SnakeModel::SNAKE_NODE_R);
    source->getNodeChain().addNodeToEndOfChain(500, 0, SnakeModel::SNAKE_NODE_R);
    shadow->stepShadow();

    const SnakeModelNodeChain& copy = shadow->getNodeChain();
    ASSERT_EQ(copy.numNodes(), 6);
    for (int i = 0; i < copy.numNodes(); ++i)
        EXPECT_EQ(copy.getNode(i)->toPoint(),
                  (source->getNodeChain().getNode(i)->toPoint() + Point2d{35, -75}));
    // The connectors added rest at the length they were made at, which is the source's.
    for (int i = 3; i < copy.numNodes() - 1; ++i)
        EXPECT_DOUBLE_EQ(copy.getConnector(i)->baseDist, 100) << i;
}

TEST_F(Snake, ItsPathRunsFromTheSameHeadWhicheverWayItsNodesRun) {
    const auto snake = snakeAlong(6, 100);
    // Copied by value, because the path is updated again after the reversal.
    const Point2d head = *snake->updateBezierPath()->getFirstPoint();
    snake->reverseNodes();
    EXPECT_EQ(snake->updateBezierPath()->getFirstPoint()->toPoint(), head);
}

TEST(SnakeNav, TurnsTowardsItsTargetAtFullEffortOnlyBeyondASmallError) {
    struct Case {
        Point2d target;
        int turnSign;
    };
    // From the origin with facing 0, the targets lie a quarter turn to either side and straight
    // ahead.
    for (const auto [target, turnSign] : {Case{{0, 100}, 1}, {{0, -100}, -1}, {{100, 0}, 0}}) {
        SnakeAutoNav nav({0, 0}, 0);
        nav.step(target, 1);
        EXPECT_EQ((nav.getFacing() > 0) - (nav.getFacing() < 0), turnSign) << target.x << "," << target.y;
        // The turn is 0.0009 for a quarter-turn error on either side, so its size is a limited
        // effort and not the error itself.
        EXPECT_NEAR(std::abs(nav.getFacing()), turnSign == 0 ? 0 : 0.001 * 0.9, 1e-12);
    }
}

} // namespace
} // namespace quillory::letter_s
