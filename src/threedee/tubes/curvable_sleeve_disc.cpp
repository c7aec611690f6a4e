/*
 * Draws a bendable tube as a filled outline stretched over a row of discs. A render places the
 * discs, joins neighbours by a tangent on either side, fills the result in the tube's own graphics
 * and then restacks the discs that are its children. Discs outside the child list are rendered
 * too, since the outline is measured from them. One subclass has a single body colour and can
 * follow a spine; the other has a colour per segment and works out which inner discs to show.
 */
#include "threedee/tubes/curvable_sleeve_disc.h"

#include "threedee/three_dee_maths.h"
#include "threedee/tubes/tube_spine.h"
#include "timing/curve_handler.h"

namespace quillory {

// The discs are not children yet: the subclasses choose which of them to add.
DiscTube::DiscTube(const Ref<ThreeDeePoint>& anchor, int numDiscs) : ThreeDeePart(anchor) {
    for (int i = 0; i < numDiscs; ++i)
        _discs.push(make<ThreeDeeDisc>(anchorPoint, INITIAL_TUBE_RADIUS));
}

void DiscTube::shift(Point3d offset) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->setCoords(disc->getCoords() + offset);
}

void DiscTube::setDiscColors(int color) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->setColor(color);
}

void DiscTube::setColors(int startCapColor, int bodyColor, int endCapColor) {
    // Comes first, since it repaints the discs and would wipe out the cap colours set below.
    setColor(bodyColor);
    _discs.first()->setColors(startCapColor, bodyColor);
    _discs.last()->setColors(bodyColor, endCapColor);
}

const TubeOutline& DiscTube::renderDiscs(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDisc>& disc : _discs)
        disc->locateAndRender(transform);

    // All discs are placed by now, which matters because a segment measures two of them. Five
    // discs give four segments, and one disc gives none.
    _outline.clear();
    for (int i = 0; i + 1 < numDiscs(); ++i) {
        const DiscForm from(*_discs[i]);
        const DiscForm to(*_discs[i + 1]);
        _outline.addSegment(ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(from, to, -1),
                            ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(from, to, 1));
    }
    return _outline;
}

void DiscTube::updateDiscDepths() {
    int numStacked = 0;
    for (const Ref<ThreeDeeDisc>& disc : _discs) {
        if (!contains(*disc)) continue;
        // Index 0 slides a disc beneath those already stacked, while numStacked puts it on top of
        // them. Three discs that all check as 1 end with the first on top; if none does, the last
        // is on top.
        setChildIndex(*disc, disc->getSideCheck() == 1 ? 0 : numStacked);
        ++numStacked;
    }
}

ThreeDeeCurvableSleeveDisc::ThreeDeeCurvableSleeveDisc(const Ref<ThreeDeePoint>& anchor, int numDiscs,
                                                       bool hideInnerDiscs)
    : DiscTube(anchor, numDiscs) {
    for (int i = 0; i < numDiscs; ++i)
        if (!hideInnerDiscs || isEndDisc(i)) addChild(getDisc(i));
}

void ThreeDeeCurvableSleeveDisc::setSpine(const BezierChain& path, const CurveHandler& radiusCurve,
                                          bool normalized) {
    for (int i = 0; i < numDiscs(); ++i) {
        // The end discs fall on 0 and 1. With five discs, disc 1 sits at 0.25.
        const double along = ratio(i, numDiscs() - 1);
        layOnSpine(*getDisc(i)->anchorPoint, path.samplePoint(along, normalized));
        setSegRad(i, radiusCurve.getVal(along));
    }
}

void ThreeDeeCurvableSleeveDisc::setSpineFromBezierEdgePair(const BezierChain& edgeA,
                                                            const BezierChain& edgeB,
                                                            const CurveHandler* spacing) {
    constexpr double LEAST_RADIUS = 0.001;
    for (int i = 0; i < numDiscs(); ++i) {
        const double even = ratio(i, numDiscs() - 1);
        const TubeSection section = sectionBetweenEdges(edgeA, edgeB, spacing ? spacing->getVal(even) : even);
        layOnSpine(*getDisc(i)->anchorPoint, {section.along, section.across});
        // The magnitude keeps the radius usable where the edges swap sides, and the floor keeps a
        // disc from shrinking to nothing where they meet: -12 becomes 12, and 0 becomes 0.001.
        setSegRad(i, std::fmax(std::abs(section.radius), LEAST_RADIUS));
    }
}

void ThreeDeeCurvableSleeveDisc::setColor(int color) {
    _bodyColor = color;
    setDiscColors(color);
}

void ThreeDeeCurvableSleeveDisc::customRender(const ThreeDeeTransform& transform) {
    renderDiscs(transform).draw(graphics(), _bodyColor);
    updateDiscDepths();
}

ThreeDeeCurvableSleeveWithSegmentedColors::ThreeDeeCurvableSleeveWithSegmentedColors(
    const Ref<ThreeDeePoint>& anchor, int numDiscs, bool hideDiscs)
    : DiscTube(anchor, numDiscs), _segColors(IntArray::filled(numDiscs - 1, 0xFFFFFF)),
      _hideDiscs(hideDiscs) {
    // The segments all start white, so with hideDiscs just the two end discs are shown at first.
    updateVisibleSides();
}

void ThreeDeeCurvableSleeveWithSegmentedColors::setColor(int color) {
    std::ranges::fill(_segColors, color);
    setDiscColors(color);
    _needSideUpdate = true;
}

void ThreeDeeCurvableSleeveWithSegmentedColors::setSegColor(int segment, int color) {
    // Segment i lies between discs i and i + 1. This side is painted before the range check, so
    // the last disc's index is accepted too: with five discs, segment 4 colours just the end cap.
    getDisc(segment)->setSideColor(1, color);
    if (!_segColors.hasIndex(segment)) return;
    getDisc(segment + 1)->setSideColor(0, color);
    _segColors[segment] = color;
    _needSideUpdate = true;
}

void ThreeDeeCurvableSleeveWithSegmentedColors::customRender(const ThreeDeeTransform& transform) {
    renderDiscs(transform).draw(graphics(), _segColors);
    // The child list is settled before the stacking, which skips discs that are not children.
    if (std::exchange(_needSideUpdate, false)) updateVisibleSides();
    updateDiscDepths();
}

void ThreeDeeCurvableSleeveWithSegmentedColors::updateVisibleSides() {
    for (int i = 0; i < numDiscs(); ++i) {
        const Ref<ThreeDeeDisc>& disc = getDisc(i);
        // An inner disc borders segments i - 1 and i. The end test has to stand before the colour
        // lookups, which would otherwise read index -1 or one past the last. With segments of red,
        // red and blue, disc 1 is hidden and disc 2 is shown.
        if (_hideDiscs && !isEndDisc(i) && _segColors[i] == _segColors[i - 1])
            removeChild(disc);
        else if (!disc->parent())
            addPart(disc);
    }
}

} // namespace quillory
