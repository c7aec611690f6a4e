/*
 * Moves each snake as a chain of nodes that is dragged, follows another snake, copies one as its
 * shadow or coasts. stepSnakes drives a frame: held snakes move first and the fastest sets the
 * lead, then the others are turned to the same node order and moved, and last the snakes push each
 * other apart. Each free move runs the chain's physics, splits stretched segments, trims excess
 * length, adjusts radii and refreshes the cached lengths, in that order. Node order may flip so
 * that a held end becomes node 0, and a flag remembers this for drawing and for the sign of the
 * speed.
 */
#include "letters/s/snake/snake_model.h"

#include "geometry/bezier/bezier_path.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_s {

namespace {

/// A pair of nodes farther apart than this gets a node between them.
constexpr double GROW_DIST = 100;

/// Left alone, a snake's speed decays by this share each frame.
constexpr double COAST_DECAY = 0.92;

/// A held node counts as moving beyond this speed.
constexpr double MOVING_SPEED = 1;

// Force on the leading node for each unit it lies away from the steering point.
constexpr double FOLLOW_PULL = 0.5;
constexpr double INTRO_VEL_DRAG = 0.5;
constexpr double INTRO_BEND_K = 20;

constexpr double MOTION_SCALE = 0.5;
constexpr double MOTION_THRESHOLD = 0.01;

/// Turning is at full effort from this error on.
constexpr double FULL_TURN_ERROR = PI / 16;

} // namespace

// Turns first and then moves, so the move already uses the new facing. An error of PI / 32 gives
// half effort, which eases the turn as the target comes into line. Raising the drag to `power`
// gives a part step only its part of the drag.
void SnakeAutoNav::stepTowardsTarget(Point2d target, double power) {
    const double error = angleDifference(angleBetweenPoints(target, _pos), _facing);
    const double effort = std::min(std::abs(error) / FULL_TURN_ERROR, 1.0);
    _turnRate =
        (_turnRate + (error > 0 ? _turnAccel : -_turnAccel) * power * effort) * std::pow(_turnDrag, power);
    _facing += _turnRate * power;
    _pos += polarToPoint(_cruiseVel * power, _facing);
}

SnakeModel::SnakeModel() : _renderPath(NodeSystem::getEmptyBezierPathForNumNodes(3)) {}

// The source must have at least two nodes, since the steering takes its heading from the first
// connector. Positions and velocities are copied, but radii start at SNAKE_NODE_R.
void SnakeModel::initNodeChain(const NodeChain& source, Point2d mirrorPoint) {
    _mirrorSourcePoint = mirrorPoint;
    SnakeModelNodeChain& body = *_nodeChain;
    for (const Ref<Node>& node : source.nodes)
        body.addNodeToEndOfChain(node->x, node->y, SNAKE_NODE_R)->setVel(node->getVel());

    body.fixCurlAngles();
    body.setDefaultPhysics();
    body.setDefaultGrav(0);
    // Velocity drag and bend stiffness begin at zero and are brought in by setIntro.
    body.setDefaultVelDrag(0);
    body.setDefaultBendK(0);
    body.setDefaultCompressK(1);
    body.setDefaultStretchK(0.3);
    body.setDefaultRunBends(true);
    body.setDampenInternalVelocity(false);

    // Taken before the chain can grow, so that stepGrow can tell the first connectors from later
    // ones by identity.
    _preservedConnectors = body.connectors.copy();
    _autoNav = SnakeAutoNav(*body.getFirstNode(), body.getConnector(0)->getAngle());
    body.updateLengthArray();
}

// Halfway through, the drag is 0.25 and the bend stiffness 10.
void SnakeModel::setIntro(double prog) {
    _nodeChain->setDefaultVelDrag(blendNumbers(0, INTRO_VEL_DRAG, prog));
    _nodeChain->setDefaultBendK(blendNumbers(0, INTRO_BEND_K, prog));
}

// The zero offset lays the shadow exactly on its source at first.
void SnakeModel::initShadowing(SnakeModel& source) {
    _isShadowing = true;
    _shadowSourceModel = &source;
    _shadowOffsetPoint = {};
}

