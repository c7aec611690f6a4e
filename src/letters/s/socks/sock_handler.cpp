/*
 * Runs a chain of spring-linked nodes as the body of the S and fits a curve to it, along which
 * both socks and the stem are drawn. A touch on the stem picks a sock, which frees its far tip and
 * lets it roll out. Each step sets the tips' springs from the socks' progress before the chain
 * itself moves. Drawing refits and measures the curve first, since the centre and the sock edges
 * are distances along it. The stem is hidden when both socks have rolled out.
 */
#include "letters/s/socks/sock_handler.h"

#include "data/data_manager.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

namespace quillory::letter_s {

namespace {

constexpr double STEM_LENGTH = 900;
constexpr double STEM_DEPTH = 95;

/// Each far tip starts this far beyond its end of the stem, and comes in by the retraction as its sock
/// rolls out, and to the final length as it is drawn tight.
constexpr double END_EXT = 1200;
constexpr double END_RETRACT = -100;
constexpr double FINAL_TIP_EXT = 135;
constexpr double TIP_TURN = PI / 6;
constexpr double TIP_BEND = -PI / 8;
constexpr double NODE_VEL_DRAG = 0.9;

constexpr double FINAL_ALIGN_LENGTH = 20;

/// The stem is divided between the socks at this point of its path, not at its middle.
constexpr int SOCK_DIVIDE_INDEX = 7;

constexpr double TUG_SCALE = 0.1;
constexpr double TUG_THRESHOLD = 0.01;

constexpr NodePhysics PIN_PHYSICS{.grav = 0, .velDrag = 1, .velDampen = 1, .dragMagLimit = 1};
constexpr ConnectorPhysics ANCHOR_SPRING{.stretchK = 0.05, .compressK = 1, .bendK = 0};

Ref<BezierPath> stemPath() {
    Ref<BezierPath> path = DataManager::getBezierPath("S_stem", "top");
    if (!path) path = BezierPath::makeWithNumPoints(2);
    path->scalePointsY(-1);
    return path;
}

} // namespace

SockHandler::SockHandler(const Ref<ThreeDeePoint>& anchor, const SockHandlerLook& look)
    : ThreeDeePart(anchor), _touchTranslator(make<CoordTranslator3DRoteZPlane>(anchorPoint)),
      _finalAlignCounter(FINAL_ALIGN_LENGTH) {
    makeStemModel(*stemPath());
    _sockFlowSkeleton->configTouch(*this, TouchInterface::fromDispObj(*this), _touchTranslator);

    _sockRenderLayerAft = make<Shape>();
    _sockRenderLayerFore = make<Shape>();
    _stemRender = make<StemRender>(anchorPoint, STEM_LENGTH, STEM_DEPTH, look.stemWidth, look.stemFaceColor,
                                   look.stemSideColor);
    // The far tips are already in the chain here, so the node count includes them; taken before
    // makeStemModel it would fall short.
    _sockFlowBezier = NodeSystem::getEmptyBezierPathForNumNodes(_sockFlowSkeleton->numNodes() + 2);

    // Reversing works in place, so it is done on a copy and the top sock still gets the look's own
    // order.
    IntArray reversedColors = look.stripeColors.copy();
    reversedColors.reverse();
    // The order must match TOP_SOCK = 0 and BTM_SOCK = 1, which index this array.
    _socks = {
        make<Sock>(anchorPoint, look.initSockLength, look.finalSockLength, look.sock, look.stripeColors,
                   true),
        make<Sock>(anchorPoint, look.initSockLength, look.finalSockLength, look.sock, reversedColors, false)};

    addFgClip(_sockRenderLayerAft);
    addFgClip(_stemRender);
    addFgClip(_sockRenderLayerFore);

    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*_stemRender),
                                       bind(&SockHandler::onTouch), TouchHandler::Callback{}, "stem");
    _touchHandler->setReserve(false);
    _touchHandler->setPickup(false);
    _touchHandler->setSticky(false);
    _touchHandler->setTranslator(_touchTranslator);
    _sockFlowSkeleton->getTouchHandler()->setName("sockChain");
    updateDepths();
}

