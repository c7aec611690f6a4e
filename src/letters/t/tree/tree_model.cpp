/*
 * Builds a tree of branches from a copy of a drawn map, starting at the root and claiming every
 * labelled curve that starts near the current tip. A branch hangs between two nodes of the web,
 * and its tip node is the base node of its children, so a moved tip carries what grows from it.
 * Growth is one length measured from the root and handed on from parent to child, scaled by the
 * longest chain that configGrowth measures. Each step moves the web first and then lays the curves
 * onto its nodes, passing position and turn outward.
 */
#include "letters/t/tree/tree_model.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_t {
namespace {

/// A branch starts at a tip nearer than this.
constexpr double JOIN_DISTANCE = 5;

/// A branch that leaves its parent at less than this is turned to run on smoothly.
constexpr double SMOOTH_JOIN_ANGLE = PI / 8;

/// Widths fall along an s-curve from the root to this depth.
constexpr double TAPER_DEPTH_STEP = 0.2;

constexpr double BULB_LENGTH = 30;
constexpr double WEIGHT_FORCE = 6;
constexpr double TETHER_STRETCH = 0.25;
// The web has no pull of its own by default; addWeight supplies a downward one.
constexpr double WEB_GRAVITY = 0;
constexpr double WEB_VEL_DRAG = 0.8;
constexpr double PINNED_TIP_DRAG = 0.8;

/// The growth is rounded up to the next hundredth of a unit, so that a tip is not left a hair short.
constexpr double GROWTH_ROUNDING = 100;

/// Sums of lengths from the tips and from the root can differ by a few ulps; such a branch is grown.
constexpr double FULL_GROWTH_TOLERANCE = 1e-9;

// Curves with an underscore in their label are passed over by addToTree and stay in the copied
// map.
bool isBranchLabel(const std::string& label) {
    return label.find('_') == std::string::npos;
}

} // namespace

// The work path is a separate clone because every step bends it afresh from the unbent source.
BranchModel::BranchModel(Ref<BezierPath> source, std::string label, double baseWidth, double tipWidth,
                         Ref<Node> baseNode, Ref<Node> tipNode)
    : initWidth(baseWidth), endWidth(tipWidth), _spineSourcePath(std::move(source)),
      _spineWorkPath(_spineSourcePath->clone()), _label(std::move(label)), _bulbCounter(BULB_LENGTH),
      _baseNode(std::move(baseNode)), _tipNode(std::move(tipNode)) {
    _spineSourcePath->initNormalize();
    _totalLength = _spineSourcePath->totalDist();
    _defaultTipAngle = angleBetweenPoints(*_spineSourcePath->getPoint(1), *_spineSourcePath->getPoint(0));
}

// Both lengths count from the root. A branch 200 long that starts at 100 has grown 50 when
// grownLength is 150, and its children, which start at 300, clamp to 0.
void BranchModel::setGrowth(double startDist, double grownLength) {
    const double grown = grownLength - startDist;
    // A branch whose length was overridden to 0 passes here as soon as growth reaches its start,
    // before any division by that length.
    if (grown >= _totalLength * (1 - FULL_GROWTH_TOLERANCE)) {
        growth = 1;
    } else {
        const double frac = clampToUnit(grown / _totalLength);
        // A distance of 50.003 becomes 50.01; 0 stays 0.
        const double dist = std::ceil(frac * GROWTH_ROUNDING * _totalLength) / GROWTH_ROUNDING;
        growth = clampToUnit(_spineSourcePath->getFracAtDist(dist));
    }
    for (const auto& child : _children)
        child->setGrowth(startDist + _totalLength, grownLength);
}

// A length of 100 with children of 50 and 80 gives 180.
double BranchModel::getLongestBranchLength() const {
    double longest = 0;
    for (const auto& child : _children)
        longest = std::max(longest, child->getLongestBranchLength());
    return _totalLength + longest;
}

void BranchModel::stepChildren(Point2d basePoint, double rotation) {
    if (isFullyGrown()) _bulbCounter.step();

    BezierPath& work = *_spineWorkPath;
    work.suspendRebuild();
    // Starting again from the source keeps turns and shifts from adding up over the steps. The
    // turn comes before the shift, while the base is still at the origin.
    work.matchState(*_spineSourcePath);
    work.rotatePoints(rotation);
    work.shiftPoints(basePoint);
    work.getFirstPoint()->fromPoint(*_baseNode);
    work.getLastPoint()->fromPoint(*_tipNode);

    // The turn of the line between the two nodes against its default angle. The last handle takes
    // it on top of the rotation already given to the whole curve, and the children receive the
    // sum.
    _localTip =
        angleDifference(angleBetweenPoints(*work.getLastPoint(), *work.getFirstPoint()), _defaultTipAngle);
    work.getLastPoint()->getHandle(0).rotate(_localTip);
    work.rebuild();

    _tipPos = work.getLastPoint()->toPoint();
    // Handle 0 points back into the curve, so half a turn gives the outward direction.
    _tipPosAng = {_tipPos, work.getLastPoint()->getHandleAngle(0) + PI};
    for (const auto& child : _children)
        child->stepChildren(_tipPos, rotation + _localTip);
}

double BranchModel::getBulbGrowth() const {
    return curveEaseOut(_bulbCounter.getProg());
}

void BranchModel::addWeight(double weight) {
    _tipNode->addForce({0, WEIGHT_FORCE * weight});
}

double BranchModel::getWidthAtProg(double frac) const {
    return blendNumbers(initWidth, endWidth, curveEaseIn(frac));
}

