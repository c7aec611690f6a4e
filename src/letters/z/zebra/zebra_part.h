#pragma once

#include "threedee/three_dee_part.h"

namespace quillory::letter_z {

/// A turn of (x, depth) about the upright line x = pivot, as the head turns.
inline Point2d twistAboutUpright(Point2d xAndDepth, double twist, double pivotX) {
    const Point2d turned = rotatePoint({xAndDepth.x - pivotX, xAndDepth.y}, twist);
    return {turned.x + pivotX, turned.y};
}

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
