#pragma once

#include "letters/i/igloo/igloo_brick.h"

namespace quillory::letter_i {

class IglooDomeBricks;

/// The wedge of bricks in the igloo's front, which swings out like a door about an upright hinge on the rim.
class IglooTransformHingedSide {
public:
    static constexpr double MAX_OPEN_ANG = 0.75 * PI;

    /// Also hides every face between two bricks that never part.
    explicit IglooTransformHingedSide(const IglooDomeBricks& dome);

    void setOpenAngle(double angle);
    const IglooBricks& getAllSwingBricks() const { return _swingBricks; }

private:
    IglooBricks _swingBricks;
};

} // namespace quillory::letter_i
