#pragma once

#include "threedee/three_dee_point.h"
#include "touch/coord_translator.h"

namespace quillory {

/// Maps a touch onto the horizontal plane at an anchor's height, as x and y from that anchor.
class CoordTranslator3DRoteXYPlane : public CoordTranslator {
public:
    explicit CoordTranslator3DRoteXYPlane(Ref<ThreeDeePoint> planeAnchor) : _anchor(std::move(planeAnchor)) {}

    /// The owner passes on the view it renders with, every frame.
    void updateTransform(const ThreeDeeTransform& view) { _reverseView = view.getReverseTransform(); }
    Point2d translateCoords(Point2d screen) const override;

private:
    Ref<ThreeDeePoint> _anchor;
    ThreeDeeTransform _reverseView;
};

/// Maps a touch onto the upright plane through an anchor, as x and z from that anchor.
class CoordTranslator3DRoteZPlane : public CoordTranslator {
public:
    explicit CoordTranslator3DRoteZPlane(Ref<ThreeDeePoint> planeAnchor, bool flipZ = false)
        : CoordTranslator(flipZ), _anchor(std::move(planeAnchor)) {}

    /// The owner passes on the view it renders with, every frame.
    void updateTransform(const ThreeDeeTransform& view) { _view = view; }

    /// The answer is searched for within about 1000 units of the seeds.
    void setSeedX(double x) { _seedX = x; }
    void setSeedZ(double z) { _seedZ = z; }
    Point2d translateCoords(Point2d screen) const override;

private:
    Ref<ThreeDeePoint> _anchor;
    ThreeDeeTransform _view;
    double _seedX = 0;
    double _seedZ = 0;
};

} // namespace quillory
