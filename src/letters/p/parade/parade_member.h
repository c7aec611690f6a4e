#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/pairs.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"
#include "touch/touch_handler.h"

#include <optional>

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

    /// Configures the piece to ride on this marcher, at 0.85 of its size.
    ParadeDecoration& addDecoration(Ref<ParadeDecoration> decoration, const Palette& palette);
    const Array<Ref<ParadeDecoration>>& decorations() const { return _decorations; }
    /// The marcher's one record of its recent drag motion. The first piece to ask sets its constants.
    SimpleOscillator2d& configMotionOscillator(double springK = 0.1, double drag = 0.9);
    const BezierGroupSequence& shape() const { return *_formGroup; }

private:
    void followFinger();
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);

    Ref<Shape> _letterForm = make<Shape>();
    DisplayObject& _parentClip;
    Array<Ref<ParadeDecoration>> _decorations;
    std::optional<SimpleOscillator2d> _motionOscillator;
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
