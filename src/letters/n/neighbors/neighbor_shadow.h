#pragma once

#include "threedee/forms/three_dee_shape.h"

namespace quillory::letter_n {

/// The shadow a neighbour casts on the face below its window: darkest in the middle and fading out into the
/// face at its rim, so that it has no edge of its own.
class NeighborShadow : public ThreeDeeShape {
public:
    using ThreeDeeShape::ThreeDeeShape;

    void setColors(int shadow, int face);
    void drawShape(bool clearFirst = true) override;

private:
    int _faceColor = 0;
};

} // namespace quillory::letter_n
