/*
 * Tests boxes for overlap one axis at a time through a shared range check, and traces a box as a
 * closed outline.
 */
#include "geometry/bounds.h"

#include "geometry/pen.h"

namespace quillory {

namespace {

bool rangesOverlap(double low, double high, double otherLow, double otherHigh) {
    const auto straddles = [&](double edge) { return otherLow < edge && edge < otherHigh; };
    // The edge tests alone miss equal or enclosed ranges: 0 to 4 has neither edge within 1 to 2.
    return straddles(low) || straddles(high) || (low <= otherLow && otherHigh <= high);
}

} // namespace

bool Bounds::doesOverlapX(const Bounds& other) const {
    return rangesOverlap(xMin, xMax, other.xMin, other.xMax);
}

bool Bounds::doesOverlapY(const Bounds& other) const {
    return rangesOverlap(yMin, yMax, other.yMin, other.yMax);
}

void Bounds::render(Pen& pen) const {
    pen.moveTo(xMin, yMin);
    pen.lineTo(xMax, yMin);
    pen.lineTo(xMax, yMax);
    pen.lineTo(xMin, yMax);
    pen.lineTo(xMin, yMin);
}

} // namespace quillory
