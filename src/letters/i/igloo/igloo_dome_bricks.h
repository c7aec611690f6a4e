#pragma once

#include "letters/i/igloo/igloo_brick.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_i {

/// A dome of separate bricks. Their outer faces lie over everything; their other faces are sorted by depth,
/// together with whatever is added inside.
class IglooDomeBricks : public ThreeDeePart {
public:
    IglooDomeBricks(const Ref<ThreeDeePoint>& anchor, const IglooModel& model);

    void setPaletteWithTint(const Palette& bricks, int tint);
    /// Rings count up from the ground, and bricks round from side 0.
    const Ref<IglooBrick>& getBrick(int segment, int index) const { return _rings[segment][index]; }
    IglooBricks getAllBricks() const;

    void customRender(const ThreeDeeTransform& transform) override;

private:
    IglooBricks layRing(const IglooModel& model, int segment);

    Ref<Shape> _outerShell = make<Shape>();
    Array<IglooBricks> _rings;
};

} // namespace quillory::letter_i
