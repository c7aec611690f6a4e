#pragma once

#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory::letter_k {

/// Plates of armour between two rows of points, in alternating colours.
class StripedBand {
public:
    /// With `closed`, a last plate joins the ends of the rows.
    StripedBand(const ThreeDeePointList& rowA, const ThreeDeePointList& rowB, bool closed = false);

    void setColors(int outerEven, int outerOdd, int inner);
    /// Redraws both surfaces: plates nearer than `middle` on the one, the others on the other.
    void drawAround(const ThreeDeePoint& middle, Graphics& fore, Graphics& aft);

    Array<Ref<ThreeDeeLooseShape>> plates;
};

} // namespace quillory::letter_k