Point2d BranchModel::getBottomEdgePos(double frac) const {
    const PointAnglePair onSpine = _spineWorkPath->getPointAndAngleAtFrac(frac);
    return onSpine.pt + polarToPoint(getWidthAtProg(frac), onSpine.ang + HALF_PI);
}

TreeModel::TreeModel(const BezierGroup& map, Point2d root, double baseThickness)
    : _baseThickness(baseThickness), _basePt(root) {
    // addToTree removes each curve it claims, so it works on a copy and the caller's map stays
    // whole.
    const Ref<BezierGroup> unused = map.clone();
    const Ref<Node> rootNode = _nodeTree.addNodeToWeb(root.x, root.y, 0);
    _baseBranch = addToTree(0, 0, root, *unused, rootNode);
    rootNode->pinToCurrentPosition();

    _nodeTree.setDefaultPhysics();
    _nodeTree.setDefaultGrav(WEB_GRAVITY);
    _nodeTree.setDefaultVelDrag(WEB_VEL_DRAG);
    // Needs the finished tree, since it tethers the nodes that exist by now.
    tetherNodes();
    // A base node is shared with the parent's tip, so pinning it holds that tip too. Labels absent
    // from the map are skipped.
    for (const auto label : {"c", "z", "i", "h"})
        if (const auto branch = getBranchWithLabel(label)) branch->getBaseNode()->pinToCurrentPosition();
}

/// Every node is held to its place by a soft spring to a pinned twin.
void TreeModel::tetherNodes() {
    // The count is taken first because the loop adds nodes, and the twins must not get twins. Node
    // 0 is the root, which is pinned itself.
    const int count = _nodeTree.numNodes();
    for (int i = 1; i < count; ++i) {
        const Ref<Node> node = _nodeTree.getNode(i);
        const Ref<Node> twin = _nodeTree.addNodeToWeb(node->x, node->y, 0);
        _nodeTree.connectNodes(node, twin)->stretchK = TETHER_STRETCH;
        twin->pinToCurrentPosition();
    }
}

Ref<BranchModel> TreeModel::addToTree(int depth, double parentAngle, Point2d start, BezierGroup& map,
                                      const Ref<Node>& parentNode) {
    const BezierPaths& paths = map.getPaths();
    Ref<BezierPath> drawn;
    for (int i = paths.count() - 1; i >= 0 && !drawn; --i)
        if (isBranchLabel(paths[i]->label) &&
            pointDistance(*paths[i]->getFirstPoint(), start) < JOIN_DISTANCE)
            drawn = paths[i];
    if (!drawn) return nullptr;
    // Claiming a curve once is what ends the recursion.
    map.removePath(drawn);

    const Point2d tip = *drawn->getLastPoint();
    const Ref<Node> tipNode = _nodeTree.addNodeToWeb(tip.x, tip.y, 0, {parentNode});

    Ref<BezierPath> spine = drawn->clone();
    spine->zeroPoints();
    const auto& first = spine->getFirstPoint();
    if (std::abs(angleDifference(first->getHandleAngle(1), parentAngle)) < SMOOTH_JOIN_ANGLE)
        first->setBezierAngle(parentAngle);
    spine->rebuild();
    const double childAngle = spine->getLastPoint()->getHandleAngle(1);

    const double baseWidth =
        blendNumbers(_baseThickness, TIP_THICKNESS, curveScurve(TAPER_DEPTH_STEP * depth));
    // The tip width at one depth is the base width at the next, so a child starts as wide as its
    // parent ends.
    const double tipWidth =
        blendNumbers(_baseThickness, TIP_THICKNESS, curveScurve(TAPER_DEPTH_STEP * (depth + 1)));
    auto branch = make<BranchModel>(spine, drawn->label, baseWidth, tipWidth, parentNode, tipNode);
    // Pushed before the recursion below, which puts parents ahead of their children in the list.
    _branchModels.push(branch);

    while (auto child = addToTree(depth + 1, childAngle, tip, map, tipNode))
        branch->addChildBranch(std::move(child));
    return branch;
}

void TreeModel::connectBranchTips(std::string_view labelA, std::string_view labelB) {
    _nodeTree.connectNodes(getBranchWithLabel(labelA)->getTipNode(),
                           getBranchWithLabel(labelB)->getTipNode());
}

Ref<BranchModel> TreeModel::getBranchWithLabel(std::string_view label) const {
    for (const auto& branch : _branchModels)
        if (branch->getLabel() == label) return branch;
    return nullptr;
}

void TreeModel::configGrowth() {
    // Until this runs the longest length is 0 and setGrowth has nothing to spread.
    _maxLength = _baseBranch->getLongestBranchLength();
}

void TreeModel::setGrowth(double growth) {
    _growth = growth;
    // With a longest chain of 400, a growth of 0.5 grows 200 along every chain, so shorter chains
    // finish earlier.
    _baseBranch->setGrowth(0, _maxLength * growth);
}

void TreeModel::step() {
    _nodeTree.step();
    _baseBranch->stepChildren(_basePt, 0);
}

void TreeModel::taperTip(std::string_view label, double radius) {
    // A BranchRender keeps its computed widths until its next updateWidths.
    getBranchWithLabel(label)->endWidth = radius;
}

void TreeModel::pinTipOfBranch(std::string_view label) {
    getBranchWithLabel(label)->getTipNode()->velDrag = PINNED_TIP_DRAG;
}

void TreeModel::addNodeTouch(const Ref<TouchTracker>& touch, Ref<Node> node) {
    _nodeTree.manuallySetTouchToNode(touch, std::move(node));
}

void TreeModel::releaseNodeTouch(const Ref<TouchTracker>& touch) {
    _nodeTree.manuallyReleaseTouch(touch);
}

} // namespace quillory::letter_t
