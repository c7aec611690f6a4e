/*
 * Cuts a convex polygon at a height and paints the two pieces in different colours. Each frame
 * setSurfaceZ sorts the source points into an outer and an inner part, adding the two crossing
 * points to both, and drawShape then paints whichever parts are flagged visible. The source list
 * itself is never altered; the shape's current points are switched between it and the parts.
 */
#include "threedee/forms/three_dee_loose_shape_bisected.h"

#include "threedee/three_dee_maths.h"

namespace quillory {

ThreeDeeLooseShapeBisected::ThreeDeeLooseShapeBisected(const Ref<ThreeDeePoint>& surfacePoint,
                                                       SharedPoints points, Vector3D orientation)
    : ThreeDeeLooseShape(points, orientation), _sourcePoints(std::move(points)), _crossings(surfacePoint, 2) {
    _outerPart->reserve(numPoints() + _crossings.count());
    _innerPart->reserve(numPoints() + _crossings.count());
}

void ThreeDeeLooseShapeBisected::setSurfaceZ(double z) {
    // Cleared first, so a one-sided shape that faces away leaves with neither part to draw.
    outerVisible = innerVisible = false;
    if (oneSided && isFacingAway()) return;

    const int status = getBisectStatus(z);
    outerVisible = status != 1;
    innerVisible = status != -1;
    // The previous draw may have left the inner part as the shape's points, so the whole source
    // list is put back.
    if (status == -1) return setPoints(_sourcePoints);
    if (status == 1) return _innerPart->match(*_sourcePoints);

    // The crossings must be placed before the parts are gathered, because the sort reads their
    // screen positions.
    getBisectingPoints(z);
    gatherPart(*_outerPart, z, true);
    gatherPart(*_innerPart, z, false);
    setPoints(_outerPart);
}

// Reads the source points, since the side-check points may still belong to a part from the last
// frame.
bool ThreeDeeLooseShapeBisected::isFacingAway() const {
    const ThreeDeePointList& source = *_sourcePoints;
    return sideFlip * signFromBool(ThreeDeeMaths::windingOfTrio(*source[0], *source[1], *source[2]) > 0) == 1;
}

void ThreeDeeLooseShapeBisected::gatherPart(ThreeDeePointList& part, double z, bool outer) const {
    part.match(_crossings);
    for (const auto& point : *_sourcePoints)
        if (isOuter(*point, z) == outer) part.push(point);

    // Every point of a part lies on the convex outline, so the angle around the whole polygon's
    // centre gives their order along it, even where that centre falls outside the part.
    const Point2d center = getCenterVizPoint();
    part.sortOn([&](const Ref<ThreeDeePoint>& point) { return angleBetweenPoints(point->vPoint(), center); });
    // Reversing along with the flip leaves the side check's result the same for either flip.
    if (sideFlip == -1) part.reverse();
}

void ThreeDeeLooseShapeBisected::drawShape(bool clearFirst) {
    if (outerVisible)
        ThreeDeeLooseShape::drawShape(clearFirst);
    else
        graphics().clear();
    if (!innerVisible) return;

    const std::array outerColors{getColor(0), getColor(1)};
    // The inner part is drawn uncleared over the outer one with swapped points and colours. Only
    // the colours are restored afterwards, so setSurfaceZ has to run again before the next draw.
    setPoints(_innerPart);
    setColors(_antiColors[0], _antiColors[1]);
    ThreeDeeLooseShape::drawShape(false);
    setColors(outerColors[0], outerColors[1]);
}

int ThreeDeeLooseShapeBisected::getBisectStatus(double z) const {
    // A point exactly on the surface counts as inner for either knockout direction.
    const auto numOuter =
        std::ranges::count_if(*_sourcePoints, [&](const auto& point) { return isOuter(*point, z); });
    if (numOuter == 0) return 1;
    return numOuter == _sourcePoints->count() ? -1 : 0;
}

const ThreeDeePointList& ThreeDeeLooseShapeBisected::getBisectingPoints(double z) {
    const ThreeDeePointList& source = *_sourcePoints;
    int numFound = 0;
    for (int i = 0; i < source.count() && numFound < _crossings.count(); ++i) {
        const ThreeDeePoint& from = *source[i];
        const ThreeDeePoint& to = *source[(i + 1) % source.count()];
        if (isOuter(from, z) == isOuter(to, z)) continue;

        ThreeDeePoint& crossing = *_crossings[numFound++];
        // The ends lie on different sides, so their heights differ and the divisor is not zero.
        // From height 10 to -30 with the surface at 0, the fraction is -10 / -40 = 0.25.
        crossing.setLocalCoordsFromGlobal(
            blendPoint3d(from.pPoint(), to.pPoint(), (z - from.pz) / (to.pz - from.pz)));
        crossing.locate();
    }
    return _crossings;
}

Point2d ThreeDeeLooseShapeBisected::getCenterVizPoint() const {
    Point2d sum;
    for (const auto& point : *_sourcePoints)
        sum += point->vPoint();
    return sum / _sourcePoints->count();
}

} // namespace quillory
