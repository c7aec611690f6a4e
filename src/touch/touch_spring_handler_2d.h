#pragma once

#include "touch/touch_tracker.h"

namespace quillory {

/// A displacement that a finger pulls out and a spring pulls back.
class TouchSpringHandler2d {
public:
    /// Holds the finger, which reads as `restPoint` at this moment.
    void setTouch(Ref<TouchTracker> tracker, Point2d restPoint) {
        _touch = std::move(tracker);
        if (_touch) _touch->setOffsetPoint(restPoint - _touch->getCoords());
    }

    void releaseTouch() { _touch = nullptr; }
    bool isDragging() const { return _touch != nullptr; }
    Point2d getPos() const { return _pos; }

    /// The finger's pull is measured from the anchor.
    void step(Point2d anchor) {
        if (!_touch) return stepLoose();
        _touch->setInitCoords(anchor);
        stepDrag(_touch->getRelativeCoords());
    }

    void stepDrag(Point2d target) {
        _vel += (target - _pos) * TOUCH_K;
        stepLoose();
    }

    void stepLoose() {
        _vel = (_vel - _pos * SPRING_K) * VEL_DRAG;
        _pos += _vel;
    }

private:
    static constexpr double TOUCH_K = 0.1;
    static constexpr double SPRING_K = 0.1;
    static constexpr double VEL_DRAG = 0.9;

    Point2d _pos;
    Point2d _vel;
    Ref<TouchTracker> _touch;
};

} // namespace quillory
