#pragma once

#include "parts/hair/hair.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// Thick locks that hang from the rim, long on one side of the face and ever shorter round to the other.
class HairRopes : public Hair {
public:
    HairRopes(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePointSet _roots{anchorPoint};
    ThreeDeePointSet _tips{anchorPoint};
    Ref<Shape> _farShape = addStrokeShape(_bgClips);
    Ref<Shape> _nearShape = addStrokeShape(_fgClips);
};

} // namespace quillory
