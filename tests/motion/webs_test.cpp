/*
 * Checks webs and chains of nodes joined by springs: their links, collisions, pins, curls, the
 * paths drawn through them and how they behave under fingers. A chain is a row of nodes in which
 * connector i joins nodes i and i + 1, and each node also knows its neighbours as bend partners.
 * Structural edits have to keep both sets of links in step. The touch tests connect a system
 * through listen(), feed it finger events and run frames with play(), then look at where the nodes
 * settle.
 */
#include "geometry/bezier/bezier_path.h"
#include "motion/webs/node_chain.h"
#include "motion/webs/node_web.h"
#include "motion_fixture.h"
#include "runtime/random.h"
#include "support/allocations.h"
#include "touch/touch_interface.h"

namespace quillory {
namespace {

// Nodes get a radius of 5, and the spacing of the given points becomes the rest length of the
// connectors.
Ref<NodeChain> makeChain(const PointArray& points) {
    auto chain = make<NodeChain>();
    for (const Point2d point : points)
        chain->addNodeToEndOfChain(point.x, point.y, 5);
    chain->setDefaultPhysics();
    return chain;
}

// Bend partner 0 is the previous node and 1 the next, so the two ends each lack one. A single node
// passes with no connectors. A failed ASSERT here leaves only this helper, and the calling test
// goes on.
void expectLinkedInOrder(const NodeChain& chain) {
    ASSERT_EQ(chain.connectors.count(), chain.numNodes() - 1);
    EXPECT_EQ(chain.getFirstNode()->getBendPartner(0), nullptr);
    EXPECT_EQ(chain.getLastNode()->getBendPartner(1), nullptr);
    for (int i = 0; i < chain.connectors.count(); ++i) {
        EXPECT_EQ(chain.getConnector(i)->getAttachedNode(0), chain.getNode(i));
        EXPECT_EQ(chain.getConnector(i)->getAttachedNode(1), chain.getNode(i + 1));
        EXPECT_EQ(chain.getNode(i)->getBendPartner(1), chain.getNode(i + 1).get());
        EXPECT_EQ(chain.getNode(i + 1)->getBendPartner(0), chain.getNode(i).get());
    }
}

TEST(NodeSystem, APinOverrulesItsSprings) {
    const auto chain = makeChain({{0, 0}, {50, 0}});
    chain->getLastNode()->setPos(300, 80);
    chain->getFirstNode()->setPin({0, 10});
    chain->step();
    // The pin closes 9.5 of the 10 units in one step. The connector, stretched toward (300, 80),
    // must not shift the node in x at all.
    EXPECT_THAT(chain->getFirstNode()->toPoint(), IsAt(0, 9.5));
}

TEST(NodeSystem, DampensTowardTheMeanDividedByTheTotalWeight) {
    NodeWeb web;
    for (int i = 0; i < 4; ++i)
        web.addNodeToWeb(i, 0, 0)->setVel(1, 0);
    web.setDefaultVelDampen(0.95);
    web.setDampenInternalVelocity(true);
    web.step();
    EXPECT_THAT(web.getTotalVel(), IsAt(0.25, 0));
    // The mean speed of 1 is divided by a total weight of 4, giving 0.25. Each node keeps 0.95 of
    // its difference from that: 0.25 + 0.75 * 0.95 = 0.9625.
    EXPECT_THAT(web.getNode(0)->getVel(), IsAt(0.9625, 0));
}

TEST(NodeSystem, NodesRestOnTheFloorAndPushEachOtherApart) {
    NodeWeb web;
    web.setDefaultGrav(1);
    web.setDefaultBounds({-100, -100, 100, 100});
    const auto a = web.addNodeToWeb(0, 0, 10);
    const auto b = web.addNodeToWeb(15, 0, 10);
    web.makeNodeCollideable(a);
    web.makeNodeCollideable(b);
    double force = 0;
    // The callback takes a node out of the collisions while web.step() is still running, which the
    // step has to tolerate.
    web.setCollisionCallback(web.bind([&](Node&, Node&, double hit) {
        force = hit;
        web.makeNodeNonCollideable(a);
    }));
    web.step();
    // Two radii of 10 at a distance of 15 overlap by 5, so each node gives way by 2.5; the 1 in y
    // is the first step of gravity.
    EXPECT_THAT(b->toPoint(), IsAt(17.5, 1));
    EXPECT_DOUBLE_EQ(force, 0.5);

    stepTimes(60, web);
    // The floor at 100 holds the edge of the node, so its centre stops at 100 - 10.
    EXPECT_EQ(a->y, 90);
}

/// A body that pairs its own nodes, as a snake pairs only segments that are far apart along it.
class SelfPairingChain : public NodeChain {
public:
    // Setting the flag directly lets stepCollisions() run although no node was ever listed as
    // collideable.
    SelfPairingChain() { _isCollideable = true; }
    int passes = 0;

protected:
    void stepCollisions() override {
        ++passes;
        stepCollisionBetweenNodes(*getFirstNode(), *getLastNode());
    }
};

TEST(NodeSystem, ABodyThatPairsItsOwnNodesCollidesWithNoneListed) {
    SelfPairingChain chain;
    for (const double x : {0.0, 15.0})
        chain.addNodeToEndOfChain(x, 0, 10);
    chain.setDefaultPhysics();
    chain.step();
    EXPECT_EQ(chain.passes, 1);
    EXPECT_GE(chain.getDistBetweenNodesByIndex(0, 1), 20);

    const auto extra = chain.addNodeToEndOfChain(100, 0, 1);
    chain.makeNodeCollideable(extra);
    // Unlisting the only listed node also clears the flag that the constructor set, so a body that
    // pairs its own nodes stops colliding from here on.
    chain.makeNodeNonCollideable(extra);
    chain.step();
    EXPECT_FALSE(chain.isCollideable()) << "the last listed node leaving switches collisions off";
    EXPECT_EQ(chain.passes, 1);
}

TEST(NodeChain, BendsBackToItsCurlsFromEitherEnd) {
    for (const bool reversed : {false, true}) {
        const auto chain = makeChain({{0, 0}, {50, 0}, {100, 0}, {100, 50}});
        // Held by reference because reversing the chain makes this node the first.
        const Ref<Node> tip = chain->getLastNode();
        // Takes the present bends as the rest shape, so it has to come before the tip is moved.
        chain->fixCurlAngles();
        chain->setDefaultGrav(0);
        // Two pinned nodes fix a direction as well as a place; the curls at nodes 1 and 2 then
        // determine where the tip belongs.
        chain->getNode(0)->pinToCurrentPosition();
        chain->getNode(1)->pinToCurrentPosition();
        if (reversed) chain->reverseNodeChain();
        tip->setPos(150, 0);
        stepTimes(600, *chain);
        EXPECT_THAT(tip->toPoint(), IsWithin(1, 100, 50));
    }
}

TEST(NodeChain, StaysLinkedAsItGrowsAndShrinks) {
    NodeChain chain;
    chain.insertNodeAtStartOfChain(10, 0, 1);
    chain.insertNodeAtStartOfChain(0, 0, 1);
    chain.addNodeToEndOfChain(50, 0, 1);
    chain.interpolateNewNodeBetween(1, 2, 1);
    // The nodes are passed in reverse order on purpose: the new one must still land between them.
    // The chain now stands at x = 0, 10, 30, 40, 50.
    chain.insertNodeBetweenNodes(*chain.getNode(3), *chain.getNode(2), 1);
    expectLinkedInOrder(chain);

    chain.removeNodeAtIndex(2, true);
    // With the node at 30 gone, its neighbours at 10 and 40 are joined by a connector as long as
    // the gap.
    EXPECT_EQ(chain.getConnector(1)->baseDist, 30);
    chain.reverseNodeChain();
    // The reversed chain is 50, 40, 10, 0. The removals take the last, the first and again the
    // last node, leaving 40.
    for (const int index : {3, 0, 1}) {
        chain.removeNodeAtIndex(index, false);
        expectLinkedInOrder(chain);
    }
    EXPECT_EQ(chain.getFirstNode()->x, 40);
}

TEST(NodePaths, AreQuadraticCurvesRoundTheNodes) {
    const PointArray square{{0, 0}, {40, 0}, {40, 40}, {0, 40}};

    const auto open = NodeSystem::getEmptyBezierPathForNumNodes(4);
    NodeSystem::updateBezierPathFromNodeArray(*open, makeChain(square)->nodes);
    // The first curve runs from (0, 0) round (40, 0) to the midpoint (40, 20). Its middle is ((80
    // + 40) / 4, 20 / 4) = (30, 5).
    EXPECT_THAT(open->getPointAtFrac(0.25), IsAt(30, 5));
    EXPECT_THAT(open->getPointAtFrac(1), IsAt(0, 40));

    NodeSystem::updateBezierPathFromNodeArrayWithEndCurls(*open, square, 1, -1);
    // The first side runs at angle 0 and the last at PI; the curled handles lie PI / 4 below each.
    EXPECT_NEAR(open->getFirstPoint()->getHandleAngle(1), -PI / 4, 1e-9);
    EXPECT_NEAR(open->getLastPoint()->getHandleAngle(1), 3 * PI / 4, 1e-9);

    // Four nodes need five points here: the two ends and the middle of each of the three sides.
    // The first and last quarters of the path are then straight.
    const auto straight = BezierPath::makeWithNumPoints(5);
    NodeSystem::updateBezierPathFromNodeArrayWithStraightEnds(*straight, square);
    EXPECT_NEAR(straight->getPointAtFrac(0.2).y, 0, 1e-9);
    EXPECT_NEAR(straight->getPointAtFrac(0.8).y, 40, 1e-9);

    const auto loop = NodeSystem::getEmptyBezierLoopForNumNodes(4);
    NodeSystem::updateBezierLoopFromNodeArray(*loop, square);
    // Seven eighths is the middle of the fourth curve, which rounds the corner at (0, 0) from (0,
    // 20) to (20, 0).
    EXPECT_THAT(loop->getPointAtFrac(7.0 / 8), IsAt(5, 5));
}

TEST(NodeChain, StepsAndRefitsItsPathWithoutAllocating) {
    const auto chain = makeChain({{0, 0}, {4, 0}, {40, 40}, {0, 40}});
    for (const Ref<Node>& node : chain->nodes)
        chain->makeNodeCollideable(node);
    const auto path = NodeSystem::getEmptyBezierPathForNumNodes(chain->numNodes());
    const auto frame = [&] {
        chain->step();
        NodeSystem::updateBezierPathFromNodeArray(*path, chain->nodes);
    };
    // One frame runs unmeasured, so that buffers filled on first use do not count. The first two
    // nodes overlap, which brings collisions into it.
    frame();
    EXPECT_EQ(allocationsDuring(frame), 0);
}

class TouchedNodes : public TouchedModel {
protected:
    void listen(NodeSystem& system) {
        system.configTouch(root, TouchInterface::makeGlobalYes(true));
        system.setTouchCallbacks(root.bind([this] { ++pickups; }), root.bind([this] { ++releases; }));
        system.setTouchActive(true);
    }

