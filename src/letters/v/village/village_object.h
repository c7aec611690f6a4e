#pragma once

#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class CoordTranslator3DRoteXYPlane;
class Graphics;
} // namespace quillory

namespace quillory::letter_v {

class VacuumHandler;

/// Anything the vacuum can swallow. It stands on the ground, appears after a delay, and once the suction
/// catches it, flies tumbling to the suction point, darkening as it nears the mouth, and is swallowed there.
/// It begins swallowed: swallowed also means waiting to appear.
///
/// Made with `make`, which lets `build` ask the kind for its height and its worth.
class VillageObject : public ThreeDeePart {
public:
    /// `floor` is the village's own point, on whose ground the shadows fall.
    VillageObject(const Ref<ThreeDeePoint>& floor, int shadowColor, int fadeColor, std::string_view kind);

protected:
    void build() override;

public:
    virtual void setTouchActive(bool) {}
    double sortX() const { return _initFloorPos.x; }

    /// Stands it back where it began, to appear after `delay` frames.
    virtual void resetAppear(double delay);
    void stepAppear();
    virtual void setAppear(double prog);
    int getShadowColor() const;

    /// Caught, it flies to the suction point; there it is swallowed.
    void stepVacuum();
    virtual void step();
    void setVacuumHandler(const Ref<VacuumHandler>& vacuum);
    void customRender(const ThreeDeeTransform& transform) override;
    virtual void renderShadow(Graphics&, const ThreeDeeTransform&) {}

    bool isAirborne() const { return _airborne; }
    /// Where it stood when last stepped.
    Point3d get3dPos() const { return anchorPoint->toPoint3d(); }
    bool isInsideCone() const { return _swallowTintProg > 0.5; }
    void setFloorPos(double x, double y);
    Point2d getFloorPos() const { return _initFloorPos; }
    void setFloorRotation(double angle) { _floorRote = angle; }
    double floorRotation() const { return _floorRote; }

    /// What stands for it in a container.
    virtual DisplayObject& getForm() { return *this; }
    void addToContainer(DepthContainer& container);
    void removeFromContainer(DepthContainer& container);
    virtual bool isBgForm() const { return false; }

    bool swallowedFlag() const { return _swallowed; }
    double appearDelayLength() const { return _appearDelay.maxVal; }
    bool hasAppeared() const { return _hasAppeared; }
    bool isWithinMaskRange() const { return _isWithinMaskRange; }

protected:
    virtual double getAppearLength() { return 5; }
    virtual double getSwallowVal() const { return 0; }
    virtual double getFloorZ() const { return 0; }
    ProgCounter& appearDelay() { return _appearDelay; }

    bool _airborne = false;
    bool _isTumbling = false;
    int _tumbleProg = 0; ///< Frames spent tumbling.
    Point3d _pos;
    double _floorZ = 0;
    double _bufferRad = 0; ///< Narrows the suction cone for a large thing.
    Ref<ThreeDeePoint> _floorPoint;
    double _swallowTintProg = 0;

private:
    Point3d _airborneVel;
    bool _swallowed = true;
    Watch<VacuumHandler> _vacHandler;
    bool _isWithinCone = false;
    bool _isWithinMaskRange = false;
    double _floorRote = 0;
    double _swallowVal = 0;
    bool _hasAppeared = false;
    bool _appearFired = false;
    bool _hasRendered = false;
    int _shadowColor = 0;
    int _fadeColor = 0;
    ProgCounter _appearDelay;
    ProgCounter _appearCounter;
    Point2d _initFloorPos;
    std::string _appearEventName;
    std::string _swallowEventName;
};

/// A village thing that a finger can push: a house, the lake or a person.
class VillageInteractiveObject : public VillageObject {
public:
    VillageInteractiveObject(const Ref<ThreeDeePoint>& floor, int shadowColor, int fadeColor,
                             std::string_view kind);

    /// Names the touch target for scripts.
    void initTouch(std::string_view name);
    void setTouchActive(bool active) override;
    void setAppear(double prog) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;

protected:
    virtual void onTouch(const Ref<TouchTracker>&) {}
    virtual void onRelease(const Ref<TouchTracker>&) {}
    virtual void stepTip() {}
    virtual void addTipToTempTransform(ThreeDeeTransform&) const {}

    /// The view turned to the thing's heading, leaning by `lean`, and tumbling while it flies.
    ThreeDeeTransform configTempTransformToTumble(const ThreeDeeTransform& transform, double lean) const;

    bool _isTipping = false;
    double _xTumble = 0;
    double _yTumble = 0;
    Ref<TouchHandler> _touchHandler;

private:
    bool customHitTestPoint(double x, double y, bool shapeFlag);

    Ref<CoordTranslator3DRoteXYPlane> _touchTranslator;
    bool _allowTouch = false;
};

} // namespace quillory::letter_v
