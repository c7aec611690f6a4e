#pragma once

#include "letters/framework/letter_module.h"
#include "motion/springs/simple_oscillator.h"
#include "timing/change_trackers.h"

namespace quillory {
class CoordTranslator3DRoteZPlane;
} // namespace quillory

namespace quillory::letter_u {

class FaceHandler;
class SkyHandler;
class U_MotionManager;
class U_Shadow;
class UmbrellaHandler;
class UnderwearHandler;

/// A press puts underpants on the U, which then rolls when dragged; it grows an upset, crying face that
/// rolling it round cheers up; it pushes an umbrella out of its arm, and pumped, the umbrella lifts it
/// away upwards through the clouds.
class LetterU : public LetterModule {
public:
    LetterU();
    ~LetterU() override;

    void initBehaviors() override;

    const FaceHandler& face() const { return *_faceHandler; }
    const U_MotionManager& motion() const { return *_motionManager; }
    const UnderwearHandler& underwear() const { return *_underwearHandler; }
    const UmbrellaHandler& umbrella() const { return *_umbrellaHandler; }
    const SkyHandler& sky() const { return *_skyHandler; }
    double totalSpin() const { return _totalSpin; }

protected:
    void modifyLetterDistro(BezierGroup& group) override;
    ThreeDeeTransform getLetterLocalTransform() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    void step() override;
    void initPhases() override;
    int getModuleCompleteTimeOut() const override { return 600; }
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;

private:
    void buildScene();
    void onFaceTouch() { ++_faceTouchCount; }
    void onUmbrellaTouch(bool isPress);
    void countUmbrellaPump();

    // What every act does each frame once the U wears its underpants.
    void updateUnderwear();
    void updateFace();
    void updateShadow(double twist);
    void stepFormBounce();
    void updateFaceShape(bool faceBlendRunning);
    void followMotion();
    PointAnglePair getUmbrellaPosAndAng() const;
    void stepJustUmbrella(double extend, double open, double launch);
    Point2d getUmbrellaTipGlobalCoords() const;
    void keepOnStage();

    void initUnderwear();
    void stepUnderwear();
    void initUpset();
    void stepUpset();
    void endUpset();
    void initUpsetOutro();
    void stepUpsetOutro();
    void initUmbrella();
    void stepUmbrella();
    void initUpwards();
    void stepUpwards();

    Ref<UnderwearHandler> _underwearHandler;
    Ref<UmbrellaHandler> _umbrellaHandler;
    Ref<FaceHandler> _faceHandler;
    Ref<U_Shadow> _shadow;
    Ref<ThreeDeePoint> _floorPoint;
    PointAnglePair _currPosAng;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Ref<SkyHandler> _skyHandler;
    std::unique_ptr<U_MotionManager> _motionManager;
    ThreeDeeTransform _shadowTransform;
    Ref<BezierGroup> _workLetterForm;
    SimpleSpringTracker _formBounce{0, -0.2, 0.025, 0.95};
    FloatTracker _eyeTouchProg{0.01, 0};
    FloatTracker _mouthTouchProg{0.01, 0};
    int _faceTouchCount = 0;
    int _numLetterTouches = 0;
    double _totalSpin = 0;
};

} // namespace quillory::letter_u
