#pragma once

#include "letters/j/arm/arm_handler.h"
#include "motion/chains/tug_tracker.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_j {

/// The letter as jelly. It ripples when touched, thins where it is stretched, swells where it is held, and
/// snaps back when let go.
class ArmHandlerJiggle : public ArmHandler {
public:
    ArmHandlerJiggle(const Ref<ThreeDeePoint>& anchor, const ArmForm& from, const ArmForm& to);

    /// Tugs are measured in this view from now on.
    void beginTouchResponse(const ThreeDeeTransform& view);
    const Ref<TouchResponse>& getTouchResponse() const { return _touchHandler.getTouchResponse(); }
    void stepJiggle();
    /// Makes it settle quickly, for good.
    void setToAggressiveDampeningMode();
    /// How much the wet shine along its face is to show, from 0 to 1: jelly shines, an arm does not. The
    /// shine comes and goes gradually, so that it does not flash on as the letter turns to jelly.
    void setGloss(double amount) { _glossTarget = amount; }
    void updateRender() override;

    int numSnapCounts() const { return _snapCount; }
    int numTimesTouched() const { return _touchCount; }
    /// Whether it is held anywhere, or still springing back.
    bool isTugged() const { return !_tugTrackers.isEmpty(); }
    bool isStill() const;

private:
    static constexpr int NUM_SEGS = 150;
    static constexpr double TOUCH_BOOST_LENGTH = 8;

    void layerFacets();
    void drawGloss();
    void onTouch(const Ref<TouchTracker>& touch);
    void onTouchRelease(const Ref<TouchTracker>& touch);
    void stepTugs();
    void stepTouchBoost();

    PointAnglePair getRingPlace(int, double fraction) const override;
    PointAnglePair getPointAndAngleAtFrac(double fraction) const;
    void updateArmThickness() override;

    TouchHandler _touchHandler;
    Array<Ref<TugTracker>> _tugTrackers;
    ThreeDeeTransform _currTrans;
    double _jiggleStrength = 0;
    double _jiggleOsc = 0;
    double _rippleAmount = 0;
    ProgCounter _jiggleTouchCounter{TOUCH_BOOST_LENGTH};
    bool _isTouchJiggling = false;
    bool _aggressiveDampen = false;
    int _snapCount = 0;
    int _touchCount = 0;
    double _glossTarget = 0;
    double _gloss = 0;
};

} // namespace quillory::letter_j
