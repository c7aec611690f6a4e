#pragma once

#include "geometry/vector2d.h"
#include "runtime/array.h"

namespace quillory {

class DisplayObject;
class TouchResponse;

/// One finger, from landing to lifting, at its present place on the stage.
class TouchVector : public Vector2d {
public:
    explicit TouchVector(Point2d place) : Vector2d(place), lastPos(place) {}

    /// Marks the end of a frame: movement is measured from here.
    void logPos() { lastPos = toPoint(); }

    Point2d getGlobalCoords() const { return toPoint(); }
    Point2d getGlobalVel() const { return toPoint() - lastPos; }
    Point2d getLocalCoords(const DisplayObject& space) const;
    Point2d getLocalVel(const DisplayObject& space) const;
    bool touchesObject(const DisplayObject& object) const;

    bool isOn(const Ref<TouchResponse>& response) const { return touchTargets.contains(response); }
    void clearTouchTargets() { touchTargets.clear(); }

    const int ID = _nextID++;
    bool isReserved = false;                ///< A reserving response holds it.
    Array<Ref<TouchResponse>> touchTargets; ///< In the order they took it.
    int age = 0;                            ///< Frames since it was dispatched.
    Point2d lastPos;

private:
    friend class TouchManager;

    static inline int _nextID = 0;

    /// Its responses are being told that it is over, and their callbacks may not hand it to another.
    bool _isEnding = false;
};

} // namespace quillory
