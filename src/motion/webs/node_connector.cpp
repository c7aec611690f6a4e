/*
 * Turns the distance between two nodes into spring forces and, when bending is on, into forces
 * that swing the segment. `step` measures the span once and shares one unit direction between
 * both, so they agree on where the ends are. The distance limit works apart from this and moves a
 * node outright.
 */
#include "motion/webs/node_connector.h"

namespace quillory {

void NodeConnector::step() {
    const Point2d span = _ends[1]->getDiffFrom(*_ends[0]);
    const Point2d backward = scalePointToLength(-span, 1);
    runSpring(pointLength(span), backward);
    if (!doRunBend) return;
    bendAt(0, -backward);
    bendAt(1, backward);
}

/// The lighter node takes the larger share.
void NodeConnector::runSpring(double length, Point2d backward) {
    stretchDist = length;
    const double extension = length - baseDist;
    const double startWeight = _ends[0]->getWeight();
    const double endWeight = _ends[1]->getWeight();
    // Each end is multiplied by the other's weight. With weights 1 and 3, an extension of 4 and a
    // `stretchK` of 0.5, the total of 2 splits into 1.5 for end 0 and 0.5 for end 1.
    const Point2d pull =
        backward * (extension * (extension > 0 ? stretchK : compressK) / (startWeight + endWeight));
    _ends[0]->addForce(-pull * endWeight);
    _ends[1]->addForce(pull * startWeight);
}

/// Swings the segment about one of its ends, toward the direction that the joint there asks for.
void NodeConnector::bendAt(int end, Point2d outward) {
    Node& joint = *_ends[end];
    if (!joint.hasBendPartner()) return;

    const double offAngle = angleDifference(joint.getAlignmentAngle(1 - end), vectorAngle(outward));
    // The root makes small errors count: with a `bendK` of 5, an error of a quarter of PI gives
    // 0.5 * 5 * 0.5 = 1.25, half the full strength.
    const double strength = 0.5 * bendK * std::copysign(std::sqrt(std::abs(offAngle) / PI), offAngle);
    const Point2d swing = Point2d{-outward.y, outward.x} * strength;
    if (!joint.isDragging) joint.addForce(-swing);
    _ends[1 - end]->addForce(swing);
}

void NodeConnector::constrainDistance(double factor) {
    keepWithinDistance(*_ends[1], *_ends[0], baseDist * factor);
}

PointArray NodeConnector::generateCornerPoints() const {
    const Point2d across = polarToPoint(1, getAngle() + HALF_PI);
    const auto corner = [&](int end, int side) {
        return _ends[end]->toPoint() + across * (side * _ends[end]->r);
    };
    // Goes round the band, down one end and up the other, so that the outline does not cross
    // itself.
    return {corner(0, 1), corner(0, -1), corner(1, -1), corner(1, 1)};
}

int NodeConnector::indexOfAttachedNode(const Node& node) const {
    if (_ends[0].get() == &node) return 0;
    return _ends[1].get() == &node ? 1 : -1;
}

void keepWithinDistance(Node& node, Point2d anchor, double limit) {
    if (node.distanceFrom(anchor) > limit)
        node.setPos(anchor + scalePointToLength(node.getDiffFrom(anchor), limit));
}

} // namespace quillory
