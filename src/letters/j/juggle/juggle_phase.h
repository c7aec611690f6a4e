#pragma once

#include "letters/j/juggle/juggle_render_letter.h"

namespace quillory::letter_j {

/// The whole juggling act. A ball that leaves the stage is taken out of play, and dropped in again from
/// above.
class JugglePhase : public Object {
public:
    static constexpr int RIGHT_ARM = 0;
    static constexpr int LEFT_ARM = 1;

    struct Setup {
        double scale = 1; ///< Of the scene's units to the juggler's.
        int bgColor = 0;
        Ref<Palette> ballPalette;
        Ref<BezierPath> handPath;
        double armThickness = 0;
        double handExtent = 0;
    };

    JugglePhase(const Ref<ThreeDeePoint>& anchor, Ref<DepthContainer> stageClip, const Setup& setup);

    void begin() { _stageClip->addFgClip(_juggleRender); }
    void removeFromStage() { _stageClip->removePart(_juggleRender); }
    /// The right hand comes first.
    void addRightHand();
    void addLeftHand();
    void addNewBall();
    void step(const ThreeDeeTransform& view);

    JuggleArmThreeDee& getArm(int index) const { return _juggleRender->getArm(index); }
    /// From the act's origin to its right shoulder, with y reversed: which is where the left one will be.
    Point3d getArmOffset() const;
    void setOffset(Point3d offset);
    void setRetossingOffscreenBalls(bool retossing) { _retossingOffscreenBalls = retossing; }

    bool isJuggling() const { return _juggleModel->isJuggling(); }
    int numOffscreenBalls() const { return _offscreenBalls.count(); }
    bool allBallsCaughtOnce() const;
    bool armIsFree(int index) const;

    /// Ending the act: once, and then every frame until it is complete.
    void breakCycles();
    void stepFinalBreak();
    bool finalBreakComplete() const { return _juggleModel->allBallsInactive(); }

private:
    static constexpr double RETOSS_DELAY = 60;

    void addHand(double x) { _juggleRender->addHand(_juggleModel->addHand(x, 0)); }
    void stepRetoss();
    void retossNewestBall();
    void collectOffscreenBalls();

    Ref<DepthContainer> _stageClip;
    Ref<Palette> _ballPalette;
    double _juggleHeight = 0;
    Ref<ThreeDeePoint> _juggleFloorAnchor;
    Ref<JuggleModel> _juggleModel;
    Ref<JuggleRenderLetter> _juggleRender;
    Array<Ref<JuggleBall>> _offscreenBalls;
    ProgCounter _retossCounter{RETOSS_DELAY};
    bool _retossingOffscreenBalls = false;
};

} // namespace quillory::letter_j
