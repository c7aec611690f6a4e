#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

namespace quillory {

class BezierPath;
struct BezierSegment;
class Pen;
class ThreeDeePoint;

/// Legs and arms of two equal segments: where the knee goes, and a smooth curve round it.
namespace LimbUtil {

/// Side +1 is a quarter turn toward positive angles from the way to the foot. Out of reach the limb is
/// straight.
Point2d getKneeCoords2D(Point2d hip, Point2d foot, double segmentLength, double side = 1);

/// The knee bends in the x-z plane, at the mean depth.
Point3d getKneeCoords3D(Point3d hip, Point3d foot, double segmentLength, int side = 1);

/// `bend` is the share of each bone that stays straight: 0 gives one curve, and 1 a sharp knee.
Ref<BezierPath> getEmptyLimbBezier();
void configLimbBezier(BezierPath& path, Point2d hip, Point2d knee, Point2d foot, double bend);
Ref<BezierPath> getLimbBezier(Point2d hip, Point2d knee, Point2d foot, double bend);

Ref<BezierPath> getEmptyLimbBezierWithAnkle();
void configLimbBezierWithAnkle(BezierPath& path, Point2d hip, Point2d knee, Point2d ankle, Point2d toe,
                               double kneeBend, double ankleBend);

/// These work on screen. The greater the knee's weight, the tighter the bend.
void renderCurvedLeg(Pen& pen, const ThreeDeePoint& hip, const ThreeDeePoint& knee, const ThreeDeePoint& foot,
                     double kneeWeight, int pieces);
BezierSegment getCurvedLegBezierSegment(const ThreeDeePoint& hip, const ThreeDeePoint& knee,
                                        const ThreeDeePoint& foot, double kneeWeight);

/// Carries on from the pen's place, which is taken to be `start`.
void drawBezier(Pen& pen, Point2d start, Point2d controlA, Point2d controlB, Point2d end, int pieces);

} // namespace LimbUtil

/// A two-segment limb on a fixed base.
class SimpleInKinLimb {
public:
    SimpleInKinLimb(double segLength, double bendFactor) : _segLength(segLength), _bendFactor(bendFactor) {}

    Point2d getKneePosForEndCoords(Point2d end) const {
        return LimbUtil::getKneeCoords2D(basePos, end, _segLength, _bendFactor);
    }

    Point2d basePos;

private:
    double _segLength = 0;
    double _bendFactor = 1;
};

} // namespace quillory
