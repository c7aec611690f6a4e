/*
 * Builds a striped ridge along part of a row of guide nodes and draws it. The constructor fixes
 * the node range, the stripe count and the heights, and makes outlines that reuse the points of
 * four sets: base and top, near and far. onFormUpdate moves those points to follow the guide, and
 * customRender locates and fills them, so an update must come before a drawing for the ridge to
 * match the current form.
 */
#include "letters/z/zebra/zebra_crest.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_maths.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

// Goes along one edge and back along the other to make a closed outline: a span of 4 gives 10
// points. Neighbouring stripes share their boundary nodes, so no gap opens between them.
ThreeDeePointList band(const ThreeDeePointSet& along, const ThreeDeePointSet& back, int first, int span) {
    ThreeDeePointList points;
    for (int k = 0; k <= span; ++k)
        points.push(along[first + k]);
    for (int k = span; k >= 0; --k)
        points.push(back[first + k]);
    return points;
}

} // namespace

ZebraCrest::ZebraCrest(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, Ref<PointSet> guideNodes,
                       const Palette& crestPalette, double startFrac, double endFrac,
                       Watch<HeadTwistSource> twist)
    : ZebraPart(anchor), _guideNodes(std::move(guideNodes)),
      _sideColorLight(crestPalette.getColor("side.white")),
      _sideColorDark(crestPalette.getColor("side.black")),
      _faceColorLight(crestPalette.getColor("face.white")),
      _faceColorDark(crestPalette.getColor("face.black")), _twistHandler(std::move(twist)) {
    // Crest stripes are two thirds as long as the body's.
    const int span = segsPerStripe() * 2 / 3;
    const int count = _guideNodes->numPoints();
    _indexA = static_cast<int>(std::round(count * startFrac));
    const int end = static_cast<int>(std::round(count * endFrac));
    // The length is rounded up to whole stripes, so the last node may pass endFrac. With 100 guide
    // nodes, fractions 0.18 and 0.5 and a span of 12, the 32 steps become 36: 37 nodes, 3 stripes
    // and a last index of 54.
    const int nodes = static_cast<int>(std::ceil(ratio(end - _indexA, span))) * span + 1;
    numStripes = (nodes - 1) / span;
    _indexB = _indexA + nodes - 1;
    const double width = profile.getLastPoint()->x;
    for (int i = 0; i < nodes; ++i)
        _yVals.push(profile.getYForX(width * ratio(i, nodes - 1)));
    _basePointsNear = make<ThreeDeePointSet>(anchorPoint, nodes);
    _basePointsFar = make<ThreeDeePointSet>(anchorPoint, nodes);
    _topPointsNear = make<ThreeDeePointSet>(anchorPoint, nodes);
    _topPointsFar = make<ThreeDeePointSet>(anchorPoint, nodes);
    for (int k = 0; k < numStripes; ++k) {
        topPtSets.push(band(*_topPointsFar, *_topPointsNear, span * k, span));
        sidePtSets.push(band(*_basePointsNear, *_topPointsNear, span * k, span));
    }
    capPoints = {(*_basePointsFar)[0], (*_basePointsNear)[0], (*_topPointsNear)[0], (*_topPointsFar)[0]};
}

void ZebraCrest::onFormUpdate(double headTwist) {
    _headTwist = headTwist;
    const PointSet& guide = *_guideNodes;
    for (int b = _indexA; b <= _indexB; ++b) {
        const int i = b - _indexA;
        const Point2d p = guide.getPoint(b);
        // The direction at a node is halfway between those of the segments before and after it,
        // and the ridge rises at a right angle to that.
        const double along = blendAngle(angleBetweenPoints(p, guide.getWrappedPoint(b - 1)),
                                        angleBetweenPoints(guide.getWrappedPoint(b + 1), p), 0.5);
        Point2d top = p + polarToPoint(_yVals[i], along - HALF_PI);
        double thickness = THICKNESS;
        // During the intro the top grows out of the outline: at 0.5 the ridge has half its height
        // and a thickness of 15.
        if (_introProg < 1) {
            top = blendPoint2d(p, top, _introProg);
            thickness = _introProg * THICKNESS;
        }
        // Without a twist source the crest stays straight.
        const double twist = _twistHandler ? _twistHandler->getTwistAtIndex(b) : 0;
        const double pivot = _twistHandler ? _twistHandler->getTwistXAtIndex(b) : 0;
        // Each pair holds x and depth, the two coordinates that a turn about an upright line
        // changes. Height is added below as -y, since the guide's y runs downward.
        const Point2d baseNear = twistAboutUpright({p.x, -thickness / 2}, twist, pivot);
        const Point2d baseFar = twistAboutUpright({p.x, thickness / 2}, twist, pivot);
        const Point2d topNear = twistAboutUpright({top.x, -thickness / 2}, twist, pivot);
        const Point2d topFar = twistAboutUpright({top.x, thickness / 2}, twist, pivot);
        _basePointsNear->setPoint(i, baseNear.x, baseNear.y, -p.y);
        _basePointsFar->setPoint(i, baseFar.x, baseFar.y, -p.y);
        _topPointsNear->setPoint(i, topNear.x, topNear.y, -top.y);
        _topPointsFar->setPoint(i, topFar.x, topFar.y, -top.y);
    }
}

/// The crest turns with the head node by node, so the drawing's own twist is undone.
void ZebraCrest::customRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform untwisted = transform;
    untwisted.insertRotation(rote3dAboutZ(-_headTwist));
    for (const auto& set : {_basePointsNear, _basePointsFar, _topPointsNear, _topPointsFar})
        set->customLocate(untwisted);
    Graphics& drawing = graphics();
    drawing.clear();
    for (int k = 0; k < numStripes; ++k) {
        const bool light = k % 2 == 0;
        // The top is filled only when its winding shows it facing the viewer, and the near side is
        // painted after it. The top uses the side colours and the near side the face colours.
        if (ThreeDeeMaths::getWindingDir(topPtSets[k]) == -1) {
            drawing.beginFill(light ? _sideColorLight : _sideColorDark);
            ThreeDeeDrawUtil::renderCircuit(drawing, topPtSets[k]);
        }
        drawing.beginFill(light ? _faceColorLight : _faceColorDark);
        ThreeDeeDrawUtil::renderCircuit(drawing, sidePtSets[k]);
    }
    // The cap closes the end at the first node and is light to match stripe 0. Its points are
    // listed so that winding 1 is the visible way round.
    if (ThreeDeeMaths::getWindingDir(capPoints) == 1) {
        drawing.beginFill(_sideColorLight);
        ThreeDeeDrawUtil::renderCircuit(drawing, capPoints);
    }
}

} // namespace quillory::letter_z
