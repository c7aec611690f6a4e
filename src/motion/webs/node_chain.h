#pragma once

#include "motion/webs/node_system.h"

namespace quillory {

/// Nodes in a row, which bend back toward their curls. Connector i joins node i to node i + 1.
/// It may grow and shrink between steps.
class NodeChain : public NodeSystem {
public:
    NodeChain() { setDefaultRunBends(true); }

    /// A node of radius 0 on each of the path's points, at rest in that shape. It has no physics yet.
    static Ref<NodeChain> makeFromBezierPath(const BezierPath& path);

    /// Appends a node, joined to `previous` if there is one.
    Ref<Node> addNodeToChain(double x, double y, double radius, Ref<Node> previous = nullptr);
    Ref<Node> addNodeToEndOfChain(double x, double y, double radius);
    Ref<Node> insertNodeAtStartOfChain(double x, double y, double radius);

    /// These append as they are, without joining or partnering anything.
    void addExistingNodeToChain(Ref<Node> node) { nodes.push(std::move(node)); }
    void addExistingConnectorToChain(Ref<NodeConnector> connector) { connectors.push(std::move(connector)); }

    /// Between nodes index - 1 and index.
    Ref<Node> insertNodeIntoToChain(int index, double x, double y, double radius);

    /// Halfway between two neighbours.
    Ref<Node> interpolateNewNodeBetween(int indexA, int indexB, double radius);

    void removeNodeFromFrontOfChain();
    void removeNodeFromEndOfChain();

    /// The connector before the node closes the gap: with `resetLength` it is at rest across it.
    void removeNodeAtIndex(int index, bool resetLength);

    /// Makes it the same chain, walked from the other end.
    void reverseNodeChain();

    /// Take the present turns as the curls: of the inner nodes, or of all as if the chain were a loop.
    void fixCurlAngles() { takeCurls(1, numNodes() - 1); }
    void fuseCurlAngles() { takeCurls(0, numNodes()); }

    const Ref<Node>& getFirstNode() const { return nodes.first(); }
    const Ref<Node>& getLastNode() const { return nodes.last(); }

    /// -1 for a node that is not in the chain.
    int getNodeIndex(const Node& node) const;

    Ref<BezierPath> derivedLinearBezierPathFromNodeChain() const;
    void simpleRenderNodeChainToGraphics(Graphics& graphics) const;

    /// Lays a path with a point for each node onto the chain, its handles turned as the chain has turned.
    /// The destination is not rebuilt.
    void mapPathOntoNodeChain(const BezierPath& source, BezierPath& destination) const;

private:
    void takeCurls(int begin, int end);
};

} // namespace quillory
