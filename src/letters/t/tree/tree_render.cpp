/*
 * Draws each branch as a ribbon around its sampled spine, with a round cap at the tip, a knuckle
 * where it bends away from its parent, and shaded sections on top. TreeRender makes a BranchRender
 * for each branch that is not hidden and links it to the nearest drawn branch below it, whose
 * colour runs into its base. A BranchRender redraws when its growth, shape, colours, widths or
 * shades have changed: it samples the spine, fills its edge and colour arrays, and then draws. The
 * shaded sections work from those arrays, so they come last.
 */
#include "letters/t/tree/tree_render.h"

#include "display/color_tools.h"
#include "display/draw_util.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "letters/t/tree/tree_model.h"
#include "runtime/short_cuts.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_t {
namespace {

/// The start edge of a section is a half ellipse of this many points, its ends left off.
constexpr double ARC_STEP = PI / 17;
constexpr int END_EDGE_POINTS = 16;
// How many vertices further along the outline a section with lengthwiseRibbing puts its first
// render vertex.
constexpr int RIBBING_VERTEX_SHIFT = 8;

/// How far along a branch the wood of its parent runs in before the branch has its own colour.
constexpr double JOINT_BLEND_LENGTH = 90;

/// A branch that leaves its parent at more of a turn or a step than this gets a round knuckle at the joint,
/// which closes the wedge between the two flat ends.
constexpr double KNUCKLE_TURN = 0.02;
constexpr double KNUCKLE_STEP = 0.5;

// Rounds to the nearest multiple of 1 / count: 0.33 with a count of 20 is 6.6 steps, rounded to 7,
// which gives 0.35.
double snapToStep(double value, int count) {
    return std::round(value * count) / count;
}

} // namespace

BranchShadedSection::BranchShadedSection(const PointArray& leftPoints, const PointArray& rightPoints,
                                         const IntArray& woodColors, Options options)
    : progRange(options.progRange), _fillColor(options.fillColor), _leftPoints(leftPoints),
      _rightPoints(rightPoints), _woodColors(woodColors), _squish(options.squish),
      _snapToPoint(options.snapToPoint), _fadeRange(options.fadeRange) {
    // The points lie on a unit half circle, counted from 1 so that its ends, where the section's
    // own corners are, stay out.
    for (int i = 1; i <= ARC_POINTS; ++i)
        _arcModelPoints.push(polarToPoint(1, i * ARC_STEP));
    _arcPoints.setLength(ARC_POINTS);
    // Uses the number of samples, so the edge arrays must have their full length before a section
    // is made.
    if (_snapToPoint) {
        const int count = _leftPoints.count();
        progRange = {snapToStep(progRange.a, count), snapToStep(progRange.b, count)};
    }
    _drawnRange = progRange;
}

// A fade range of 0.5 to 0.7 gives half strength at a tree growth of 0.6. The two ends must
// differ, as their difference is the divisor.
void BranchShadedSection::setFadeIn(double treeGrowth) {
    _alpha = clampToUnit((treeGrowth - _fadeRange.a) / (_fadeRange.b - _fadeRange.a));
}

// The range is given along the whole branch while the samples cover just the grown part, so both
// ends are divided by the growth. For a range of 0.4 to 0.8 and a growth of 0.5, the section runs
// from 0.8 to 1 of the samples; at a growth of 1 it runs from 0.4 to 0.8.
double BranchShadedSection::setProgs(double growth) {
    // Keeps the divisions below from a zero growth. BranchRender::render returns earlier in that
    // case, so the -1 does not reach its tip cap.
    if (growth == 0) return -1;
    const auto [a, b] = progRange;
    _localMaxProg = clampToUnit(std::min(b, growth) / growth);
    _localMinProg = clampToUnit(a / growth);
    _visible = growth > a && _localMaxProg != _localMinProg && _alpha > 0;
    // Not zero just while the growing tip lies inside the range: the strength with which the
    // caller tints the tip cap to match.
    return a <= growth && growth <= b && _alpha > 0 ? _alpha : 0;
}

bool BranchShadedSection::changedSinceDrawn() const {
    return _alpha != _drawnAlpha || progRange.a != _drawnRange.a || progRange.b != _drawnRange.b;
}

