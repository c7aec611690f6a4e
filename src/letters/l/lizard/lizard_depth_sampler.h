#pragma once

#include "letters/l/loop/band_walker.h"

namespace quillory::letter_l {

/// A spot along a lizard that reads the band's depth there. Its probes, a unit above it and a unit to its far
/// side, tell which way the lizard is turned to the viewer.
class LizardDepthSampler {
public:
    enum class Probes { None, Up, UpAndAcross };

    LizardDepthSampler(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, Probes probes);

    /// Sets the rest pose from the side view. The owner places and projects the points.
    void setCoords(Point2d sideView);

    /// None without probes.
    const ThreeDeePointList& getPoints() const { return _points; }
    const ThreeDeePoint& getControlPoint() const { return *_control; }

    double getDepth() const;

    /// 1 while the lizard's back, or its +y side, is toward the viewer; else -1.
    int getZDir() const { return signFromBool(getZFacing() >= 0); }
    int getYDir() const { return signFromBool(getYFacing() >= 0); }

    /// From -1 to 1.
    double getZFacing() const { return facing(*_up); }
    double getYFacing() const { return facing(*_across); }

    /// The depth at which to sort what lies between this spot and another: in front of the rungs there when
    /// seen from above, and behind them from below. A limb's `side` sets it apart from its twin.
    double getDepthOfSpanTo(const LizardDepthSampler& other, int side = 0, double bias = 0) const;

    double zBoost = 0; ///< Lifts the depth off the band still further.

private:
    double facing(const ThreeDeePoint& probe) const {
        return point3dLength(_control->pPoint()) - point3dLength(probe.pPoint());
    }

    const BandWalker& _walker;
    Ref<ThreeDeePoint> _control;
    Ref<ThreeDeePoint> _up;
    Ref<ThreeDeePoint> _across;
    ThreeDeePointList _points;
};

} // namespace quillory::letter_l
