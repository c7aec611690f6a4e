#pragma once

#include "geometry/pairs.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPathRender;
class Shape;
} // namespace quillory

namespace quillory::letter_k {

/// The flat profile inside the helmet. The eye lies behind it and looks out through an opening.
class KnightFace : public ThreeDeePart {
public:
    explicit KnightFace(const Ref<ThreeDeePoint>& anchor);

    void setColors(int skin, int eye, int pupil);
    /// From looking ahead (0) to looking at the child (1).
    void setLookback(double amount);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<BezierPathRender> addForm(std::string_view pathName);

    ThreeDeePoint _forward{anchorPoint, Vector3D::X_AXIS};
    Ref<BezierPathRender> _eyeForm;
    Ref<Shape> _pupil;
    Ref<BezierPathRender> _faceForm;
    PointBlender _pupilPath;
};

} // namespace quillory::letter_k
