#pragma once

#include "motion/webs/node_system.h"

namespace quillory {

/// Nodes joined in any pattern: branches, tassels, a soft body.
class NodeWeb : public NodeSystem {
public:
    /// A connector runs from each of `joinTo` to the new node.
    Ref<Node> addNodeToWeb(double x, double y, double radius, const NodeList& joinTo = {});
    void addExistingNodeToWeb(const Ref<Node>& node, const NodeList& joinTo = {});

    Ref<NodeConnector> connectNodes(const Ref<Node>& start, const Ref<Node>& end);
    Ref<NodeConnector> connectNodesByIndex(int start, int end) {
        return connectNodes(nodes[start], nodes[end]);
    }

    /// Light and springy, with gravity pulling upward.
    void setDefaultPhysics() override;

    /// Takes the present shape as the rest shape.
    void resetAllConnectorLengths();

    void renderWebSimple(Graphics& graphics, int color = 0xFFFFFF, double alpha = 1) const {
        renderDiagram(graphics, color, alpha, alpha);
    }
};

} // namespace quillory
