/*
 * Bends two strokes round the upright axis until they close into a vase. Each half builds its flat
 * faces once, on the points of five arcs, so moving those points reshapes the faces. A change of
 * progress blends the profile first, then each half lays its arcs from it, bends them and takes
 * new colours. The constructors lay out no arc, so setProg has to run before the first render.
 * Rendering locates the arcs before it draws the faces that span them.
 */
#include "letters/v/vase/letter_to_vase_transformer.h"

#include "display/color_tools.h"
#include "geometry/morph/bezier_sequence.h"
#include "runtime/system_config.h"
#include "threedee/forms/three_dee_loose_shape.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_v {

namespace {

/// The arc's radius at the start: so large that the stroke looks straight.
constexpr double STRAIGHT_ARC_RADIUS = 2500;

/// Keeps a stroke's inner wall off the axis, where its arc would have no length.
constexpr double MIN_RADIUS = 0.0001;

// Faces wear these from makeFace until setColors gives them the stroke's own colours.
constexpr int UNCOLORED_CAP = 0x999999;
constexpr int UNCOLORED_TOP = 0xFFFFFF;
constexpr int UNCOLORED_SIDE = 0x666666;

/// Every point of the arc at this distance from the axis and this height, as its rest pose.
void placeArcProfile(ThreeDeePointSet& arc, double radius, double height) {
    // bendArc reads the radius back from this pose, as ix, each time it bends the arc.
    for (const auto& point : arc)
        point->setRestPose({radius, 0, height});
}

} // namespace

LetterToVaseTransformerHalf::LetterToVaseTransformerHalf(const Ref<ThreeDeePoint>& anchor, double thickness,
                                                         int side)
    : ThreeDeePart(anchor), _numArcPoints(SystemConfig::iPadEquivalent > 5 ? 64 : 32),
      _topOuter(anchorPoint, _numArcPoints), _topInner(anchorPoint, _numArcPoints),
      _btmOuter(anchorPoint, _numArcPoints), _btmInner(anchorPoint, _numArcPoints),
      _midInner(anchorPoint, _numArcPoints), _initArcDist(thickness), _side(side) {
    // 32 points make 31 spans, so a half then holds 2 caps and 3 * 31 wall faces, 95 in all.
    const int last = _numArcPoints - 1;
    _caps.push(makeFace({_topOuter[last], _topInner[last], _midInner[last], _btmInner[last], _btmOuter[last]},
                        UNCOLORED_CAP));
    // The corners run the other way round than on the first cap, because this cap closes the
    // opposite end and a one-sided face shows by its winding.
    _caps.push(
        makeFace({_btmOuter[0], _btmInner[0], _midInner[0], _topInner[0], _topOuter[0]}, UNCOLORED_CAP));
    for (int i = 0; i < last; ++i) {
        _tops.push(makeFace({_topOuter[i + 1], _topOuter[i], _topInner[i], _topInner[i + 1]}, UNCOLORED_TOP));
        _outerSides.push(
            makeFace({_topOuter[i], _topOuter[i + 1], _btmOuter[i + 1], _btmOuter[i]}, UNCOLORED_SIDE));
        // The inner wall stops at the mid arc; the lower inner arc gives corners to the caps
        // alone.
        _innerSides.push(
            makeFace({_topInner[i + 1], _topInner[i], _midInner[i], _midInner[i + 1]}, UNCOLORED_SIDE));
    }
}

Ref<ThreeDeeLooseShape> LetterToVaseTransformerHalf::makeFace(ThreeDeePointList corners, int color) {
    auto face = make<ThreeDeeLooseShape>(std::move(corners));
    face->setColor(color);
    face->setOneSided(true);
    // The left half mirrors x, which reverses the winding of its corners, so the visible side
    // flips with it.
    face->setSideFlip(_side);
    addPart(face);
    return _faces.push(face);
}

