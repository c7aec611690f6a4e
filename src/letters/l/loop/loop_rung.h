#pragma once

#include "letters/l/loop/loop_cache.h"
#include "threedee/solids/three_dee_cylinder.h"

namespace quillory::letter_l {

struct LogStyle;

/// One log of the loop. It lies across the band, and gives under a lizard's foot.
class LoopRung : public ThreeDeeCylinder {
public:
    LoopRung(const Ref<ThreeDeePoint>& anchor, const LogStyle& style);

    void layOn(const BandFrame& frame);

    /// How far it stands off the band.
    void setStepDist(double distance) { setCoords(_base + _up * distance); }

    Point3d getBaseCoords() const { return _base; }

    /// How many pixels a unit of its space covers on screen, which sets how finely its ends are drawn.
    void setPixelsPerUnit(double pixels);

    /// Once rendered: hides its drawing while none of it reaches into this box of its space.
    void showOnlyWithin(const Bounds& box);

private:
    Point3d _base;
    Point3d _up;
};

} // namespace quillory::letter_l
