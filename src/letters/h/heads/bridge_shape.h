#pragma once

#include "letters/h/heads/wobble_part_handler.h"

namespace quillory::letter_h {

/// Where one of a bridge's two curves meets an outline.
struct BridgeEnd {
    double frac = 0; ///< Raw, along the outline.
    double turn = 0; ///< Added to the outline's direction there.
};

/// A bridge runs from the floppy piece to the head along its first curve, and back along its second.
struct BridgeSpan {
    BridgeEnd part1;
    BridgeEnd part2;
    BridgeEnd anchor1;
    BridgeEnd anchor2;
};

/// A web of skin that keeps a floppy piece joined to the head as it swings. It has that piece's colour.
class BridgeShape : public Shape {
public:
    BridgeShape(Ref<WobblePartHandler> part, Ref<BezierPath> anchorPath, const BridgeSpan& span,
                int pointsPerSide)
        : _part(std::move(part)), _anchorPath(std::move(anchorPath)), _span(span),
          _pointsPerSide(pointsPerSide) {}

    void render(const PointAnglePair& head);

private:
    Ref<WobblePartHandler> _part;
    Ref<BezierPath> _anchorPath; ///< In the head's frame.
    BridgeSpan _span;
    int _pointsPerSide = 0;
};

} // namespace quillory::letter_h
