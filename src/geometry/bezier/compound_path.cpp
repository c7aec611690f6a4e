/*
 * Places things along a route in space by pairing a plan with a profile. In the distance-based
 * route, a distance along the profile gives an x and a height; x times `xyAdjFrac` is the distance
 * along the plan, and the plan position is divided by the same ratio to return to the profile's
 * scale. Measuring a track normalizes its path first, and the ratio depends on both measurements.
 * The simpler route uses one fraction for both paths and expects a plan that is already
 * normalized.
 */
#include "geometry/bezier/compound_path.h"

namespace quillory {

CompoundPathElement::CompoundPathElement(Ref<BezierPath> path, int density)
    : isLooping(path->doLoop()), _path(std::move(path)) {
    _path->setNormalizationDensity(density);
    _path->initNormalize();
    totalDist = _path->totalDist();
}

double CompoundPathElement::wrap(double dist) const {
    if (!isLooping || totalDist <= 0 || !std::isfinite(dist)) return dist;
    const double rest = std::fmod(dist, totalDist);
    // A whole number of laps forward ends at the end, not the start. On a loop of 100, 200 gives
    // 100, 250 gives 50, and -30 gives 70.
    if (rest == 0) return dist > 0 ? totalDist : 0;
    return rest < 0 ? rest + totalDist : rest;
}

double CompoundPathElement::getTurnRateAtDist(double dist, double step) const {
    // The samples lie half a step to each side. On a loop they wrap, so the rate can be taken
    // across the seam.
    return angleDifference(getAngAtDist(dist - step / 2), getAngAtDist(dist + step / 2)) / step;
}

double CompoundPathElement::getDistX(double dist) const {
    if (isLooping && dist > totalDist) dist -= totalDist;
    if (isLooping && dist < 0) dist += totalDist;
    return _path->getNormalizedPointAtDistance(dist).x;
}

FloatPair CompoundPathElement::getActualMinMaxX() const {
    constexpr int STEPS = 99;
    Bounds bounds = Bounds::cleared();
    for (int i = 0; i <= STEPS; ++i)
        bounds.integratePoint(getPosAtDist(totalDist * ratio(i, STEPS)));
    return {bounds.xMin, bounds.xMax};
}

FloatPair CompoundPathElement::getRoughMinMax() const {
    Bounds bounds = Bounds::cleared();
    for (const auto& point : _path->getPoints())
        bounds.integratePoint(*point);
    return {bounds.xMin, bounds.xMax};
}

CompoundPath::CompoundPath(Ref<BezierPath> plan, Ref<BezierPath> profile, bool looping, int density)
    : trackZ(std::move(profile), density), trackXY(std::move(plan), density), isLooping(looping) {
    const FloatPair extent = trackZ.getRoughMinMax();
    // A plan 200 long over a profile 50 wide gives 4. The profile needs some width, or this
    // divides by zero.
    xyAdjFrac = trackXY.totalDist / (extent.b - extent.a);
}

void CompoundPath::refresh(Ref<BezierPath> plan, Ref<BezierPath> profile) {
    trackZ = CompoundPathElement(std::move(profile));
    trackXY = CompoundPathElement(std::move(plan));
    // Measured along the curve, not among the points alone as in the constructor, so a profile
    // that bulges past its points gets a different ratio.
    const FloatPair extent = trackZ.getActualMinMaxX();
    xyAdjFrac = trackXY.totalDist / (extent.b - extent.a);
}

Point3d CompoundPath::getPosFromPosXZ(Point2d onProfile) const {
    // With a ratio of 4, profile point (10, 3) reads the plan at distance 40; a place (40, 0)
    // there becomes (10, 0, 3).
    const Point2d onPlan = trackXY.getPosAtDist(onProfile.x * xyAdjFrac) / xyAdjFrac;
    return {onPlan.x, onPlan.y, onProfile.y};
}

SimpleCompoundPath::SimpleCompoundPath(Ref<BezierPath> plan, Ref<BezierPath> profile, bool looping)
    : trackZ(std::move(profile)), trackXY(std::move(plan)), isLooping(looping) {}

Point3d SimpleCompoundPath::getPosAtFrac(double frac) const {
    const Point2d onPlan = trackXY->getNormalizedPointAtFrac(frac);
    return {onPlan.x, onPlan.y, trackZ->getYForXFrac(frac)};
}

double SimpleCompoundPath::getZAngAtFrac(double frac) const {
    constexpr double PROBE = 0.00001;
    // Keeps the earlier probe from falling below 0.
    frac = std::max(frac, PROBE);
    // The run is the probe's share of the largest x, which takes the profile to start at x = 0.
    // With a largest x of 200 the run is 0.002, and an equal rise gives 45 degrees.
    return std::atan2(trackZ->getYForXFrac(frac) - trackZ->getYForXFrac(frac - PROBE),
                      trackZ->getMaxX() * PROBE);
}

} // namespace quillory
