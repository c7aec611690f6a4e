#pragma once

#include "display/shape.h"
#include "letters/k/kaleidoscope/kaleido_element_render.h"

namespace quillory::letter_k {

/// One translucent, triangular pane of the view. The more reflections it is made by, the darker it is.
class KaleidoTile : public Shape {
public:
    /// An outer pane lies mostly beyond the rim.
    enum class Place { Inner, Outer };

    /// `sides` are the mirrors that reflect it, in turn.
    KaleidoTile(const IntArray& sides, Place place);

    void draw(const Array<KaleidoElementRender>& pieces, const Matrix2d& viewMatrix, double viewRadius);

private:
    Matrix2d _reflection;
    Place _place = Place::Inner;
};

} // namespace quillory::letter_k
