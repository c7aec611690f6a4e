#pragma once

#include "runtime/points.h"

namespace quillory {

/// How far a tab has grown in, expanded and exploded, each from 0 to 1.
struct TabProgress {
    double active = 0;
    double expand = 0;
    double explode = 0;

    bool operator==(const TabProgress&) const = default;
};

/// A number at each of a tab's four stages.
struct StageValues {
    double init = 0;
    double active = 0;
    double expand = 0;
    double explode = 0;

    /// Each stage takes over from whatever the ones before have come to.
    double at(TabProgress prog) const {
        const double grown = blendNumbers(init, active, prog.active);
        return blendNumbers(blendNumbers(grown, expand, prog.expand), explode, prog.explode);
    }
};

/// A tab's place and size, as one point that can be blended.
constexpr Point3d withSize(Point2d place, double size) {
    return {place.x, place.y, size};
}

/// A place (x, y) and a size (z) at each of a tab's four stages.
struct NavElementTween {
    Point3d init;
    Point3d active;
    Point3d expand;
    Point3d explode;

    /// A stage counts only as far as the one before has been reached. In the explosion the size lags behind
    /// the place.
    Point3d getPosAtProg(TabProgress prog) const;
};

} // namespace quillory
