#pragma once

#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// Domes in a row along x, joined into one white body with a grey underside.
class ThreeDeeDomeChain : public ThreeDeePart {
public:
    explicit ThreeDeeDomeChain(const Ref<ThreeDeePoint>& anchor);

    /// A facing of 1 bulges up, and -1 down.
    void addDome(double x, double radius, int facing = 1);
    const Ref<ThreeDeeDome>& getDome(int index) const { return _domes[index]; }

    void customRender(const ThreeDeeTransform& transform) override;

    /// Fills the gap between two rendered domes: between their bases, and between their bulges.
    void linkDomes(Graphics& baseLinks, Graphics& domeLinks, const ThreeDeeDome& a, const ThreeDeeDome& b,
                   const ThreeDeeTransform& transform);

private:
    void linkBases(Graphics& graphics, const ThreeDeeDome& a, const ThreeDeeDome& b,
                   const ThreeDeeTransform& transform);

    Array<Ref<ThreeDeeDome>> _domes;
    Ref<Shape> _baseLinks = make<Shape>();
    Ref<Shape> _domeLinks = make<Shape>();
    ThreeDeePointSet _linkCorners{anchorPoint, 4};
};

} // namespace quillory
