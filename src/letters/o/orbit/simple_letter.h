#pragma once

#include "threedee/three_dee_part.h"

namespace quillory {
class BezierGroup;
class ThreeDeeBezierGroupShape;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_o {

/// A thick letter without poses or touches: a front face, a back face on the same outline, and a side for
/// every edge between them. The sides share the faces' points, so they follow whatever moves the faces.
class SimpleLetter : public ThreeDeePart {
public:
    SimpleLetter(const Ref<ThreeDeePoint>& anchor, const BezierGroup& outline, bool showBackShape = false);

    const Ref<ThreeDeeBezierGroupShape>& getFrontShape() const { return _shape; }
    const Ref<ThreeDeeBezierGroupShape>& getBackShape() const { return _backShape; }
    void customRender(const ThreeDeeTransform& transform) override;
    void setColors(int faceColor, int sideColor);
    void setThickness(double thickness);
    /// Back to the outline's own size times the factor, and flat: set the thickness again after it.
    void scaleFromInit(double factor);

    const Array<Ref<ThreeDeeLooseShape>>& sideShapes() const { return _sideShapes; }

private:
    Ref<ThreeDeeBezierGroupShape> _shape;
    Ref<ThreeDeeBezierGroupShape> _backShape;
    Array<Ref<ThreeDeeLooseShape>> _sideShapes;
    bool _showBackShape;
};

} // namespace quillory::letter_o
