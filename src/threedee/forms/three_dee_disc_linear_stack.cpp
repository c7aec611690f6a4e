/*
 * Builds a turned shape from a row of discs and redraws the sides between them at each render.
 * Shaping sets the place and radius of each disc, and colouring decides which inner discs show as
 * seams. Rendering places the discs first, because the quads that bridge each neighbouring pair
 * are measured from the placed discs.
 */
#include "threedee/forms/three_dee_disc_linear_stack.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/drawing/three_dee_bridge_util.h"

namespace quillory {
namespace {

constexpr double INITIAL_RADIUS = 10;

void fillQuad(Graphics& surface, int color, const std::array<Point2d, 4>& corners) {
    surface.beginFill(color);
    for (const Point2d& corner : corners)
        surface.moveOrLineTo(corner, &corner == &corners.front());
}

} // namespace

ThreeDeeDiscLinearStack::ThreeDeeDiscLinearStack(const Ref<ThreeDeePoint>& anchor, int numDiscs)
    : ThreeDeePart(anchor), _segColors(IntArray::filled(numDiscs - 1, 0xFFFFFF)), _numSegs(numDiscs - 1) {
    // Only the two ends start visible, because the segments all start in the same colour and so
    // there are no seams.
    for (int i = 0; i < numDiscs; ++i)
        _discs.push(addFgClip(make<ThreeDeeDisc>(anchorPoint, INITIAL_RADIUS)))
            ->setVisible(i == 0 || i == _numSegs);
}

void ThreeDeeDiscLinearStack::setBezierWidths(const BezierPath& profile, Vector3D axis) {
    for (int i = 0; i <= _numSegs; ++i)
        shapeDisc(i, profile.getNormalizedPointAtFrac(ratio(i, _numSegs)), axis);
}

void ThreeDeeDiscLinearStack::setFunctionWidthAndXDistro(const Invoker<Point2d(double)>& profileAtFrac,
                                                         Vector3D axis) {
    for (int i = 0; i <= _numSegs; ++i)
        shapeDisc(i, profileAtFrac(ratio(i, _numSegs)), axis);
}

void ThreeDeeDiscLinearStack::shapeDisc(int index, Point2d onProfile, Vector3D axis) {
    ThreeDeeDisc& disc = *_discs[index];
    disc.setCoords(axis * onProfile.x);
    disc.setOrientData(axis);
    // A profile that dips below the axis still gives a positive radius.
    disc.r = std::abs(onProfile.y);
}

void ThreeDeeDiscLinearStack::setSegmentColor(int segment, int color) {
    _segColors[segment] = color;
    colorDisc(segment);
    colorDisc(segment + 1);
}

void ThreeDeeDiscLinearStack::colorDisc(int index) {
    // The clamps give an end disc its only neighbour on both sides: with 4 segments, disc 4 reads
    // segment 3 twice.
    const int before = _segColors[std::max(index - 1, 0)];
    const int after = _segColors[std::min(index, _numSegs - 1)];
    _discs[index]->setColors(before, after);
    if (!_showingAllDiscs) _discs[index]->setVisible(index == 0 || index == _numSegs || before != after);
}

void ThreeDeeDiscLinearStack::setColor(int color) {
    for (int i = 0; i < _numSegs; ++i)
        setSegmentColor(i, color);
}

void ThreeDeeDiscLinearStack::setColors(int firstCap, int body, int lastCap) {
    // The body goes first because it recolours the end discs too and would overwrite the caps.
    setColor(body);
    _discs.first()->setColors(firstCap, body);
    _discs[_numSegs]->setColors(body, lastCap);
}

void ThreeDeeDiscLinearStack::showAllDiscs() {
    _showingAllDiscs = true;
    for (const auto& disc : _discs)
        disc->setVisible(true);
}

void ThreeDeeDiscLinearStack::customRender(const ThreeDeeTransform& transform) {
    for (const auto& disc : _discs) {
        // Rendering a disc sets its visibility from culling alone, which would bring hidden inner
        // discs back, so the earlier choice is restored afterwards.
        const bool wasVisible = disc->visible();
        disc->locateAndRender(transform);
        disc->setVisible(wasVisible);
    }
    drawSides();
    updateDepths();
}

void ThreeDeeDiscLinearStack::drawSides() {
    graphics().clear();
    std::array<Point2d, 4> previous;
    for (int i = 0; i < _numSegs; ++i) {
        const auto side = ThreeDeeBridgeUtil::getBridgeDiscData(*_discs[i], *_discs[i + 1]);

        // Neighbouring sides touch their shared disc at different places, which leaves a gap across it.
        if (i > 0) fillQuad(graphics(), _segColors[i - 1], {previous[1], side[0], side[3], previous[2]});
        fillQuad(graphics(), _segColors[i], side);
        // Corners 1 and 2 of this side lie on the disc shared with the next segment, where they
        // start the next gap quad.
        previous = side;
    }
}

} // namespace quillory
