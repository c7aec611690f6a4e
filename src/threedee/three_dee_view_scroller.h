#pragma once

#include "threedee/three_dee_point.h"
#include "timing/curves.h"
#include "timing/prog_counter.h"

namespace quillory {

/// Eases a view offset along until a tracked place has come back to a reference point.
class ThreeDeeViewScroller {
public:
    explicit ThreeDeeViewScroller(Ref<ThreeDeePoint> referencePoint)
        : _reference(std::move(referencePoint)) {}

    /// Starts a scroll from the offset reached so far.
    void setNewTrackCoords(Point3d place, double frames) {
        _isTracking = true;
        _counter.resetWithMaxVal(frames);
        _way = {_offset, _offset + place - _reference->pPoint()};
    }

    void step() {
        if (!_isTracking || _counter.isComplete()) return;
        _counter.step();
        _offset = _way.getBlend(curveScurve(_counter.getProg()));
    }

    Point3d getScrollOffset() const { return _offset; }
    double getScrollProg() const { return _counter.getProg(); }
    bool isCentered() const { return _counter.isComplete(); }

private:
    Ref<ThreeDeePoint> _reference;
    ProgCounter _counter{90};
    Point3dBlender _way;
    Point3d _offset;
    bool _isTracking = false;
};

} // namespace quillory
