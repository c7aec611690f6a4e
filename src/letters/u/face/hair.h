#pragma once

#include "letters/u/face/u_part.h"

namespace quillory {
class BezierPath;
class FuzzAttachmentPoint;
class FuzzGroup;
class Palette;
class Sprite;
} // namespace quillory

namespace quillory::letter_u {

/// Thick tufts of hair on top of the U's right arm, spread through its depth, light in front and dark
/// behind. They are drawn in the face's back layer, in front of and behind the letter's middle.
class U_HairTufts : public U_Part {
public:
    U_HairTufts(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath, const Palette& palette);

    void setGrow(double grow) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;
    /// Re-roots every tuft on the letter's outline as it is now.
    void onFormUpdate(const BezierPath& letterPath, const ThreeDeeTransform& transform, double rotation);
    void setThickness(double thickness);

    const Ref<Sprite> foreClip;
    const Ref<Sprite> aftClip;
    const FloatArray& depths() const { return _yVals; }
    const IntArray& colors() const { return _colors; }

private:
    Ref<FuzzGroup> _fuzzGroup;
    Array<Ref<FuzzAttachmentPoint>> _roots;
    FloatArray _yVals; ///< Each tuft's depth, as a share of the letter's thickness.
    IntArray _colors;
};

/// A few thin strands of hair on top of the U's left arm.
class U_HairStrands : public U_Part {
public:
    U_HairStrands(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath, int color);

    void setGrow(double grow) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;
    void onFormUpdate(const BezierPath& letterPath, const ThreeDeeTransform& transform, double rotation);

private:
    Ref<FuzzGroup> _fuzzGroup;
};

} // namespace quillory::letter_u
