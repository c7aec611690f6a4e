#include "threedee/tubes/hollow_tube.h"

#include "display/color_tools.h"
#include "display/draw_util.h"
#include "geometry/points/point_set.h"
#include "threedee/tubes/tube_spine.h"

namespace quillory {
namespace {

/// A rung of a strip across a crescent, from a point of its near side to one of its far side.
struct Step {
    int a = 0;
    int b = 0;
};

} // namespace

ThreeDeeCurvableSleeveHollowTube::ThreeDeeCurvableSleeveHollowTube(const Ref<ThreeDeePoint>& anchor,
                                                                   int numDiscs, int numRimPoints)
    : ThreeDeePart(anchor), _segmentColors(IntArray::filled(numDiscs - 1, 0xFFFFFF)),
      _discShades(FloatArray::filled(numDiscs, 0)) {
    for (int i = 0; i < numDiscs; ++i)
        _discs.push(
            make<ThreeDeeVirtualDiscFixedArc>(anchorPoint, INITIAL_TUBE_RADIUS, numRimPoints, 0.0, PI));
}

void ThreeDeeCurvableSleeveHollowTube::setSegColor(int index, int color) {
    if (_segmentColors.hasIndex(index)) _segmentColors[index] = color;
}

void ThreeDeeCurvableSleeveHollowTube::initSegmentBreaksByColor() {
    findColorBreaks(_breaks);
}

void ThreeDeeCurvableSleeveHollowTube::initSegmentBreaksByFrequency(int segmentsPerGroup) {
    _breaks.clear();
    for (int i = 0; i < _discs.count(); i += std::max(segmentsPerGroup, 1))
        _breaks.push(i);
}

void ThreeDeeCurvableSleeveHollowTube::findColorBreaks(IntArray& breaks) const {
    breaks.clear();
    for (int i = 0; i < _discs.count(); ++i)
        if (i == 0 || i == numSegs() || _segmentColors[i] != _segmentColors[i - 1]) breaks.push(i);
}

void ThreeDeeCurvableSleeveHollowTube::prepareRangeRender(const ThreeDeeTransform& transform) {
    placeDiscs(transform, _breaks);
}

void ThreeDeeCurvableSleeveHollowTube::renderSegmentFromIndexToGraphics(Graphics& target, int group) const {
    const int first = _breaks[group];
    const int last = _breaks[group + 1];
    if (bulgeInto(first, last) >= bulgeInto(last, first))
        collectCrescent(first, last);
    else
        collectCrescent(last, first);
    stitchCrescent();

    orderStrip();
    target.beginFill(_segmentColors[first]);
    target.moveTo(_nearSide[_drawnNear.first()]);
    for (int i = 1; i < _drawnNear.count(); ++i)
        target.lineTo(_nearSide[_drawnNear[i]]);
    for (const int i : _drawnFar)
        target.lineTo(_farSide[i]);
    shadeGroup(target, first, last);
}

/// Horn, one side, the other horn, and back along the other side: the strip starts at the first point. A
/// strip that folds is cut up by the renderer, which needs each point only once; one that does not goes
/// through the points that pair up in its steps.
void ThreeDeeCurvableSleeveHollowTube::orderStrip() const {
    _drawnNear.clear();
    _drawnFar.clear();
    if (_stripFolds) {
        for (int i = 0; i < _nearSide.count(); ++i)
            _drawnNear.push(i);
        for (int i = _farSide.count() - 2; i >= 1; --i)
            _drawnFar.push(i);
        return;
    }
    const int steps = _nearSteps.count();
    _drawnNear.push(0);
    for (int i = 1; i < steps - 1; ++i)
        _drawnNear.push(_nearSteps[i]);
    _drawnNear.push(_nearSide.count() - 1);
    for (int i = steps - 2; i >= 1; --i)
        _drawnFar.push(_farSteps[i]);
}

/// Colours the points of the group in the order it was just drawn in: those of the near side, which all lie
/// on the horns' disc, then those of the far side.
void ThreeDeeCurvableSleeveHollowTube::shadeGroup(Graphics& target, int first, int last) const {
    const bool shaded = std::any_of(_discShades.begin() + first, _discShades.begin() + last + 1,
                                    [](double share) { return share > 0; });
    if (!shaded) return;
    // Every point of a group lies on one of its own discs, and many on the same one.
    const int color = _segmentColors[first];
    // Discs in a row most often share a shade, whether none or wholly beneath, and then the colour too.
    _discColors.clear();
    for (int disc = first; disc <= last; ++disc) {
        const double share = _discShades[disc];
        const bool sameShade = disc > first && share == _discShades[disc - 1];
        _discColors.push(sameShade ? _discColors.last() : blendColors(color, _shadeColor, share));
    }
    const int hornColor = _discColors[_hornDisc - first];
    const auto farColor = [&](int index) { return _discColors[farDiscOf(index) - first]; };

    _vertexColors.clear();
    for (int i = 0; i < _drawnNear.count(); ++i)
        _vertexColors.push(hornColor);
    for (const int i : _drawnFar)
        _vertexColors.push(farColor(i));
    target.setVertexColors(_vertexColors);
}

/// The far side starts and ends at the horns, and between them runs along the bottoms of the discs between,
/// round the far rim, and back along their tops.
int ThreeDeeCurvableSleeveHollowTube::farDiscOf(int index) const {
    const int step = _farDisc > _hornDisc ? 1 : -1;
    const int between = std::abs(_farDisc - _hornDisc) - 1;
    if (index == 0) return _hornDisc;
    if (index <= between) return _hornDisc + step * index;
    if (index <= between + _farRimPoints) return _farDisc;
    const int back = index - between - _farRimPoints;
    return back <= between ? _farDisc - step * back : _hornDisc;
}

/// How far a ring's rim bulges towards another ring, times their distance apart.
double ThreeDeeCurvableSleeveHollowTube::bulgeInto(int ring, int towards) const {
    const PointArray& rim = _discs[ring]->getEdgePoints()->getPoints();
    const Point2d bulge = rim[rim.count() / 2] - (rim.first() + rim.last()) / 2;
    return dot(bulge, _discs[towards]->anchorPoint->vPoint() - _discs[ring]->anchorPoint->vPoint());
}

/// The horns are the ends of the rim of `hornRing`. The far side runs along the bottoms to the other rim,
/// round it, and back along the tops.
void ThreeDeeCurvableSleeveHollowTube::collectCrescent(int hornRing, int farRing) const {
    const PointArray& hornRim = _discs[hornRing]->getEdgePoints()->getPoints();
    const PointArray& farRim = _discs[farRing]->getEdgePoints()->getPoints();
    const int step = farRing > hornRing ? 1 : -1;

    _nearSide.match(hornRim);
    _hornDisc = hornRing;
    _farDisc = farRing;
    _farRimPoints = farRim.count();
    _farSide.clear();
    _farSide.push(hornRim.first());
    for (int i = hornRing + step; i != farRing; i += step)
        _farSide.push(_discs[i]->btmPoint);
    for (const Point2d point : farRim)
        _farSide.push(point);
    for (int i = farRing - step; i != hornRing; i -= step)
        _farSide.push(_discs[i]->topPoint);
    _farSide.push(hornRim.last());
}

/// How far along a side each of its points lies, as a share of the side's length.
void ThreeDeeCurvableSleeveHollowTube::walkedShares(const PointArray& side, FloatArray& shares) {
    shares.clear();
    shares.push(0);
    for (int i = 1; i < side.count(); ++i)
        shares.push(shares.last() + pointDistance(side[i - 1], side[i]));
    if (shares.last() > 0)
        for (double& share : shares)
            share /= shares.last();
}

/// Walks both sides from each horn to the middle, each step moving on along one side or both, so that the
/// two keep level by the share of their length walked, without turning back on the last rung. Walking from
/// both horns lets each thin end of the crescent be laid from its tip, where a single walk from one horn
/// would reach the other with one side's points left over and no room to lay them. Where no step fits, the
/// strip folds, and the renderer cuts the outline up instead.
void ThreeDeeCurvableSleeveHollowTube::stitchCrescent() const {
    const PointArray& near = _nearSide;
    const PointArray& far = _farSide;
    const int nearEnd = near.count() - 1;
    const int farEnd = far.count() - 1;

    // Going ahead from a rung turns against the outline's own direction.
    double area = 0;
    for (int i = 1; i <= nearEnd; ++i)
        area += cross(near[i - 1], near[i]);
    for (int i = farEnd; i >= 1; --i)
        area += cross(far[i], far[i - 1]);
    const double ahead = area > 0 ? -1 : 1;
    const auto goesAhead = [&](int a, int b, Point2d next) {
        return cross(far[b] - near[a], next - near[a]) * ahead >= 0;
    };
    const auto stepFits = [&](const Step& from, const Step& to) {
        if (to.a == from.a) return goesAhead(from.a, from.b, far[to.b]);
        if (to.b == from.b) return goesAhead(from.a, from.b, near[to.a]);
        return goesAhead(from.a, from.b, far[to.b]) && goesAhead(from.a, to.b, near[to.a]);
    };

    walkedShares(near, _nearShares);
    walkedShares(far, _farShares);

    // Of the rungs one step away that lie within reach, the most level that fits, or failing that the most
    // level, in which case the strip folds.
    const auto pick = [&](const std::array<Step, 3>& steps, const Step& least, auto fits) {
        std::array<double, 3> apart;
        for (int i = 0; i < 3; ++i) {
            const Step& step = steps[i];
            const bool inReach =
                step.a >= least.a && step.b >= least.b && step.a <= nearEnd && step.b <= farEnd;
            apart[i] = inReach ? std::abs(_nearShares[step.a] - _farShares[step.b]) : INF;
        }
        int best = -1;
        for (int i = 0; i < 3; ++i)
            if (apart[i] < INF && (best < 0 || apart[i] < apart[best]) && fits(steps[i])) best = i;
        if (best >= 0) return steps[best];
        _stripFolds = true;
        best = 0;
        for (int i = 1; i < 3; ++i)
            if (apart[i] < apart[best]) best = i;
        return steps[best];
    };
    const auto record = [&](const Step& step) {
        _nearSteps.push(step.a);
        _farSteps.push(step.b);
    };

    _nearSteps.clear();
    _farSteps.clear();
    _stripFolds = false;
    const Step end{nearEnd, farEnd};
    Step at{0, 0};
    record(at);
    while (std::min(_nearShares[at.a], _farShares[at.b]) < 0.5 && (at.a < nearEnd || at.b < farEnd)) {
        const Step from = at;
        at = pick({{{at.a + 1, at.b + 1}, {at.a + 1, at.b}, {at.a, at.b + 1}}}, {0, 0},
                  [&](const Step& to) { return stepFits(from, to); });
        record(at);
    }

    const Step middle = at;
    const int fromTheEnd = _nearSteps.count();
    at = end;
    while (at.a != middle.a || at.b != middle.b) {
        record(at);
        const Step to = at;
        at = pick({{{at.a - 1, at.b - 1}, {at.a - 1, at.b}, {at.a, at.b - 1}}}, middle,
                  [&](const Step& from) { return stepFits(from, to); });
    }
    std::reverse(_nearSteps.begin() + fromTheEnd, _nearSteps.end());
    std::reverse(_farSteps.begin() + fromTheEnd, _farSteps.end());
}

void ThreeDeeCurvableSleeveHollowTube::customRender(const ThreeDeeTransform& transform, int direction) {
    findColorBreaks(_colorBreaks);
    placeDiscs(transform, _colorBreaks);

    graphics().clear();
    const int numRuns = _colorBreaks.count() - 1;
    for (int i = 0; i < numRuns; ++i) {
        const int run = direction == 1 ? i : numRuns - 1 - i;
        const int first = _colorBreaks[run];
        const int last = _colorBreaks[run + 1];
        graphics().beginFill(_segmentColors[first]);
        traceRimsAndTop(graphics(), first, last);
        traceBottomBack(graphics(), last - 1, first + 1);
    }
}

void ThreeDeeCurvableSleeveHollowTube::placeDiscs(const ThreeDeeTransform& transform,
                                                  const IntArray& breaks) {
    for (int i = 0; i < _discs.count(); ++i) {
        _discs[i]->customLocate(transform);
        _discs[i]->updateForRender(transform, std::ranges::binary_search(breaks, i));
    }
}

void ThreeDeeCurvableSleeveHollowTube::traceRimsAndTop(Graphics& target, int first, int last) const {
    DrawUtil::drawPointChain(target, _discs[first]->getEdgePoints()->getPoints(), false);
    for (int i = first + 1; i < last; ++i)
        target.lineTo(_discs[i]->topPoint);
    DrawUtil::drawReversePointChain(target, _discs[last]->getEdgePoints()->getPoints(), false);
}

void ThreeDeeCurvableSleeveHollowTube::traceBottomBack(Graphics& target, int from, int to) const {
    for (int i = from; i >= to; --i)
        target.lineTo(_discs[i]->btmPoint);
}

void ThreeDeeStripedTube::addStripe(double from, double to, int color) {
    // Rounded to a hundredth of a segment first, so that a fraction such as a third lands on a whole one.
    const auto segmentAt = [&](double fraction) { return roundToInt(numSegs() * 100 * fraction) / 100; };
    for (int i = segmentAt(from); i <= segmentAt(to); ++i)
        setSegColor(i, color);
}

void ThreeDeeStripedTube::addStripes(int count, int firstColor, const IntArray& colors) {
    for (int i = 0; i < count; ++i)
        addStripe(ratio(i, count), ratio(i + 1, count), colors[wrapIndex(firstColor + i, colors.count())]);
}

} // namespace quillory
