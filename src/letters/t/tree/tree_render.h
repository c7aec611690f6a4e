#pragma once

#include "display/shape.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/pairs.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_t {

class BranchModel;
class TreeModel;

/// A darker stretch of a branch, whose start is a curved edge across it: where one branch passes behind
/// another, or where a dangler shades its own branch.
class BranchShadedSection : public Object {
public:
    struct Options {
        FloatPair progRange; ///< Along the branch's path.
        double squish = 1;   ///< The bulge of the start edge; negative bulges toward the base.
        int fillColor = 0;
        FloatPair fadeRange; ///< The tree's growth over which it fades in.
        bool snapToPoint = false;
    };

    /// Draws over the branch's own edge arrays and the colours of its wood at each sample, which it shares.
    BranchShadedSection(const PointArray& leftPoints, const PointArray& rightPoints,
                        const IntArray& woodColors, Options options);

    void setFadeIn(double treeGrowth);
    void forceAlpha(double alpha) { _alpha = alpha; }
    double getAlpha() const { return _alpha; }
    int fillColor() const { return _fillColor; }

    /// Answers how far the growing tip takes on the shade: -1 when nothing is grown.
    double setProgs(double growth);
    void render(Graphics& graphics);

    /// Whether what it draws changed since it was last drawn.
    bool changedSinceDrawn() const;

    FloatPair progRange;
    bool lengthwiseRibbing = false; ///< Another cut of the same outline into triangles.

private:
    static constexpr int ARC_POINTS = 16;

    void configArcPoints(Point2d startLeft, Point2d startRight);
    /// How many samples along the branch a point lies from the section's start.
    struct SampleStep {
        Point2d origin;
        Point2d perSample;
        double samplesAlong(Point2d at) const {
            return (at.x - origin.x) * perSample.x + (at.y - origin.y) * perSample.y;
        }
    };
    SampleStep stepAt(int index, Point2d startLeft, Point2d startRight) const;
    Point2d leftAt(int index, double frac) const;
    Point2d rightAt(int index, double frac) const;
    Point2d rightOfSample(int index) const { return _rightPoints[_rightPoints.count() - 1 - index]; }
    int woodAt(double sample) const;
    int shadeAt(double sample, double start, double span) const;

    int _fillColor = 0;
    const PointArray& _leftPoints;
    const PointArray& _rightPoints;
    const IntArray& _woodColors;
    PointArray _arcModelPoints;
    PointArray _arcPoints;
    double _squish = 1;
    double _alpha = 0;
    double _localMinProg = 0;
    double _localMaxProg = 0;
    bool _visible = false;
    bool _snapToPoint = false;
    FloatPair _fadeRange;

    double _drawnAlpha = 0;
    FloatPair _drawnRange;
};

/// The drawing of one branch: a ribbon along its spine, shaded from base to tip, with a round cap at the tip
/// while it grows, and for good where it ends in a bulb.
class BranchRender : public Shape {
public:
    explicit BranchRender(Ref<BranchModel> model);

    void setColor(int color);
    void setColors(IntArray stops);
    void overrideColorsInRange(FloatPair range, IntArray stops);
    void setSegOverrideProg(double prog);
    void updateWidths(double growth);
    void updateColors(double growth);
    Ref<BranchShadedSection> addShadedSection(const BranchShadedSection::Options& options);

    int getTipColor() const;

    /// The branch it grows from, whose colour it takes at the joint and turns into its own over its first
    /// stretch, so that where the two meet no edge shows across the wood.
    void setParent(const BranchRender* parent) { _parent = parent; }
    const std::string& getLabel() const;
    const Ref<BranchModel>& getModel() const { return _model; }
    int numPts() const { return _numPts; }
    double tipWidth() const { return _widthArr.last(); }

    void render();

private:
    void updateOverrideColors(double growth);
    double sampleProg(int index, double growth) const { return index * growth / (_numPts - 1); }
    bool needsRedraw(double growth) const;
    void placeEdges(const PointAnglePairs& samples);
    void drawTipCap(double shadeBlend, int shadeColor);
    void drawKnuckle();
    void drawBody();
    bool bendsAtJoint(const PointAnglePair& base) const;

    /// The colour of the wood where the branch ends, as last drawn.
    int drawnTipColor() const;
    int jointColor() const { return _parent ? _parent->drawnTipColor() : ownColorAt(0); }
    int ownColorAt(int index) const { return _hasSegColors ? _segColors[index] : _color; }
    int colorAt(int index) const;
    void updateDrawnColors();

    Ref<BranchModel> _model;
    int _numPts = 0;
    FloatArray _widthArr;
    PointArray _leftPoints;
    PointArray _rightPoints; ///< Tip first.
    bool _isEndBranch = false;
    BezierPointAngleBatch _pointAngleBatch;
    FloatArray _pointAngleFracs;
    FloatArray _scaledPointAngleFracs;
    bool _hasSegColors = false;
    IntArray _sourceColorArr;
    IntArray _segColors;
    IntArray _drawnColors; ///< The wood at each sample, as last drawn.
    int _color = 0;
    bool _hasSegColorsOverride = false;
    FloatPair _overrideRange;
    IntArray _overrideColorArr;
    double _overrideBlendProg = 1;
    bool _colorsUpdated = false;
    bool _widthsUpdated = false;
    Array<Ref<BranchShadedSection>> _shadedSections;
    double _lastGrowth = -1;
    Ref<BezierPath> _lastRenderedPath;
    Point2d _tipPoint;
    double _tipRadius = 0;
    const BranchRender* _parent = nullptr;
    double _jointReach = 1; ///< The share of the branch over which the joint's colour turns into its own.
    int _drawnJointColor = 0;
    double _drawnGrowth = 0;
};

/// Draws every branch of the tree but the hidden connectors.
class TreeRender {
public:
    TreeRender(const TreeModel& model, const Array<std::string>& hiddenLabels);

    void render();
    void setColor(int color);
    void setSegColor(std::string_view label, int color);
    void setSegColors(std::string_view label, IntArray stops);
    void overrideSegColorsInRange(std::string_view label, FloatPair range, IntArray stops);
    Ref<BranchShadedSection> addShadedSection(std::string_view label,
                                              const BranchShadedSection::Options& options);

    Ref<BranchRender> getSegByLabel(std::string_view label) const;
    const Array<Ref<BranchRender>>& getAllBranches() const { return _branchRenders; }

private:
    void joinChildren(const BranchModel& branch, const BranchRender* parent);
    Ref<BranchRender> renderOf(const BranchModel& branch) const;

    const TreeModel& _model;
    Array<Ref<BranchRender>> _branchRenders;
    Array<Ref<BranchShadedSection>> _branchShadings;
};

} // namespace quillory::letter_t
