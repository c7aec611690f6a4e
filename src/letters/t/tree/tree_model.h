#pragma once

#include "geometry/pairs.h"
#include "motion/webs/node_web.h"
#include "timing/prog_counter.h"

#include <string>

namespace quillory {
class BezierGroup;
class BezierPath;
} // namespace quillory

namespace quillory::letter_t {

/// One branch of the tree: a curve drawn in the map whose ends ride on two nodes of the web, so that it keeps
/// its shape while it sways. Once it is fully grown a bulb swells at its tip.
class BranchModel : public Object {
public:
    /// Widths are half-widths, at the base and at the tip.
    BranchModel(Ref<BezierPath> source, std::string label, double baseWidth, double tipWidth,
                Ref<Node> baseNode, Ref<Node> tipNode);

    void addChildBranch(Ref<BranchModel> child) { _children.push(std::move(child)); }
    bool hasChildren() const { return !_children.isEmpty(); }
    const Array<Ref<BranchModel>>& children() const { return _children; }
    const std::string& getLabel() const { return _label; }
    const Ref<Node>& getBaseNode() const { return _baseNode; }
    const Ref<Node>& getTipNode() const { return _tipNode; }
    const Ref<BezierPath>& getSpinePath() const { return _spineWorkPath; }
    const PointAnglePair& getEndCoords() const { return _tipPosAng; }
    double getTipAngle() const { return _tipPosAng.ang; }

    double initWidth = 0;
    double endWidth = 0; ///< Also the radius of the tip.
    double growth = 0;   ///< The grown share of the path, 0 to 1.

    double getTipRad() const { return endWidth; }
    void setTipRad(double radius) { endWidth = radius; }

    /// A connector that takes no time to grow.
    void overrideLength(double length) { _totalLength = length; }

    /// Spreads a grown length over this branch and those beyond it, `startDist` being where this one starts.
    void setGrowth(double startDist, double grownLength);
    double getLongestBranchLength() const;

    /// Lays the drawn curve onto the nodes, bent by the sum of the bends below it.
    void stepChildren(Point2d basePoint, double rotation);

    bool isFullyGrown() const { return growth == 1; }
    double getBulbGrowth() const;

    /// Bends the branch down under a weight.
    void addWeight(double weight);
    double getWidthAtProg(double frac) const;
    /// A point on the edge of the drawn branch that faces down when it points right.
    Point2d getBottomEdgePos(double frac) const;

private:
    Ref<BezierPath> _spineSourcePath; ///< Its first point at the origin.
    Ref<BezierPath> _spineWorkPath;
    Array<Ref<BranchModel>> _children;
    double _localTip = 0;
    Point2d _tipPos;
    PointAnglePair _tipPosAng;
    std::string _label;
    double _totalLength = 0;
    ProgCounter _bulbCounter;
    Ref<Node> _baseNode;
    Ref<Node> _tipNode;
    double _defaultTipAngle = 0;
};

/// The branches of the tree map hung on a web of springy nodes, each node tethered to its place. One growth
/// value grows them from the root out.
class TreeModel {
public:
    TreeModel(const BezierGroup& map, Point2d root, double baseThickness);

    void connectBranchTips(std::string_view labelA, std::string_view labelB);
    const Array<Ref<BranchModel>>& getBranchModels() const { return _branchModels; }
    Ref<BranchModel> getBranchWithLabel(std::string_view label) const;
    double getGrowth() const { return _growth; }

    /// Measures the longest chain of branches; after every length is final.
    void configGrowth();
    void setGrowth(double growth);
    void step();

    void taperTip(std::string_view label, double radius);
    /// Slows the tip of a branch that would otherwise whip about.
    void pinTipOfBranch(std::string_view label);

    void addNodeTouch(const Ref<TouchTracker>& touch, Ref<Node> node);
    void releaseNodeTouch(const Ref<TouchTracker>& touch);

private:
    static constexpr double TIP_THICKNESS = 16;

    Ref<BranchModel> addToTree(int depth, double parentAngle, Point2d start, BezierGroup& map,
                               const Ref<Node>& parentNode);
    void tetherNodes();

    Array<Ref<BranchModel>> _branchModels; ///< Each before its children.
    double _baseThickness = 0;
    Ref<BranchModel> _baseBranch;
    Point2d _basePt;
    double _growth = 0;
    double _maxLength = 0;
    NodeWeb _nodeTree;
};

} // namespace quillory::letter_t
