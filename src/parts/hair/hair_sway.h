#pragma once

#include "motion/springs/simple_oscillator.h"
#include "threedee/three_dee_point.h"

namespace quillory {

/// How far the end of some hanging hair trails behind the head's motion, and sags.
class HairSway {
public:
    struct Tuning {
        double drag = 0;
        double gravity = 0;
        double maxDistance = 0;
    };

    /// `restTip` is where the end hangs at rest, from the anchor.
    HairSway(const Ref<ThreeDeePoint>& anchor, Point3d restTip, const Tuning& tuning);

    /// Answers the end's offset in the head's own axes.
    Point3d step(const ThreeDeeTransform& transform);

private:
    Tuning _tuning;
    ThreeDeePoint _restTip;
    Point3d _lastTipPlace = NULL_POINT_3D;
    SimpleOscillator3d _sway;
};

} // namespace quillory
