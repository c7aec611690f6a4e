#pragma once

#include "threedee/three_dee_transform.h"

namespace quillory::letter_k {

/// The bobbing and rocking of a rider on a slow horse.
class Gallop {
public:
    /// Sounds a hoofbeat twice in each stride, whatever the strength.
    void step();

    /// How far the rider has sunk into the saddle: never above 0.
    double getBob() const;
    /// Adds the rocking, about the rider's own axes.
    void rock(ThreeDeeTransform& transform) const;

    double strength = 0;

private:
    double getStrideAngle() const;

    int _frames = 0;
};

} // namespace quillory::letter_k
