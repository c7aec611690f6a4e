/*
 * Builds, edits and draws a row of nodes while keeping three things in step: the node order, the
 * connectors between neighbours, and the bend partners on either side. Each edit that joins or
 * removes nodes has to update all of them, since connectors are found by index and bending follows
 * the partners. The curls, taken from the present turns, give the shape to which the chain bends
 * back.
 */
#include "motion/webs/node_chain.h"

#include "display/draw_util.h"
#include "motion/path_fitting.h"

namespace quillory {
namespace {

/// The direction of a polyline at one of its points.
double headingAt(PointSequence points, int index) {
    const auto segmentAngle = [&](int i) { return angleBetweenPoints(points[i + 1], points[i]); };
    // Both indices are clamped to real segments, so an end point takes the direction of its one
    // segment. The polyline needs at least two points.
    const double incoming = segmentAngle(std::max(index - 1, 0));
    const double outgoing = segmentAngle(std::min(index, points.count() - 2));
    return blendAngle(incoming, outgoing, 0.5);
}

} // namespace

Ref<NodeChain> NodeChain::makeFromBezierPath(const BezierPath& path) {
    auto chain = make<NodeChain>();
    for (const auto& point : path.getPoints())
        chain->addNodeToEndOfChain(point->x, point->y, 0);
    // Has to wait for the last node, as a curl is measured from the neighbours on both sides.
    chain->fixCurlAngles();
    return chain;
}

Ref<Node> NodeChain::addNodeToChain(double x, double y, double radius, Ref<Node> previous) {
    Ref<Node> node = nodes.push(makeDefaultNode(x, y, radius));
    if (previous) {
        // The new connector goes last, so connector i keeps joining nodes i and i + 1 only if
        // `previous` was the last node.
        connectors.push(makeDefaultConnector(previous, node));
        makeBendPartners(*previous, *node);
    }
    return node;
}

Ref<Node> NodeChain::addNodeToEndOfChain(double x, double y, double radius) {
    return addNodeToChain(x, y, radius, nodes.isEmpty() ? nullptr : nodes.last());
}

Ref<Node> NodeChain::insertNodeAtStartOfChain(double x, double y, double radius) {
    nodes.insert(0, makeDefaultNode(x, y, radius));
    if (numNodes() > 1) {
        connectors.insert(0, makeDefaultConnector(nodes[0], nodes[1]));
        makeBendPartners(*nodes[0], *nodes[1]);
    }
    return nodes.first();
}

Ref<Node> NodeChain::insertNodeIntoToChain(int index, double x, double y, double radius) {
    // The index runs from 1 to numNodes() - 1, since a node is needed on both sides; the connector
    // between them is number index - 1.
    return splice(nodes[index - 1], nodes[index], index, index - 1, makeDefaultNode(x, y, radius));
}

Ref<Node> NodeChain::interpolateNewNodeBetween(int indexA, int indexB, double radius) {
    const Point2d middle = getMidPtBetweenNodesByIndex(indexA, indexB);
    // The new node takes the place of `indexB`, which therefore has to be the later of the two.
    return insertNodeIntoToChain(indexB, middle.x, middle.y, radius);
}

void NodeChain::removeNodeFromFrontOfChain() {
    nodes.remove(0);
    if (!nodes.isEmpty()) nodes.first()->removeBendPartner(0);
    if (!connectors.isEmpty()) connectors.remove(0);
}

void NodeChain::removeNodeFromEndOfChain() {
    nodes.pop();
    if (!nodes.isEmpty()) nodes.last()->removeBendPartner(1);
    if (!connectors.isEmpty()) connectors.pop();
}

void NodeChain::removeNodeAtIndex(int index, bool resetLength) {
    if (index == 0) return removeNodeFromFrontOfChain();
    if (index == numNodes() - 1) return removeNodeFromEndOfChain();

    Node& before = *nodes[index - 1];
    const Node& removed = *nodes[index];
    Node& after = *nodes[index + 1];
    // The partners may run against the order of the row, so both sides are tried; if the removed
    // node was not partnered with the next one, no new pair is made.
    if (removed.getBendPartner(0) == &after) makeBendPartners(after, before);
    if (removed.getBendPartner(1) == &after) makeBendPartners(before, after);

    NodeConnector& bridge = *connectors[index - 1];
    bridge.setAttachedNode(bridge.indexOfAttachedNode(removed), nodes[index + 1]);
    // The length is read only after the bridge has its new end. For two connectors of 10 in a
    // straight line it becomes 20; otherwise the old rest length stays.
    if (resetLength) bridge.baseDist = bridge.getLength();
    nodes.remove(index);
    connectors.remove(index);
}

void NodeChain::reverseNodeChain() {
    nodes.reverse();
    connectors.reverse();
    for (const Ref<Node>& node : nodes) {
        Node* formerlyBefore = node->getBendPartner(0);
        node->addBendPartner(0, node->getBendPartner(1));
        node->addBendPartner(1, formerlyBefore);
        // A left turn is a right turn when walked from the other end, so without the change of
        // sign the chain would bend the wrong way.
        node->setBaseCurl(-node->getBaseCurl());
    }
    for (const Ref<NodeConnector>& connector : connectors)
        connector->reverseAttachNodes();
}

void NodeChain::takeCurls(int begin, int end) {
    // Wrapping matters only for the loop, where the first node's neighbour is the last node and
    // the other way round.
    const auto nodeAround = [this](int i) { return nodes[wrapIndex(i, numNodes())]->toPoint(); };
    for (int i = begin; i < end; ++i)
        nodes[i]->setBaseCurl(turnAt(nodeAround(i - 1), *nodes[i], nodeAround(i + 1)));
}

int NodeChain::getNodeIndex(const Node& node) const {
    for (int i = 0; i < numNodes(); ++i)
        if (nodes[i].get() == &node) return i;
    return -1;
}

Ref<BezierPath> NodeChain::derivedLinearBezierPathFromNodeChain() const {
    Ref<BezierPath> path = BezierPath::makeWithNumPoints(numNodes());
    for (int i = 0; i < numNodes(); ++i)
        path->getPoint(i)->fromPoint(*nodes[i]);
    path->rebuild();
    return path;
}

void NodeChain::simpleRenderNodeChainToGraphics(Graphics& graphics) const {
    DrawUtil::drawChain(graphics, nodes);
}

void NodeChain::mapPathOntoNodeChain(const BezierPath& source, BezierPath& destination) const {
    // The turn is the chain's heading less the source's at the same point, so both paths need at
    // least as many points as the chain has nodes.
    for (int i = 0; i < numNodes(); ++i)
        placeTurnedCopy(*destination.getPoint(i), *source.getPoint(i), *nodes[i],
                        headingAt(nodes, i) - headingAt(source.getPoints(), i));
}

} // namespace quillory
