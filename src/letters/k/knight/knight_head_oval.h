#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_k {

class KnightVisor;

/// The shell of the helmet: an upright oval. Unless it is solid, a wedge is left out behind the visors,
/// through which the face shows.
class KnightHeadOval : public ThreeDeePart {
public:
    KnightHeadOval(const Ref<ThreeDeePoint>& anchor, double radius, double halfHeight)
        : ThreeDeePart(anchor), oval(make<ThreeDeeOval>(anchorPoint, radius, halfHeight, Vector3D::Z_AXIS)) {}

    void setColor(int color) override { oval->setColor(color); }
    void setSolid(bool solid);
    /// The visors must have been rendered.
    void updateRenderWithGap(const ThreeDeeTransform& transform, const KnightVisor& top,
                             const KnightVisor& bottom);

    const Ref<ThreeDeeOval> oval;

private:
    bool isSolid() const { return contains(*oval); }
    void place(Point2d center, double angle, double stretch);
    /// From the screen into the space in which the oval is a circle about the origin.
    Point2d unsquash(Point2d onScreen) const;
};

} // namespace quillory::letter_k