    /// Two fingers on the node at `place`, flung about far off the stage; every node stays finite throughout.
    void shake(NodeSystem& system, Point2d place) {
        fingers.begin(1, place);
        fingers.begin(2, place + Point2d{2, 0});
        play(1, system);
        const int held = system.getDragNodeIndices().first();
        // The list has an entry for each finger, so two fingers on one node give its index twice.
        // Both fingers are still down when this helper returns; the caller lifts them.
        EXPECT_EQ(system.getDragNodeIndices(), (IntArray{held, held}));

        Random random(7);
        for (int i = 0; i < 200; ++i) {
            for (const int finger : {1, 2})
                fingers.move(finger, {random.plusMinus(2000), random.plusMinus(2000)});
            play(1, system);
            for (const Ref<Node>& node : system.nodes)
                ASSERT_TRUE(std::isfinite(node->x) && std::isfinite(node->y)) << i;
        }
    }

    int pickups = 0;
    int releases = 0;
};

TEST_F(TouchedNodes, AWebFollowsAFingerAndSpringsBack) {
    NodeWeb web;
    web.setDefaultPhysics();
    const auto peg = web.addNodeToWeb(0, 0, 50);
    const auto balloon = web.addNodeToWeb(0, -100, 10, {peg});
    peg->pinToCurrentPosition();
    listen(web);

    fingers.begin(1, {5, -40});
    play(1, web);
    // The finger is inside the peg, but a pinned node cannot be picked up, so the balloon is taken
    // instead.
    EXPECT_EQ(web.getDragNodeIndices(), IntArray{1});
    fingers.move(1, {105, 60});
    play(1, web);
    // The target is about 141 away, yet the speed stays at 24.375: the pull of a finger is limited
    // per frame.
    EXPECT_NEAR(pointLength(balloon->getVel()), 25 * 0.975, 1e-9);
    play(60, web);
    // The grip offset is kept: the finger moved by (100, 100), and so did the balloon from (0,
    // -100).
    EXPECT_THAT(balloon->toPoint(), IsAt(100, 0));

    fingers.end(1);
    play(900, web);
    EXPECT_THAT(balloon->toPoint(), IsWithin(0.1, 0, -107));
    EXPECT_EQ(pickups, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchedNodes, AFingerTakesTheNearestEdgeOrNothing) {
    NodeWeb web;
    const auto small = web.addNodeToWeb(20, 0, 5);
    const auto large = web.addNodeToWeb(-40, 0, 30);
    // The small node has the nearer centre, 20 against 40, but the edge of the large one is
    // nearer: 40 - 30 = 10 against 20 - 5 = 15.
    EXPECT_EQ(web.getNearestNodeForTouch({}), large);

    large->pinToCurrentPosition();
    small->allowTouch = false;
    listen(web);
    fingers.begin(1, {});
    play(1, web);
    EXPECT_FALSE(web.isDragging());
    fingers.end(1);
    play(1, web);
    EXPECT_EQ(pickups + releases, 0);
}

TEST_F(TouchedNodes, AChainSurvivesTwoWildFingersAndLosingTheNodeTheyHold) {
    const auto chain = makeChain({{0, 0}, {0, 50}, {0, 100}, {0, 150}, {0, 200}});
    chain->getFirstNode()->pinToCurrentPosition();
    listen(*chain);
    shake(*chain, {0, 150});
    EXPECT_EQ(chain->getDragNodeIndices(), (IntArray{3, 3}));
    // Both fingers lose their node and must report -1 instead of an index that now belongs to a
    // neighbour. Passing false gives the new connector an ordinary length, so the gap of 100
    // closes to 50 below.
    chain->removeNodeAtIndex(3, false);
    play(1, *chain);
    EXPECT_EQ(chain->getDragNodeIndices(), (IntArray{-1, -1}));

    fingers.endAll();
    play(2000, *chain);
    EXPECT_EQ(releases, 2);
    for (const auto& connector : chain->connectors)
        EXPECT_NEAR(connector->getLength(), 50, 3);
}

TEST_F(TouchedNodes, ADampenedWebInABoxSurvivesTwoWildFingers) {
    NodeWeb web;
    web.setDefaultPhysics();
    web.setDefaultBounds({-300, -300, 300, 300});
    web.setDampenInternalVelocity(true);
    const auto anchor = web.addNodeToWeb(0, 0, 10);
    const auto left = web.addNodeToWeb(-40, -60, 10, {anchor});
    const auto right = web.addNodeToWeb(40, -60, 10, {anchor, left});
    web.addNodeToWeb(0, -120, 10, {left, right});
    anchor->pinToCurrentPosition();
    listen(web);
    // The web settles before its shape is recorded, since its resting places need not be where the
    // nodes were added.
    play(600, web);
    PointArray settled;
    for (const Ref<Node>& node : web.nodes)
        settled.push(*node);

    shake(web, settled.last());
    fingers.endAll();
    play(1200, web);
    EXPECT_EQ(releases, 2);
    for (int i = 0; i < web.numNodes(); ++i)
        EXPECT_THAT(web.getNode(i)->toPoint(), IsWithin(0.5, settled[i].x, settled[i].y)) << i;
}

} // namespace
} // namespace quillory
