#pragma once

#include "geometry/bezier/bezier_group.h"
#include "geometry/pen.h"

#include <gmock/gmock.h>

namespace quillory {

inline void PrintTo(Point2d point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline auto isAt(Point2d expected, double tolerance = 1e-9) {
    return testing::AllOf(testing::Field("x", &Point2d::x, testing::DoubleNear(expected.x, tolerance)),
                          testing::Field("y", &Point2d::y, testing::DoubleNear(expected.y, tolerance)));
}

inline auto areAt(std::initializer_list<Point2d> expected, double tolerance = 1e-9) {
    std::vector<testing::Matcher<Point2d>> matchers;
    for (const Point2d point : expected)
        matchers.push_back(isAt(point, tolerance));
    return testing::ElementsAreArray(matchers);
}

/// An Array in the form that the container matchers take.
template <class T>
std::vector<T> listOf(const Array<T>& array) {
    return {array.begin(), array.end()};
}

inline std::vector<Point2d> cornersOf(const BezierPath& path) {
    std::vector<Point2d> corners;
    for (const auto& point : path.getPoints())
        corners.push_back(*point);
    return corners;
}

/// Straight sides along which the parameter runs evenly. The points are labelled a, b, c and so on.
inline Ref<BezierPath> makePolyline(const PointArray& corners, bool loop = false,
                                    const IntArray& distro = {}) {
    BezierPathPoints points;
    for (int i = 0; i < corners.count(); ++i) {
        const auto toward = [&](int step) {
            return (corners[wrapIndex(i + step, corners.count())] - corners[i]) / 3;
        };
        points.push(make<BezierPathPoint>(corners[i], toward(-1), toward(1)))->label =
            static_cast<char>('a' + i);
    }
    auto path = make<BezierPath>(std::move(points), loop, distro);
    path->setDoWeighting(!distro.isEmpty());
    return path;
}

inline Ref<BezierPath> makeBox(double width, double height, const IntArray& distro = {}) {
    return makePolyline({{0, 0}, {width, 0}, {width, height}, {0, height}}, true, distro);
}

/// Four quarters from (radius, 0), true to a circle within 0.03%.
inline Ref<BezierPath> makeCircle(double radius) {
    auto path = BezierPath::makeWithNumPoints(4, true);
    for (int i = 0; i < 4; ++i) {
        path->getPoint(i)->fromPoint(polarToPoint(radius, i * HALF_PI));
        path->getPoint(i)->setHandleAngleAndLength((i + 1) * HALF_PI, radius * 0.5522847498);
    }
    path->rebuild();
    return path;
}

/// A group of short upright strokes, each with its label and its x.
inline Ref<BezierGroup> makeStrokes(std::initializer_list<std::pair<const char*, double>> strokes) {
    auto group = make<BezierGroup>();
    for (const auto& [label, x] : strokes)
        group->getPaths().push(makePolyline({{x, 0}, {x, 9}}, false, {3}))->label = label;
    return group;
}

inline double strokeX(const BezierGroup& group, std::string_view label) {
    return group.getPath(label)->getPointAtFrac(0.5).x;
}

/// Spells out what is drawn with it, a letter for each call, and keeps the points.
struct RecordingPen final : Pen {
    void beginFill(int) override { calls += 'F'; }
    void lineStyle(double, int) override { calls += 'S'; }
    void moveTo(double x, double y) override { record('M', {x, y}); }
    void lineTo(double x, double y) override { record('L', {x, y}); }
    void cubicCurveTo(double, double, double, double, double x, double y) override { record('C', {x, y}); }
    void setNumCurvePoints(int count) override { calls += std::to_string(count); }
    void setFirstRenderVertex(int index) override { firstVertex = index; }

    void record(char call, Point2d point) {
        calls += call;
        points.push_back(point);
    }

    std::string calls;
    std::vector<Point2d> points;
    int firstVertex = -1;
};

} // namespace quillory
