#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/pairs.h"
#include "motion/springs/simple_oscillator.h"
#include "touch/touch_handler.h"

namespace quillory::letter_p {

/// One marcher: a filled P that walks in place by blending three walk shapes, bobs, sways and rocks in time
/// with the band. Dragged sideways it stays nearly where it is dropped; up and down it springs back.
class ParadeMember : public DepthContainer {
public:
    ParadeMember(DisplayObject& parent, Ref<BezierGroupSequence> walk, int color, std::string_view name);

    void setPos(double x, double y, double cycleOffset);
    void setViewShiftX(double x) { _viewShiftX = x * 0.0005 * (_depthVal + 2000); }
    double getViewShiftX() const { return _viewShiftX; }
    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    /// `walk` is the band's walk progress, in units of three beats.
    void step(double pan, double walk);
    void updateRender();

    /// A point of the present shape, on its bowl or its stem, by raw fraction.
    PointAnglePair getAttachPointAtFrac(bool useArc, double fraction) const;
    double getCycleOscVal() const { return _cycleOsc; }
    double getOffsetX() const { return _dragPos.x + _viewShiftX; }
    double getOffsetY() const { return _dragPos.y; }
    bool isDragging() const { return _touchHandler->isEngaged(); }
    Point2d getDragVel() const { return _dragVel; }
    Point2d getTotalPos() const { return _totalPos; }
    double scale() const { return _scl; }
    const BezierGroupSequence& shape() const { return *_formGroup; }

private:
    void followFinger();
    void onTouch(const Ref<TouchTracker>& tracker);

    Ref<Shape> _letterForm = make<Shape>();
    double _xVal = 0;
    double _cycleOsc = 0;
    Ref<BezierGroupSequence> _formGroup;
    int _color = 0;
    double _scl = 1;
    double _depthVal = 0;
    double _viewShiftX = 0;
    Ref<TouchHandler> _touchHandler;
    SimpleOscillator _dragOffsetHandlerX{0, 0, 0.0003, 0.8};
    SimpleOscillator _dragOffsetHandlerY{0, 0, 0.1, 0.8};
    Point2d _currPos{};
    Point2d _totalPos{};
    Point2d _dragPos{};
    Point2d _dragVel{};
    double _cycleOscOffset = 0;
};

} // namespace quillory::letter_p
