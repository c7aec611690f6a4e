#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// One lens of a pair of goggles, looking along x: a cup that narrows to a rim, with the glass inside that.
class CaterpillarGoggleLens : public ThreeDeePart {
public:
    CaterpillarGoggleLens(const Ref<ThreeDeePoint>& anchor, double radius, double lensX);

    void setColors(int baseColor, int rimColor, int lensColor);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeeDisc> addDisc(double radius, double x);

    Ref<ThreeDeeDisc> _baseDisc;
    Ref<ThreeDeeDisc> _rimDisc;
    Ref<ThreeDeeDisc> _lensDisc;
};

} // namespace quillory
