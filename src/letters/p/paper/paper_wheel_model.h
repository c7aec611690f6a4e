#pragma once

#include "motion/chains/in_kin_chain.h"
#include "runtime/array.h"

namespace quillory {
class CoordTranslator3DRoteZPlane;
class ThreeDeePoint;
class ThreeDeeTransform;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_p {

/// One page's spine: four stiff links in the wheel's level plane, hinged at the wheel's axis. It lags softly
/// behind its place on the wheel, lets its outer edge trail as it goes faster, and follows a finger that
/// holds its page. x runs to the right and y into the depth.
class PaperWheelSpoke : public Object {
public:
    static constexpr int NUM_NODES = 4;

    PaperWheelSpoke(double width, double startAngle);

    /// One frame toward the angle that the wheel gives this spoke.
    void step(double targetAngle);
    void setTouch(const Ref<TouchTracker>& tracker);
    void removeTouch();
    void setUnfoldProg(double prog);

    /// Remembers the shape of the page as the fold begins.
    void initCompression(double wheelRote);
    /// At compression 1 the page keeps that shape; at 0 every link lies along the close angle.
    void setCompression(double compression, double closeAngle, double guideAngle);

    double getTipAngle();
    Point2d getTipPos();
    /// The page's direction near its hinge.
    double getBaseRote() const;

    const Ref<BezierPath>& getRenderBezier() const { return _renderBezier; }
    void updateRenderBezier(double startFactor, double endFactor, double handleFactor);

    bool isDragging() const { return _isDragging; }
    const Ref<TouchTracker>& getTouch() const { return _touch; }
    InKinChain& spine() { return *_spine; }

private:
    static constexpr double SPRING_LOOSE = 0.03;
    static constexpr double SPRING_DRAG = 0.05;
    static constexpr double SPRING_INIT = 0.01;

    Point2d getDragCoords(double angle) const;
    void initMomentum() { _spine->initMomentumDrag(0.25, 0.9, 0.8); }

    Ref<InKinChain> _spine;
    Ref<BezierPath> _renderBezier;
    double _width = 0;
    Ref<TouchTracker> _touch;
    double _roteVel = 0;
    double _rote = 0;
    bool _isDragging = false;
    FloatArray _diffToCompress;
};

/// The paper wheel's motion: one rotation for the whole wheel, over which the spokes spread evenly as it
/// unfolds. It cruises slowly on in the way it last went, a held page pulls it round, and at the end every
/// spoke folds onto the whole turn nearest to where the wheel stands.
class PaperWheelModel : public Object {
public:
    /// The rate at which the wheel settles to its cruise, and the speed at which a page trails fully.
    static constexpr double CRUISING_VEL = 0.005;
    static constexpr double CRUISING_SPEED = 0.01;

    PaperWheelModel(int numPages, double width, Ref<ThreeDeePoint> anchor);

    void step();
    void setUnfoldProg(double prog);
    double getRoteVel() const { return _baseRoteVel; }
    double getBaseRote() const { return _baseRote; }
    double getWheelGuideAngle(int index) const;
    void updateTouchTransform(const ThreeDeeTransform& view);
    PaperWheelSpoke& getSpoke(int index) const { return *_spokes[index]; }
    int numSpokes() const { return _spokes.count(); }
    void setTouch(const Ref<TouchTracker>& tracker, int index, bool touching);

    void initCompress();
    void setCompress(double fraction) { _masterCompression = 1 - fraction; }
    double getTargetCloseAngle() const { return _targetCloseAngle; }

private:
    void pullTowardHeldPages();

    Array<Ref<PaperWheelSpoke>> _spokes;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    double _baseRote = 0;
    double _baseRoteVel = -0.001;
    double _unfoldProg = 0;
    double _masterCompression = 1;
    double _targetCloseAngle = 0;
    bool _isCompressing = false;
};

} // namespace quillory::letter_p
