#pragma once

#include "geometry/pairs.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
class ThreeDeeShape;
} // namespace quillory

namespace quillory::letter_u {

class UmbrellaForm;

/// The umbrella that the U pushes out of its right arm. A finger on it or on the letter pumps it: it
/// closes while held, and for a moment after each touch, and springs open when let go. Its canopy spins,
/// faster with each pump.
class UmbrellaHandler : public ThreeDeePart {
public:
    /// The callback hears true on a press, false on a release.
    UmbrellaHandler(const Ref<ThreeDeePoint>& anchor, const Palette& palette, DisplayObject& letter,
                    Invoker<void(bool)> onTouch);
    ~UmbrellaHandler() override;

    static double umbrellaScale();

    /// Where it sticks out of the U and at what roll; how far out it is, how far it may open, and how far
    /// the flight has begun.
    void step(const PointAnglePair& attachment, double extend, double openLimit, double launch);
    void customRender(const ThreeDeeTransform& transform) override;

    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    /// Whether its own finger is this one.
    bool touchIsEngaged(const Ref<TouchTracker>& tracker) const;
    bool isBeingTouched() const { return _touchHandler->isEngaged(); }
    void setFlightSpinVel(double direction) { _flightSpinRate = direction > 0 ? 0.02 : -0.02; }
    double getSpinVel() const { return _spinRate; }
    Point2d getTopPointCoords() const;
    /// Where it sticks out of the U, in the U's plane.
    Point2d attachment() const { return {_attachAnchor->x, _attachAnchor->z}; }
    /// From now on a touch keeps it closing for longer.
    void updateAfterFirstRelease() { _touchHoldCounter.maxVal = 30; }
    double openVel() const { return _openVel; }
    double getPumpProg() const { return 1 - _lastPumpVal; }
    double openProg() const { return _lastPumpVal; }
    bool isMasked() const;

private:
    bool hitTestWithLetter(double x, double y, bool shapeFlag) const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    void stepPump(double openLimit);
    void stepSpin(double launch);

    Watch<DisplayObject> _letter;
    Ref<ThreeDeePoint> _attachAnchor;
    Ref<UmbrellaForm> _form;
    Ref<ThreeDeeShape> _emergeMask;
    Ref<TouchHandler> _touchHandler;
    Invoker<void(bool)> _onTouchCallback;
    SoftCounter _pumpCounter{1, 0.01, 0.99};
    ProgCounter _touchHoldCounter{10};
    double _spinRate = 0;
    double _spin = 0;
    double _angle = 0;
    double _flightSpinRate = 0;
    double _lastPumpVal = 0;
    double _openVel = 0;
    bool _touchHeld = false;
};

} // namespace quillory::letter_u
