#pragma once

#include "display/sprite.h"
#include "geometry/pairs.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_h {

/// A row of stitch dots that rides on the palm.
class HandStitchSet : public Sprite {
public:
    /// The path is in palm space.
    HandStitchSet(BezierPath& path, int color, double spacing);

    void updatePos(const PointAnglePair& palm);
};

} // namespace quillory::letter_h