void SockHandler::makeStemModel(const BezierPath& path) {
    _sockFlowSkeleton = NodeChain::makeFromBezierPath(path);
    NodeChain& chain = *_sockFlowSkeleton;
    const int count = chain.numNodes();

    const Point2d last = *chain.getNode(count - 1);
    const Point2d end =
        last + polarToPoint(END_EXT, angleBetweenPoints(last, *chain.getNode(count - 2)) + TIP_TURN);
    chain.addNodeToEndOfChain(end.x, end.y, 0);
    const Point2d first = *chain.getNode(0);
    const Point2d start =
        first + polarToPoint(END_EXT, angleBetweenPoints(first, *chain.getNode(1)) + TIP_TURN);
    chain.insertNodeAtStartOfChain(start.x, start.y, 0);
    // Pinned tips stay out at their far ends until onSockFlowInit releases them one by one.
    chain.getFirstNode()->pinToCurrentPosition();
    chain.getLastNode()->pinToCurrentPosition();

    chain.setDefaultPhysics();
    chain.setDefaultVelDrag(NODE_VEL_DRAG);
    chain.setDampenInternalVelocity(true);
    chain.setDefaultVelDampen(0.9);
    chain.setDefaultBendK(5);
    chain.setDefaultCompressK(0.25);
    chain.setDefaultStretchK(0.5);
    chain.setDefaultGrav(0);
    chain.setDefaultMaxDragVel(3);
    chain.fuseCurlAngles();

    // Taken once both tips are in, so these are the springs that hold the tips; their rest lengths
    // are changed later through tipFor.
    _firstConnector = chain.connectors.first();
    _lastConnector = chain.connectors.last();
    // The two far tips are left out, since an anchor would hold them back when their socks draw
    // them in.
    for (int i = 1; i < chain.numNodes() - 1; ++i)
        anchorNode(i);
}

/// A weak spring holds the node near where it rests, so the stem keeps its S loosely under the finger.
void SockHandler::anchorNode(int index) {
    const Ref<Node>& node = _sockFlowSkeleton->getNode(index);
    auto pin = make<Node>(node->x, node->y, 0, PIN_PHYSICS);
    pin->allowTouch = false;
    pin->pinToCurrentPosition();
    // The rest length is 0 and the pin stands exactly on the node, so the spring pulls only once
    // the node has been moved.
    _anchorConnectors.push(make<NodeConnector>(pin, node, 0, ANCHOR_SPRING));
    _pinNodes.push(std::move(pin));
}

void SockHandler::setTouchActive(bool active, const ThreeDeeTransform* transform) {
    // Both hand their fingers on when they stop, so that one on the stem can go on to drag the snake.
    _touchHandler->setActive(active, true);
    _sockFlowSkeleton->setTouchActive(active, true);
    if (active && transform) _touchTranslator->updateTransform(*transform);
}

const Ref<TouchResponse>& SockHandler::getTouchResponse() const {
    return _touchHandler->getTouchResponse();
}

Ref<TouchVector> SockHandler::getCurrTouch() const {
    const Ref<TouchTracker>& tracker = _sockFlowSkeleton->getTouchHandler()->getCurrTracker();
    return tracker ? tracker->getTouchVector() : nullptr;
}

// Refits the curve and the touch mapping without drawing. Choosing a sock by a point needs both,
// and the constructor leaves the curve empty.
void SockHandler::forceUpdateBezierSpineAndTouchTransform(const ThreeDeeTransform& transform) {
    customLocate(transform);
    _touchTranslator->updateTransform(transform);
    rebuildFlowPath();
}

void SockHandler::forceActivateSockWithScreenCoords(Point2d point) {
    forceActivateSockWithTouchCoords(_touchTranslator->translateCoords(point));
}

void SockHandler::forceActivateSockWithTouchCoords(Point2d point) {
    // Both fractions are raw, so they compare alike whether or not the path has been measured.
    const double frac =
        BezierUtil::getClosestFracToCoords(*_sockFlowBezier, point, {.coarseSamples = 5, .refinements = 7});
    // The bottom sock has the start of the path, so fractions below the divide go to it; a point
    // exactly on the divide goes to the top sock.
    onSockFlowInit(frac < _sockFlowBezier->getFracAtIndex(SOCK_DIVIDE_INDEX) ? BTM_SOCK : TOP_SOCK);
}

void SockHandler::onTouch(const Ref<TouchTracker>& touch) {
    forceActivateSockWithTouchCoords(touch->getCoords());
}

void SockHandler::onSockFlowInit(int sock) {
    _socks[sock]->releaseFromStart();
    fireSound("sock.intro");
    tipFor(sock).tip.releasePin();
}

SockHandler::SockTip SockHandler::tipFor(int sock) const {
    NodeChain& chain = *_sockFlowSkeleton;
    if (sock == TOP_SOCK)
        return {*chain.getLastNode(), *_lastConnector, *chain.getNode(chain.numNodes() - 2)};
    return {*chain.getFirstNode(), *_firstConnector, *chain.getNode(1)};
}

void SockHandler::step() {
    // The socks go first because they set the tip springs and positions that the chain then steps
    // with.
    stepSock(TOP_SOCK);
    stepSock(BTM_SOCK);
    _sockFlowSkeleton->step();
    for (const Ref<NodeConnector>& spring : _anchorConnectors)
        spring->step();
    sustainSoundAboveThreshold("sock.tug", pointLength(_sockFlowSkeleton->getTotalVel()) * TUG_SCALE,
                               TUG_THRESHOLD);
    if (_socks[0]->getPostCompleteProg() == 1 && _socks[1]->getPostCompleteProg() == 1)
        _finalAlignCounter.step();
    if (!_stemComplete && _socks[0]->flowComplete() && _socks[1]->flowComplete()) completeStem();
}

