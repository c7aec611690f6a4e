/*
 * Simulates one digit as a spring chain and fits a straight outline round its bent centre line. A
 * step places the root from the palm's pose, feeds in the drag point if there is one, advances the
 * chain and then refits the centre line that the outline queries read. Head growth changes the
 * rest angles that the chain springs back to. setHitForm has to run before the first step, because
 * isDragging asks the touch handler that it creates.
 */
#include "letters/h/hand/finger_model.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"

namespace quillory::letter_h {

namespace {

// Shared by the finger chains and the wrist chain, since makeHandChain builds both.
constexpr double DRAG_ACCEL = 0.75;
constexpr double DRAG_DAMPING = 0.5;
constexpr double DRAG_PROPAGATION = 2;

constexpr double FINGER_SPRING = 1.0 / 30;
constexpr double FINGER_MOTION_DRAG = 0.97;

/// How far along the first and the last span the centre line touches them.
constexpr double ROOT_SPAN_FRAC = 0.6;
constexpr double TIP_SPAN_FRAC = 0.5;

} // namespace

Ref<InKinChain> makeHandChain(const BezierPath& path, double springFactor, double motionDrag) {
    auto chain = InKinChain::initFromBezierPath(path);
    chain->gravMag = 0;
    chain->springFactor = springFactor;
    chain->motionDrag = motionDrag;
    chain->initMomentumDrag(DRAG_ACCEL, DRAG_DAMPING, DRAG_PROPAGATION);
    return chain;
}

FingerModel::FingerModel(const BezierGroup& drawing, std::string name, Point2d wristJoint,
                         DisplayObject& touchSpace, Invoker<void()> onPress)
    : _name(std::move(name)), _touchSpace(&touchSpace), _onPress(std::move(onPress)) {
    _spine = makeHandChain(*drawing.getPath("spine" + _name), FINGER_SPRING, FINGER_MOTION_DRAG);
    _centerLine = _spine->createRenderBezier();
    const Point2d root = *_spine->baseCoords();
    _palmOffsetPos = root - wristJoint;

    _skinPath = drawing.getPath("skin" + _name)->clone();
    // Moving the root to the origin and then undoing the first span's angle lays the outline along
    // the x axis. The shift has to come first, because the rotation turns points about the origin.
    _skinPath->shiftPoints(-root);
    _skinPath->rotatePoints(-_spine->getNodeAngle(0));
    _skinPoints = BezierUtil::getPointsFromBezierChain(NUM_SKIN_POINTS, *_skinPath, false);

    // This chain serves just to read its angles and is dropped afterwards. setHeadGrowth pairs the
    // two lists by index, so the bent drawing needs at least as many nodes as the plain one.
    const auto bent = InKinChain::initFromBezierPath(*drawing.getPath("spine" + _name + "_bend"));
    _baseBendAngles.match(_spine->getBendAngles());
    _growthBendAngles.match(bent->getBendAngles());
    _rootBend = _baseBendAngles[0];
}

double FingerModel::step(Point2d wristJoint, double palmTurn) {
    const double rootAngle = _rootBend + palmTurn;
    // The offset was measured with the palm at rest, so it is turned by the change since then and
    // not by the palm's full angle. An offset of (10, 0) after a quarter turn becomes (0, 10).
    const Point2d root = wristJoint + rotatePoint(_palmOffsetPos, palmTurn);
    _spine->setBendAngle(0, rootAngle);
    _spine->setBaseCoords(root.x, root.y);
    // A proxy drag outranks the finger's own touch when both are on.
    if (isDragging()) _spine->updateDragCoords(_isProxyDrag ? _proxyDragPos : _touchHandler->getCoords());

    _spine->step();
    _spine->setNodeAngle(0, rootAngle); // The first span is part of the palm.
    _spine->updateRenderBezier(ROOT_SPAN_FRAC, TIP_SPAN_FRAC);
    // Node 0 is pinned to the palm, so node 1 is the first that can strain. HandModel turns this
    // answer into a push on the palm.
    return angleDifference(_spine->getCurrRelativeAngle(1), _spine->getBendAngle(1));
}

void FingerModel::setHeadGrowth(double growth) {
    // Growth 0 gives the plain angles and 1 the bent ones. Rest angles of 0.2 and 0.6 at growth
    // 0.5 give 0.4.
    const auto bendAt = [&](int i) { return blendNumbers(_baseBendAngles[i], _growthBendAngles[i], growth); };
    // The root's bend is kept aside, because step has to add the palm's turn to it before it
    // reaches the chain.
    _rootBend = bendAt(0);
    for (int i = 1; i < _spine->numNodes(); ++i)
        _spine->setBendAngle(i, bendAt(i));
}

void FingerModel::setHitForm(DisplayObject& form) {
    _touchHandler =
        make<TouchHandler>(*_touchSpace, TouchInterface::fromDispObj(form), bind(&FingerModel::beginTouch),
                           bind(&FingerModel::endTouch), "finger" + _name);
    _touchHandler->activate();
}

void FingerModel::beginTouch(const Ref<TouchTracker>& touch) {
    // Node 0 cannot be pulled off the palm, so a press beside the first span takes hold of node 1.
    _spine->initDrag(touch->getCoords(), std::max(getHitIndex(touch->getCoords()), 1));
    _onPress();
}

/// The first span that the touch lies beside, or else the last.
int FingerModel::getHitIndex(Point2d touch) const {
    const auto& joints = _spine->getPositionNodesIncludingBase();
    const int last = _spine->numNodes() - 1;
    for (int i = 0; i < last; ++i) {
        const Point2d span = *_spine->getNode(i);
        const double along = dot(touch - *joints[i], span);
        // Comparing with the squared length saves a division. For a span of (10, 0), a touch 4
        // along it gives 40, which lies between 0 and 100. The distance to the side is not tested.
        if (along > 0 && along < dot(span, span)) return i;
    }
    return last;
}

void FingerModel::initProxyDrag(Point2d target) {
    _isProxyDrag = true;
    _spine->initDrag(target, _spine->numNodes() - 1);
    _proxyDragPos = target;
}

void FingerModel::endProxyDrag() {
    _isProxyDrag = false;
    _spine->endDrag();
}

double FingerModel::getMaxBend() const {
    double maxBend = 0;
    for (int i = 0; i < _spine->numNodes(); ++i)
        maxBend = std::max(maxBend, std::abs(_spine->getCurrRelativeAngle(i)));
    return maxBend;
}

PointAnglePair FingerModel::getSkinPositionAndAngle(double frac) const {
    constexpr double PROBE = 0.001;
    // On the straight outline x is a distance along the centre line and y an offset from it. The
    // bent place is found by going x along the line and then y at right angles to it.
    const auto [along, across] = _skinPath->getPointAtFrac(frac);
    const Point2d center = _centerLine->getNormalizedPointAtDistance(along);
    // The direction is taken from a second sample a little further along the line.
    const double angle = angleBetweenPoints(_centerLine->getNormalizedPointAtDistance(along + PROBE), center);
    return {center + polarToPoint(across, angle + HALF_PI), angle};
}

} // namespace quillory::letter_h