// Without snapping, the sample after index must exist too. With snapping, the fraction is ignored.
Point2d BranchShadedSection::leftAt(int index, double frac) const {
    if (_snapToPoint) return _leftPoints[index];
    return blendPoint2d(_leftPoints[index], _leftPoints[index + 1], frac);
}

Point2d BranchShadedSection::rightAt(int index, double frac) const {
    // The right edge is stored from tip to base, so it is read by sample rather than by plain
    // index.
    if (_snapToPoint) return rightOfSample(index);
    return blendPoint2d(rightOfSample(index), rightOfSample(index + 1), frac);
}

void BranchShadedSection::configArcPoints(Point2d startLeft, Point2d startRight) {
    const Point2d middle = blendPoint2d(startLeft, startRight, 0.5);
    const double angle = angleBetweenPoints(startLeft, startRight);
    const double half = pointDistance(startLeft, startRight) / 2;
    for (int k = 0; k < ARC_POINTS; ++k) {
        const Point2d model = _arcModelPoints[k];
        // The model's x runs across the branch and its y along it. A squish of 0.5 on a start 40
        // wide makes the arc about 10 deep, and a negative one turns it to the other side.
        _arcPoints[k] = middle + rotatePoint(Point2d{model.x, model.y * _squish} * half, angle);
    }
}

/// The wood drawn at a sample, between two samples blended. `sample` counts samples from the branch's base.
int BranchShadedSection::woodAt(double sample) const {
    // Sample 3.25 is a quarter of the way from colour 3 to colour 4. At the last sample both
    // indices are the same, which keeps the read inside the array.
    const int below = std::clamp(static_cast<int>(std::floor(sample)), 0, _woodColors.count() - 1);
    const int above = std::min(below + 1, _woodColors.count() - 1);
    return blendColors(_woodColors[below], _woodColors[above], sample - below);
}

/// The shade deepens from nothing at its curved start to its full colour at its end, so that its start is a
/// soft shadow across the wood rather than an edge. Past its start it deepens from the wood there, so that a
/// change of wood under it does not show through as a band.
int BranchShadedSection::shadeAt(double sample, double start, double span) const {
    // With a start of 4 and a span of 8, sample 6 is a quarter of the way from the wood at 4 to
    // the fill colour, and sample 12 reaches it.
    return blendColors(woodAt(std::min(sample, start)), _fillColor, clampToUnit((sample - start) / span));
}

/// The start's middle and the way along the branch from there, one sample's length to the unit.
BranchShadedSection::SampleStep BranchShadedSection::stepAt(int index, Point2d startLeft,
                                                            Point2d startRight) const {
    const int count = _leftPoints.count();
    // The last sample has no next one, so it borrows the step of the pair before it.
    const int from = std::min(index, count - 2);
    const Point2d here = blendPoint2d(_leftPoints[from], rightOfSample(from), 0.5);
    const Point2d next = blendPoint2d(_leftPoints[from + 1], rightOfSample(from + 1), 0.5);
    const double length = std::max(pointDistance(here, next), 1e-6);
    // Dividing by the length twice gives a vector whose dot product with an offset counts samples:
    // with samples 10 apart, an offset of 5 along the branch is 5 * 10 / 100, or 0.5. The floor on
    // the length covers two samples in one place.
    return {blendPoint2d(startLeft, startRight, 0.5), (next - here) * (1 / (length * length))};
}

