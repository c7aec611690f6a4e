#pragma once

#include "geometry/morph/bezier_sequence.h"

namespace quillory::letter_k {

/// The kettle's drawing, made ready for its solids. A profile runs down its axis along +x, with the radius as
/// y; a spine has its height as y.
struct KettlePaths {
    explicit KettlePaths(double scale);

    /// Makes `body` the profile of a kettle so far swollen, and answers the height of its opening.
    double swellBody(double amount);

    Ref<BezierPath> lid; ///< Its rim is at x = 0.
    Ref<BezierPathBlended> body;
    Ref<BezierPathBlended> spout; ///< From drooping to straight.
    Ref<BezierPath> handle;

    double lidZ = 0; ///< The height at which the lid rests.
    double lidRadius = 0;
    double restingHeight = 0; ///< Of the cold body.
};

} // namespace quillory::letter_k
