#pragma once

#include "letters/l/loop/loop_curve.h"

namespace quillory::letter_l {

/// The band as one lizard sees it. The lizard is modelled on a straight, level track: the rest pose of each
/// of its points says how far ahead of the lizard it is (x), and how far across (y) and above the band (z).
class BandWalker {
public:
    BandWalker(const LoopCache& band, const LoopCurve& rungs) : _band(band), _rungs(rungs) {}

    BandFrame frameAt(double x) const { return _band.getFrameAtDist(walkDist + x); }
    double depthAt(double x) const {
        return _rungs.getSurfaceDepthAtProg(2 * (walkDist + x) / _band.getTotalDistance());
    }

    /// Gives a point this rest pose, and puts it where that lies on the band.
    void bend(ThreeDeePoint& point, Point3d restPose) const {
        point.setRestPose(restPose);
        bend(point);
    }
    void bend(ThreeDeePoint& point) const { point.setPos(frameAt(point.ix).place({0, point.iy, point.iz})); }

    /// Puts points on the band as one stiff body, which is fixed to it at x.
    void placeRigidly(double x, const ThreeDeePointList& points) const {
        const BandFrame frame = frameAt(x);
        for (const Ref<ThreeDeePoint>& point : points)
            point->setPos(frame.place(point->iPoint() - Point3d{x, 0, 0}));
    }

    double walkDist = 0;

private:
    const LoopCache& _band;
    const LoopCurve& _rungs;
};

} // namespace quillory::letter_l
