#pragma once

#include "letters/i/toss/ball_toss_ball_form.h"
#include "letters/i/toss/ball_toss_model.h"
#include "letters/i/toss/ball_tosser.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_i {

/// The game inside the igloo: two kids bounce a ball to each other, until it is blown up between them.
class BallTossManager : public DepthContainer {
public:
    BallTossManager(const Ref<ThreeDeePoint>& anchor, const Palette& ballPalette, Ref<Palette> kidsPalette,
                    int shadowColor);

    /// Brings in two new kids, unlike each other and unlike the last.
    void resetOnClose();
    BallTossBallForm& getBallForm() const { return *_ball; }

    /// The bounces are muffled while the igloo is shut.
    void step(double openProg);
    /// Takes the igloo's transform, in which x is up.
    void customRender(const ThreeDeeTransform& transform);

    /// The toss stops where it is from `initInflate` until `endInflate`.
    void initInflate();
    void setInflate(double prog);
    /// The swollen ball leans after the finger, and the kids with it.
    void setDragOffset(Point2d offset);
    void endInflate();
    bool isInflating() const { return _inflating; }

private:
    struct Player {
        Ref<BallTosser> kid;
        int hairIndex = -1;
        int paletteIndex = -1;
    };

    void stepToss(double openProg);
    void stepInflate();
    void pushKidsAside(double radius, double vertRadius, double swell);
    void placeBall(const ThreeDeeTransform& transform);
    void leanAfterFinger(ThreeDeeTransform& transform) const;

    /// How far the ball has swollen round, and been drawn from its flight to the middle.
    double getSwell() const;

    /// How far the swollen ball and the kids are pressed down.
    double getSag() const;

    Ref<ThreeDeePoint> _anchorPoint;
    Ref<Palette> _kidsPal;
    BallTossModel _tossModel;
    Ref<BallTossBallForm> _ball;
    Ref<ThreeDeeDisc> _ballShadow;
    ThreeDeeTransform _ballSpinTransform;
    Point2d _currBallPos;
    std::array<Player, 2> _players; ///< The left one, then the right.

    bool _inflating = false;
    double _rawInflateProg = 0;
    Point2d _ballCenterPos;
    Ref<DepthContainer> _behindBall = make<DepthContainer>();
    Ref<DepthContainer> _beforeBall = make<DepthContainer>();
    SimpleOscillator2d _motionTracker{SpringTuning{.k = 0.1, .drag = 0.9}};
    Point2d _lastMotionTrackerPos;
};

} // namespace quillory::letter_i
