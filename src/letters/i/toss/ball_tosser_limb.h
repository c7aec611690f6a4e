#pragma once

#include "threedee/forms/three_dee_circle.h"

namespace quillory::letter_i {

/// An arm or a leg: a soft tube from a ball of the body, round a joint, to a hand or a foot.
class BallTosserLimb {
public:
    struct Build {
        double jointRadius = 0;
        double endRadius = 0;
        double segLength = 0;
        int bendSide = 1;
    };

    BallTosserLimb(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> root, const Build& build);

    void setColors(int limbColor, int endColor);
    /// The root must have been placed.
    void customRender(const ThreeDeeTransform& transform);
    /// Adds the limb, as last rendered, to another drawing.
    void renderMask(Graphics& graphics, int color) const;
    /// Makes a shape the limb's shadow on the body: its outline, stretched away from under the root.
    void renderShadow(Shape& shape, int color) const;

    /// The two halves are apart, so that a ball can come between them.
    const Ref<Shape> upperShape = make<Shape>();
    const Ref<Shape> lowerShape = make<Shape>();
    const Ref<ThreeDeeCircle> end;

private:
    void trace(Graphics& upper, Graphics& lower, Graphics* joint, int color) const;

    Ref<ThreeDeeCircle> _root;
    Ref<ThreeDeeCircle> _joint;
    double _segLength = 0;
    int _bendSide = 1;
    int _color = 0;
};

} // namespace quillory::letter_i
