#include "threedee/tubes/hollow_tube.h"

#include "display/draw_util.h"
#include "geometry/points/point_set.h"
#include "threedee/tubes/tube_spine.h"

namespace quillory {

ThreeDeeCurvableSleeveHollowTube::ThreeDeeCurvableSleeveHollowTube(const Ref<ThreeDeePoint>& anchor,
                                                                   int numDiscs, int numRimPoints)
    : ThreeDeePart(anchor), _segmentColors(IntArray::filled(numDiscs - 1, 0xFFFFFF)) {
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

    // Starting halfway along the bottom makes the fill's triangles run straight from one rim to the other.
    const int middle = (first + last) / 2;
    target.beginFill(_segmentColors[first]);
    target.moveTo(_discs[middle]->btmPoint);
    traceBottomBack(target, middle - 1, first + 1);
    traceRimsAndTop(target, first, last);
    traceBottomBack(target, last - 1, middle);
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
