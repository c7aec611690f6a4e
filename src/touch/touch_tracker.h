#pragma once

#include "touch/coord_translator.h"
#include "touch/touch_vector.h"

namespace quillory {

/// A finger as one handler sees it: in the handler's touch space, through its translator, plus an offset
/// that keeps a grabbed thing from jumping to the finger. A scene may keep it after the finger has lifted.
class TouchTracker : public Object {
public:
    TouchTracker(Ref<TouchVector> touch, Watch<DisplayObject> touchSpace, Ref<CoordTranslator> translator)
        : _touch(std::move(touch)), _touchSpace(std::move(touchSpace)), _translator(std::move(translator)) {}

    Point2d getCoords() const { return translate(*_touch) + _offset; }
    Point2d getRelativeCoords() const { return getCoords() - _initCoords; }
    double getDistanceFromInit() const { return pointLength(getRelativeCoords()); }

    /// The movement since the last frame.
    Point2d getVel() const { return translate(*_touch) - translate(_touch->lastPos); }

    /// With the offset, but not translated.
    Point2d getLocalCoords(const DisplayObject& space) const {
        return _touch->getLocalCoords(space) + _offset;
    }
    Point2d getGlobalCoords() const { return _touch->getGlobalCoords(); }
    bool touchesObject(const DisplayObject& object) const { return _touch->touchesObject(object); }

    Point2d getOffset() const { return _offset; }
    void setOffset(double x, double y) { _offset = {x, y}; }
    void setOffsetPoint(Point2d offset) { _offset = offset; }

    /// Sets the offset so that the finger, where it is now, reads as this place.
    void grabAt(Point2d place) { _offset = place - translate(*_touch); }

    void addToOffset(double dx, double dy) { _offset += {dx, dy}; }
    void decayOffset(double factor) { _offset *= factor; }
    void blendOffset(Point2d target, double t) { _offset += (target - _offset) * t; }

    Point2d getInitCoords() const { return _initCoords; }
    void setInitCoords(Point2d coords) { _initCoords = coords; }
    const Ref<TouchVector>& getTouchVector() const { return _touch; }
    void setTouchVector(Ref<TouchVector> touch) { _touch = std::move(touch); }
    int getAge() const { return _touch->age; }
    void setTranslator(Ref<CoordTranslator> translator) { _translator = std::move(translator); }

private:
    /// Zero once the touch space is gone.
    Point2d translate(Point2d stagePoint) const;

    Ref<TouchVector> _touch;
    Watch<DisplayObject> _touchSpace;
    Ref<CoordTranslator> _translator;
    Point2d _initCoords;
    Point2d _offset;
};

} // namespace quillory
