/*
 * Turns the segments once a frame. In a plain drag, those up to the held one reach for _dragCoords
 * and only those beyond it swing. Otherwise the whole chain swings under gravity and springs, in a
 * momentum drag with velocities taken from a trial reach. A drag needs initDrag and then
 * updateDragCoords before step has its target.
 */
#include "motion/chains/in_kin_chain.h"

#include "runtime/short_cuts.h"

namespace quillory {

void InKinChain::step() {
    const int heldCount = dragNodeIndex + 1;
    if (isDragging && !_momentum) {
        runInverseKinematics(heldCount, _dragCoords);
        runDangleSpring(heldCount);
        return;
    }
    if (isDragging) reachWithMomentum(heldCount);
    runDangleSpring();
}

void InKinChain::initDrag(Point2d point, int index, bool keepRotation) {
    isDragging = true;
    dragNodeIndex = index;
    dragOffset = point - *updatePositionNodes()[index];
    _initDragRote.reset();
    if (keepRotation) _initDragRote = getNodeAngle(index);
}

void InKinChain::updateDragCoords(Point2d point) {
    if (pointIsUnset(point)) return;
    _dragCoords = point - dragOffset;
    if (_initDragRote) {
        const Point2d end = endOf(dragNodeIndex);
        const Point2d toFinger = scalePointToLength(point - end, pointLength(dragOffset));
        // No pull remains once the finger lies in the direction of the turned offset. With an
        // offset of (10, 0), no turn, and the finger straight along y, the target is (-10, 10)
        // from the end.
        _dragCoords = end + toFinger - rotatePoint(dragOffset, getNodeAngle(dragNodeIndex) - *_initDragRote);
    }
    if (!_bounds || dragNodeIndex < 1) return;

    const double radius = _segments[dragNodeIndex].radius;
    // Where the bounds are narrower than twice the radius, the upper side wins: 0 to 10 with
    // radius 6 gives 4.
    _dragCoords.x = std::fmin(std::fmax(_dragCoords.x, _bounds->xMin + radius), _bounds->xMax - radius);
    _dragCoords.y = std::fmin(std::fmax(_dragCoords.y, _bounds->yMin + radius), _bounds->yMax - radius);
}

void InKinChain::initMomentumDrag(double accel, double drag, double propagation, int version) {
    _momentum = {accel, drag, propagation, version};
}

/// From the held end inward: each segment turns toward the target, and hands its parent the place where its
/// start would have to be.
void InKinChain::runInverseKinematics(int count, Point2d target) {
    constexpr double REACH_SHARE = 0.9;

    for (int i = count - 1; i >= 0; --i) {
        Segment& segment = _segments[i];
        if (segment.isLocked) continue;
        const double angle = getNodeAngle(i);
        const double wanted = angleDifference(angleBetweenPoints(target, startOf(i)), angle);
        // Kept as velocity too, so that a released segment swings on. With the limit at PI / 16, a
        // step turns it by at most about 0.177.
        segment.vel = ShortCuts::absLimit(wanted, bendVelLimit) * REACH_SHARE;
        setNodeAngle(i, angle + segment.vel);
        // Uses the vector as just turned: a target of (100, 0) and a segment of (30, 0) send the
        // parent to (70, 0).
        target -= *segment.vector;
    }
    updatePositionNodes();
}

/// Tries a reach, takes it back, and keeps only the velocities that it suggests.
void InKinChain::reachWithMomentum(int count) {
    if (_momentum->version != 1 && _momentum->version != 2) return;
    for (Segment& segment : _segments) {
        segment.vectorBeforeReach = *segment.vector;
        segment.velBeforeReach = segment.vel;
    }
    runInverseKinematics(count, _dragCoords);
    for (int i = 0; i < count; ++i) {
        Segment& segment = _segments[i];
        segment.vel =
            momentumVel(i, count, angleDifference(getNodeAngle(i), vectorAngle(segment.vectorBeforeReach)));
        // The joint positions still show the trial pose until runDangleSpring, next in step,
        // refreshes them.
        segment.vector->fromPoint(segment.vectorBeforeReach);
    }
}

double InKinChain::momentumVel(int index, int count, double turn) const {
    const auto [accel, drag, propagation, version] = *_momentum;
    const double vel = _segments[index].velBeforeReach;
    // With propagation 0.5 and three segments held, the factors from the base outward are 4, 2 and
    // 1, and they scale the old velocity too.
    if (version == 2)
        return ShortCuts::absLimit((vel + accel * turn) * drag * std::pow(propagation, index + 1 - count),
                                   bendVelLimit);

    // With propagation 0.5 and four segments held, the first has a weight of 0.25 ^ 0.5 = 0.5 and
    // the held one 1.
    const double wanted = accel * turn * std::pow(ratio(index + 1, count), propagation);
    return blendAngle(vel, ShortCuts::absLimit(wanted, bendVelLimit), drag);
}

/// From the base outward, each segment seeing where the ones before it have just gone.
void InKinChain::runDangleSpring(int first) {
    for (int i = first; i < numNodes(); ++i) {
        Segment& segment = _segments[i];
        if (segment.isLocked) continue;
        segment.vel = (segment.vel + gravityTorque(i) + springTorque(i)) * motionDrag;
        setNodeAngle(i, getNodeAngle(i) + segment.vel);
    }
    updatePositionNodes();
}

/// Strongest when the mass beyond the joint lies level with it.
double InKinChain::gravityTorque(int index) const {
    Point2d reach;
    Point2d moment;
    for (int i = index; i < numNodes(); ++i) {
        reach += *getNode(i);
        moment += reach * getSegmentMass(i);
    }
    // Scaling to length 1 leaves only the direction, so the pull stays within gravMag: 0.6 of it
    // for (3, 4). As y points down, a positive x turns the segment downward.
    return gravMag * scalePointToLength(moment, 1).x;
}

/// The joint's own spring, less this segment's share of the next joint's reaction.
double InKinChain::springTorque(int index) const {
    if (index == 0 && _freeSwing) return 0;
    double error = bendError(index);
    // Lengths of 30 and 10 take off a quarter of the next joint's error; the last segment has no
    // such reaction.
    if (index + 1 < numNodes()) {
        const double nextLength = getNode(index + 1)->getMag();
        if (nextLength > 0)
            error -= bendError(index + 1) * nextLength / (getNode(index)->getMag() + nextLength);
    }
    return springFactor * error;
}

double InKinChain::bendError(int index) const {
    return angleDifference(_bendAngles[index], getCurrRelativeAngle(index));
}

void InKinChain::setBaseCoords(double x, double y, bool passMotion, double factor) {
    if (passMotion) addGlobalVel(Point2d{x, y} - *baseCoords(), factor);
    baseCoords()->setCoords(x, y);
}

void InKinChain::addGlobalVel(Point2d baseVel, double factor) {
    double passedOn = 0;
    for (int i = 0; i < numNodes(); ++i) {
        Segment& segment = _segments[i];
        const Point2d vector = *segment.vector;
        if (segment.isLocked || vector == Point2d{}) continue;

        // A base moving by (2, 0) with a vector of (0, 10) gives 20 / 100 = 0.2.
        const double turnThatLeavesEndBehind = cross(baseVel, vector) / dot(vector, vector);
        // Squared below: of four segments the first takes 1/16 and the last the whole.
        const double share = ratio(i + 1, numNodes());
        const double change = share * share * factor * (turnThatLeavesEndBehind - passedOn - segment.vel);
        segment.vel += change;
        passedOn += change;
    }
}

} // namespace quillory
