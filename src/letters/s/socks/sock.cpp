/*
 * Draws a pair-able sock as a striped tube that slides along a path towards a centre point while
 * its outline morphs from one stored shape to another. Once released, a sock is advanced by step,
 * which moves only counters; updateRender then turns the flow counter into an eased progress, a
 * length and a placement, and hands these to the renderer. That lays the rings, projects them and
 * fills the caller's layers. The distance query reads the length and progress left by the last
 * updateRender, so it must follow it.
 */
#include "letters/s/socks/sock.h"

#include "data/data_manager.h"
#include "display/draw_util.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "timing/curve_handler.h"

namespace quillory::letter_s {

namespace {

TubeOutline outlineOf(std::string_view group, int numSegs, double yScale) {
    const Ref<BezierPath> top = DataManager::getBezierPath(group, "top");
    const Ref<BezierPath> btm = DataManager::getBezierPath(group, "btm");
    return S_Util::getShapeOutlineData(numSegs, *top, *btm, *CurveHandler::sCurveHandler(), yScale);
}

} // namespace

// The first outline shows at progress 0 and the second at 1. Both need an entry for each of the
// numSegs + 1 rings, since a segment lies between two rings.
SockRender::SockRender(const Ref<ThreeDeePoint>& anchor, const SockLook& look, const IntArray& stripeColors,
                       TubeOutline rolledUp, TubeOutline rolledOut)
    : ThreeDeePart(anchor),
      _form(make<ThreeDeeStripedTube>(anchorPoint, look.numSegs + 1, look.pointsPerRing)),
      _endDisc(make<ThreeDeeVirtualDiscFixedArc>(anchorPoint, 1.0, look.pointsPerRing)),
      _sockDataA(std::move(rolledUp)), _sockDataB(std::move(rolledOut)), _numSegs(look.numSegs),
      _innerColor(look.innerColor) {
    _form->setColor(0xFFFFFF);
    _form->addStripes(look.numStripes, look.stripeOffset, stripeColors);
    _form->initSegmentBreaksByColor();
}

void SockRender::updateRender(const SockLayers& layers, const BezierPath& path, const Placement& placement,
                              const ThreeDeeTransform& transform) {
    // Rings must be in place before they are located and prepared for drawing; this also sets the
    // end disc that drawOpening fills.
    layRings(path, placement);
    _form->customLocate(transform);
    _form->prepareRangeRender(transform);
    drawGroups(layers, placement.reversed);
    drawOpening(layers.opening, transform);
}

void SockRender::layRings(const BezierPath& path, const Placement& placement) {
    // With start 800, end 500 and progress 0.5 the base is 650, so at length 200 a ring at x 0.25
    // lies at distance 700, or at 800 when reversed.
    const double base = blendNumbers(placement.start, placement.end, placement.prog);
    for (int i = 0; i <= _numSegs; ++i) {
        const Point3d ring = blendPoint3d(_sockDataA[i], _sockDataB[i], placement.prog);
        const double along = placement.reversed ? 1 - ring.x : ring.x;
        S_Util::placeRing(*_form, i,
                          path.getNormalizedPointAndAngleAtDistance(along * placement.length + base), ring,
                          i == 0 ? _endDisc.get() : nullptr);
    }
}

/// The half of the sock nearer its opening goes into the near layer.
void SockRender::drawGroups(const SockLayers& layers, bool reversed) {
    const int numGroups = _form->getNumGroupedSegments();
    for (int i = 0; i < numGroups; ++i) {
        // An odd count gives the middle group to the near layer: of 5, passes 0 to 2 go near, 3
        // and 4 far.
        Shape& layer = 2 * i < numGroups ? layers.nearHalf : layers.farHalf;
        _form->renderSegmentFromIndexToGraphics(layer.graphics(), reversed ? numGroups - 1 - i : i);
    }
}

void SockRender::drawOpening(Shape& layer, const ThreeDeeTransform& transform) {
    _endDisc->customLocate(transform);
    _endDisc->updateForRender(transform, true);
    layer.graphics().beginFill(_innerColor);
    DrawUtil::drawPointCircuit(layer.graphics(), _endDisc->getEdgePoints()->getPoints());
}

Sock::Sock(const Ref<ThreeDeePoint>& anchor, double initLength, double endLength, const SockLook& look,
           const IntArray& stripeColors, bool isTop)
    : ThreeDeePart(anchor), _isTop(isTop), _initLength(initLength), _endLength(endLength) {
    const double yScale = isTop ? -1 : 1;
    _sockRender =
        make<SockRender>(anchorPoint, look, stripeColors, outlineOf("S_sockA", look.numSegs, yScale),
                         outlineOf("S_sockB", look.numSegs, yScale));
}

void Sock::step(bool dragBoost) {
    if (!_isReleased) return;
    if (_flowComplete) {
        // A drag boost spends the whole wait in one step. The wait starts on the step after the
        // flow completes.
        _postCompleteCounter.step(dragBoost ? POST_COMPLETE_LENGTH : 1);
        return;
    }
    _flowCounter.step();
    if (_flowCounter.isComplete()) _flowComplete = true;
}

void Sock::updateRender(const SockLayers& layers, const ThreeDeeTransform& transform, const BezierPath& path,
                        double pathLength, double center) {
    if (!_isReleased) return;
    _easedFlowProg = clampToUnit(curveEaseOut(_flowCounter.getProg()));
    customLocate(transform);
    _sockRender->customLocate(transform);
    _sockLength = blendNumbers(_initLength, _endLength, curveEaseIn(_easedFlowProg));

    // The top sock slides in from the path's far end until its open end reaches the centre; the other from
    // the start until its far end does, and so opens at the centre too.
    const SockRender::Placement placement{
        .length = _sockLength,
        .start = _isTop ? pathLength - _sockLength : 0,
        .end = _isTop ? center : center - _sockLength,
        .reversed = !_isTop,
        .prog = _easedFlowProg,
    };
    _sockRender->updateRender(layers, path, placement, transform);
}

// The gap closes linearly in eased progress, as the placement does: path 1000, centre 500, length
// 200 and progress 0.25 give 300 * 0.75 = 225 for the top sock.
double Sock::getDistOfNearestEdgeToCenter(double pathLength, double center) const {
    const double gap = _isTop ? pathLength - (_sockLength + center) : center - _sockLength;
    return gap * (1 - _easedFlowProg);
}

} // namespace quillory::letter_s
