#include "render/batch/polygon_intersection_util.h"

namespace quillory::PolygonIntersectionUtil {
namespace {

constexpr int MAX_CROSSINGS = 199;
constexpr int MAX_LOOP_POINTS = 997;

/// A point of the outline, or a crossing as met on one of its two edges.
struct Stop {
    Point2d place;
    double along = 0; ///< The edge's index, plus the share of that edge.
    int crossing = -1;
    bool isVisited = false;
};

/// Appends each crossing twice, once for each edge, and answers how many there are.
int addCrossings(const PointArray& outline, Array<Stop>& stops) {
    const int count = outline.count();
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const Point2d first = outline[(i + 1) % count] - outline[i];
        for (int j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            const Point2d second = outline[(j + 1) % count] - outline[j];
            const double alongFirst = cross(outline[j] - outline[i], second) / cross(first, second);
            const double alongSecond = cross(outline[j] - outline[i], first) / cross(first, second);
            if (!(alongFirst >= 0 && alongFirst < 1 && alongSecond >= 0 && alongSecond < 1)) continue;
            const Point2d place = outline[i] + first * alongFirst;
            stops.push({place, i + alongFirst, crossings});
            stops.push({place, j + alongSecond, crossings++});
        }
    }
    return crossings;
}

/// At a crossing the walk changes to the other edge.
int stopAfter(const Array<Stop>& stops, int index) {
    const int crossing = stops[index].crossing;
    for (int other = 0; crossing >= 0 && other < stops.count(); ++other)
        if (other != index && stops[other].crossing == crossing) return (other + 1) % stops.count();
    return (index + 1) % stops.count();
}

} // namespace

std::optional<Array<PointArray>> produceIntersectionData(const PointArray& outline) {
    Array<Stop> stops;
    for (int i = 0; i < outline.count(); ++i)
        stops.push({outline[i], static_cast<double>(i)});
    if (addCrossings(outline, stops) > MAX_CROSSINGS) return std::nullopt;
    stops.sortOn([](const Stop& stop) { return stop.along; });

    Array<PointArray> loops;
    for (int start = 0; start < stops.count(); ++start) {
        if (stops[start].isVisited || stops[start].crossing >= 0) continue;
        PointArray& loop = loops.push({});
        for (int i = start; !stops[i].isVisited; i = stopAfter(stops, i)) {
            stops[i].isVisited = true;
            loop.push(stops[i].place);
        }
        if (loop.count() > MAX_LOOP_POINTS) return std::nullopt;
    }
    return loops;
}

} // namespace quillory::PolygonIntersectionUtil