// With no finger down, the follow node stands in for a held one, so the other methods need no
// separate case. That list is storage used again by the next call.
const IntArray& SnakeModel::getDragIndices() const {
    if (_nodeChain->isDragging()) return _nodeChain->getDragNodeIndices();
    _followIndexOnly.clear();
    _followIndexOnly.push(_followNodeIndex);
    return _followIndexOnly;
}

int SnakeModel::getControlDragIndex() const {
    const IntArray& indices = getDragIndices();
    return indices.isEmpty() ? -1 : indices.last();
}

bool SnakeModel::nodeDraggingAndMoving(int index) const {
    return nodeIsDragging(index) && pointLength(_nodeChain->getNode(index)->getVel()) > MOVING_SPEED;
}

bool SnakeModel::isDragging() const {
    return _nodeChain->isDragging() && !getDragIndices().isEmpty();
}

// Trimming can leave the stored index past the end, so it is clamped. The inner max keeps the
// upper bound at 0 for an empty chain, as std::clamp needs bounds in order.
int SnakeModel::getFollowNodeIndex() const {
    return std::clamp(_followNodeIndex, 0, std::max(_nodeChain->numNodes() - 1, 0));
}

// Measures the nodes as they stand, because the cached lengths are out of date between the physics
// step and the end of stepMotion.
double SnakeModel::evalLength() const {
    double length = 0;
    for (int i = 1; i < _nodeChain->numNodes(); ++i)
        length += _nodeChain->getDistBetweenNodesByIndex(i - 1, i);
    return length;
}

// The flag and the node order flip together, so updateBezierPath still draws the body the same way
// round. The steering point then moves to the node now at the follow index.
void SnakeModel::reverseNodes() {
    _isReversed = !_isReversed;
    _nodeChain->reverseNodeChain();
    if (_nodeChain->numNodes() > 0) _autoNav.setPos(*_nodeChain->getNode(getFollowNodeIndex()));
}

double SnakeModel::stepFreeDrag() {
    const double speed = stepMotion();
    // The steering point rides on the leading node.
    const int control = getControlDragIndex();
    // The index is read after the move, which may have reversed or trimmed the chain. The heading
    // runs from the old steering point to the lead, so it must be set before the point is moved
    // there.
    if (control >= 0 && control < _nodeChain->numNodes()) {
        const Node& lead = *_nodeChain->getNode(control);
        _autoNav.setVelDir(angleBetweenPoints(lead, _autoNav.getPos()));
        _autoNav.setPos(lead);
        _followNodeIndex = control;
    }
    return speed;
}

// Returns the speed with a sign that tells the node order: positive when reversed, negative when
// not. stepSnakes turns that sign into a direction.
double SnakeModel::stepMotion() {
    SnakeModelNodeChain& body = *_nodeChain;
    if (body.numNodes() == 0) return 0;
    // The leading node is always node 0.
    if (getControlDragIndex() == body.numNodes() - 1) reverseNodes();
    // A copy, taken after any reversal, so that it is the place of the same end whose travel is
    // measured below.
    const Point2d before = *body.getNode(0);

    body.step();
    stepGrow();
    stepShrink(evalLength() - MAX_LENGTH);
    stepNodeGrowth();
    body.updateLengthArray();

    // Once released, the speed keeps 92 percent each frame: 10 becomes 9.2, then about 8.46.
    _currSpeed = isDragging() ? pointDistance(*body.getNode(0), before) : _currSpeed * COAST_DECAY;
    return _isReversed ? _currSpeed : -_currSpeed;
}

bool SnakeModel::isPreserved(const NodeConnector& connector) const {
    return std::ranges::any_of(_preservedConnectors,
                               [&](const auto& kept) { return kept.get() == &connector; });
}

