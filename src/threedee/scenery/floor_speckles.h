#pragma once

#include "display/sprite.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/scenery/speckle_grid.h"

namespace quillory {

/// A still patch of flat specks that suggests a floor, fading out toward its edge.
class ThreeDeeFloorSpeckles : public Sprite {
public:
    ThreeDeeFloorSpeckles(const Ref<ThreeDeePoint>& anchor, int numRows, int numCols, double radius,
                          double range, int color);

    virtual void updateRender(const ThreeDeeTransform& transform);

protected:
    void fade(Point2d offset);

    SpeckleGrid _grid;
    Array<Ref<ThreeDeeDisc>> _specks;
};

/// An endless floor that slides along x under the anchor.
class ThreeDeeFloorSpecklesSlideX : public ThreeDeeFloorSpeckles {
public:
    ThreeDeeFloorSpecklesSlideX(const Ref<ThreeDeePoint>& anchor, double radius, double range, int color);

    void step(double x);
    void updateRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePoint& slideAnchor() const { return *_specks.first()->anchorPoint->parentPoint(); }
};

/// An endless floor for an anchor that the owner moves with the camera. Its specks tilt with the view but
/// their places do not turn.
class ThreeDeeFloorSpecklesSlideXY : public ThreeDeeFloorSpeckles {
public:
    ThreeDeeFloorSpecklesSlideXY(const Ref<ThreeDeePoint>& anchor, double radius, double range, int color);

    void step(Point3d camera);
    void updateRender(const ThreeDeeTransform& transform) override;

private:
    Point2d _camera;
};

} // namespace quillory
