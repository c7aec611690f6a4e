#pragma once

#include "data/palette.h"
#include "display/depth_container.h"
#include "geometry/pairs.h"
#include "letters/framework/letter/display_letter.h"
#include "letters/w/wagon/wagon_wheel.h"
#include "letters/w/waves/wave_model.h"
#include "threedee/input/plane_translators.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_w {

/// The W on its four wheels: a small rigid body in the upright plane (x along the floor, y up) that a finger
/// drags and throws, that falls, rolls, tilts and bounces on the water's surface, which is a flat floor until
/// the waves come.
class WagonHandler : public ThreeDeePartAlias {
public:
    /// The height of the letter's position above the axles.
    static constexpr double rotationOffsetZ = 150;
    static constexpr double WHEEL_X = 135;
    static constexpr double MAX_DRAG_SPEED = 50;
    static constexpr double GRAVITY = 1.5;
    static constexpr int MAX_RESOLUTION_PASSES = 1000;
    static constexpr double PUSH_LIFT = 0.5;
    static constexpr double SPLASH_SPACING = 10;

    struct Options {
        double letterThickness = 0;
        double wheelOffset = 0; ///< How far beyond the letter's faces the wheels stand.
        const Palette* wheelColors = nullptr;
        int shadowColor = 0;
    };

    WagonHandler(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const Options& options,
                 Ref<WaveModel> water);

    void step();
    void updateRender(const ThreeDeeTransform& view, const ThreeDeeTransform& letterTotal);

    PointAnglePair getLetterPosAng() const { return _letterPosAng; }
    bool onGround() const { return _letterPosAng.pt.y < _wheelR + rotationOffsetZ + 1; }
    bool isDragging() const { return _touchHandler->isEngaged(); }
    bool hasBeenReleased() const { return releaseCount > 0; }
    const Ref<TouchHandler>& getTouchHandler() const { return _touchHandler; }
    void setTouchActive(bool active) { _touchHandler->setActive(active, true); }
    /// A hit on any of the objects counts; the touch lies at the depth of the last one given.
    void replaceTouchForms(Array<Ref<DisplayObject>> forms, DisplayObject& depthObject);

    void setIntroProg(double prog);
    double getWidthBetweenOuterRims() const;
    void setModelWheelRad(double radius);
    void setFloorFrictionFactor(double factor) { _floorFrictionMod = factor; }
    void setPosY(double y) { _letterPosAng.pt.y = y; }
    void setWaveSink(double sink);

    Point2d getWheelPos(int axle) const;
    PointAnglePair getVel() const { return vel; }
    void setVel(PointAnglePair velocity) { vel = velocity; }
    void setLetterPosAng(PointAnglePair posAng) { _letterPosAng = posAng; }

    const Ref<DepthContainer> foreLayer = make<DepthContainer>();
    const Ref<DepthContainer> aftLayer = make<DepthContainer>();
    const Ref<Sprite> wheelShadowLayer = make<Sprite>();

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>&) { ++releaseCount; }
    void stepDrag();
    void stepWheelPenetration();
    bool checkWheelPenetration(int axle) const;
    void pushFromPoint(Point2d wheel, int side, double angleStep, double lift);
    void replaceVelocityAfterLanding();
    void stepRollSound();
    void stepContactSounds(bool contact0, bool contact1);

    Array<Ref<WagonWheel>> wheels;
    std::array<Ref<WagonWheelModel>, 2> wheelModels;
    PointAnglePair _letterPosAng;
    Ref<TouchHandler> _touchHandler;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Ref<ThreeDeePoint> wheelAnchor;
    Ref<ThreeDeePoint> wheelOffsetAnchor;
    double _wheelR = 0.1;
    double wheelX = WHEEL_X;
    std::array<Point2d, 2> lastWheelPos;
    PointAnglePair vel;
    PointAnglePair lastPosAng;
    double _letterThickness = 0;
    double _wheelOffsetY = 0;
    Ref<WaveModel> _waveHandler;
    double _submergeFrac = 1;
    double _introScl = 0;
    int releaseCount = 0;
    double _floorFrictionMod = 1;
    double totalRollTracking = 0;
    bool lastWheelHit0 = false;
    bool lastWheelHit1 = false;
    double _submergeProg = 0;
    std::array<ProgCounter, 2> _wheelSplashCounters{ProgCounter(SPLASH_SPACING), ProgCounter(SPLASH_SPACING)};
    std::array<PointArray, 2> _wheelPaths; ///< Where each wheel centre would touch the surface this step.
};

} // namespace quillory::letter_w
