/*
 * A cube of 5 by 5 by 5 cells follows the camera, with one ball in each. When the camera passes
 * into a new cell, the balls left behind jump to the far side and get new random spots, while the
 * others stay where they are.
 */
#include "threedee/scenery/space_speckles.h"

#include "threedee/scenery/speckle_grid.h"

namespace quillory {
namespace {

constexpr int SIZE = SpeckleGrid::DEFAULT_SIZE;

} // namespace

ThreeDeeSpaceSpeckles::ThreeDeeSpaceSpeckles(Ref<ThreeDeePoint> anchor, double radius, double range,
                                             int color)
    : _anchor(std::move(anchor)), _camera(_anchor->pPoint()), _range(range) {
    for (int i = 0; i < SIZE * SIZE * SIZE; ++i) {
        _specks.push(make<ThreeDeeCircle>(_anchor, radius))->setColor(color);
        // The index is read as three digits in base 5: 37 becomes cell {1, 2, 2}.
        _cells.push({i / (SIZE * SIZE), i / SIZE % SIZE, i % SIZE});
        strew(i);
    }
}

void ThreeDeeSpaceSpeckles::strew(int index) {
    const auto spot = [&](int axis) { return randomSpotInCell(_cells[index][axis], SIZE, _range); };
    _specks[index]->setCoords({spot(0), spot(1), spot(2)});
}

void ThreeDeeSpaceSpeckles::step(Point3d camera) {
    _camera = camera;
    // This can serve as the lowest cell because `randomSpotInCell` shifts places back by half the
    // range, which centres the window on the camera.
    const Point3d corner = (camera - _anchor->pPoint()) / (_range / SIZE);
    const Cell first{roundToInt(corner.x), roundToInt(corner.y), roundToInt(corner.z)};
    for (int i = 0; i < _cells.count(); ++i) {
        const Cell before = _cells[i];
        // If the first cell is 1, cell 0 becomes 1 + 4 = 5, while cell 3 stays 3.
        for (const int axis : {0, 1, 2})
            _cells[i][axis] = first[axis] + wrapIndex(before[axis] - first[axis], SIZE);
        if (_cells[i] != before) strew(i);
    }
}

void ThreeDeeSpaceSpeckles::updateRender(const ThreeDeeTransform& transform) {
    for (const auto& speck : _specks) {
        speck->locateAndRender(transform);
        const double distance = point3dDistance(speck->anchorPoint->pPoint(), _camera);
        speck->setAlpha(_maxAlpha * (1 - fractionBetween(0, _range / 2, distance)));
    }
}

} // namespace quillory