/// The parts that have grown split whenever they are stretched; the first connectors only under the finger.
void SnakeModel::stepGrow() {
    SnakeModelNodeChain& body = *_nodeChain;
    // Runs from the tail to the head, so a node put into one pair does not shift the pairs still
    // to come.
    for (int i = body.numNodes(); i >= 2; --i) {
        const int a = i - 2;
        const int b = i - 1;
        if (isPreserved(*body.getConnector(a)) && !nodeDraggingAndMoving(b) && !nodeDraggingAndMoving(a))
            continue;
        if (body.getDistBetweenNodesByIndex(a, b) <= GROW_DIST) continue;
        body.interpolateNewNodeBetween(a, b, SNAKE_NODE_R)->setBaseCurl(0);
    }
}

/// Trims the end away from the finger, or both ends when it holds the middle.
void SnakeModel::stepShrink(double excess) {
    // Written as a negated test so that an excess that is not a number also stops here.
    const int control = getControlDragIndex();
    if (!(excess > 0) || control == -1) return;
    const int last = _nodeChain->numNodes() - 1;
    const int end = control == 0 ? -1 : control == last ? 1 : 0;
    doShrink(excess, end, control);
    _nodeChain->releaseTouchesOfRemovedNodes();
}

int SnakeModel::doShrink(double excess, int end, int controlIndex) {
    if (end == 1) return shrinkFront(excess, controlIndex);
    if (end == -1) return shrinkTail(excess, controlIndex);
    const double share = static_cast<double>(controlIndex) / _nodeChain->numNodes();
    // Nodes taken from the front shift the held node's index down, so the tail must be trimmed
    // with the index returned here.
    const int afterFront = shrinkFront(excess * (1 - share), controlIndex);
    return shrinkTail(excess * share, afterFront);
}

// Returns the held node's index after trimming. With gaps of 30 and 50 and an excess of 45, the
// first node goes, 15 is left over, and the next gap shrinks to 35. At least two nodes stay, even
// if some excess is then left untrimmed.
int SnakeModel::shrinkFront(double excess, int controlIndex) {
    SnakeModelNodeChain& body = *_nodeChain;
    if (body.numNodes() < 3) return controlIndex;
    Node& endNode = *body.getNode(0);
    const Node& neighbour = *body.getNode(1);
    const double gap = endNode.distanceFrom(neighbour);
    if (gap < excess) {
        body.removeNodeFromFrontOfChain();
        return shrinkFront(excess - gap, controlIndex - 1);
    }
    endNode.setPos(neighbour + scalePointToLength(endNode - neighbour, gap - excess));
    // The rest length shrinks with the gap, or the connector would push the end back out.
    body.getConnector(0)->baseDist = gap - excess;
    return controlIndex;
}

// Works like shrinkFront from the other end, but a held node is never the one removed when it is
// last.
int SnakeModel::shrinkTail(double excess, int controlIndex) {
    SnakeModelNodeChain& body = *_nodeChain;
    if (body.numNodes() < 3) return controlIndex;
    const int last = body.numNodes() - 1;
    Node& endNode = *body.getNode(last);
    Node& neighbour = *body.getNode(last - 1);
    const double gap = endNode.distanceFrom(neighbour);
    if (gap < excess) {
        if (controlIndex == last) {
            // The finger holds the tail: the held node stays, and its neighbour goes.
            endNode.setPos(neighbour);
            body.removeNodeAtIndex(last - 1, true);
        } else {
            body.removeNodeFromEndOfChain();
        }
        // After the removal the count equals the old last index, so this test is true just when
        // the held node was last, and its index then drops by one.
        return shrinkTail(excess - gap, controlIndex == body.numNodes() ? controlIndex - 1 : controlIndex);
    }
    endNode.setPos(neighbour + scalePointToLength(endNode - neighbour, gap - excess));
    body.connectors.last()->baseDist = gap - excess;
    return controlIndex;
}

/// The neighbours of a held node swell, except near the ends.
void SnakeModel::stepNodeGrowth() {
    SnakeModelNodeChain& body = *_nodeChain;
    const int count = body.numNodes();
    for (int i = count - 1; i >= 0; --i) {
        // In a body of six, a node before a held one swells only at indices 0 to 3, and a node
        // after it only at 2 to 5.
        const bool swell = (nodeIsDragging(i + 1) && i < count - 2) || (nodeIsDragging(i - 1) && i >= 2);
        Node& node = *body.getNode(i);
        // Halves the distance to the wanted radius each frame, so swelling and shrinking back are
        // both gradual.
        node.r = (node.r + (swell ? SNAKE_REPEL_NODE_R : SNAKE_NODE_R)) / 2;
    }
}

