#pragma once

#include "geometry/vector2d.h"
#include "runtime/hash.h"

namespace quillory {

/// Named points that move, turn and scale together, about the origin.
class VectorHash : public Hash<Ref<Vector2d>> {
public:
    Ref<VectorHash> clone() const;

    void shiftPoints(double dx, double dy);
    void rotatePoints(double angle);
    void scalePoints(double factor);
    void scalePointsX(double factor);
    void scalePointsY(double factor);
};

} // namespace quillory
