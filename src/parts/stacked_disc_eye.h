#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class ThreeDeeCurvableSleeveDisc;

/// An eye that bulges along +x: a stack of discs that narrow like a dome, with a glint on its surface.
class StackedDiscEye : public ThreeDeePart {
public:
    /// With `snapGlintToSurface` the glint's rim lies on the eye, and not its centre.
    StackedDiscEye(const Ref<ThreeDeePoint>& anchor, double radius, double bulge, double glintRadius,
                   int discCount, bool snapGlintToSurface = false);

    void setColors(int eyeColor, int glintColor);
    void setGlintOrient(Vector3D direction);
    Ref<ThreeDeeDisc> getBaseForm() const;

    void customRender(const ThreeDeeTransform& transform) override;

    /// The radius and the bulge. Changing them moves later glints, but leaves the stack as it is.
    double r = 0;
    double l = 0;

private:
    Ref<ThreeDeeCurvableSleeveDisc> _discStack;
    Ref<ThreeDeeDisc> _glint;
    bool _snapGlintToSurface = false;
};

} // namespace quillory
