#pragma once

#include "geometry/pairs.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_h {

/// The swing of a head on its finger, or of an ear on its head. A `piece` is where the pivot stands and how
/// the piece is turned, swing included.
class PivotPieceHandler {
public:
    /// `maxVel` limits only the speed that a drag can set.
    PivotPieceHandler(SpringTuning spring, double maxVel) : _oscillator(spring), _maxVel(maxVel) {}

    /// The swing stops dead at either angle.
    void setPivotBounds(double min, double max) { _bounds = {min, max}; }

    void step();
    double getPivotAngle() const { return _oscillator.getPos(); }
    void addPivotVel(double vel) { _oscillator.addVel(vel); }

    void initDrag(Point2d touch, const PointAnglePair& piece);

    /// Sets the piece turning, by `weight` of the way that would point the grabbed place at the touch.
    void updatePivot(Point2d touch, const PointAnglePair& piece, double weight);

    /// Where the pivot must stand for the grabbed place to be under the touch.
    Point2d getDragPos(Point2d touch, double pieceAngle) const {
        return touch - rotatePoint(_dragOffset, pieceAngle);
    }

private:
    SimpleOscillator _oscillator;
    double _maxVel = 0;
    FloatPair _bounds{-INF, INF};
    Point2d _dragOffset; ///< From the pivot to the grabbed place, on the unturned piece.
};

} // namespace quillory::letter_h
