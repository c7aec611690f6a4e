#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "threedee/three_dee_transform.h"

namespace quillory::letter_l {

/// A spot on the band with its own axes: x along the band, y across it and z up from it.
struct BandFrame {
    Point3d place(Point3d offset) const { return origin + turn.getValuesFromPoint(offset); }

    Point3d origin;
    ThreeDeeTransform turn;
};

/// A closed band with a half twist, as a table of evenly spaced frames. It takes two laps to come back to
/// the start the same way up, so distances run over two laps.
class LoopCache {
public:
    /// The profile is the band seen from the side, y up. The sideways path is a graph of its depth over a
    /// lap. Both stay shared; the table is empty until it is set.
    LoopCache(Ref<BezierPath> profile, Ref<BezierPath> sideways, int numFrames);

    /// These two bring a drawn path to size, in place.
    static Ref<BezierPath> prepLoopPath(Ref<BezierPath> profile);
    static Ref<BezierPath> prepSidewaysPath(Ref<BezierPath> sideways, BezierPath& profile);

    /// Spreads the frames over both laps. A `margin` of each lap's start and end is kept free of twist.
    void setCache(double rollOffset, double halfTwists, double margin);

    /// Spreads the frames over one lap, starting this many laps along.
    void setCacheWithTwistRange(double start, double rollOffset, double halfTwists);

    /// Any distance is wrapped onto the band.
    BandFrame getFrameAtDist(double distance) const;
    const BandFrame& getFrameAtIndex(int index) const { return _frames[index]; }

    double getTotalDistance() const { return 2 * _profile->totalDist(); }

private:
    BandFrame makeFrame(double lapFrac, const PointAnglePair& onProfile, double heading, double roll) const;
    double lapsAt(int index) const { return ratio(2 * index, _frames.count()); }

    Ref<BezierPath> _profile;
    Ref<BezierPath> _sideways;
    Array<BandFrame> _frames;
    ProgMap _lapFracs;
    BezierPointAngleBatch _profileBatch;
    BezierPointAngleBatch _sidewaysBatch;
};

} // namespace quillory::letter_l
