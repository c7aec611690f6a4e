#pragma once

#include "display/shape.h"
#include "display/sprite.h"

#include <array>

namespace quillory {

/// A hole torn in the picture: twelve corners that rip outward in ragged jumps, with a flap of paper swinging
/// on each edge. Whatever is put into `innerLayer` is seen through it.
class PaperHole : public Sprite {
public:
    PaperHole();

    /// Closes the hole to a point, and gives its flaps new tempers.
    void reset(Point2d center);
    void step(Point2d center, bool growing, double radius);
    void updateRender(int openingColor, int paperColor, bool masked = true);
    bool isMoving() const;

    const Ref<Sprite> innerLayer = addChild(make<Sprite>());

private:
    static constexpr int NUM_SPOKES = 12;

    struct Spoke {
        Point2d point;
        Point2d target;
        Point2d vel;
    };

    /// Hinged on the edge from its spoke to the next.
    struct Flap {
        double angle = 0; ///< 0 stands straight up; above that it leans over the hole, below it folds back.
        double angleVel = 0;
        double length = 0;
        double restAngle = 0;
        double damping = 0;
    };

    const Spoke& spokeAfter(int index) const { return _spokes[(index + 1) % NUM_SPOKES]; }
    void tear(Point2d center, bool growing, double radius);
    void swingFlap(int index, Point2d center);
    void fillOpening(Graphics& graphics, int color) const;
    void drawFlap(int index, int openingColor, int paperColor);

    const Ref<Shape> _innerLayerMask = addChild(make<Shape>());
    const Ref<Shape> _shadowLayer = addChild(make<Shape>());
    const Ref<Shape> _topLayer = addChild(make<Shape>());
    std::array<Spoke, NUM_SPOKES> _spokes{};
    std::array<Flap, NUM_SPOKES> _flaps{};
};

} // namespace quillory
