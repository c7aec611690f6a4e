#pragma once

#include "threedee/three_dee_part.h"

namespace quillory::letter_z {

/// A feature of the zebra's head (eye, nostril, ear, teeth, lip, crest), placed on the body every frame and
/// turned with the head.
class ZebraPart : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;

    void customRender(const ThreeDeeTransform&) override {}
    /// Turns the part's point about the upright line through x = pivot.
    virtual void setHeadTwist(double twist, double pivotX);
};

} // namespace quillory::letter_z
