/*
 * Draws a sleeve that a level surface cuts in two, and traces the line of the cut. The base class
 * makes its facets and caps through `makeBisectedShape`, which is what makes the cast in
 * `asBisected` valid. Each render hands the current surface height to the shown shapes between
 * locating the points and drawing.
 */
#include "threedee/sleeves/three_dee_sleeve_bisected.h"

namespace quillory {
namespace {

ThreeDeeSleeve::Facet makeBisectedShape(const Ref<ThreeDeePoint>& anchor, SharedPoints points) {
    return make<ThreeDeeLooseShapeBisected>(anchor, std::move(points));
}

Point2d seenFromAbove(const ThreeDeePoint& point) {
    return {point.px, point.py};
}

} // namespace

ThreeDeeSleeveBisected::ThreeDeeSleeveBisected(const Ref<ThreeDeePoint>& anchor,
                                               Ref<ThreeDeeSleeveLattice> lattice, SleeveFacets facets)
    : ThreeDeeSleeve(anchor, std::move(lattice), facets, makeBisectedShape) {}

void ThreeDeeSleeveBisected::setAntiColor(int color) {
    for (const Facet& shape : getAllSides())
        asBisected(shape).setAntiColor(color);
}

void ThreeDeeSleeveBisected::setAntiSideColor(int side, int color1, int color2) {
    for (int segment = 0; segment < numSegs(); ++segment)
        for (int half = 0; half < shapesPerSide(); ++half)
            asBisected(getSide(segment, side, half)).setAntiColors(color1, color2);
}

void ThreeDeeSleeveBisected::customRender(const ThreeDeeTransform& transform) {
    customLocateLattice(transform);
    for (const Facet& shape : shownSides())
        asBisected(shape).setSurfaceZ(_surfaceZ);
    drawShapes();
}

const ThreeDeePointList& ThreeDeeSleeveBisected::getAllBisectingPoints() {
    _cuts.clear();
    Point2d sum;
    // Walks the full list, so hidden facets and caps add their cuts to the line too.
    for (const Facet& shape : getAllSides()) {
        if (asBisected(shape).getBisectStatus(_surfaceZ) != 0) continue;
        const ThreeDeePointList& ends = *_cuts.push(&asBisected(shape).getBisectingPoints(_surfaceZ));
        sum += seenFromAbove(*ends[0]) + seenFromAbove(*ends[1]);
    }

    // Each cut adds two ends, so 3 cuts are averaged over 6 points. With no cuts the centre is
    // never used, and the list comes back empty.
    const Point2d center = sum / (2 * _cuts.count());
    const auto bearing = [&](const Ref<ThreeDeePoint>& point) {
        return angleBetweenPoints(seenFromAbove(*point), center);
    };

    // Neighbouring cuts meet, so the leading end of each is enough.
    _waterLine.clear();
    for (const ThreeDeePointList* ends : _cuts) {
        // The ends of a cut may come in either order, so their bearings decide. Picking the same
        // end of every cut keeps a corner shared by two neighbours from being listed twice.
        const bool firstLeads = angleDifference(bearing(ends->last()), bearing(ends->first())) > 0;
        _waterLine.push(firstLeads ? ends->first() : ends->last());
    }
    // The cuts were gathered in facet order, which need not run round the line.
    _waterLine.sortOn(bearing);
    return _waterLine;
}

} // namespace quillory
