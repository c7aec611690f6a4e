#pragma once

#include "display/shape.h"
#include "letters/z/zoom/zoom_pane.h"
#include "threedee/three_dee_element.h"
#include "threedee/three_dee_point_set.h"
#include "timing/change_trackers.h"

namespace quillory {
struct ObjPosData;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_z {

/// A circle in the eye's space, which every pane shares.
struct EyeCircle {
    Point2d center;
    double radius = 0;
};

/// A pane whose ground is a round disc facing the viewer, which a finger spins. Once the disc covers the
/// whole screen it is drawn as the screen's box, and says that it fills the screen.
class ZoomPaneDisc : public ZoomPane {
public:
    static constexpr int NUM_DISC_POINTS = 100;

    explicit ZoomPaneDisc(int fillColor);

    /// A gradient from the disc's colour at the top to this one at the bottom.
    void setBgGradient(int lightColor);
    /// The disc's radius, and the radius of the eye that it is first seen through.
    virtual void configDisc(double discRad, double eyeRad);
    void updateRender(const ThreeDeeTransform& transform) override;

    bool fillsScreen() const { return _drawRect; }
    const Ref<Shape>& getDiscForm() const { return bgDisc; }
    const Ref<ThreeDeePoint>& getSpinAnchor() const { return _discAnchor ? _discAnchor : _anchorPoint; }

    void beginTouch(const Ref<TouchTracker>& touch);
    void endTouch(const Ref<TouchTracker>& touch);
    bool isTouching() const { return _isTouching; }
    double getSpin() const { return _spin; }
    double getSpinVel() const { return _spinVel; }
    void addSpinVel(double dv) { _spinVel += dv; }
    void setTickEventName(std::string_view name, double spinStep);
    /// Turns the disc; `tickVolume` 0 silences its ticks.
    void stepSpin(double tickVolume);

    void renderBgDiscToGraphics(Graphics& g) const;
    /// As last drawn: the largest circle about the disc's middle that lies within it (of radius 0 when
    /// there is none), and the smallest about it that holds all of it.
    EyeCircle innerCircle() const;
    EyeCircle outerCircle() const;
    /// A placement's x and y across the pane, and its scale as depth: 1 at the front, 0 at the back.
    Point3d get3dCoordsFromObjPos(const ObjPosData& object) const;

    const PointArray& discOutline() const { return discRenderPts; }

protected:
    double touchAngle() const;

    const Ref<Shape> bgDisc = make<Shape>();
    Ref<PointSet> discPoints;
    PointArray discRenderPts;
    int _fillColor = 0;
    bool _drawRect = false;
    double _discRad = 0;
    Ref<ThreeDeePoint> _discAnchor;
    double initTouchOffset = 0;
    bool _isTouching = false;
    Ref<TouchTracker> _dragTouch;
    double _spin = 0, _spinVel = 0;
    std::string _tickEventName;
    Ticker _ticker;
    bool _isGradient = false;
    int _bgColrLight = 0;
    IntArray _gradColors;
    FloatArray _gradAlphas, _gradRatios;
};

/// Twelve pointed petals with soft shadows round a disc, turning with it.
class ZoomPanePetalsFlap : public ThreeDeeElement {
public:
    static constexpr int NUM_PETALS = 12;

    ZoomPanePetalsFlap(const Ref<ThreeDeePoint>& anchor, double radius, int fillColor);
    void setSpin(double spin) { _spin = spin; }
    void customRender(const ThreeDeeTransform& transform) override;

private:
    ThreeDeePointSet _edgePoints, _tipPoints, _shadowTipPoints;
    int _fillColor = 0;
    double _spin = 0;
};

/// A scalloped border of thirteen round petals, turning in the screen's plane with its disc.
class ZoomPanePetalsRound : public ThreeDeeElement {
public:
    static constexpr int NUM_PETALS = 13;

    ZoomPanePetalsRound(const Ref<ThreeDeePoint>& anchor, double radius, int fillColor);
    void setSpin(double spin) { _spin = spin; }
    void updateRender(const ThreeDeeTransform& transform);

private:
    ThreeDeePointSet _edgePoints, _tipPoints, _outerPoints;
    int _fillColor = 0;
    double _spin = 0;
    Ref<ThreeDeePoint> _focalPoint;
};

} // namespace quillory::letter_z
