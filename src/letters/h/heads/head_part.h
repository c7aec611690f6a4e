#pragma once

#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"

namespace quillory::letter_h {

/// One flat piece of a head, filled from a path that the head keeps blending.
class HeadPart : public Shape {
public:
    HeadPart(Ref<BezierPath> path, int color, int pointsPerSegment)
        : _path(std::move(path)), _color(color), _pointsPerSegment(pointsPerSegment) {}

    void redraw();
    void place(const PointAnglePair& frame);

    const BezierPath& getBezierPath() const { return *_path; }
    int color() const { return _color; }

private:
    Ref<BezierPath> _path;
    int _color = 0;
    int _pointsPerSegment = 0;
};

/// A piece that is fixed to the head: face, jaw, eye, teeth, beak or snout.
class StaticPartHandler : public HeadPart {
public:
    using HeadPart::HeadPart;

    bool animationPhaseOnly = false; ///< It is seen only while the animal calls.
};

/// The place and direction of an outline at a raw fraction, once it is turned and moved into a frame.
PointAnglePair placeOnOutline(const BezierPath& outline, double frac, const PointAnglePair& frame);

/// Runs the pen along a fair curve that leaves `from` against its direction and meets `to` against its own.
void drawFillet(Pen& pen, const PointAnglePair& from, const PointAnglePair& to, int steps, bool moveFirst);

} // namespace quillory::letter_h
