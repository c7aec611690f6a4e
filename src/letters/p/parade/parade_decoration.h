#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

namespace quillory {
class DisplayObject;
class Palette;
class ThreeDeePoint;
class ThreeDeeTransform;
} // namespace quillory

namespace quillory::letter_p {

class ParadeMember;

/// A costume piece that rides on a marcher: it puts its forms into the marcher's containers once, then reads
/// the marcher's shape, walk and drag every frame and redraws them.
class ParadeDecoration : public Object {
public:
    /// `container` is the marcher's parent, a fixed frame; `scale` the piece's size.
    void configWithParent(DisplayObject& container, ParadeMember& member, double scale,
                          const Palette& palette);

    /// `at` is in the container's coordinates.
    virtual void onTouch(Point2d /*at*/) {}
    virtual void onRelease() {}
    virtual void step(double /*pan*/) {}
    virtual void updateRender() {}

protected:
    virtual void configForms(ParadeMember& member, double scale, const Palette& palette) = 0;

    ParadeMember& member() const { return *_parent; }
    /// For a piece held at the front of the stem: puts its root on the stem's point at the fraction, and
    /// answers its turn, which follows the stem's slope, swings with the stride and is seen a little from
    /// above.
    ThreeDeeTransform carryOnStem(ThreeDeePoint& root, double fraction) const;
    DisplayObject& container() const { return *_container; }
    double _scl = 1;

private:
    ParadeMember* _parent = nullptr;
    DisplayObject* _container = nullptr;
};

} // namespace quillory::letter_p
