#pragma once

#include "display/sprite.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory {

/// A mask for what comes out of a disc: its ellipse, joined in compound mode by a rectangle that reaches
/// away against its normal. It shows only while the disc's side check is 1.
class ThreeDeeCompoundDiscMask : public Sprite {
public:
    ThreeDeeCompoundDiscMask(Ref<ThreeDeeDisc> source, double rectWidth);

    /// Call every frame, after the disc was rendered.
    void updateRender();

    /// On at first.
    void setCompoundMode(bool compound) { setAttached(_rect, compound); }

private:
    void setAttached(const Ref<Shape>& shape, bool attached);

    Ref<ThreeDeeDisc> _source;
    Ref<Shape> _rect = make<Shape>();
    Ref<Shape> _circle;
};

} // namespace quillory
