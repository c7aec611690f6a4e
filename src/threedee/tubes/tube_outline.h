#pragma once

#include "geometry/pairs.h"
#include "geometry/point_array.h"

namespace quillory {

class Graphics;

/// The two edges of a round tube on screen, made of the tangents between each section and the next.
/// It is filled quad by quad: one along each segment, and one across each joint.
class TubeOutline {
public:
    void clear();
    void addSegment(const PointPair& left, const PointPair& right);

    /// Both replace the drawing. A joint has the colour of the segment before it.
    void draw(Graphics& graphics, int color) const;
    void draw(Graphics& graphics, const IntArray& segmentColors) const;

private:
    int numQuads() const { return _left.count() - 1; }
    void fillQuad(Graphics& graphics, int quad, int color) const;

    PointArray _left;
    PointArray _right;
};

} // namespace quillory
