/*
 * Works out where the mirrors stand over the chamber, cuts outlines to them, and builds the
 * matrices that carry the picture to the screen. Testing and cutting both go by the depth inside a
 * side, which is 60 at the triangle's centre.
 */
#include "letters/k/kaleidoscope/mirror_triangle.h"

namespace quillory::letter_k {
namespace {

constexpr int NUM_SIDES = 3;
constexpr double THIRD_TURN = TWO_PI / NUM_SIDES;

/// Off the chamber's centre, on the side where the pieces gather.
constexpr Point2d CENTER{0, -0.75 * MirrorTriangle::RADIUS};

} // namespace

MirrorTriangle::MirrorTriangle(double turn) : _turn(turn), _center(rotatePoint(CENTER, turn)) {
    for (int side = 0; side < NUM_SIDES; ++side)
        _inward[side] = polarToPoint(1, turn + HALF_PI + side * THIRD_TURN);
}

bool MirrorTriangle::contains(Point2d point, double margin) const {
    return std::min({depthInside(0, point), depthInside(1, point), depthInside(2, point)}) > -margin;
}

void MirrorTriangle::clip(PointArray& outline, PointArray& scratch) const {
    for (int side = 0; side < NUM_SIDES; ++side) {
        scratch.clear();
        for (int i = 0; i < outline.count(); ++i) {
            const Point2d from = outline[i];
            const Point2d to = outline[wrapIndex(i + 1, outline.count())];
            const double fromDepth = depthInside(side, from);
            const double toDepth = depthInside(side, to);
            if (fromDepth > 0) scratch.push(from);
            // Just one of the two depths is above 0 here, so the divisor cannot be 0. From a depth
            // of 30 to one of -10, the cut lies 0.75 of the way along.
            if ((fromDepth > 0) != (toDepth > 0))
                scratch.push(blendPoint2d(from, to, fromDepth / (fromDepth - toDepth)));
        }
        std::swap(outline, scratch);
    }
}

Matrix2d MirrorTriangle::getViewMatrix() const {
    Matrix2d matrix;
    // Undoing the turn first brings the triangle's centre back to CENTER, which the shift then
    // moves to the origin.
    matrix.rotate(-_turn);
    matrix.translate(-CENTER.x, -CENTER.y);
    return matrix;
}

Matrix2d MirrorTriangle::getReflection(const IntArray& sides) {
    Matrix2d matrix;
    matrix.scale(1, -1);
    Point2d center;
    double across = PI + PI / 6;
    // Neighbouring centres lie twice 60 apart, which equals RADIUS.
    double stride = RADIUS;
    for (const int side : sides) {
        across += side * THIRD_TURN;
        matrix.rotate(-across);
        matrix.scale(-1, 1);
        matrix.rotate(across);
        center += polarToPoint(stride, across);
        // A reflected pane points the other way, so the next stride runs backward.
        stride = -stride;
    }
    matrix.translate(center.x, center.y);
    return matrix;
}

} // namespace quillory::letter_k
