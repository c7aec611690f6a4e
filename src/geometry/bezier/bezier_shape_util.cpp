/*
 * Finds the lowest point and the bounds of paths by sampling them, so results are as fine as the
 * sample count. Y grows downwards, so the lowest point has the greatest y. The search works on
 * fractions, raw or normalized, and its callers turn the winner into a point or a distance.
 */
#include "geometry/bezier/bezier_shape_util.h"

namespace quillory::BezierShapeUtil {

namespace {

double findLowestFrac(const BezierPath& path, std::optional<LabelRange> range, int samples, bool normalized) {
    const auto fracOf = [&](std::string_view label) {
        const double frac = path.getFracForLabel(label);
        return normalized ? path.getNormalizedFracAtFrac(frac) : frac;
    };
    const double start = range ? fracOf(range->from) : 0;
    // The range may cross the start of the path: from 0.8 to 0.1 the span is 0.3, and samples past
    // 1 wrap round. Equal ends give a span of 0.
    const double span = range ? std::fmod(1 - start + fracOf(range->to), 1) : 1;

    double lowestFrac = start;
    double lowestY = -INF;
    for (int i = 0; i < samples; ++i) {
        const double frac = std::fmod(start + span * ratio(i, samples - 1), 1);
        if (const double y = path.samplePoint(frac, normalized).y; y > lowestY) {
            lowestY = y;
            lowestFrac = frac;
        }
    }
    return lowestFrac;
}

} // namespace

Point2d getLowestPoint(const BezierPath& path, std::optional<LabelRange> range, int samples) {
    return path.getPointAtFrac(findLowestFrac(path, range, samples, false));
}

Point2d getLowestPointInGroup(const BezierGroup& group, int samples) {
    // An empty group answers this starting value, with y at -INF.
    Point2d lowest{0, -INF};
    for (const auto& path : group.getPaths())
        if (const Point2d point = getLowestPoint(*path, {}, samples); point.y > lowest.y) lowest = point;
    return lowest;
}

double getLowestPerimeterDist(BezierPath& path, std::optional<LabelRange> range, int samples) {
    // Needed for distances, and it lasts: the path stays normalized, with its weighting off.
    path.initNormalize();
    return path.totalDist() * findLowestFrac(path, range, samples, true);
}

Bounds getBezierGroupBounds(const BezierGroup& group, int samples) {
    Bounds bounds = Bounds::cleared();
    for (const auto& path : group.getPaths())
        for (int i = 0; i < samples; ++i)
            bounds.integratePoint(path->getPointAtFrac(ratio(i, samples)));
    return bounds;
}

} // namespace quillory::BezierShapeUtil
