#pragma once

#include "geometry/point_array.h"
#include "geometry/vector2d.h"

namespace quillory {

/// A passing view of a list of places, be they plain points or shared ones such as nodes.
class PointSequence {
public:
    PointSequence(const PointArray& points)
        : _items(points.data()), _count(points.count()),
          _read([](const void* items, int i) { return static_cast<const Point2d*>(items)[i]; }) {}

    template <std::derived_from<Vector2d> T>
    PointSequence(const Array<Ref<T>>& points)
        : _items(points.data()), _count(points.count()),
          _read([](const void* items, int i) { return static_cast<const Ref<T>*>(items)[i]->toPoint(); }) {}

    int count() const { return _count; }
    Point2d operator[](int index) const { return _read(_items, index); }

private:
    const void* _items = nullptr;
    int _count = 0;
    Point2d (*_read)(const void*, int) = nullptr;
};

} // namespace quillory
