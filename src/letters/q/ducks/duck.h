#pragma once

#include "letters/q/ducks/duck_head.h"
#include "letters/q/ducks/duck_nav.h"
#include "motion/springs/simple_oscillator.h"
#include "motion/walks/walk_model_3d.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "touch/touch_handler.h"

namespace quillory::letter_q {

/// Turns a duck's head toward what it looks at, or forward as it runs.
class DuckLookTracker {
public:
    void setReferencePoint(Ref<ThreeDeePoint> point) { _referencePoint = std::move(point); }

    /// `blend` 1 looks straight ahead along the facing.
    void step(Point3d target, double facing, double blend);
    double getAngleH() const { return _hAngle; }
    double getAngleV() const { return _vAngle; }

private:
    Ref<ThreeDeePoint> _referencePoint;
    double _hAngle = 0;
    double _vAngle = 0;
};

/// A thin leg from the hip to a webbed foot, which tips up as it swings through the air.
class DuckLeg : public DepthContainer {
public:
    DuckLeg(const Ref<ThreeDeePoint>& anchor, double scale, int side);

    void setFootAndHip(Point3d foot, double hipZ);
    void render(const ThreeDeeTransform& transform, double facing, double airProg);
    const Ref<ThreeDeePoint>& getHip() const { return _hip; }

private:
    double _segLength = 0;
    double _lineWeight = 0;
    Ref<ThreeDeePoint> _hip;
    Ref<ThreeDeePoint> _kneePoint;
    Ref<ThreeDeePoint> _footAnchor;
    Ref<ThreeDeeLooseShape> _foot;
    Ref<Shape> _line = make<Shape>();
};

/// A white farm duck that waddles along its path, bobs while it waits, turns its head to watch, and quacks:
/// when its herd asks, and with a hop when it is touched.
class Duck : public ThreeDeePart {
public:
    struct Options {
        double scale = 1;
        Ref<BezierPath> path;
        const Palette* palette = nullptr; ///< Its own colours: "regular" or "odd".
        int shadowColor = 0;
        bool isLoneDuck = false;
        std::string name; ///< Of its touch target.
    };

    Duck(const Ref<ThreeDeePoint>& anchor, const Options& options);

    void gather() { _nav.setTargetToGather(); }
    void disperse() { _nav.setTargetToDisperse(); }
    void promptQuack(double pauseFrames, bool jump);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    void step(Point3d lookTarget);
    void customRender(const ThreeDeeTransform& transform) override;

    const DuckNav& getNav() const { return _nav; }
    const DuckHead& getHead() const { return *_head; }
    int numQuacks() const { return _numQuacks; }
    bool isOdd() const { return _isOdd; }
    void setIsOdd(bool odd) { _isOdd = odd; }

private:
    static constexpr double BODY_RADIUS = 13;
    static constexpr double BODY_RADIUS2 = 21;
    static constexpr Vector3D BODY_AXIS{0.8314696, 0, 0.5555702};
    static constexpr double HIP = 10;
    static constexpr double QUACK_LENGTH = 20;
    static constexpr double JUMP_LENGTH = 30;
    static constexpr double JUMP_HEIGHT = 30;
    /// Running off, only one landing in this many is heard.
    static constexpr int DISPERSE_STEP_SOUNDS = 3;

    void onTouch(const Ref<TouchTracker>&);
    void onFootStep();
    void stepQuack();
    void renderLegs(const ThreeDeeTransform& transform, double facing, double speedProg);
    void drawNeck();
    void drawTail();
    void drawTailStrand(const ThreeDeePoint& tip);

    double _scl = 1;
    int _baseColor = 0;
    int _legColorNear = 0;
    int _legColorFar = 0;
    Ref<ThreeDeeDisc> _shadow;
    Ref<ThreeDeeOval> _body;
    Ref<DuckHead> _head;
    Ref<DepthContainer> _legContainer = make<DepthContainer>();
    std::array<Ref<DuckLeg>, 2> _legs;
    Ref<ThreeDeeCircle> _neckBase;
    Ref<ThreeDeeCircle> _neckGuideFormA;
    Ref<ThreeDeeCircle> _neckGuideFormB;
    Ref<Shape> _neck = make<Shape>();
    Ref<Shape> _tail = make<Shape>();
    Ref<ThreeDeeCircle> _tailBase;
    Ref<ThreeDeeCircle> _tailCurveBall;
    Ref<ThreeDeePoint> _tailPointA;
    Ref<ThreeDeePoint> _tailPointB;
    DuckNav _nav;
    WalkModel3D _walkModel;
    DuckLookTracker _lookTracker;
    ThreeDeeTransform _facingTrans;
    ThreeDeeTransform _headTrans;
    ProgCounter _quackPauseCounter{1};
    ProgCounter _quackProgCounter{QUACK_LENGTH};
    ProgCounter _jumpCounter{JUMP_LENGTH};
    SimpleSpringTracker _jumpBounce{0, 0, 0.15, 0.93};
    Ref<TouchHandler> _touchHandler;
    double _hipZ = 0;
    double _quackProg = 0;
    double _ambientBobOsc = 0;
    int _numQuacks = 0;
    int _stepCount = 0;
    bool _quackPending = false;
    bool _doingJump = false;
    bool _isOdd = false;
    bool _isLoneDuck = false;
};

} // namespace quillory::letter_q
