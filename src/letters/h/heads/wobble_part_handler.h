#pragma once

#include "letters/h/heads/head_part.h"
#include "letters/h/heads/pivot_piece_handler.h"
#include "touch/touch_handler.h"

namespace quillory::letter_h {

class AnimalHead;

/// How a floppy piece hangs on its head.
struct WobbleMount {
    PointBlender pivot;   ///< In the head's frame, from retracted to full grown.
    Point2d callPivot;    ///< Where the full-grown pivot is while the animal calls.
    double baseAngle = 0; ///< Across the piece at rest: motion of the pivot this way sets it swinging.
    SpringTuning spring;

    /// The pivot goes with the head's outline, which grows and opens its mouth by the same blends.
    Point2d pivotAt(double growth, double call) const {
        return blendPoint2d(pivot.initPoint, blendPoint2d(pivot.endPoint, callPivot, call), growth);
    }
};

/// An ear, comb or wattle. It swings as the head moves, and the head can be dragged by it.
class WobblePartHandler : public HeadPart {
public:
    /// The path's origin is the pivot.
    WobblePartHandler(Ref<BezierPath> path, int color, int pointsPerSegment, AnimalHead& head,
                      const WobbleMount& mount);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void updateProg(double growth) { _growth = growth; }
    void updateCall(double openness) { _call = openness; }
    void step(const PointAnglePair& head);
    void update() { place(_frame); }

    /// A place on its outline as it hangs now.
    PointAnglePair getSkinPoint(double frac) const { return placeOnOutline(getBezierPath(), frac, _frame); }

private:
    void beginTouch(const Ref<TouchTracker>& touch);

    Watch<AnimalHead> _head;
    WobbleMount _mount;
    PivotPieceHandler _swing;
    Ref<TouchHandler> _touchHandler;
    double _growth = 0;
    double _call = 0;
    PointAnglePair _frame;
    Point2d _lastPos = UNSET_POINT;
};

} // namespace quillory::letter_h
