#pragma once

#include "threedee/forms/three_dee_loose_shape_bisected.h"
#include "threedee/sleeves/three_dee_sleeve.h"

namespace quillory {

/// A sleeve standing in water. Below the surface its facets and caps show their anti colours.
class ThreeDeeSleeveBisected : public ThreeDeeSleeve {
public:
    ThreeDeeSleeveBisected(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> lattice,
                           SleeveFacets facets = SleeveFacets::Quads);

    /// A facet or a cap of such a sleeve, as what it really is.
    static ThreeDeeLooseShapeBisected& asBisected(const Facet& shape) {
        return static_cast<ThreeDeeLooseShapeBisected&>(*shape);
    }

    /// The water's height in the world.
    void setSurfaceZ(double z) { _surfaceZ = z; }
    void setAntiColor(int color);
    void setAntiSideColor(int side, int color1, int color2);
    void setAntiSideColor(int side, int color) { setAntiSideColor(side, color, color); }
    void scaleAllPoints(double factor) { lattice->scaleAllPoints(factor); }

    void customRender(const ThreeDeeTransform& transform) override;

    /// The corners of the water line, in order round it. The list is rewritten by the next call.
    const ThreeDeePointList& getAllBisectingPoints();

private:
    double _surfaceZ = 0;
    Array<const ThreeDeePointList*> _cuts;
    ThreeDeePointList _waterLine;
};

} // namespace quillory
