/*
 * Draws a bendable tube as the silhouette around a row of balls, held as centre points and
 * matching radii. A render calls beginOutline to locate the centres and empty the outline, then
 * adds segments and fills them in the tube's graphics. That order matters, since screen centres
 * and radii are read from the located points. One subclass colours its segments separately and can
 * draw circles over the ends. The other puts a disc at either end, and needs its spine set again
 * after its render range changes.
 */
#include "threedee/tubes/curvable_sleeve_sphere.h"

#include "threedee/three_dee_maths.h"
#include "threedee/tubes/tube_spine.h"
#include "timing/curve_handler.h"

namespace quillory {

BallTube::BallTube(const Ref<ThreeDeePoint>& anchor, int numBalls)
    : ThreeDeePart(anchor), _centers(anchorPoint, numBalls),
      _radii(FloatArray::filled(numBalls, INITIAL_TUBE_RADIUS)) {}

TubeOutline& BallTube::beginOutline(const ThreeDeeTransform& transform) {
    _centers.customLocate(transform);
    _outline.clear();
    return _outline;
}

void BallTube::addSegmentsBetweenBalls() {
    // Four balls give three segments. A single ball gives none, so a capped tube of three sections
    // gets nothing from this loop.
    for (int i = 0; i + 1 < numBalls(); ++i) {
        const auto edge = [&](int side) {
            return tangentToBall(screenCenter(i), screenRadius(i), i + 1, side);
        };
        _outline.addSegment(edge(-1), edge(1));
    }
}

PointPair BallTube::tangentToBall(Point2d center, double radius, int ball, int side) const {
    return ThreeDeeMaths::getTangentCircleToCircle(center, radius, screenCenter(ball), screenRadius(ball),
                                                   side);
}

ThreeDeeCurvableSleeveSphere::ThreeDeeCurvableSleeveSphere(const Ref<ThreeDeePoint>& anchor, int numSections,
                                                           bool drawCaps)
    : BallTube(anchor, numSections), _segColors(IntArray::filled(numSections - 1, 0xFFFFFF)),
      _drawCaps(drawCaps) {
    constexpr double INITIAL_SPACING = 10;
    for (int i = 0; i < numSections; ++i) {
        setSegPos(i, {INITIAL_SPACING * i, 0});
        // Follows the placing, so the rest pose is the initial straight row, in which section 3
        // sits at x = 30.
        getSegPoint(i)->fuseInitCoords();
    }
}

void ThreeDeeCurvableSleeveSphere::setSegPos(int index, Point2d position) {
    layOnSpine(*getSegPoint(index), position);
}

void ThreeDeeCurvableSleeveSphere::customRender(const ThreeDeeTransform& transform) {
    TubeOutline& outline = beginOutline(transform);
    addSegmentsBetweenBalls();
    outline.draw(graphics(), _segColors);

    // The circles are drawn after the body so that they lie over its ends.
    if (!_drawCaps) return;
    const int last = numBalls() - 1;
    drawCap(0, _segColors[0]);
    // An end takes the colour of the segment beside it. This needs at least two sections, as a
    // single one has no segment colour to read.
    drawCap(last, _segColors[last - 1]);
}

void ThreeDeeCurvableSleeveSphere::drawCap(int index, int color) {
    const Point2d center = screenCenter(index);
    graphics().beginFill(color);
    // The radius already includes the depth, so the circle is as wide as the outline is at this
    // ball.
    graphics().drawCircle(center.x, center.y, screenRadius(index));
}

// Two of the sections are the caps, so five sections leave three balls.
ThreeDeeCurvableSleevePseudoDiscCapped::ThreeDeeCurvableSleevePseudoDiscCapped(
    const Ref<ThreeDeePoint>& anchor, int numSections)
    : BallTube(anchor, numSections - 2) {
    for (Ref<ThreeDeeDisc>& cap : _caps)
        cap = addChild(make<ThreeDeeDisc>(anchorPoint, INITIAL_TUBE_RADIUS));
}

void ThreeDeeCurvableSleevePseudoDiscCapped::setColors(int startCapColor, int bodyColor, int endCapColor) {
    _bodyColor = bodyColor;
    _caps[0]->setColors(startCapColor, bodyColor);
    _caps[1]->setColors(endCapColor, bodyColor);
}

void ThreeDeeCurvableSleevePseudoDiscCapped::setSpine(const BezierChain& path,
                                                      const CurveHandler& radiusCurve, bool normalized) {
    for (int i = 0; i < numBalls(); ++i) {
        // The balls divide the render range evenly and leave its ends to the caps. Three balls in
        // a range of 0.2 to 0.6 sit at 0.3, 0.4 and 0.5.
        layOnSpine(*getSegPoint(i), path.samplePoint(fractionOfBall(i), normalized));
        setSegRad(i, radiusCurve.getVal(fractionOfBall(i)));
    }
    for (const int end : {0, 1}) {
        const double along = _renderRange.getNum(end);
        // The caps follow the same choice as the balls, so that both measure fractions of the path
        // alike.
        const PointAnglePair onSpine =
            normalized ? path.getNormalizedPointAndAngleAtFrac(along) : path.getPointAndAngleAtFrac(along);
        // In a range that rises, the path's angle points into the tube at the start and out of it
        // at the end, so the end cap is turned by PI. On a path along positive x the caps face (1,
        // 0, 0) and (-1, 0, 0).
        const Point2d inward = polarToPoint(1, onSpine.ang + end * PI);
        _caps[end]->setOrientData({inward.x, 0, inward.y});
        _caps[end]->setR(radiusCurve.getVal(along));
        layOnSpine(*_caps[end]->anchorPoint, onSpine.pt);
    }
}

void ThreeDeeCurvableSleevePseudoDiscCapped::setSpineFromBezierEdgePair(const BezierChain& edgeA,
                                                                        const BezierChain& edgeB) {
    for (int i = 0; i < numBalls(); ++i) {
        const TubeSection section = sectionBetweenEdges(edgeA, edgeB, fractionOfBall(i));
        // Putting across first lays the values of the graphs on x and their run on z.
        layOnSpine(*getSegPoint(i), {section.across, section.along});
        setSegRad(i, section.radius);
    }
    for (const int end : {0, 1}) {
        const TubeSection section = sectionBetweenEdges(edgeA, edgeB, _renderRange.getNum(end));
        _caps[end]->setOrientData(Vector3D::Z_AXIS);
        _caps[end]->setR(std::abs(section.radius));
        layOnSpine(*_caps[end]->anchorPoint, {section.across, section.along});
    }
}

void ThreeDeeCurvableSleevePseudoDiscCapped::customRender(const ThreeDeeTransform& transform) {
    TubeOutline& outline = beginOutline(transform);
    for (const Ref<ThreeDeeDisc>& cap : _caps)
        cap->locateAndRender(transform);

    // The forms are read after both caps have been rendered, so they hold the caps' places in this
    // view.
    const DiscForm start(*_caps[0]);
    const DiscForm end(*_caps[1]);
    const int last = numBalls() - 1;
    const auto rimEnd = [](const DiscForm& cap, int side) {
        // A disc seen at a slant shows as an ellipse, whose long axis lies at right angles to
        // rote. With a centre of (100, 50), a radius of 20 and a rote of 0, sides -1 and 1 give
        // (100, 30) and (100, 70).
        return cap.center + polarToPoint(cap.anchorRadius, cap.rote + side * HALF_PI);
    };
    const auto leavingStart = [&](int side) {
        // The start cap counts as a full circle for finding the tangent, but the edge begins at
        // the end of its rim, which cuts the body off flat. Of the tangent itself just the second
        // point is used.
        return PointPair{rimEnd(start, side),
                         tangentToBall(start.center, start.anchorRadius, 0, side).pointB};
    };
    const auto reachingEnd = [&](int side) {
        return PointPair{tangentToBall(end.center, end.anchorRadius, last, -side).pointA, rimEnd(end, -side)};
    };

    outline.addSegment(leavingStart(-1), leavingStart(1));
    addSegmentsBetweenBalls();
    outline.addSegment(reachingEnd(-1), reachingEnd(1));
    outline.draw(graphics(), _bodyColor);
}

} // namespace quillory
