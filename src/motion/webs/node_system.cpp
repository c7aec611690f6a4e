/*
 * Runs the simulation of a body of nodes and springs, and edits that body. In a step the
 * connectors add their forces first, then the nodes move, then collisions and dampening correct
 * the result, and last the nodes evaluate their positions. The defaults are kept here and also
 * written to the nodes and connectors in the lists, so a new part made from them matches the old
 * ones. Inserting a node has to keep three things in line: the order of the nodes, the connectors
 * and the bend partners.
 */
#include "motion/webs/node_system.h"

#include "display/graphics.h"
#include "runtime/snapshot.h"

namespace quillory {

void NodeSystem::step() {
    for (int i = connectors.count() - 1; i >= 0; --i)
        connectors[i]->step();
    // Needs a loop of its own after the connectors: a node may have several springs, and all of
    // them must have added their forces before it moves.
    for (const Ref<Node>& node : nodes)
        node->step();
    if (_isCollideable) stepCollisions();
    if (_dampenInternalVel) dampenInternalVelocities();
    for (const Ref<Node>& node : nodes)
        node->evalPosition();
}

/// The reference is only a small share of the mean velocity, so this brakes the whole body too.
void NodeSystem::dampenInternalVelocities() {
    // Without nodes the total weight would be 0, and the division below would have no meaning.
    if (nodes.isEmpty()) return;
    double totalWeight = 0;
    for (const Ref<Node>& node : nodes)
        totalWeight += node->weight;
    // The mean is divided by the weight once more: four nodes of weight 1 with a mean velocity of
    // 8 give a reference of 2.
    _totalVel = calculateTotalMotion() / totalWeight;
    for (const Ref<Node>& node : nodes)
        node->dampenInternalVelocity(_totalVel);
}

Point2d NodeSystem::calculateTotalMotion() const {
    Point2d sum;
    for (const Ref<Node>& node : nodes)
        sum += node->getVel();
    // The floor of 1 makes an empty system divide by 1 instead of 0.
    return sum / std::max(numNodes(), 1);
}

void NodeSystem::makeNodeCollideable(Ref<Node> node) {
    _collisionNodes.push(std::move(node));
    _isCollideable = true;
}

void NodeSystem::makeNodeNonCollideable(const Ref<Node>& node) {
    _collisionNodes.removeObject(node);
    if (_collisionNodes.isEmpty()) _isCollideable = false;
}

void NodeSystem::setCollisionCallback(Invoker<void(Node&, Node&, double)> callback) {
    _collisionCallback = std::move(callback);
}

void NodeSystem::stepCollisions() {
    // Walks a snapshot because the collision callback runs inside the loop and may itself add or
    // remove collideable nodes. Starting `b` after `a` meets each pair once, so four colliders
    // give six tests.
    const Snapshot colliders(_collisionNodes);
    for (auto a = colliders.begin(); a != colliders.end(); ++a)
        for (auto b = a + 1; b != colliders.end(); ++b)
            stepCollisionBetweenNodes(**a, **b);
}

void NodeSystem::stepCollisionBetweenNodes(Node& a, Node& b) {
    constexpr double FORCE_PER_OVERLAP = 0.1;

    // Two nodes of radius 5 that are 8 apart overlap by 2. Each is moved 1 away from the other,
    // which leaves them just touching, and each gets a force of 0.2, the value the callback is
    // told.
    const double overlap = a.r + b.r - a.distanceFrom(b);
    if (!(overlap > 0)) return;
    // Taken before either node moves, so that both shifts and both forces use the same direction.
    const Point2d apart = scalePointToLength(a.getDiffFrom(b), overlap);
    a.plus(apart / 2);
    b.minus(apart / 2);
    a.addForce(apart * FORCE_PER_OVERLAP);
    b.addForce(-apart * FORCE_PER_OVERLAP);
    _collisionCallback(a, b, overlap * FORCE_PER_OVERLAP);
}

Ref<Node> NodeSystem::makeDefaultNode(double x, double y, double radius) const {
    auto node = make<Node>(x, y, radius, _nodeDefaults);
    if (_defaultBounds) node->setBounds(*_defaultBounds);
    return node;
}

Ref<NodeConnector> NodeSystem::makeDefaultConnector(const Ref<Node>& start, const Ref<Node>& end) const {
    return make<NodeConnector>(start, end, start->distanceFrom(*end), _connectorDefaults);
}

Ref<NodeConnector> NodeSystem::getConnectorBetween(const Node& a, const Node& b) const {
    // Which end holds which node does not matter, so callers may name the two in either order.
    for (const Ref<NodeConnector>& connector : connectors)
        if (connector->indexOfAttachedNode(a) >= 0 && connector->indexOfAttachedNode(b) >= 0)
            return connector;
    return nullptr;
}

// Both nodes must be in `nodes` and share a connector, because the indices found here are used
// unchecked.
Ref<Node> NodeSystem::insertNodeBetweenNodes(Node& a, Node& b, double radius) {
    int before = nodes.indexOf(refTo(a));
    int after = nodes.indexOf(refTo(b));
    // In a loop the last node comes before the first, so that pair keeps its order. With five
    // nodes, 4 and 0 put the new node at index 0, while 3 and 2 are swapped and put it at index 3.
    const bool closesLoop = after == 0 && before == numNodes() - 1;
    if (before > after && !closesLoop) std::swap(before, after);

    const Point2d middle = getMidPtBetweenNodes(a, b);
    return splice(nodes[before], nodes[after], after, connectors.indexOf(getConnectorBetween(a, b)),
                  makeDefaultNode(middle.x, middle.y, radius));
}

// The nodes are taken by value, since the insertion shifts the list that the caller read them
// from.
Ref<Node> NodeSystem::splice(Ref<Node> before, Ref<Node> after, int nodeIndex, int connectorIndex,
                             Ref<Node> node) {
    nodes.insert(nodeIndex, node);
    // The old connector gives way to two with the default stiffness, each at rest at its present
    // length. The second goes right after the first, which keeps connectors in step with the order
    // of the nodes.
    connectors[connectorIndex] = makeDefaultConnector(before, node);
    connectors.insert(connectorIndex + 1, makeDefaultConnector(node, after));
    makeBendPartners(*before, *node);
    makeBendPartners(*node, *after);
    return node;
}

void NodeSystem::makeBendPartners(Node& before, Node& after) {
    before.addBendPartner(1, &after);
    after.addBendPartner(0, &before);
}

// Zero where the three points run straight on. From (0, 0) through (10, 0) to (10, 10) it is a
// quarter turn.
double NodeSystem::turnAt(Point2d before, Point2d at, Point2d after) {
    return angleDifference(angleBetweenPoints(after, at), angleBetweenPoints(at, before));
}

// Both partners must be set, as they are read without a check.
void NodeSystem::setBaseCurlFromNodePartners(Node& node) {
    node.setBaseCurl(turnAt(*node.getBendPartner(0), node, *node.getBendPartner(1)));
}

void NodeSystem::setDefaultPhysics() {
    setPhysics({.grav = 0.1, .velDrag = 0.95, .velDampen = 0.95, .dragMagLimit = INF},
               {.stretchK = 0.3, .compressK = 1, .bendK = 5});
}

// Passes each value through its setter, so the nodes and connectors already present change too.
// `doRunBend` is not passed on, so leaving it out of `stiffness` does not switch bending off.
void NodeSystem::setPhysics(const NodePhysics& motion, const ConnectorPhysics& stiffness) {
    setDefaultGrav(motion.grav);
    setDefaultVelDrag(motion.velDrag);
    setDefaultVelDampen(motion.velDampen);
    setDefaultMaxDragVel(motion.dragMagLimit);
    setDefaultStretchK(stiffness.stretchK);
    setDefaultCompressK(stiffness.compressK);
    setDefaultBendK(stiffness.bendK);
}

// The member pointer picks the field, so one loop serves every number in the struct. A value that
// was set on a single node is overwritten.
void NodeSystem::setDefault(double NodePhysics::*field, double value) {
    _nodeDefaults.*field = value;
    for (const Ref<Node>& node : nodes)
        *node.*field = value;
}

void NodeSystem::setDefault(double ConnectorPhysics::*field, double value) {
    _connectorDefaults.*field = value;
    for (const Ref<NodeConnector>& connector : connectors)
        *connector.*field = value;
}

void NodeSystem::setDefaultRunBends(bool runBends) {
    _connectorDefaults.doRunBend = runBends;
    for (const Ref<NodeConnector>& connector : connectors)
        connector->doRunBend = runBends;
}

void NodeSystem::setDefaultBounds(const Bounds& bounds) {
    _defaultBounds = bounds;
    for (const Ref<Node>& node : nodes)
        node->setBounds(bounds);
}

// Reaches just the nodes present now. It is not one of the defaults, so a node made later has to
// be switched on by another call.
void NodeSystem::activateComplexGravity() {
    for (const Ref<Node>& node : nodes)
        node->complexGravity = true;
}

void NodeSystem::updateComplexGravity(double gx, double gy) {
    for (const Ref<Node>& node : nodes)
        node->setComplexGravity(gx, gy);
}

void NodeSystem::shiftNodes(double dx, double dy) {
    for (const Ref<Node>& node : nodes)
        node->shiftPos(dx, dy);
}

void NodeSystem::rotateNodes(double angle) {
    for (const Ref<Node>& node : nodes)
        node->rotate(angle);
}

// Scales about the origin and leaves the rest lengths alone, so the springs then work against the
// new size.
void NodeSystem::scaleNodes(double scaleX, double scaleY) {
    for (const Ref<Node>& node : nodes)
        node->setPos(node->x * scaleX, node->y * scaleY);
}

// With a factor of 2, a node at (3, 4) goes to (6, 8) and a rest length of 10 becomes 20, so the
// springs stay as taut in proportion as before. Node radii do not change.
void NodeSystem::scaleStructure(double factor) {
    scaleNodes(factor, factor);
    for (const Ref<NodeConnector>& connector : connectors)
        connector->scale(factor);
}

void NodeSystem::constrainDistance(const Node& anchor, Node& node, double factor) const {
    // This `baseDist` is the system's own, not a connector's. With the initial 10 and a `scale` of
    // 1, a factor of 1.5 allows a distance of 15.
    if (!node.isPinned) keepWithinDistance(node, anchor, baseDist * factor * scale);
}

void NodeSystem::renderNodeSimple(const Node& node, Graphics& graphics, int color, double alpha) {
    graphics.beginFill(color, alpha);
    graphics.drawCircle(node.x, node.y, node.r);
}

void NodeSystem::renderConnectorSimple(const NodeConnector& connector, Graphics& graphics, int color,
                                       double thickness, double alpha) {
    graphics.lineStyle(thickness, color, alpha);
    graphics.moveTo(*connector.getAttachedNode(0));
    graphics.lineTo(*connector.getAttachedNode(1));
    graphics.endLine();
}

void NodeSystem::renderDiagram(Graphics& graphics, int color, double nodeAlpha, double lineAlpha) const {
    for (const Ref<Node>& node : nodes)
        renderNodeSimple(*node, graphics, color, nodeAlpha);
    // Closes the fill that the nodes opened, before the lines begin. `renderNodeSimple` leaves
    // that to its caller.
    graphics.endFill();
    for (const Ref<NodeConnector>& connector : connectors)
        renderConnectorSimple(*connector, graphics, color, 1, lineAlpha);
}

} // namespace quillory
