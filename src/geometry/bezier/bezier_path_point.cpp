/*
 * Implements a path point whose two handles are stored as x and y offsets from it. Scaling and
 * rotating therefore apply the same operation to position and handles, while moving the point
 * needs no work on the handles. Blending treats the position as a straight line but can turn the
 * handles by angle, which is where the helpers at the top come in.
 */
#include "geometry/bezier/bezier_path_point.h"

#include "geometry/pen.h"

namespace quillory {

namespace {

/// A shorter handle has no direction worth following.
constexpr double LEAST_STEERING_LENGTH = 2;

// Starts from the short turn and goes the other way round when its sign disagrees with the mode.
// From 0 to a quarter turn with mode -1, PI / 2 becomes -3 PI / 2. A turn of 0 stays 0 in either
// mode.
double findTurn(double from, double to, int angleMode) {
    const double turn = angleDifference(to, from);
    if (turn * angleMode >= 0) return turn;
    return turn > 0 ? turn - TWO_PI : turn + TWO_PI;
}

// The length is blended in every case, but a very short handle borrows the other's direction:
// lengths 1 and 9 at t = 0.25 give length 3 along b. Otherwise the angle swings from a's towards
// b's.
Point2d blendPolar(Point2d a, Point2d b, double t, int angleMode) {
    const double lengthA = pointLength(a);
    const double lengthB = pointLength(b);
    const double length = blendNumbers(lengthA, lengthB, t);
    if (lengthA < LEAST_STEERING_LENGTH) return scalePointToLength(b, length);
    if (lengthB < LEAST_STEERING_LENGTH) return scalePointToLength(a, length);
    const double angleA = vectorAngle(a);
    return polarToPoint(length, angleA + t * findTurn(angleA, vectorAngle(b), angleMode));
}

} // namespace

BezierPathPoint::BezierPathPoint(double x, double y, double length, double angle) : Vector2d(x, y) {
    initHandles(length, angle, length, angle + PI);
}

BezierPathPoint::BezierPathPoint(Point2d position, Point2d handleIn, Point2d handleOut)
    : Vector2d(position), _handles{Vector2d(handleIn), Vector2d(handleOut)} {}

void BezierPathPoint::blendPoints(const BezierPathPoint& a, const BezierPathPoint& b, BezierPathPoint& result,
                                  double t, bool linearHandles, int angleMode) {
    result.fromPoint(blendPoint2d(a, b, t));
    for (const int i : {0, 1}) {
        // Both handles are copied before the result is written, so result may be a or b itself.
        const Point2d from = a._handles[i];
        const Point2d to = b._handles[i];
        result._handles[i].fromPoint(linearHandles ? blendPoint2d(from, to, t)
                                                   : blendPolar(from, to, t, angleMode));
    }
}

void BezierPathPoint::initHandles(double length0, double angle0, double length1, double angle1) {
    // Turning a handle of length 0 would leave it a negative zero, whose angle reads as pi.
    setHandleAngleAndLengthByIndex(0, length0 == 0 ? 0 : angle0, length0);
    setHandleAngleAndLengthByIndex(1, length1 == 0 ? 0 : angle1, length1);
}

void BezierPathPoint::setHandleAngleAndLengthByIndex(int index, double angle, double length) {
    _handles[index].fromPoint(polarToPoint(length, angle));
}

void BezierPathPoint::setHandleLengths(double length0, double length1) {
    setHandleLength(0, length0);
    setHandleLength(1, length1);
}

void BezierPathPoint::setHandleAngles(double angle0, double angle1) {
    setHandleAngle(0, angle0);
    setHandleAngle(1, angle1);
}

// The length goes first: a handle is held as x and y, so one of length 0 could not remember an
// angle.
void BezierPathPoint::setHandleAngleAndLength(double angle, double length) {
    setBezierLength(length);
    setBezierAngle(angle);
}

// Offsets take the same factor as the position: a handle of (3, 4) scaled by 2 becomes (6, 8),
// wherever the point lies.
BezierPathPoint& BezierPathPoint::scale(double factor) {
    scaleX(factor);
    scaleY(factor);
    return *this;
}

BezierPathPoint& BezierPathPoint::rotate(double angle) {
    // The qualified call turns the position alone; an unqualified one would call this override
    // again without end.
    Vector2d::rotate(angle);
    for (Vector2d& handle : _handles)
        handle.rotate(angle);
    return *this;
}

void BezierPathPoint::scaleX(double factor) {
    x *= factor;
    for (Vector2d& handle : _handles)
        handle.x *= factor;
}

void BezierPathPoint::scaleY(double factor) {
    y *= factor;
    for (Vector2d& handle : _handles)
        handle.y *= factor;
}

// Only the coordinates change places. A reference taken earlier from getHandle(0) still refers to
// handle 0 and now reads the former outgoing offset.
void BezierPathPoint::reverse() {
    std::swap(_handles[0].x, _handles[1].x);
    std::swap(_handles[0].y, _handles[1].y);
}

Ref<Vector2d> BezierPathPoint::copy() const {
    return make<BezierPathPoint>(toPoint(), getHandleCoords(0), getHandleCoords(1));
}

Ref<BezierPathPoint> BezierPathPoint::clone() const {
    auto point = make<BezierPathPoint>();
    point->matchState(*this);
    return point;
}

void BezierPathPoint::matchState(const BezierPathPoint& other) {
    match(other);
    for (const int i : {0, 1})
        _handles[i].match(other._handles[i]);
    label = other.label;
}

void BezierPathPoint::render(Pen& pen) const {
    constexpr int HANDLE_COLORS[] = {0xFFFFFF, 0x000000};
    for (const int i : {0, 1}) {
        // The pen returns to the point each time, so that the second handle does not start at the
        // tip of the first. The incoming handle is white, the outgoing one black.
        pen.moveTo(toPoint());
        pen.lineStyle(1, HANDLE_COLORS[i]);
        pen.lineTo(getHandlePos(i));
    }
}

} // namespace quillory
