#pragma once

#include "geometry/bezier/bezier_path.h"

namespace quillory {

/// A track that is travelled by distance, round and round if it is a loop. It normalizes the path it shares.
class CompoundPathElement {
public:
    explicit CompoundPathElement(Ref<BezierPath> path,
                                 int density = BezierChain::DEFAULT_NORMALIZATION_DENSITY);

    const Ref<BezierPath>& getPath() const { return _path; }

    Point2d getPosAtDist(double dist) const { return _path->getNormalizedPointAtDistance(wrap(dist)); }
    double getAngAtDist(double dist) const { return _path->getNormalizedAngleAtDistance(wrap(dist)); }
    PointAnglePair getPosAndAngAtDist(double dist) const {
        return _path->getNormalizedPointAndAngleAtDistance(wrap(dist));
    }

    /// Radians per unit of distance, positive where the angle falls.
    double getTurnRateAtDist(double dist, double step = 0.0001) const;

    /// The x at a distance, which wraps at most once.
    double getDistX(double dist) const;
    double getTotalDistX() const { return _path->getPointAtFrac(1).x - _path->getPointAtFrac(0).x; }
    double getMinX() const { return _path->getNormalizedPointAtDistance(0).x; }

    /// The range of x along the curve, and among its points alone.
    FloatPair getActualMinMaxX() const;
    FloatPair getRoughMinMax() const;

    bool isLooping = false;
    double totalDist = 0;

private:
    double wrap(double dist) const;

    Ref<BezierPath> _path;
};

/// A route through space, from its plan (seen from above) and its profile (x the ground covered, y the
/// height). The plan is scaled to the profile's width. Distances are measured along the profile.
class CompoundPath : public Object {
public:
    CompoundPath(Ref<BezierPath> plan, Ref<BezierPath> profile, bool looping = false,
                 int density = BezierChain::DEFAULT_NORMALIZATION_DENSITY);

    /// Measures both tracks afresh.
    void refresh(Ref<BezierPath> plan, Ref<BezierPath> profile);

    Point3d getPosAtDist(double dist) const { return getPosFromPosXZ(trackZ.getPosAtDist(dist)); }
    Point3d getPosAtFrac(double frac) const { return getPosAtDist(getTotalDistance() * frac); }
    Point3d getPosFromPosXZ(Point2d onProfile) const;

    double getXYAngAtDist(double dist) const { return trackXY.getAngAtDist(getPlanDist(dist)); }
    double getXYTurnRateAtDist(double dist) const {
        return trackXY.getTurnRateAtDist(getPlanDist(dist)) / xyAdjFrac;
    }
    double getZAngAtDist(double dist) const { return trackZ.getAngAtDist(dist); }

    double getTotalDistance() const { return trackZ.totalDist; }
    double getTotalDistX() const { return trackZ.getTotalDistX(); }
    double getDistX(double dist) const { return trackZ.getDistX(dist); }
    double getMinX() const { return trackZ.getMinX(); }

    /// Pushes the pitch and then the heading that point a part along the route, and answers its place.
    template <class Transform>
    Point3d getPosAndConfigTransformAtDist(double dist, Transform& transform) const {
        const PointAnglePair onProfile = trackZ.getPosAndAngAtDist(dist);
        const PointAnglePair onPlan = trackXY.getPosAndAngAtDist(onProfile.pt.x * xyAdjFrac);
        transform.pushRotation(rote3dAboutY(onProfile.ang));
        transform.pushRotation(rote3dAboutZ(onPlan.ang));
        return {onPlan.pt.x / xyAdjFrac, onPlan.pt.y / xyAdjFrac, onProfile.pt.y};
    }

    template <class Transform>
    void configTransformAtDist(Transform& transform, double dist) const {
        transform.pushRotation(rote3dAboutY(getZAngAtDist(dist)));
        transform.pushRotation(rote3dAboutZ(getXYAngAtDist(dist)));
    }

    template <class Transform>
    Transform getTransformAtDist(double dist) const {
        Transform transform;
        configTransformAtDist(transform, dist);
        return transform;
    }

    CompoundPathElement trackZ;
    CompoundPathElement trackXY;
    double xyAdjFrac = 1; ///< Distance along the plan for each unit of the profile's x.
    bool isLooping = false;

private:
    double getPlanDist(double dist) const { return trackZ.getPosAtDist(dist).x * xyAdjFrac; }
};

/// A route by fraction: along a normalized plan, at the height of a profile read as a graph.
class SimpleCompoundPath : public Object {
public:
    SimpleCompoundPath(Ref<BezierPath> plan, Ref<BezierPath> profile, bool looping = false);

    Point3d getPosAtFrac(double frac) const;
    double getXYAngAtFrac(double frac) const { return trackXY->getNormalizedAngleAtFrac(frac); }
    double getZAngAtFrac(double frac) const;

    Ref<BezierPath> trackZ;
    Ref<BezierPath> trackXY;
    bool isLooping = false;
};

} // namespace quillory
