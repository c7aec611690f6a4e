#pragma once

#include "geometry/bezier/bezier_path.h"
#include "threedee/three_dee_point.h"

#include <gmock/gmock.h>

namespace quillory::testing3d {

/// The root of a letter's scene, placed: a unit there is a unit on screen.
inline Ref<ThreeDeePoint> makeSceneRoot() {
    return ThreeDeePoint::makeRoot(1000);
}

/// Placed points at these x and z.
inline ThreeDeePointList makeUprightPoints(const Ref<ThreeDeePoint>& anchor, const PointArray& places) {
    ThreeDeePointList points;
    for (const Point2d place : places)
        points.push(make<ThreeDeePoint>(anchor, place.x, 0, place.y))->locate();
    return points;
}

/// A weighted path, smooth through its corners by a share of the way between their neighbours.
inline Ref<BezierPath> makePath(const PointArray& corners, bool loop, double smoothing = 1.0 / 6,
                                int samples = 6) {
    const int count = corners.count();
    const auto corner = [&](int i) {
        return corners[loop ? wrapIndex(i, count) : std::clamp(i, 0, count - 1)];
    };
    BezierPathPoints points;
    for (int i = 0; i < count; ++i) {
        const Point2d handle = (corner(i + 1) - corner(i - 1)) * smoothing;
        points.push(make<BezierPathPoint>(corner(i), -handle, handle))->label = std::to_string(i);
    }
    auto path = make<BezierPath>(std::move(points), loop, IntArray::filled(count, samples));
    path->setDoWeighting(true);
    return path;
}

inline auto isNear(Point2d expected, double tolerance = 1e-6) {
    using namespace ::testing;
    return AllOf(Field("x", &Point2d::x, DoubleNear(expected.x, tolerance)),
                 Field("y", &Point2d::y, DoubleNear(expected.y, tolerance)));
}

inline auto isNear3d(Point3d expected, double tolerance = 1e-6) {
    using namespace ::testing;
    return AllOf(Field("x", &Point3d::x, DoubleNear(expected.x, tolerance)),
                 Field("y", &Point3d::y, DoubleNear(expected.y, tolerance)),
                 Field("z", &Point3d::z, DoubleNear(expected.z, tolerance)));
}

/// Matches an Array entry by entry.
template <class... Matchers>
auto holds(Matchers... entries) {
    const auto asVector = [](const auto& array) { return std::vector(array.begin(), array.end()); };
    return ::testing::ResultOf(asVector, ::testing::ElementsAre(entries...));
}

} // namespace quillory::testing3d
