#pragma once

#include "threedee/forms/three_dee_circle.h"

#include <array>

namespace quillory {

/// An endless cloud of small balls round a moving camera, one to a cell, fading with their distance from it.
class ThreeDeeSpaceSpeckles : public Object {
public:
    ThreeDeeSpaceSpeckles(Ref<ThreeDeePoint> anchor, double radius, double range, int color);

    /// For the owner to add to a container.
    const Array<Ref<ThreeDeeCircle>>& getSpecks() const { return _specks; }
    void setMaxAlpha(double alpha) { _maxAlpha = alpha; }

    /// Takes the camera's place in the world. Cells that fall behind come back ahead of it.
    void step(Point3d camera);
    void updateRender(const ThreeDeeTransform& transform);

private:
    /// Counted from the anchor, along x, y and z.
    using Cell = std::array<int, 3>;

    void strew(int index);

    Ref<ThreeDeePoint> _anchor;
    Array<Ref<ThreeDeeCircle>> _specks;
    Array<Cell> _cells;
    Point3d _camera;
    double _range = 0;
    double _maxAlpha = 0.5;
};

} // namespace quillory
