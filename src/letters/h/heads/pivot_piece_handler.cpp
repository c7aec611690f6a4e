/*
 * Keeps a sprung pivot angle inside its bounds and lets a drag steer it through its velocity.
 */
#include "letters/h/heads/pivot_piece_handler.h"

#include "runtime/short_cuts.h"

namespace quillory::letter_h {

void PivotPieceHandler::step() {
    _oscillator.step();
    if (_bounds.isBetween(getPivotAngle())) return;
    _oscillator.setPos(std::clamp(getPivotAngle(), _bounds.a, _bounds.b));
    _oscillator.clearVel();
}

void PivotPieceHandler::initDrag(Point2d touch, const PointAnglePair& piece) {
    // Undoing the piece's turn makes the offset independent of the swing, so it stays valid as the
    // piece turns.
    _dragOffset = rotatePoint(touch - piece.pt, -piece.ang);
}

void PivotPieceHandler::updatePivot(Point2d touch, const PointAnglePair& piece, double weight) {
    const double grabbed = piece.ang + vectorAngle(_dragOffset);
    const double turn = angleDifference(angleBetweenPoints(touch, piece.pt), grabbed);
    _oscillator.setVel(ShortCuts::absLimit(turn * weight, _maxVel));
}

} // namespace quillory::letter_h
