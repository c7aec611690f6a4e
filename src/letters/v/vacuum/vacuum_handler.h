#pragma once

#include "letters/v/vacuum/vacuum_parts.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class CoordTranslator3DRoteXYPlane;
class CoordTranslator3DRoteZPlane;
} // namespace quillory

namespace quillory::letter_v {

/// The vacuum cleaner. Its spout is pulled off the canister, first in the upright plane through it, then,
/// once below the working height, over the ground with its mouth tilted down; whatever comes into the cone in
/// front of the mouth is pulled in. Let go, the spout slides back along the hose to rest on the canister.
///
/// Places are in the scene's units about the canister's foot: x to the right, y into the depth, z up.
class VacuumHandler : public ThreeDeePart {
public:
    static constexpr double SPOUT_Z = 150;         ///< The height of the mouth's drag plane over the ground.
    static constexpr double KEEP_OUT_RADIUS = 170; ///< No nearer the canister's axis than this.

    VacuumHandler(const Ref<ThreeDeePoint>& anchor, DepthContainer& shadowContainer, const Palette& palette,
                  int shadowColor, int bgColor, Invoker<void()> onRetract);

    void setTouchActive(bool active);
    void setFormFadeIn(double fade);
    void addContentsToContainer(DepthContainer& container);

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    bool isRetracted() const { return _isRetracted; }
    bool isRetracting() const { return _isRetracting; }
    bool isDraggingOverGround() const { return _dragPlaneIsZ; }
    Point3d getVacSourceCenter() const { return _suckSourceCenter; }
    const Ref<DepthContainer>& getIntakeShell() const { return _spout->maskedContent(); }

    // What the village asks of a place about the canister's foot.

    /// Inside the suction cone, narrowed by a thing's own radius. Only while the spout is over the ground.
    bool isWithinConeField(Point3d place, double bufferRadius) const;
    /// No more than 100 in front of the mouth.
    bool insideMaskRange(Point3d place) const;
    /// 1 at the suction point, 0 from 300 in front of it.
    double getSwallowTintProg(Point3d place) const;
    bool isSwallowed(Point3d place) const;
    void onSwallowObject(double size) { _swallowPulses.push(SwallowPulse(size)); }

    Point3d spoutCoords() const { return _spoutCoords; }
    double spoutTilt() const { return _spoutTilt; }
    const Ref<VacuumSpout>& spout() const { return _spout; }

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);

    void followFinger();
    double stepRetraction();
    double stepUprightDrag(double workingTilt);
    void moveSpout(double blend);
    void keepOffCanister();
    void orientSpout();
    void stepHose();

    /// From the origin, turned into the spout's frame: x runs from the tip toward the mouth.
    Point3d getLocalCoords(Point3d place, Point3d origin) const;

    Ref<Shape> _shadowClip;
    Ref<VacuumSpout> _spout;
    Ref<VacuumBody> _body;
    Ref<VacuumNeck> _neck;
    Ref<TouchHandler> _touchHandler;
    Ref<ThreeDeePoint> _dragAnchorZ;
    Ref<ThreeDeePoint> _dragAnchorY;
    Ref<CoordTranslator3DRoteXYPlane> _touchTranslatorZ;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslatorY;

    Point3d _spoutCoords;     ///< The grab point, which the finger drags.
    Point3d _spoutDestCoords; ///< Where the grab point is heading.
    Point3d _spoutCoordsVel;
    Point3d _spoutCenterCoords; ///< The middle of the mouth.
    Point3d _coneTipPoint;
    Point3d _suckSourceCenter;
    Point2d _coneTipPoint2d; ///< In the hose's plane: out from the axis, and up.
    ThreeDeeTransform _orientationTransform;
    ThreeDeeTransform _intoSpoutFrame; ///< The inverse of the spout's orientation.
    double _spoutRote = 0;
    double _spoutTilt = HALF_PI;
    double _restZ = 0;
    bool _dragPlaneIsZ = false;

    bool _isRetracting = false;
    bool _isRetracted = true;
    bool _ignoreNextRelease = false;
    ProgCounter _retractCounter{45};
    ProgCounter _settleCounter{10};
    Ref<BezierPath> _retractBezier;
    Array<SwallowPulse> _swallowPulses;

    int _shadowColor = 0;
    int _bgColor = 0;
    double _touchOffsetY = 0;
    Invoker<void()> _onRetractCallback;
};

} // namespace quillory::letter_v
