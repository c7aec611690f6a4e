/*
 * Builds a free-form body by adding nodes and joining them to chosen others, with connectors that
 * are at rest in the shape they are made in. It sets no bend partners.
 */
#include "motion/webs/node_web.h"

namespace quillory {

Ref<Node> NodeWeb::addNodeToWeb(double x, double y, double radius, const NodeList& joinTo) {
    Ref<Node> node = makeDefaultNode(x, y, radius);
    addExistingNodeToWeb(node, joinTo);
    return node;
}

void NodeWeb::addExistingNodeToWeb(const Ref<Node>& node, const NodeList& joinTo) {
    for (const Ref<Node>& other : joinTo)
        connectNodes(other, node);
    // Added after the joining, so that `joinTo` may be `nodes` itself without the new node being
    // joined to itself.
    nodes.push(node);
}

Ref<NodeConnector> NodeWeb::connectNodes(const Ref<Node>& start, const Ref<Node>& end) {
    return connectors.push(makeDefaultConnector(start, end));
}

void NodeWeb::setDefaultPhysics() {
    setPhysics({.grav = -1.75, .velDrag = 0.975, .velDampen = 0.9, .dragMagLimit = 25},
               {.stretchK = 0.5, .compressK = 0.5, .bendK = 5});
}

void NodeWeb::resetAllConnectorLengths() {
    // A spring of rest length 10 that is now 12 long gets 12, and pulls no more until its nodes
    // move.
    for (const Ref<NodeConnector>& connector : connectors)
        connector->baseDist = connector->getLength();
}

} // namespace quillory
