#pragma once

#include "letters/framework/letter_module.h"
#include "motion/bounces/simple_bounce.h"

namespace quillory {
class ThreeDeeDisc;
} // namespace quillory

namespace quillory::letter_q {

class DuckHerd;
class QuackHandler;
class QuakeCracks;
class QuakeHandler;
class QuiltHandler;

/// The Q quacks until a herd of ducks gathers and answers it; it trembles, cracks and bursts into chunks,
/// and the chunks become patches that the child sews into a hanging quilt. Then a lone duck comes to look.
class LetterQ : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;
    const DuckHerd& getDuckHerd() const { return *_duckHerd; }

private:
    void initPhases() override;
    void step() override { stepPhase(); }
    void onLetterPress(const Ref<TouchTracker>&) override;
    int getModuleCompleteTimeOut() const override { return COMPLETION_DELAY; }

    void buildQuackAndDucks();
    void buildQuake();
    void buildQuilt();

    // The quack.
    void initQuack();
    void stepQuack();
    void endQuack();
    void onLetterPressQuack();
    void onQuackComplete();
    void startDuckGathering();
    void squashLetter(double quack, double shadowFactor);
    double shadowFactor(double formProg) const;
    void stepShadow();
    void stepDucks();

    // The quake.
    void initQuakeBuildup();
    void stepQuakeBuildup();
    void endQuakeBuildup();
    void stepRumble();
    void initQuake();
    void stepQuake();
    void endQuake();
    void onQuakeTouch(const Ref<TouchTracker>&);

    // The quilt.
    void initQuilt();
    void stepQuilt();
    void endQuilt();
    void stepLoneDuck();

    static constexpr int COMPLETION_DELAY = 180;
    static constexpr int NO_GATHERING_YET = 999;
    static constexpr double GROUND = -160;

    Ref<QuackHandler> _quackHandler;
    Ref<DuckHerd> _duckHerd;
    Ref<DuckHerd> _loneDuck;
    Ref<QuakeHandler> _quakeHandler;
    Ref<QuakeCracks> _quakeCracks;
    Ref<QuiltHandler> _quiltHandler;
    Ref<ThreeDeeDisc> _quackShadow;
    SimpleGravityBounce _quakeDrop{0, GROUND, -0.5, 1, 0.5};
    Ref<ThreeDeePoint> _herdTrackPoint;
    Ref<ThreeDeePoint> _loneDuckTrackPoint;
    Point2d _rumblePos;
    Point2d _rumbleVel;
    double _quakeAng = 0;
    double _duckScale = 1;
    int _duckGatherQuackIndex = NO_GATHERING_YET;
};

} // namespace quillory::letter_q
