/*
 * Builds a jointed chain and turns its pose into joint positions, paths and drawings. The segment
 * vectors hold the pose as it is, and _bendAngles the pose at rest. Joint positions are a cache
 * over the vectors and the base: setNodeAngle, flipNodeBend or a moved base leave it stale until
 * updatePositionNodes runs, which the methods here that read the cache do for themselves.
 */
#include "motion/chains/in_kin_chain.h"

#include "geometry/bezier/bezier_util.h"
#include "geometry/pen.h"
#include "motion/path_fitting.h"

namespace quillory {

Ref<InKinChain> InKinChain::initFromPoints(double baseX, double baseY, const PointArray& ends) {
    auto chain = make<InKinChain>(baseX, baseY);
    Point2d start{baseX, baseY};
    double lastAngle = 0;
    for (const Point2d end : ends) {
        const double angle = angleBetweenPoints(end, start);
        // The bends add up again to the absolute angle: segments at 30 and then 50 degrees are
        // stored as 30 and 20.
        chain->addNode(pointDistance(end, start), angle - lastAngle);
        start = end;
        lastAngle = angle;
    }
    return chain;
}

Ref<InKinChain> InKinChain::initFromBezierPath(const BezierPath& path) {
    PointArray ends;
    for (int i = 1; i < path.getPoints().count(); ++i)
        ends.push(path.getPoint(i)->toPoint());
    return initFromPoints(path.getPoint(0)->x, path.getPoint(0)->y, ends);
}

void InKinChain::addNode(double length, double bend) {
    // Sums the bends as they were added; setBendAngle does not change it, so a later node still
    // starts from the original sum.
    _totalBaseAng += bend;
    _segments.push({.vector = make<Vector2d>(polarToPoint(length, _totalBaseAng)), .length = length});
    _bendAngles.push(bend);
    // Both lists hold the same point, so updatePositionNodes brings them up to date together.
    _jointsWithBase.push(_positionNodes.push(make<Vector2d>()));
}

void InKinChain::initBoundsAndRadii(const Bounds& bounds, const FloatArray& radii) {
    _bounds = bounds;
    for (int i = 0; i < numNodes(); ++i)
        setNodeRadius(i, radii.hasIndex(i) ? radii[i] : 0);
}

PointArray InKinChain::copyNodes() const {
    PointArray vectors;
    for (const Segment& segment : _segments)
        vectors.push(*segment.vector);
    return vectors;
}

double InKinChain::getCurrRelativeAngle(int index) const {
    return getNodeAngle(index) - (index > 0 ? getNodeAngle(index - 1) : 0);
}

void InKinChain::setNodeLength(int index, double length) {
    _segments[index].length = length;
    getNode(index)->setMag(length);
}

double InKinChain::getTotalLength() const {
    double total = 0;
    for (const Segment& segment : _segments)
        total += segment.length;
    return total;
}

double InKinChain::getTotalAngleMotion() const {
    double total = 0;
    for (const Segment& segment : _segments)
        total += std::abs(segment.vel);
    return total;
}

// Gives 0 for index -1, which setAbsBendAngle relies on for the first segment.
double InKinChain::getAbsBendAngle(int index) const {
    double total = 0;
    for (int i = 0; i <= index; ++i)
        total += _bendAngles[i];
    return total;
}

void InKinChain::resetNodeAngles() {
    for (int i = 0; i < numNodes(); ++i) {
        getNode(i)->fromPoint(polarToPoint(_segments[i].length, getAbsBendAngle(i)));
        _segments[i].vel = 0;
    }
}

void InKinChain::scaleNodes(double factor) {
    for (const Segment& segment : _segments)
        segment.vector->scale(factor);
}

void InKinChain::flipNodeBend(int index, double direction, double amount) {
    Vector2d& inner = *getNode(index);
    Vector2d& outer = *getNode(index + 1);
    if (angleDifference(outer.getAngle(), inner.getAngle()) * direction >= 0) return;

    const Point2d across = polarToPoint(1, vectorAngle(inner.toPoint() + outer) + HALF_PI);
    // Takes the joint's height h off the line between the outer ends to amount - h: -3 with amount
    // 1 becomes 4. With amount 0 both segments keep their lengths.
    const Point2d jointShift = across * (amount - 2 * dot(inner, across));
    // What one segment gains the other loses, so the end of the outer one stays where it is.
    inner.plus(jointShift);
    outer.minus(jointShift);
}

// Adds up the vectors rather than reading _positionNodes, so it is right even in the middle of a
// pass that turns segments.
Point2d InKinChain::startOf(int index) const {
    Point2d joint = *baseCoords();
    for (int i = 0; i < index; ++i)
        joint += *getNode(i);
    return joint;
}

const InKinChain::VectorList& InKinChain::updatePositionNodes(Point2d offset) {
    Point2d joint = *baseCoords();
    if (!pointIsUnset(offset)) joint += offset;
    for (int i = 0; i < numNodes(); ++i)
        _positionNodes[i]->fromPoint(joint += *getNode(i));
    return _positionNodes;
}

const InKinChain::VectorList& InKinChain::getPositionNodesIncludingBase() {
    updatePositionNodes();
    return _jointsWithBase;
}

int InKinChain::getNearestNodeIndex(Point2d point) {
    const VectorList& ends = updatePositionNodes();
    const auto nearest =
        std::ranges::min_element(ends, {}, [&](const auto& end) { return end->distanceFrom(point); });
    return ends.isEmpty() ? -1 : static_cast<int>(nearest - ends.begin());
}

// Compares segment vectors, so carrying the base along does not count. The reference stays until
// the answer is true, so slow drift adds up: 0.04 a frame in one direction answers true on the
// third, at 0.12.
bool InKinChain::checkHasMovedMuch() {
    constexpr double TOLERANCE = 0.1;

    for (int i = 0; i < numNodes(); ++i)
        _currentNodes.set(i, *getNode(i));
    const bool hasMoved = _checkedNodes.count() != numNodes() ||
                          compareNodesForDifference(_currentNodes, _checkedNodes, TOLERANCE);
    if (hasMoved) initMotionCheck();
    return hasMoved;
}

bool InKinChain::compareNodesForDifference(const PointArray& a, const PointArray& b, double tolerance) {
    for (int i = 0; i < std::min(a.count(), b.count()); ++i)
        if (pointDistance(a[i], b[i]) > tolerance) return true;
    return false;
}

void InKinChain::initMotionCheck() {
    for (int i = 0; i < numNodes(); ++i)
        _checkedNodes.set(i, *getNode(i));
}

// One point more than there are nodes, for the base. updateRenderBezier calls this only while
// there is no path, so nodes added later need a new call.
const Ref<BezierPath>& InKinChain::createRenderBezier() {
    return _renderBez = BezierUtil::initBezierFromPointArray(numNodes() + 1);
}

const Ref<BezierPath>& InKinChain::updateRenderBezier(double startFactor, double endFactor,
                                                      double handleFactor) {
    if (!_renderBez) createRenderBezier();
    _renderPoints.clear();
    for (const Ref<Vector2d>& joint : getPositionNodesIncludingBase())
        _renderPoints.push(*joint);
    BezierUtil::updateBezierFromPointArray(*_renderBez, _renderPoints, startFactor, endFactor, handleFactor);
    return _renderBez;
}

void InKinChain::simpleRender(Pen& pen) {
    pen.moveTo(*baseCoords());
    for (const Ref<Vector2d>& end : updatePositionNodes())
        pen.lineTo(*end);
}

// Both paths need a point for the base and one for each node. Those after the first go to their
// segment's end, turned by as much as it has left its rest: 20 degrees for one at 50 that rests at
// 30.
void InKinChain::mapPathOntoInkinChain(const BezierPath& source, BezierPath& destination, bool rebuild) {
    updatePositionNodes();
    destination.getPoint(0)->matchState(*source.getPoint(0));
    for (int i = 0; i < numNodes(); ++i)
        placeTurnedCopy(*destination.getPoint(i + 1), *source.getPoint(i + 1), *_positionNodes[i],
                        angleDifference(getNodeAngle(i), getAbsBendAngle(i)));
    if (rebuild) destination.rebuild();
}

} // namespace quillory