/// The start arc curves over the wood before or after the start: each of its points takes the colour of the
/// wood beside it, so that its curve leaves no seam on a branch whose wood changes there.
void BranchShadedSection::render(Graphics& graphics) {
    // Recorded before the early return, so that a section that is not visible does not report a
    // change, and force a redraw of its branch, on every pass.
    _drawnAlpha = _alpha;
    _drawnRange = progRange;
    if (!_visible) return;

    const int count = _leftPoints.count();
    // Each local prog becomes a sample index and the share of the way to the next sample.
    const auto [r0, i0] =
        ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(_localMinProg, count, true);
    const auto [r1, i1] =
        ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(_localMaxProg, count, true);
    const Point2d startLeft = leftAt(i0, r0);
    const Point2d startRight = rightAt(i0, r0);
    const Point2d endLeft = leftAt(i1, r1);
    const Point2d endRight = rightAt(i1, r1);
    configArcPoints(startLeft, startRight);
    // A snapped section starts right on a sample, so the remainder must not count here either.
    const double start = i0 + (_snapToPoint ? 0 : r0);
    // Both ends can snap to one sample; the floor keeps shadeAt from dividing by zero.
    const double span = std::max(i1 + (_snapToPoint ? 0 : r1) - start, 1e-6);

    graphics.endFill();
    // Counted from startLeft as vertex 0, i1 - i0 is the last left sample before the end edge; the
    // ribbing shift moves it into that edge.
    graphics.setFirstRenderVertex(i1 - i0 + (lengthwiseRibbing ? RIBBING_VERTEX_SHIFT : 0));
    graphics.beginFill(_fillColor, _alpha);
    int vertex = 0;
    // Adds one outline point and its colour together, so that vertex numbers and colours stay in
    // step. The outline goes up the left edge, across the end, back down the right edge and round
    // the start arc.
    const auto point = [&](Point2d at, int color) {
        if (vertex == 0)
            graphics.moveTo(at.x, at.y);
        else
            graphics.lineTo(at.x, at.y);
        graphics.setVertexColor(vertex++, color);
    };
    const int unshaded = shadeAt(start, start, span);
    const SampleStep step = stepAt(i0, startLeft, startRight);
    point(startLeft, unshaded);
    for (int i = i0 + 1; i <= i1; ++i)
        point(_leftPoints[i], shadeAt(i, start, span));
    point(endLeft, _fillColor);
    for (int k = 0; k < END_EDGE_POINTS; ++k)
        point(blendPoint2d(endLeft, endRight, k / (END_EDGE_POINTS - 1.0)), _fillColor);
    point(endRight, _fillColor);
    for (int i = i1; i > i0; --i)
        point(rightOfSample(i), shadeAt(i, start, span));
    point(startRight, unshaded);
    for (int k = ARC_POINTS - 1; k >= 0; --k)
        point(_arcPoints[k], woodAt(start + step.samplesAlong(_arcPoints[k])));
    graphics.endFill();
    // The branch's body and its other sections share this Graphics, so the setting is put back for
    // them.
    graphics.setFirstRenderVertex(0);
}

// The number of samples is fixed here for good; growth moves the samples closer together or
// further apart along the spine, and the arrays keep their length.
BranchRender::BranchRender(Ref<BranchModel> model)
    : _model(std::move(model)), _numPts(_model->getSpinePath()->totalDistroPoints()),
      _isEndBranch(!_model->hasChildren()), _pointAngleBatch(_numPts, true),
      _lastRenderedPath(_model->getSpinePath()->clone()) {
    updateWidths(0);
    _leftPoints.setLength(_numPts);
    _rightPoints.setLength(_numPts);
    _pointAngleFracs = _model->getSpinePath()->getDistroProgArray(false);
    _pointAngleFracs.setLength(_numPts);
    // The last sample must lie exactly on the tip, whatever the spacing gave.
    _pointAngleFracs.last() = 1;
    // A copy, because scaling by growth must leave the full-growth fractions as they are.
    _scaledPointAngleFracs = _pointAngleFracs.copy();

    const BezierPath& spine = *_model->getSpinePath();
    double length = 0;
    for (int i = 1; i < _numPts; ++i)
        length += pointDistance(spine.getRawPointAtFrac(_pointAngleFracs[i - 1]),
                                spine.getRawPointAtFrac(_pointAngleFracs[i]));
    // The share of the branch that the parent's wood runs into: 0.3 for a length of 300, and the
    // whole branch if it is 90 or shorter.
    if (length > 0) _jointReach = std::min(1.0, JOINT_BLEND_LENGTH / length);
}

void BranchRender::setColor(int color) {
    _color = color;
    _hasSegColors = false;
}

// The gradient stops run from the base to the tip.
void BranchRender::setColors(IntArray stops) {
    _hasSegColors = true;
    _sourceColorArr = std::move(stops);
    _segColors.setLength(_numPts);
    updateColors(0);
}

// Shows from the next updateColors on, and just on a branch that has a gradient, since
// updateColors returns early without one.
void BranchRender::overrideColorsInRange(FloatPair range, IntArray stops) {
    _hasSegColorsOverride = true;
    _overrideRange = range;
    _overrideColorArr = std::move(stops);
    _overrideBlendProg = 1;
}