double SnakeModel::stepFollow(double speed, int direction, Point2d target) {
    // Reflects the target through the mirror point: 130 about 100 becomes 70.
    if (_followMode == TRACK_MIRROR) target = _mirrorSourcePoint * 2 - target;
    // The steering carries on only while node 0 leads and the direction is zero or unchanged.
    // Otherwise it starts again from node 0.
    const bool keepLead =
        (direction == 0 && _followNodeIndex == 0) || (direction == _dragDir && _followNodeIndex == 0);
    if (!keepLead) {
        _dragDir = direction;
        _followNodeIndex = 0;
        _autoNav.setPos(*_nodeChain->getNode(0));
    }

    // A fast leader makes the chaser turn in many small steps.
    double remaining = std::abs(speed);
    // A speed of 3.4 takes three whole steps and one of 0.4.
    for (; remaining > 1; remaining -= 1)
        _autoNav.step(target, 1);
    _autoNav.step(target, remaining);

    Node& lead = *_nodeChain->getNode(getFollowNodeIndex());
    // The node is pulled by a force and not placed, so the rest of the body follows through the
    // physics in stepMotion.
    lead.addForce((_autoNav.getPos() - lead) * FOLLOW_PULL);
    return stepMotion();
}

void SnakeModel::stepShadow() {
    if (!_shadowSourceModel) return;
    const SnakeModel& source = *_shadowSourceModel;
    _isReversed = source._isReversed;
    // The counts must agree before the loop below, which reads both chains by the same index.
    matchNodeCountToSource();

    const SnakeModelNodeChain& from = *source._nodeChain;
    SnakeModelNodeChain& body = *_nodeChain;
    for (int i = 0; i < body.numNodes(); ++i) {
        const Node& original = *from.getNode(i);
        Node& copy = *body.getNode(i);
        copy.setVel(original.getVel());
        copy.setPos(original + _shadowOffsetPoint);
        copy.r = original.r;
    }
    _autoNav.setVelDir(source._autoNav.getFacing());
    _autoNav.setPos(source._autoNav.getPos());
    // Touches and collisions find points through the cached lengths, which must match the nodes
    // just placed.
    body.updateLengthArray();
    // The motion is copied, so none is left to coast on from when the snake next moves by itself.
    _currSpeed = 0;
}

/// Nodes that are added start where they will be put, so that their connectors rest at the right length.
void SnakeModel::matchNodeCountToSource() {
    const SnakeModelNodeChain& from = *_shadowSourceModel->_nodeChain;
    SnakeModelNodeChain& body = *_nodeChain;
    while (body.numNodes() > from.numNodes())
        body.removeNodeFromEndOfChain();
    while (body.numNodes() < from.numNodes()) {
        // The count before adding is the index of the node to be added.
        const Point2d place = *from.getNode(body.numNodes()) + _shadowOffsetPoint;
        body.addNodeToEndOfChain(place.x, place.y, SNAKE_NODE_R);
    }
    body.releaseTouchesOfRemovedNodes();
}

const Ref<BezierPath>& SnakeModel::updateBezierPath() {
    const SnakeModelNodeChain& body = *_nodeChain;
    BezierPath& path = *_renderPath;
    const int points = body.numNodes() + 1;
    while (path.getPoints().count() > points)
        path.removePoint(path.getPoints().count() - 1);
    while (path.getPoints().count() < points)
        path.pushPoint(make<BezierPathPoint>());

    _renderNodes.clear();
    // Undoes the reversal for drawing, so the path keeps its direction whichever end leads.
    for (int i = 0; i < body.numNodes(); ++i)
        _renderNodes.push(body.getNode(_isReversed ? body.numNodes() - 1 - i : i));
    if (body.numNodes() >= 2) NodeSystem::updateBezierPathFromNodeArrayWithStraightEnds(path, _renderNodes);
    return _renderPath;
}

