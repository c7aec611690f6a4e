/*
 * Measures a chain of nodes along its length and turns a distance along it into a segment and a
 * share of that segment. Lookups and pushes read cached lengths, so updateLengthArray must run
 * after nodes move, come or go and before either is used.
 */
#include "letters/s/snake/snake_body.h"

#include "letters/s/snake/snake_model.h"
#include "touch/touch_tracker.h"

namespace quillory::letter_s {

// Five nodes give the pairs 2-0, 3-1, 3-0, 4-2 and 4-1.
void SnakeModelNodeChain::stepCollisions() {
    if (numNodes() < 3) return;
    for (int j = 2; j < numNodes(); ++j) {
        stepCollisionBetweenNodes(*nodes[j], *nodes[j - 2]);
        if (j >= 3) stepCollisionBetweenNodes(*nodes[j], *nodes[j - 3]);
    }
}

void SnakeModelNodeChain::updateLengthArray() {
    _lengthVals.clear();
    _totalLength = 0;
    for (int i = 1; i < numNodes(); ++i) {
        const double length = nodes[i - 1]->distanceFrom(*nodes[i]);
        _lengthVals.push(length);
        _totalLength += length;
    }
}

// With segments of 10 and 20, a length of 15 gives segment 1 at t = 0.25, and a length of 10 gives
// the end of segment 0. A length below zero or past the end gives segment -1.
SnakeModelNodeChain::Place SnakeModelNodeChain::findPlace(double length) const {
    double before = 0;
    for (int k = 0; k < _lengthVals.count(); ++k) {
        const double segment = _lengthVals[k];
        if (before <= length && length <= before + segment) {
            // A segment of no length is met only at its start.
            return {k, segment > 0 ? (length - before) / segment : 0};
        }
        before += segment;
    }
    return {};
}

Point2d SnakeModelNodeChain::getPositionAtDepthFrac(double a, double b) const {
    if (numNodes() < 2) return UNSET_POINT;
    const Place place = findPlace(_totalLength * (a - b));
    if (place.segment < 0) return UNSET_POINT;
    return blendPoint2d(*nodes[place.segment], *nodes[place.segment + 1], place.t);
}

// The force is shared by nearness: at t = 0.25 the first node takes three quarters. The point must
// lie within SNAKE_REPEL_NODE_R of the body, or the strength turns negative and pulls.
void SnakeModelNodeChain::pushFromPointAtDepthFrac(Point2d point, double a, double b) {
    if (numNodes() < 2) return;
    const Place place = findPlace(_totalLength * (a - b));
    if (place.segment < 0) return;
    Node& from = *nodes[place.segment];
    Node& to = *nodes[place.segment + 1];
    const Point2d onBody = blendPoint2d(from, to, place.t);
    const double away = angleBetweenPoints(point, onBody) + PI;
    const double strength = SnakeModel::SNAKE_REPEL_NODE_R - pointDistance(point, onBody);
    from.addForce(polarToPoint((1 - place.t) * strength, away));
    to.addForce(polarToPoint(place.t * strength, away));
}

void SnakeModelNodeChain::releaseTouchesOfRemovedNodes() {
    // Goes backwards so that an entry dropped on release does not shift those still to be checked.
    for (int i = pickupNodes().count() - 1; i >= 0; --i) {
        if (nodes.contains(pickupNodes()[i])) continue;
        const Ref<TouchTracker> touch = pickupTouches()[i];
        onTouchRelease(touch);
    }
}

} // namespace quillory::letter_s