// At 0 the gradient shows through unchanged, at 1 the override covers it.
void BranchRender::setSegOverrideProg(double prog) {
    if (prog == _overrideBlendProg) return;
    _overrideBlendProg = prog;
    updateColors(_lastGrowth);
}

void BranchRender::updateWidths(double growth) {
    _widthArr.setLength(_numPts);
    for (int i = 0; i < _numPts; ++i)
        _widthArr[i] = _model->getWidthAtProg(sampleProg(i, growth));
    _widthsUpdated = true;
}

void BranchRender::updateColors(double growth) {
    if (!_hasSegColors) return;
    // A prog below 0 takes the first stop.
    for (int i = 0; i < _numPts; ++i)
        _segColors[i] = ColorTools::blendSpectrum(_sourceColorArr, std::max(sampleProg(i, growth), 0.0));
    // The gradient was just worked out afresh, so a partial override blends with it and not with
    // an earlier blend.
    if (_hasSegColorsOverride) updateOverrideColors(growth);
}

void BranchRender::updateOverrideColors(double growth) {
    // A changed override alters neither growth nor shape, so needsRedraw has to be told.
    _colorsUpdated = true;
    for (int i = 0; i < _numPts; ++i) {
        const double frac = sampleProg(i, growth);
        if (!_overrideRange.isBetween(frac)) continue;
        // In a range of 0.4 to 0.6, a sample at 0.45 takes the colour a quarter of the way through
        // the override stops.
        int color = ColorTools::blendSpectrum(_overrideColorArr, _overrideRange.getProgBetween(frac));
        if (_overrideBlendProg != 1) color = blendColors(_segColors[i], color, _overrideBlendProg);
        _segColors[i] = color;
    }
}

Ref<BranchShadedSection> BranchRender::addShadedSection(const BranchShadedSection::Options& options) {
    // Sections draw in the order they were added, later ones over earlier ones.
    return _shadedSections.push(make<BranchShadedSection>(_leftPoints, _rightPoints, _drawnColors, options));
}

int BranchRender::getTipColor() const {
    return _hasSegColors ? _sourceColorArr.last() : _color;
}

/// A shade over the tip is left out: it is the shadow of whatever grows from there, which lies in front of
/// it.
int BranchRender::drawnTipColor() const {
    return colorAt(_numPts - 1);
}

// Runs after the joint colour and the drawn growth are set, since colorAt reads both, and before
// the sections draw, since they blend from this wood.
void BranchRender::updateDrawnColors() {
    _drawnColors.setLength(_numPts);
    for (int i = 0; i < _numPts; ++i)
        _drawnColors[i] = colorAt(i);
}

/// The joint's colour eases into the branch's own, and the growing tip carries it out while it is short.
int BranchRender::colorAt(int index) const {
    const int own = ownColorAt(index);
    if (!_parent) return own;
    // With a reach of 0.3, a sample at 0.15 is halfway through the blend, and one at 0.3 or beyond
    // has the branch's own colour.
    const double along = sampleProg(index, _drawnGrowth) / _jointReach;
    if (along >= 1) return own;
    return blendColors(_drawnJointColor, own, curveScurve(along));
}

const std::string& BranchRender::getLabel() const {
    return _model->getLabel();
}

bool BranchRender::needsRedraw(double growth) const {
    if (growth != _lastGrowth || _colorsUpdated || _widthsUpdated) return true;
    // A recoloured parent has to redraw its child too, as its wood runs into the child's base.
    if (_parent && jointColor() != _drawnJointColor) return true;
    if (!BezierUtil::pathsMatch(*_model->getSpinePath(), *_lastRenderedPath)) return true;
    return std::ranges::any_of(_shadedSections, &BranchShadedSection::changedSinceDrawn);
}

