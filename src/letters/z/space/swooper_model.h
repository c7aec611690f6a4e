#pragma once

#include "runtime/points.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class ObjPosSet;
class Palette;
class ThreeDeePoint;
class ThreeDeeTransform;
} // namespace quillory

namespace quillory::letter_z {

class SwooperRender;

/// The attitude of a flying kid: where it is heading, how it climbs, rolls and tilts, and how far its limbs
/// are swept back.
class SwooperState {
public:
    /// Copies every value.
    void match(const SwooperState& other);
    /// Turns the angles the short way toward the other's, and blends the rest.
    void blend(const SwooperState& other, double t);
    /// The kid's own axes in `transform`'s space: +x along the flight, +z its back.
    void configTransform(const ThreeDeeTransform& transform, ThreeDeeTransform& target) const;

    bool hadFirstUpdate = false;
    double rote = 0; ///< Heading in the level plane, from +x toward +y.
    double roteVel = 0;
    double vDir = 0; ///< Climb; -pi/2 is straight down.
    double vDirVel = 0;
    double currVel = 0; ///< Speed.
    double roll = 0;
    double tilt = 0;
    double swoopProg = 0; ///< 1 with the limbs hanging at rest, toward 0 swept back at speed.
    double waveStrength = 0;
};

/// A point that wanders round the middle of space, rising and falling, nearer and farther from the axis.
class SwooperGuidePoint {
public:
    /// Circles between radii 100 `scale` and `radius` `scale`, about `height`.
    SwooperGuidePoint(double scale, double radius, double height);

    void step();
    void update();
    Point3d pos() const { return _pos; }
    void setPos(Point3d pos) { _pos = pos; }

private:
    Point3d _pos;
    double _rad = 0;
    double _ang = 0;
    double _vel = 0;
    double _altitudeOsc = 0;
    double _altitudeOscRate = 0;
    double _zRange = 0;
    double _zOffset = 0;
    double _radOsc = 0;
    double _radRangeMin = 0;
    double _radRangeMax = 0;
    double _velOsc = 0;
    double _radOscRate = 0;
    double _velOscRate = 0;
};

/// The body measurements that every flying kid shares, in the scene's units.
struct SwoopKidMetrics {
    /// Reads "head", "torso", "belly", "pelvis", "elbow", "wrist", "knee" and "ankle" from a placement set
    /// drawn ten times the size with y downward.
    static void configFromObjPosSet(const ObjPosSet& set);

    static inline double headR = 16, headX = 26, headZ = 3;
    static inline double torsoR = 13, torsoX = 0;
    static inline double bellyR = 13, bellyX = -10, bellyZ = -3;
    static inline double pelvisR = 12, pelvisX = -21;
    static inline double elbowR = 4, wristR = 5.5, kneeR = 5.5, ankleR = 7;
};

/// One flying kid: it steers like a bird toward its guide point, diving to speed up and banking into turns.
/// A finger pulls it toward itself and toward the viewer; let go, it flies on with the speed it was given.
class SwooperModel : public Object {
public:
    static constexpr double DRAG_BLEND_LENGTH = 15;

    explicit SwooperModel(int index);

    /// Makes the figure the kid's touch target, with coordinates in `space`.
    void configTouch(SwooperRender& figure, DisplayObject& space);
    void setTouchActive(bool on);

    void step();
    /// This frame's motion in free flight.
    Point3d stepFlight();
    /// This frame's pull toward the finger.
    Point3d stepDrag();

    Point3d getPos() const { return _pos; }
    void setPos(Point3d pos) { _pos = pos; }
    Point3d getGuidePos() const { return _guidePoint.pos(); }
    const SwooperState& getForeState() const { return _foreState; }
    const SwooperState& getAftState() const { return _aftState; }
    const SwooperState& getFlightState() const { return _flightProps; }
    const SwooperState& getDragState() const { return _dragProps; }
    double getDragBlend() const { return _dragBlendCounter.getProg(); }
    /// Farther kids are tinted more.
    double getTintVal() const;
    bool releasedOnFull() const { return _releasedOnFull; }
    bool isBeingDragged() const { return _touchHandler && _touchHandler->isEngaged(); }
    int soundChannel() const { return _soundChannelIndex; }

    const Ref<Palette>& paletteRef() const { return _paletteRef; }
    void setPaletteRef(Ref<Palette> palette) { _paletteRef = std::move(palette); }

    const Ref<TouchHandler>& touchHandler() const { return _touchHandler; }

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    /// The depth scale at which the figure stands, by which the finger's place is turned into the kid's.
    double figureDepth() const;

    SwooperState _flightProps;
    SwooperState _dragProps;
    SwooperState _blendedProps;
    SwooperState _foreState;
    SwooperState _aftState;
    Ref<TouchHandler> _touchHandler;
    Watch<ThreeDeePoint> _figureAnchor;
    SoftCounter _dragBlendCounter{DRAG_BLEND_LENGTH, 0.25, 0.9};
    Point3d _pos;
    const double KID_FLOAT_Y;
    SwooperGuidePoint _guidePoint;
    Point2d _ambientDragVel;
    bool _releasedOnFull = false;
    int _soundChannelIndex = 0;
    Ref<Palette> _paletteRef;
};

} // namespace quillory::letter_z
