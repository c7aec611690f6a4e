#pragma once

#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/scenery/speckle_grid.h"

namespace quillory {

/// A ball resting on its shadow.
class ThreeDeePebble : public ThreeDeePart {
public:
    ThreeDeePebble(const Ref<ThreeDeePoint>& anchor, double radius);

    void setColors(int pebbleColor, int shadowColor);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeeDisc> _shadow;
    Ref<ThreeDeeCircle> _form;
};

/// An endless pebbled ground that slides along x under the anchor, fading out toward its edge.
class ThreeDeeGroundPebblesSlideX : public DepthContainer {
public:
    ThreeDeeGroundPebblesSlideX(const Ref<ThreeDeePoint>& anchor, double radius, double range);

    void setColors(int pebbleColor, int shadowColor);
    void update(double x);
    void updateRender(const ThreeDeeTransform& transform);

private:
    Ref<ThreeDeePoint> _slideAnchor;
    SpeckleGrid _grid;
    Array<Ref<ThreeDeePebble>> _pebbles;
};

} // namespace quillory