void BranchRender::render() {
    // The local growth may be eased further down, while _lastGrowth keeps the model's value,
    // because that is what the next pass compares with.
    double growth = _model->growth;
    const bool isGrowing = growth != _lastGrowth;
    if (growth == 0) {
        _lastGrowth = growth;
        return;
    }
    if (!needsRedraw(growth)) return;
    _lastGrowth = growth;
    _colorsUpdated = false;
    _widthsUpdated = false;
    const BezierPath& spine = *_model->getSpinePath();
    _lastRenderedPath->matchState(spine);

    if (isGrowing) {
        // A branch with nothing beyond it slows down towards its end. One with children keeps an
        // even pace, so that they take over without a jolt.
        if (_isEndBranch) growth = curveEaseOut(growth);
        _drawnGrowth = growth;
        for (int i = 0; i < _numPts; ++i)
            _scaledPointAngleFracs[i] = _pointAngleFracs[i] * growth;
        updateWidths(growth);
        updateColors(growth);
        // The updates just made can raise these flags again; left up, they would force another
        // redraw on the next pass.
        _widthsUpdated = false;
        _colorsUpdated = false;
    }
    _drawnJointColor = jointColor();
    const PointAnglePairs& samples = _pointAngleBatch.processPointsAndAnglesWithAscendingProgs(
        spine, growth == 1 ? _pointAngleFracs : _scaledPointAngleFracs);
    // Fills the edges that the knuckle test's drawing, the body and the sections all build on, so
    // it comes before any of them.
    placeEdges(samples);
    const bool hasKnuckle = bendsAtJoint(samples[0]);
    _tipPoint = spine.getRawPointAtFrac(_scaledPointAngleFracs.last());
    _tipRadius = _widthArr.last();

    double shadeBlend = 0;
    int shadeColor = 0;
    for (const auto& section : _shadedSections) {
        // Also sets the section's local range and visibility, which its render needs further down.
        shadeBlend = section->setProgs(growth);
        shadeColor = section->fillColor();
    }

    updateDrawnColors();
    graphics().clear();
    // From here on the order is the layering: the body covers the inner part of the knuckle and
    // the cap, and the shades lie over the body.
    if (hasKnuckle) drawKnuckle();
    if (_isEndBranch || isGrowing) drawTipCap(shadeBlend, shadeColor);
    drawBody();
    for (const auto& section : _shadedSections)
        section->render(graphics());
}

void BranchRender::placeEdges(const PointAnglePairs& samples) {
    for (int i = 0; i < _numPts; ++i) {
        const Point2d offset = polarToPoint(_widthArr[i], samples[i].ang + HALF_PI);
        // The right edge is stored backwards, sample 0 of 10 at index 9, so that left edge
        // followed by right edge is one closed outline that does not cross itself.
        _leftPoints[i] = samples[i].pt + offset;
        _rightPoints[_numPts - 1 - i] = samples[i].pt - offset;
    }
}

bool BranchRender::bendsAtJoint(const PointAnglePair& base) const {
    if (!_parent) return false;
    // The parent's end is the tip of its full curve, where this branch's base node sits.
    const PointAnglePair& parentEnd = _parent->getModel()->getEndCoords();
    return std::abs(angleDifference(base.ang, parentEnd.ang)) > KNUCKLE_TURN ||
           pointDistance(base.pt, parentEnd.pt) > KNUCKLE_STEP;
}

/// The parent's flat end rounded off, as wide as the wider of the two, so that no corner sticks out where a
/// narrower branch leaves it.
void BranchRender::drawKnuckle() {
    const Point2d joint = _parent->getModel()->getEndCoords().pt;
    graphics().beginFill(_drawnJointColor);
    graphics().drawCircle(joint.x, joint.y, std::max(_widthArr.first(), _parent->tipWidth()));
    graphics().endFill();
}

void BranchRender::drawTipCap(double shadeBlend, int shadeColor) {
    // While a branch is short its tip can still carry some of the parent's wood, so the cap takes
    // the mixed colour instead of the plain tip colour.
    int color = _parent ? colorAt(_numPts - 1) : getTipColor();
    // Where a shade reaches the growing tip, the cap is tinted as strongly as the shade, so that
    // it does not stand out from it.
    if (shadeBlend != 0) color = blendColors(color, shadeColor, shadeBlend);
    graphics().beginFill(color);
    graphics().drawCircle(_tipPoint.x, _tipPoint.y, _tipRadius);
    graphics().endFill();
}

