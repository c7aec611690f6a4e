/*
 * Redraws the web from two fillets, between the floppy piece as it last hung and the head's
 * outline.
 */
#include "letters/h/heads/bridge_shape.h"

namespace quillory::letter_h {

void BridgeShape::render(const PointAnglePair& head) {
    const auto onPart = [&](BridgeEnd end) {
        return PointAnglePair::add(_part->getSkinPoint(end.frac), {.ang = end.turn});
    };
    const auto onHead = [&](BridgeEnd end) {
        return PointAnglePair::add(placeOnOutline(*_anchorPath, end.frac, head), {.ang = end.turn});
    };
    graphics().clearAndFill(_part->color());
    drawFillet(graphics(), onPart(_span.part1), onHead(_span.anchor1), _pointsPerSide, true);
    // The pen goes on from the first curve without a move, so both curves bound one filled shape.
    drawFillet(graphics(), onHead(_span.anchor2), onPart(_span.part2), _pointsPerSide, false);
}

} // namespace quillory::letter_h
