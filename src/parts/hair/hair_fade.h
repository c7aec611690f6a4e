#pragma once

#include "parts/hair/hair.h"

namespace quillory {

class ThreeDeeCylinder;

/// A tall flat top.
class HairFade : public Hair {
public:
    HairFade(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);

    void setColors(int hairColor, int skinColor) override;
    void customRender(const ThreeDeeTransform& transform) override;

    /// From below, the cylinder's skin-coloured end stands in for the face.
    bool paintsOverFace() const override { return true; }

private:
    Ref<ThreeDeeCylinder> _cylinder;
};

} // namespace quillory
