#pragma once

#include "threedee/three_dee_element.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// A pair of flat wings that flap about the x axis. The owner puts the two shapes on its own display list.
class SimpleWings : public ThreeDeeElement {
public:
    /// Triangles, rooted `halfSpan` to either side of the anchor.
    SimpleWings(const Ref<ThreeDeePoint>& anchor, double length, double width, double halfSpan)
        : SimpleWings(anchor, {{width / 2, 0, 0}, {0, -length, 0}, {-width / 2, 0, 0}}, halfSpan) {}

    /// Wings of any outline, which reaches toward -y and has its tip at point 1.
    SimpleWings(const Ref<ThreeDeePoint>& anchor, const Point3dArray& outline, double halfSpan);

    /// Wing 0 is on the side of +y.
    const Ref<Shape>& getWing(int side) const { return _wings[side].form; }

    /// At a flap of 0 the wings stand straight up, and at pi / 2 level.
    void setFlap(double phase, double baseAngle = 3 * PI / 8, double amplitude = PI / 4) {
        _flap = baseAngle + amplitude * std::cos(phase);
    }

    void setWingSpan(double length);
    void setColor(int color) { _fillColor = color; }

    void customRender(const ThreeDeeTransform& transform) override;

private:
    struct Wing {
        int side = 1;
        Ref<ThreeDeePoint> root;
        ThreeDeePointSet outline;
        Ref<Shape> form;
    };

    Array<Wing> _wings;
    double _flap = 0;
    int _fillColor = 0;
};

} // namespace quillory