void LetterToVaseTransformerHalf::updatePath(const BezierPath& profile) {
    // The profile must carry these four labels, as each result is dereferenced at once. Its y runs
    // downward, hence the negated heights below.
    const Point2d topOuter = *profile.getPointByLabel("topOuter");
    const Point2d topInner = *profile.getPointByLabel("topInner");
    const Point2d mid = *profile.getPointByLabel("mid");
    const Point2d btmOuter = *profile.getPointByLabel("btmOuter");
    // At radius 0 a fully bent arc would have neither length nor radius, and bendArc would divide
    // 0 by 0.
    const double innerRadius = std::max(mid.x, MIN_RADIUS);
    placeArcProfile(_topOuter, topOuter.x, -topOuter.y);
    placeArcProfile(_topInner, topInner.x, -topInner.y);
    placeArcProfile(_midInner, innerRadius, -mid.y);
    placeArcProfile(_btmOuter, btmOuter.x, -btmOuter.y);
    placeArcProfile(_btmInner, innerRadius, -btmOuter.y);
}

// Call updatePath first, since the bend starts from the radius laid there.
void LetterToVaseTransformerHalf::setProg(double prog) {
    for (ThreeDeePointSet* arc : {&_topOuter, &_topInner, &_btmOuter, &_btmInner, &_midInner})
        bendArc(*arc, prog);
}

/// From a nearly straight run of the letter's thickness, at the arc's distance from the axis, to a half
/// circle of that radius round the axis.
void LetterToVaseTransformerHalf::bendArc(ThreeDeePointSet& arc, double prog) const {
    const double profileRadius = arc.first()->ix;
    // The floor also keeps a negative prog out of the fractional power, which would give NaN. At
    // the floor the power is already 0.1, so an arc of radius 100 starts at 2400 * 0.9 + 100 * 0.1
    // = 2170.
    const double q = std::max(prog, MIN_RADIUS);
    const double arcRadius =
        blendNumbers(STRAIGHT_ARC_RADIUS - profileRadius, profileRadius, std::pow(q, 0.25));
    const double arcLength = blendNumbers(_initArcDist, PI * profileRadius, q);
    const int last = _numArcPoints - 1;
    for (int i = 0; i <= last; ++i) {
        // Angles spread evenly about 0. At prog 1 the length is PI times the radius, so they run
        // from -PI/2 to PI/2 and both ends reach x = 0, where the two halves meet.
        const double theta = (arcLength * i / last - arcLength / 2) / arcRadius;
        ThreeDeePoint& point = *arc[i];
        // At theta 0 this is profileRadius whatever the bend, so the arc's middle keeps its
        // distance from the axis while its ends curl in.
        point.x = (arcRadius * std::cos(theta) + profileRadius - arcRadius) * _side;
        point.y = arcRadius * std::sin(theta);
    }
}

void LetterToVaseTransformerHalf::setColors(int top, int outer, int inner, int cap) {
    for (const auto& face : _tops)
        face->setColor(top);
    for (const auto& face : _outerSides)
        face->setColor(outer);
    for (const auto& face : _innerSides)
        face->setColor(inner);
    for (const auto& face : _caps)
        face->setColor(cap);
}

void LetterToVaseTransformerHalf::updateRender(const ThreeDeeTransform& transform) {
    graphics().clear();
    for (ThreeDeePointSet* arc : {&_topOuter, &_topInner, &_btmOuter, &_btmInner, &_midInner})
        arc->customLocate(transform);
    for (const auto& face : _faces)
        face->customRender(transform);
    updateDepths();
}

LetterToVaseTransformer::LetterToVaseTransformer(const Ref<ThreeDeePoint>& anchor,
                                                 Ref<BezierPath> letterProfile, Ref<BezierPath> vaseProfile,
                                                 double thickness, StrokeColors colors)
    : ThreeDeePart(anchor),
      _blendedPath(make<BezierPathBlended>(std::move(letterProfile), std::move(vaseProfile))),
      _colors(colors) {
    for (const int side : {1, -1})
        addPart(_halves.push(make<LetterToVaseTransformerHalf>(anchorPoint, thickness, side)));
}

void LetterToVaseTransformer::setProg(double prog) {
    _blendedPath->setProg(prog);
    for (const auto& half : _halves) {
        half->updatePath(*_blendedPath);
        half->setProg(prog);
        // The inner walls start in the outer colour and reach their own at prog 1.
        half->setColors(_colors.rim, _colors.outer, blendColors(_colors.outer, _colors.inner, prog),
                        _colors.edge);
    }
}

void LetterToVaseTransformer::customRender(const ThreeDeeTransform& transform) {
    for (const auto& half : _halves) {
        half->customLocate(transform);
        half->updateRender(transform);
    }
}

} // namespace quillory::letter_v
