/*
 * Lays out rows of small discs from a point set, a path or a straight line. The constructors make
 * the discs, and the update methods only move them. For a path or line, the length and insets fix
 * both the number of dots and the range of fractions they are spread over.
 */
#include "threedee/forms/three_dee_dots.h"

#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "threedee/forms/circle_resolution.h"

namespace quillory {
namespace {

constexpr double DOT_RESOLUTION = 0.333;

} // namespace

void ThreeDeeDots::customRender(const ThreeDeeTransform& transform) {
    for (const auto& dot : dots) {
        dot->locateAndRender(transform);
        // In a one-sided row the first dot stands for the rest: once it proves hidden, the others
        // are neither placed nor drawn.
        if (!_oneSided || dot != dots.first()) continue;
        setVisible(dot->visible());
        if (!visible()) return;
    }
}

void ThreeDeeDots::setDotOffset(Vector3D axis, double value) {
    for (const auto& dot : dots)
        dot->setCoord(axis, value);
}

void ThreeDeeDots::setOneSided(bool oneSided) {
    _oneSided = oneSided;
    for (const auto& dot : dots)
        dot->setOneSided(oneSided);
}

void ThreeDeeDots::setSideFlip(int flip) {
    for (const auto& dot : dots)
        dot->setSideFlip(flip);
}

void ThreeDeeDots::setColors(int face0, int face1) {
    for (const auto& dot : dots)
        dot->setColors(face0, face1);
}

void ThreeDeeDots::addDots(int count) {
    // The coarser resolution lasts only for this scope, as its destructor puts the default back to
    // 1 for surfaces made later.
    const CircleResolution resolution(DOT_RESOLUTION);
    const Vector3D orientation = setPoint3dLength(_style.orientation, 1);
    for (int i = 0; i < count; ++i)
        dots.push(addChild(make<ThreeDeeDisc>(anchorPoint, _style.radius, orientation)))
            ->setColor(_style.color);
}

void ThreeDeeDots::addDotsAlong(double length, const DotSpacing& spacing) {
    _initFrac = spacing.startInset / length;
    _endFrac = 1 - spacing.endInset / length;
    // A length of 100 with insets of 5 and a spacing of 20 gives 90 / 20 rounded up, or 5 dots,
    // whose 4 gaps are then 22.5 each.
    addDots(ceilToInt((length - (spacing.startInset + spacing.endInset)) / spacing.spacing));
}

double ThreeDeeDots::getDotFrac(int index) const {
    // The special case for a lone dot also avoids a ratio over zero gaps.
    return blendNumbers(_initFrac, _endFrac, dots.count() == 1 ? 0.5 : ratio(index, dots.count() - 1));
}

void ThreeDeeDots::placeDot(int index, Point2d flat) {
    dots[index]->anchorPoint->setPlanarCoords(flat, _style.axisA, _style.axisB);
}

ThreeDeeDottedPathFromPointSet::ThreeDeeDottedPathFromPointSet(const Ref<ThreeDeePoint>& anchor,
                                                               const PointSet& set, const DotStyle& style)
    : ThreeDeeDots(anchor, style) {
    addDots(set.numPoints());
    updateFromPointSet(set);
}

void ThreeDeeDottedPathFromPointSet::updateFromPointSet(const PointSet& set) {
    // The loop runs over the dots, so the set must still have at least as many points as at
    // construction.
    for (int i = 0; i < dots.count(); ++i)
        placeDot(i, set.getPoint(i));
}

ThreeDeeDottedPathFromBezier::ThreeDeeDottedPathFromBezier(const Ref<ThreeDeePoint>& anchor, BezierPath& path,
                                                           const DotStyle& style, const DotSpacing& spacing)
    : ThreeDeeDots(anchor, style) {
    path.initNormalize();
    addDotsAlong(path.totalDist(), spacing);
    updateFromNormalizedBezierPath(path);
}

void ThreeDeeDottedPathFromBezier::updateFromNormalizedBezierPath(const BezierPath& path) {
    for (int i = 0; i < dots.count(); ++i)
        placeDot(i, path.getNormalizedPointAtFrac(getDotFrac(i)));
}

ThreeDeeDottedPathSloped::ThreeDeeDottedPathSloped(const Ref<ThreeDeePoint>& anchor, BezierPath& path,
                                                   const DotStyle& style, const DotSpacing& spacing)
    : ThreeDeeDottedPathFromBezier(anchor, path, style, spacing) {
    for (int i = 0; i < dots.count(); ++i) {
        // Where the path runs at angle 0 this gives (0, 1), so the dot faces along axisB.
        const Point2d across = polarToPoint(1, path.getNormalizedAngleAtFrac(getDotFrac(i)) + HALF_PI);
        dots[i]->setOrientData(style.axisA * across.x + style.axisB * across.y);
    }
}

ThreeDeeDottedStrip::ThreeDeeDottedStrip(const Ref<ThreeDeePoint>& anchor, Point2d start, Point2d end,
                                         const DotStyle& style, const DotSpacing& spacing)
    : ThreeDeeDots(anchor, style) {
    addDotsAlong(pointDistance(start, end), spacing);
    updateFromEndPoints(start, end);
}

// The count and the end fractions stay as first set, so an inset of 5 on a length of 100 grows to
// 10 when the line is stretched to 200.
void ThreeDeeDottedStrip::updateFromEndPoints(Point2d start, Point2d end) {
    for (int i = 0; i < dots.count(); ++i)
        placeDot(i, blendPoint2d(start, end, getDotFrac(i)));
}

} // namespace quillory
