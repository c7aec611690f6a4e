/*
 * Builds the outlines of a square hand from half a row of fingers, and recuts its sides as flat,
 * shut or open. The half is sampled once and mirrored for the three shapes, so they have the same
 * number of points; a side allots its points for that number and later only moves them. Four such
 * sides, a quarter turn apart, make up the hand.
 */
#include "letters/j/juggle/juggle_hand_three_dee.h"

#include "geometry/bezier/bezier_util.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr int SAMPLES_PER_SEGMENT = 3;
constexpr double SHUT_FINGER_LENGTH = 1.0 / 3;
constexpr double OPEN_FINGER_LENGTH = 1.0 / 6;
constexpr double OPEN_EXTRA_EXTENT = 5;
constexpr double OPEN_FLARE = 1.1;

PointArray mirrorFingers(const PointArray& half, double width, double length) {
    // The last point of the half must have a nonzero x, as it becomes the edge. For points at 0, 5
    // and 10 and a width of 40 the scale is 2, and the row runs -20, -10, 0, 0, 10, 20.
    const double scale = width / 2 / half.last().x;
    PointArray fingers;
    for (const Point2d sample : half) {
        const Point2d point = scalePointY(sample, length) * scale;
        fingers.push(point);
        fingers.insert(0, scalePointX(point, -1));
    }
    return fingers;
}

} // namespace

HandShapes::HandShapes(const BezierPath& halfOutline, double thickness, double extent)
    : thickness(thickness) {
    const PointArray half = BezierUtil::getPointsFromBezierLoop(halfOutline, SAMPLES_PER_SEGMENT);
    flat = {mirrorFingers(half, thickness, 0), extent};
    shut = {mirrorFingers(half, thickness, SHUT_FINGER_LENGTH), extent};
    open = {mirrorFingers(half, thickness, OPEN_FINGER_LENGTH), extent + OPEN_EXTRA_EXTENT, OPEN_FLARE};
}

JuggleHandSide::JuggleHandSide(const Ref<ThreeDeePoint>& anchor, int numFingerPoints, double thickness,
                               double rote)
    : ThreeDeeShape(anchor, ThreeDeePointSet(anchor, numFingerPoints + 2 * NUM_SIDE_POINTS)),
      _halfThickness(thickness / 2), _rote(rote) {
    const Point2d offset = rotatePoint({0, _halfThickness}, rote);
    setCoords(0, offset.x, offset.y);
    setSideCheckIndices(NUM_SIDE_POINTS - 1, NUM_SIDE_POINTS, NUM_SIDE_POINTS + 1);
}

/// The outline runs up the left edge, over the fingers and down the right edge.
void JuggleHandSide::updateShapePoints(const HandShape& shape) {
    // With 20 finger points there are 28 in all: 0 to 3 go up the left, 27 to 24 up the right, and
    // the fingers fill 4 to 23. A shape with another number of fingers would leave points unplaced
    // or overwrite an edge.
    for (int i = 0; i < NUM_SIDE_POINTS; ++i) {
        const double up = ratio(i, NUM_SIDE_POINTS);
        const double flare = blendNumbers(1, shape.flare, curveEaseIn(up));
        placePoint(i, up * shape.extent, -_halfThickness, flare);
        placePoint(numPoints() - 1 - i, up * shape.extent, _halfThickness, flare);
    }
    for (int i = 0; i < shape.fingers.count(); ++i)
        placePoint(NUM_SIDE_POINTS + i, shape.extent - shape.fingers[i].y, shape.fingers[i].x, shape.flare);
}

void JuggleHandSide::placePoint(int index, double along, double across, double flare) {
    // The side already stands half a thickness off the axis, so the flare adds only the rest. At a
    // half of 20 and a flare of 1.1 the edge lies 22 across and 22 out, just where the next side's
    // edge does, and the corners stay closed.
    const Point2d turned = rotatePoint({across * flare, _halfThickness * (flare - 1)}, _rote);
    getPoint(index)->setCoords(along, turned.x, turned.y);
}

JuggleHandThreeDee::JuggleHandThreeDee(const Ref<ThreeDeePoint>& anchor, const HandShapes& shapes)
    : ThreeDeePartAlias(anchor) {
    for (int i = 0; i < std::ssize(sides); ++i)
        sides[i] =
            make<JuggleHandSide>(anchorPoint, shapes.flat.fingers.count(), shapes.thickness, i * HALF_PI);
    updateShapePoints(shapes.flat);
}

void JuggleHandThreeDee::updateShapePoints(const HandShape& shape) {
    for (const auto& side : sides)
        side->updateShapePoints(shape);
}

void JuggleHandThreeDee::setColors(const ArmColors& colors) {
    // Opposite sides are two apart and so get the same colour.
    for (int i = 0; i < std::ssize(sides); ++i)
        sides[i]->setColors(i % 2 == 0 ? colors.side : colors.front, colors.inner);
}

void JuggleHandThreeDee::customRender(const ThreeDeeTransform& transform) {
    for (const auto& side : sides)
        side->locateAndRender(transform);
}

bool JuggleHandThreeDee::hitTestPoint(double x, double y, bool shapeFlag) const {
    return hitsAny(sides, x, y, shapeFlag);
}

} // namespace quillory::letter_j
