#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "motion/chains/simple_inkin_chain.h"
#include "threedee/three_dee_point.h"

namespace quillory {
class Graphics;
} // namespace quillory

namespace quillory::letter_j {

/// One tail on screen: a wavy line that starts inside the bell and follows its chain.
class JellyfishTailStrand : public Object {
public:
    /// The chain must outlive it.
    JellyfishTailStrand(const Ref<ThreeDeePoint>& anchor, const SimpleInkinChain3d& chain);

    /// Lays the line out. Its waves travel with the pulse.
    void update(const ThreeDeeTransform& facing, const ThreeDeeTransform& view, double pulse);

    Point3d getBasePointPos() const { return _chain.getNode(0); }
    double depth() const { return _depth; }
    /// The share of the line that lies inside the bell.
    double getInnerShare() const { return _tailPath->getDistAtIndex(1) / _tailPath->totalDist(); }

    /// These draw between two shares of the line.
    void drawTailSection(Graphics& graphics, int color, double from, double to) const;
    void drawBlendedTailSection(Graphics& graphics, int colorA, int colorB, double from, double to) const;

private:
    Point2d project(Point3d place, const ThreeDeeTransform& view);
    std::pair<int, int> getPointRange(double from, double to) const;

    const SimpleInkinChain3d& _chain;
    ThreeDeePoint _lokePt;
    PointArray _spine;
    Ref<BezierPath> _tailPath;
    PointArray _drawPoints;
    BezierPointAngleBatch _bezierPointBatch;
    double _depth = 0;
};

} // namespace quillory::letter_j
