/*
 * A fixed set of discs is strewn by a `SpeckleGrid`, which also gives each its alpha. The base
 * patch stays put, while the sliding kinds roll the grid as the offset changes, so the same discs
 * serve an endless floor. For those, `step` comes before `updateRender`, which fades by the offset
 * that `step` stored.
 */
#include "threedee/scenery/floor_speckles.h"

namespace quillory {

ThreeDeeFloorSpeckles::ThreeDeeFloorSpeckles(const Ref<ThreeDeePoint>& anchor, int numRows, int numCols,
                                             double radius, double range, int color)
    : _grid(range, numRows, numCols) {
    for (int i = 0; i < _grid.numCells(); ++i) {
        const auto& speck = _specks.push(addChild(make<ThreeDeeDisc>(anchor, radius, Vector3D::Z_AXIS)));
        speck->setColor(color);
        _grid.add(speck->anchorPoint);
    }
    // A still patch keeps its distances, so fading once is enough; the sliding kinds fade again at
    // each render.
    fade({});
}

void ThreeDeeFloorSpeckles::updateRender(const ThreeDeeTransform& transform) {
    for (const auto& speck : _specks)
        speck->locateAndRender(transform);
}

void ThreeDeeFloorSpeckles::fade(Point2d offset) {
    for (const auto& speck : _specks)
        speck->setAlpha(_grid.getAlpha(*speck->anchorPoint, offset));
}

// The extra point between the given anchor and the specks takes the slide, so the caller's own
// point is not moved.
ThreeDeeFloorSpecklesSlideX::ThreeDeeFloorSpecklesSlideX(const Ref<ThreeDeePoint>& anchor, double radius,
                                                         double range, int color)
    : ThreeDeeFloorSpeckles(make<ThreeDeePoint>(anchor), SpeckleGrid::DEFAULT_SIZE, SpeckleGrid::DEFAULT_SIZE,
                            radius, range, color) {}

void ThreeDeeFloorSpecklesSlideX::step(double x) {
    // The anchor moves smoothly while the grid moves by whole cells. With a range of 10 the cells
    // are 2 wide, so an x of 4 has rolled two columns.
    slideAnchor().x = x;
    _grid.scrollX(x);
}

void ThreeDeeFloorSpecklesSlideX::updateRender(const ThreeDeeTransform& transform) {
    // The specks hang from this point, so it must be placed before they are.
    slideAnchor().customLocate(transform);
    ThreeDeeFloorSpeckles::updateRender(transform);
    fade({slideAnchor().x, 0});
}

ThreeDeeFloorSpecklesSlideXY::ThreeDeeFloorSpecklesSlideXY(const Ref<ThreeDeePoint>& anchor, double radius,
                                                           double range, int color)
    : ThreeDeeFloorSpeckles(anchor, SpeckleGrid::DEFAULT_SIZE, SpeckleGrid::DEFAULT_SIZE, radius, range,
                            color) {}

void ThreeDeeFloorSpecklesSlideXY::step(Point3d camera) {
    _camera = {camera.x, camera.y};
    _grid.scrollX(camera.x);
    _grid.scrollY(camera.y);
}

void ThreeDeeFloorSpecklesSlideXY::updateRender(const ThreeDeeTransform& transform) {
    for (const auto& speck : _specks) {
        speck->locate();
        speck->customRender(transform);
    }
    fade(_camera);
}

} // namespace quillory
