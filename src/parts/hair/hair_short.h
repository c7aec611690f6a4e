#pragma once

#include "parts/hair/hair.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// A fringe that hangs from the rim of the hair dome down to a drawn hairline, all round the head.
class HairShort : public Hair {
public:
    enum class Hairline { Short, Braided };

    HairShort(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, Hairline hairline = Hairline::Short);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePointSet _hairline{anchorPoint};
    ThreeDeePointSet _rim{anchorPoint};
    Ref<Shape> _fringe = make<Shape>();
};

} // namespace quillory
