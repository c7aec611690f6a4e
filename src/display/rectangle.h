#pragma once

#include "geometry/bounds.h"
#include "geometry/matrix2d.h"

namespace quillory {

/// The box of a display object. A null rectangle holds nothing yet, and has no size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool isNull = false;

    bool operator==(const Rectangle&) const = default;
};

constexpr Rectangle makeNullRectangle() {
    return {.isNull = true};
}

Rectangle rectangleUnion(const Rectangle& a, const Rectangle& b);
Rectangle rectangleIncludePoint(Rectangle box, Point2d point);

/// Edges count as inside.
bool rectangleContainsPoint(const Rectangle& box, Point2d point);

/// Boxes that only share an edge do not overlap.
bool rectanglesOverlap(const Rectangle& a, const Rectangle& b);

/// The upright box round a transformed one. A null box stays null.
Rectangle rectangleOfTransformedBox(const Matrix2d& matrix, const Rectangle& box);

Bounds boundsFromRect(const Rectangle& box);

} // namespace quillory