// Includes the snake's depth offset, so entry i means the same depth for each snake. Entries that
// fall beyond the body are unset.
void SnakeModel::prepCollisionPoints(int count) {
    for (int i = 0; i < count; ++i)
        _collisionPosArray[i] =
            _nodeChain->getPositionAtDepthFrac(getDepth(ratio(i, count - 1)), getDirectionalDepthOffset());
}

// Passes no depth offset, unlike the collision points, so the slice is taken from the snake's own
// length.
bool SnakeModel::touchOverlapsDepthFrac(Point2d point, double frac, double radius) const {
    const Point2d onBody = _nodeChain->getPositionAtDepthFrac(getDepth(frac), 0);
    return !pointIsUnset(onBody) && pointDistance(onBody, point) < radius;
}

void SnakeModel::stepSnakes(const Array<Ref<SnakeModel>>& snakes) {
    double leadSpeed = 0;
    bool leadReversed = false;
    bool hasLead = false;
    for (const Ref<SnakeModel>& snake : snakes) {
        if (!snake->isDragging()) continue;
        const double speed = snake->stepFreeDrag();
        // Only a strictly faster snake takes the lead, so a tie stays with the earlier one. The
        // first held snake leads even at speed zero.
        if (hasLead && std::abs(speed) <= std::abs(leadSpeed)) continue;
        hasLead = true;
        leadSpeed = speed;
        leadReversed = snake->isReversed();
    }

    // Full volume comes at a velocity of 2, since 2 * 0.5 = 1.
    if (!snakes.isEmpty())
        sustainSoundAboveThreshold("snake.motion",
                                   clampToUnit(pointLength(snakes.first()->getVel()) * MOTION_SCALE),
                                   MOTION_THRESHOLD);

    const int direction = leadSpeed > 0 ? -1 : leadSpeed < 0 ? 1 : 0;
    for (int i = 0; i < snakes.count(); ++i) {
        SnakeModel& snake = *snakes[i];
        if (snake.isDragging()) continue;
        // Node 0 must be the matching end before a follower steers by it. With nothing held, the
        // lead counts as not reversed.
        if (snake.isReversed() != leadReversed) snake.reverseNodes();
        // The partner is the next snake, wrapping round. A lone snake is its own partner, and as
        // it is not held here it moves freely.
        const SnakeModel& partner = *snakes[(i + 1) % snakes.count()];
        if (snake.isShadowing())
            snake.stepShadow();
        else if (partner.isDragging())
            snake.stepFollow(leadSpeed, direction, partner.getNav().getPos());
        else
            snake.stepFreeDrag();
    }
    stepCollisions(snakes);
}

/// Two snakes push apart only where the parts that overlap lie at the same depth.
void SnakeModel::stepCollisions(const Array<Ref<SnakeModel>>& snakes) {
    constexpr double REACH = 2 * SNAKE_REPEL_NODE_R;
    // Points are gathered for all the snakes before the first push, so each pair is compared at
    // the same moment.
    for (const Ref<SnakeModel>& snake : snakes)
        snake->prepCollisionPoints(NUM_COLLISION_POINTS);
    for (int i = 0; i < NUM_COLLISION_POINTS; ++i) {
        const double frac = ratio(i, NUM_COLLISION_POINTS - 1);
        for (int j = 0; j < snakes.count(); ++j) {
            for (int k = j + 1; k < snakes.count(); ++k) {
                const Point2d a = snakes[j]->getCollisionPoint(i);
                const Point2d b = snakes[k]->getCollisionPoint(i);
                if (pointIsUnset(a) || pointIsUnset(b) || !(pointDistance(a, b) < REACH)) continue;
                // The middle is less than SNAKE_REPEL_NODE_R from either body, so both pushes are
                // outward. Bodies one such radius apart are each pushed with half of it.
                const Point2d middle = blendPoint2d(a, b, 0.5);
                snakes[j]->pushFromPointAtDepthFrac(middle, frac);
                snakes[k]->pushFromPointAtDepthFrac(middle, frac);
            }
        }
    }
}

} // namespace quillory::letter_s