/// A single colour is one outline; a gradient, or a joint whose wood differs, is a quad between each two
/// samples, its corners coloured.
void BranchRender::drawBody() {
    Graphics& pen = graphics();
    if (!_hasSegColors && _drawnColors.first() == _color) {
        pen.beginFill(_color);
        DrawUtil::drawPointChain(pen, _leftPoints);
        // The right edge starts at the tip, so it carries on from where the left one ended.
        DrawUtil::drawPointChain(pen, _rightPoints, false);
        pen.endFill();
        return;
    }
    for (int i = 0; i + 1 < _numPts; ++i) {
        const Point2d rightHere = _rightPoints[_numPts - 1 - i];
        const Point2d rightNext = _rightPoints[_numPts - 2 - i];
        const int here = _drawnColors[i];
        const int next = _drawnColors[i + 1];
        pen.beginFill(here);
        pen.moveTo(_leftPoints[i].x, _leftPoints[i].y);
        pen.lineTo(_leftPoints[i + 1].x, _leftPoints[i + 1].y);
        pen.lineTo(rightNext.x, rightNext.y);
        pen.lineTo(rightHere.x, rightHere.y);
        pen.endFill();
        // The numbers follow the order of the four corners above: 0 and 3 belong to this sample, 1
        // and 2 to the next, whose quad begins with the same colour.
        pen.overrideVertexColor(0, here);
        pen.overrideVertexColor(1, next);
        pen.overrideVertexColor(2, next);
        pen.overrideVertexColor(3, here);
    }
}

TreeRender::TreeRender(const TreeModel& model, const Array<std::string>& hiddenLabels) : _model(model) {
    for (const auto& branch : model.getBranchModels())
        if (!hiddenLabels.contains(branch->getLabel())) _branchRenders.push(make<BranchRender>(branch));
    // A second pass, because renderOf can find a child just when all the renders have been made.
    for (const auto& branch : _branchRenders)
        joinChildren(*branch->getModel(), branch.get());
}

/// A hidden connector hands its children on to the branch it grows from.
void TreeRender::joinChildren(const BranchModel& branch, const BranchRender* parent) {
    // If A carries a hidden B that carries C, then C is joined to A. A drawn child is not followed
    // further here; the constructor's loop comes to it in turn.
    for (const auto& child : branch.children()) {
        const Ref<BranchRender> drawn = renderOf(*child);
        if (drawn) {
            drawn->setParent(parent);
            continue;
        }
        joinChildren(*child, parent);
    }
}

// Compares the models themselves rather than their labels, and gives null for a hidden branch.
Ref<BranchRender> TreeRender::renderOf(const BranchModel& branch) const {
    for (const auto& render : _branchRenders)
        if (render->getModel().get() == &branch) return render;
    return nullptr;
}

void TreeRender::render() {
    for (const auto& branch : _branchRenders)
        branch->render();
    // Set after the branches are drawn, so a new strength shows on the next pass, when
    // changedSinceDrawn notices it.
    for (const auto& shading : _branchShadings)
        shading->setFadeIn(_model.getGrowth());
}

// Replaces gradients as well, so colours for single branches have to be set afterwards.
void TreeRender::setColor(int color) {
    for (const auto& branch : _branchRenders)
        branch->setColor(color);
}

void TreeRender::setSegColor(std::string_view label, int color) {
    getSegByLabel(label)->setColor(color);
}

void TreeRender::setSegColors(std::string_view label, IntArray stops) {
    getSegByLabel(label)->setColors(std::move(stops));
}

void TreeRender::overrideSegColorsInRange(std::string_view label, FloatPair range, IntArray stops) {
    getSegByLabel(label)->overrideColorsInRange(range, std::move(stops));
}

Ref<BranchShadedSection> TreeRender::addShadedSection(std::string_view label,
                                                      const BranchShadedSection::Options& options) {
    // Kept here as well as in its branch, so that render can fade all shades by the growth of the
    // whole tree.
    return _branchShadings.push(getSegByLabel(label)->addShadedSection(options));
}

// Null for a hidden or unknown label. The setters above use the result directly, so their label
// must name a drawn branch.
Ref<BranchRender> TreeRender::getSegByLabel(std::string_view label) const {
    for (const auto& branch : _branchRenders)
        if (branch->getLabel() == label) return branch;
    return nullptr;
}

} // namespace quillory::letter_t
