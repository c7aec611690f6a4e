#pragma once

#include "runtime/object.h"
#include "runtime/points.h"

namespace quillory {
class DisplayObject;
class Palette;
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
    DisplayObject& container() const { return *_container; }
    double _scl = 1;

private:
    ParadeMember* _parent = nullptr;
    DisplayObject* _container = nullptr;
};

} // namespace quillory::letter_p
