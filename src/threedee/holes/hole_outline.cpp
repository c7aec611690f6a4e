/*
 * Fills the floor and the wall of a hole, both from arcs that meet where the opening's ellipse
 * crosses the floor's, at an angle the constructor works out.
 */
#include "threedee/holes/hole_outline.h"

#include "display/graphics.h"

namespace quillory {

HoleOutline::HoleOutline(Point2d opening, Point2d floor, double radius, double squish, double rote,
                         int pointsPerArc)
    : _opening(opening), _floor(floor), _across(polarToPoint(radius, rote + HALF_PI)),
      _pointsPerArc(pointsPerArc) {
    const double shift = dot(floor - opening, polarToPoint(1, rote));
    const double shortRadius = std::abs(radius * squish);
    _towardFloor = polarToPoint(std::copysign(shortRadius, shift), rote);
    // Equal ellipses cross halfway between their centres: a shift of 10 with a short radius of 10
    // gives acos(0.5), or 60 degrees. From two short radii on they no longer overlap, and 0 stays.
    if (std::abs(shift) < 2 * shortRadius) _halfArc = std::acos(std::abs(shift) / (2 * shortRadius));
}

void HoleOutline::fillFloor(Graphics& graphics, int color) const {
    if (!showsFloor()) return;
    graphics.beginFill(color);
    traceOpening(graphics, -_halfArc);
    traceFloorEdge(graphics);
}

void HoleOutline::fillWall(Graphics& graphics, int color) const {
    graphics.beginFill(color);
    // Goes round the side away from the floor; with no floor in sight this is the whole ellipse.
    traceOpening(graphics, TWO_PI - _halfArc);
    if (showsFloor()) traceFloorEdge(graphics);
}

void HoleOutline::traceArc(Graphics& graphics, Point2d center, int sign, double from, double to) const {
    for (int i = 0; i < _pointsPerArc; ++i) {
        const Point2d onCircle = polarToPoint(sign, blendNumbers(from, to, ratio(i, _pointsPerArc - 1)));
        graphics.lineTo(center + _towardFloor * onCircle.x + _across * onCircle.y);
    }
}

} // namespace quillory
