/*
 * Lets touches take hold of nodes and let them go again. A touch that begins looks for the nearest
 * free node, and the pair is stored at the same index in two parallel lists. A release finds its
 * touch in one list and so knows the node in the other, which still works when several fingers
 * hold one node. Both lists must therefore change together.
 */
#include "motion/webs/node_system.h"

#include "touch/touch_handler.h"

namespace quillory {

void NodeSystem::configTouch(DisplayObject& touchSpace, const TouchInterface& target,
                             Ref<CoordTranslator> translator) {
    _touchHandler = make<TouchHandler>(touchSpace, target, bind(&NodeSystem::onTouchBegin),
                                       bind(&NodeSystem::onTouchRelease));
    if (translator) _touchHandler->setTranslator(std::move(translator));
    _touchHandler->setReserve(false);
}

void NodeSystem::setTouchCallbacks(Invoker<void(Node&)> onPickup, Invoker<void(Node&)> onRelease) {
    _onTouchCallback = std::move(onPickup);
    _onTouchReleaseCallback = std::move(onRelease);
}

void NodeSystem::setTouchActive(bool active, bool handOver) {
    // Does nothing until `configTouch` has made a handler.
    if (_touchHandler) _touchHandler->setActive(active, handOver);
}

void NodeSystem::onTouchBegin(const Ref<TouchTracker>& touch) {
    if (Ref<Node> node = getNearestNodeForTouch(touch->getCoords()))
        manuallySetTouchToNode(touch, std::move(node));
}

void NodeSystem::manuallySetTouchToNode(const Ref<TouchTracker>& touch, Ref<Node> node) {
    _pickupNodes.push(node);
    node->pickup(_pickupTouches.push(touch));
    // Comes last, so that the callback finds the node picked up and both lists filled.
    _onTouchCallback(*node);
}

void NodeSystem::onTouchRelease(const Ref<TouchTracker>& touch) {
    const int index = _pickupTouches.indexOf(touch);
    // A touch that began with no free node to take was never stored, so its release ends here.
    if (index < 0) return;
    // A copy, not a reference, because the entry is removed before the callback needs the node.
    const Ref<Node> node = _pickupNodes[index];
    node->letGo();
    _pickupNodes.remove(index);
    _pickupTouches.remove(index);
    _onTouchReleaseCallback(*node);
}

Ref<Node> NodeSystem::getNearestNodeForTouch(Point2d point) const {
    Ref<Node> nearest;
    double nearestGap = INF;
    for (const Ref<Node>& node : nodes) {
        // Measured to the edge, so a node of radius 20 at distance 30 (gap 10) beats one of radius
        // 2 at distance 15 (gap 13). Inside a node the gap is negative. There is no greatest
        // reach, and on a tie the earlier node wins.
        const double gap = node->distanceFrom(point) - node->r;
        if (node->isPinned || !node->allowTouch || !(gap < nearestGap)) continue;
        nearest = node;
        nearestGap = gap;
    }
    return nearest;
}

const IntArray& NodeSystem::getDragNodeIndices() const {
    // The list is reused, so a reference from an earlier call shows the new content.
    _dragNodeIndices.clear();
    for (const Ref<Node>& node : _pickupNodes)
        _dragNodeIndices.push(nodes.indexOf(node));
    return _dragNodeIndices;
}

bool NodeSystem::hitTestPoint(double x, double y, bool) const {
    return std::ranges::any_of(nodes, [&](const Ref<Node>& node) {
        return node->distanceFrom({x, y}) < node->r;
    });
}

} // namespace quillory
