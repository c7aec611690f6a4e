/*
 * Fills a polygon through its points' screen positions, choosing the colour by which way it faces.
 * A render arranges first and draws second, because the side check and the outline both read the
 * located points. The side check holds on to three points of its own, fetched whenever the list or
 * the indices change.
 */
#include "threedee/forms/three_dee_planar_point_form.h"

#include "threedee/three_dee_maths.h"

namespace quillory {

void ThreeDeePlanarPointForm::setPoints(SharedPoints points) {
    _points = std::move(points);
    if (numPoints() > 2) fetchSideCheckPoints();
}

void ThreeDeePlanarPointForm::setSideCheckIndices(int a, int b, int c) {
    _sideCheckIndices = {a, b, c};
    fetchSideCheckPoints();
}

void ThreeDeePlanarPointForm::fetchSideCheckPoints() {
    // If an index is out of range, the three points fetched earlier stay in use.
    if (std::ranges::max(_sideCheckIndices) >= numPoints()) return;
    std::ranges::transform(_sideCheckIndices, _sideCheckPoints.begin(),
                           [&](int index) { return getPoint(index); });
}

int ThreeDeePlanarPointForm::evalSideCheck() const {
    const auto& [a, b, c] = _sideCheckPoints;
    // Before any side-check points have been fetched, the result is 1.
    return a && ThreeDeeMaths::windingOfTrio(*a, *b, *c) * sideFlip > 0 ? -1 : 1;
}

double ThreeDeePlanarPointForm::depth() const {
    if (depthPoint || points().isEmpty()) return sortingDepth();
    double sum = 0;
    for (const auto& point : points())
        sum += point->depth();
    return sum / numPoints();
}

void ThreeDeePlanarPointForm::simpleArrange() {
    if (normal) normal->locate();
}

void ThreeDeePlanarPointForm::customRender(const ThreeDeeTransform& transform) {
    arrange(transform);
    drawShape();
}

void ThreeDeePlanarPointForm::drawShape(bool clearFirst) {
    Graphics& target = drawGraphics();
    updateSideCheck();
    if (isCulled()) {
        // With a shared surface a hidden face only skips its drawing, as clearing would erase its
        // neighbours.
        if (!clearFirst || !visible()) return;
        target.clear();
        setVisible(false);
        return;
    }
    setVisible(true);
    if (clearFirst) target.clear();
    target.beginFill(getColor(getSideCheck() == 1 ? 1 : 0), 1);
    tracePoints(target, points());
    target.endFill();
}

void ThreeDeePlanarPointForm::setFirstVertexRenderFrac(double fraction) {
    _firstVertexRenderFrac = fraction;
    // Worked out from the present number of points, so it does not follow a later change: 64
    // points at 0.25 start at vertex 16.
    graphics().setFirstRenderVertex(truncateToInt(numPoints() * fraction));
}

} // namespace quillory