void SockHandler::stepSock(int index) {
    Sock& sock = *_socks[index];
    // Remembered from before the step, so the step that completes the sock still places its tip at
    // the final length. After that the tip is left to the chain.
    const bool wasPostComplete = sock.isPostComplete();
    const bool bothOut = _socks[0]->flowComplete() && _socks[1]->flowComplete();
    sock.step(bothOut && _sockFlowSkeleton->isDragging());
    if (!sock.flowComplete()) {
        loosenTip(tipFor(index), sock.getRawFlowProg());
        return;
    }
    if (!wasPostComplete) setSockPostComplete(index, sock.getPostCompleteProg());
}

/// The freed tip swings loose at first and settles as its sock rolls out.
void SockHandler::loosenTip(const SockTip& tip, double flowProg) const {
    // The rest length goes from 1200 to 1100 as the sock rolls out. setSockPostComplete starts
    // from the same 1100, so the tip does not jump between the two phases.
    tip.connector.baseDist = END_EXT + curveEaseOut(flowProg) * END_RETRACT;
    tip.bendNode.setBaseCurl(curveEaseOut(flowProg) * TIP_BEND);
    tip.tip.velDrag = blendNumbers(0, NODE_VEL_DRAG, curveScurve(flowProg));
}

/// Draws the tip in against the stem.
void SockHandler::setSockPostComplete(int index, double prog) {
    // Runs from 1100 to 135; with the eased progress at 0.5 it is 617.5.
    const double length = blendNumbers(END_EXT + END_RETRACT, FINAL_TIP_EXT, curveEaseOut(prog));
    const SockTip tip = tipFor(index);
    tip.connector.baseDist = length;
    // Spring length and position are set together and the velocity is dropped, so the chain finds
    // neither stretch nor leftover swing at the tip.
    tip.tip.setVel(0, 0);
    // A tip has one neighbour: the node after it for the bottom sock, at the chain's start, and
    // the node before it for the top. The tip keeps its direction from that node and only its
    // distance changes.
    const Node& neighbour = *tip.tip.getBendPartner(index == BTM_SOCK ? 1 : 0);
    tip.tip.setPos(neighbour + polarToPoint(length, angleBetweenPoints(tip.tip, neighbour)));
}

void SockHandler::completeStem() {
    _stemComplete = true;
    // A finger on the sleeve is dragging the chain too: it is handed on, not ended.
    _touchHandler->setActive(false, true);
    _stemRender->setVisible(false);
}

void SockHandler::rebuildFlowPath() {
    NodeSystem::updateBezierPathFromNodeArrayWithStraightEnds(*_sockFlowBezier, _sockFlowSkeleton->nodes);
}

void SockHandler::updateRender(const ThreeDeeTransform& transform) {
    rebuildFlowPath();
    // Must follow the refit and come before any distance is read, or the lengths below would not
    // belong to the new curve.
    _sockFlowBezier->initNormalize();
    const double total = _sockFlowBezier->totalDist();
    // The centre starts at the divide and ends at half the curve's length: with the divide at 1400
    // of 3000, it moves from 1400 to 1500.
    const double center = blendNumbers(_sockFlowBezier->getDistAtIndex(SOCK_DIVIDE_INDEX), total / 2,
                                       curveScurve(_finalAlignCounter.getProg()));

    _touchTranslator->updateTransform(transform);
    customLocate(transform);
    _sockRenderLayerAft->graphics().clear();
    _sockRenderLayerFore->graphics().clear();

    // The top sock lies wholly in front of the stem, the other half behind it, its opening behind.
    Shape& aft = *_sockRenderLayerAft;
    Shape& fore = *_sockRenderLayerFore;
    _socks[BTM_SOCK]->updateRender({fore, aft, aft}, transform, *_sockFlowBezier, total, center);
    _socks[TOP_SOCK]->updateRender({fore, fore, aft}, transform, *_sockFlowBezier, total, center);

    if (_stemComplete) return;
    // Both edges are distances from the centre, as the stem expects. With a top edge of 200, it
    // drops the segments that start more than 250 after the centre, 50 being its overlap.
    const double topEdge = _socks[TOP_SOCK]->getDistOfNearestEdgeToCenter(total, center);
    const double btmEdge = _socks[BTM_SOCK]->getDistOfNearestEdgeToCenter(total, center);
    _stemRender->customLocate(transform);
    _stemRender->updateRender(*_sockFlowBezier, center, topEdge, btmEdge, transform);
}

double SockHandler::getMaxCompleteProg() const {
    return std::max(_socks[0]->getPostCompleteProg(), _socks[1]->getPostCompleteProg());
}

// Also waits for the centre to finish its shift, which begins only after both socks are tight.
bool SockHandler::bothSocksComplete() const {
    return _socks[0]->totallyComplete() && _socks[1]->totallyComplete() && _finalAlignCounter.isComplete();
}

} // namespace quillory::letter_s
