/*
 * Grows, joins and tests boxes kept as a corner and a size. Growth takes in one point at a time,
 * one axis after the other, and both the union and the transformed box are built from it. Union
 * and the tests settle null boxes first, since their zeros would otherwise pass for a point at the
 * origin.
 */
#include "display/rectangle.h"

namespace quillory {
namespace {

void includeInSpan(double& start, double& length, double value) {
    if (value < start) {
        // The far end stays put: start 2 and length 3 with value 0 become start 0 and length 5.
        length += start - value;
        start = value;
    } else if (value > start + length) {
        length = value - start;
    }
}

} // namespace

Rectangle rectangleIncludePoint(Rectangle box, Point2d point) {
    if (box.isNull) return {point.x, point.y, 0, 0};
    includeInSpan(box.x, box.width, point.x);
    includeInSpan(box.y, box.height, point.y);
    return box;
}

Rectangle rectangleUnion(const Rectangle& a, const Rectangle& b) {
    if (a.isNull) return b;
    if (b.isNull) return a;
    return rectangleIncludePoint(rectangleIncludePoint(a, {b.x, b.y}), {b.x + b.width, b.y + b.height});
}

bool rectangleContainsPoint(const Rectangle& box, Point2d point) {
    return !box.isNull && boundsFromRect(box).pointIsWithin(point);
}

bool rectanglesOverlap(const Rectangle& a, const Rectangle& b) {
    return !a.isNull && !b.isNull && boundsFromRect(a).doesOverlap(boundsFromRect(b));
}

Rectangle rectangleOfTransformedBox(const Matrix2d& matrix, const Rectangle& box) {
    // Starting from null lets the first corner set the box, which then need not reach the origin.
    Rectangle result = makeNullRectangle();
    if (box.isNull) return result;
    for (const double y : {box.y, box.y + box.height})
        for (const double x : {box.x, box.x + box.width})
            result = rectangleIncludePoint(result, matrix.transformPoint({x, y}));
    return result;
}

Bounds boundsFromRect(const Rectangle& box) {
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

} // namespace quillory
