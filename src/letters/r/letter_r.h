#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {
class PaletteBlended;
class PointGroup;
} // namespace quillory

namespace quillory::letter_r {

class RainHandler;
class RobotHandler;

/// Knocking on the R brings rain, the first knock with a thunderclap; knocked on, the R becomes a wind-up
/// robot that stands in the rain and, pressed, runs through it.
class LetterR : public LetterModule {
public:
    LetterR();
    ~LetterR() override;

    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;

    int knockCount() const { return _knockCount; }
    const RobotHandler& robot() const { return *_robotHandler; }
    const RainHandler& rain() const { return *_rainHandler; }

private:
    static constexpr int KNOCKS_FOR_ROBOT = 3;

    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    int getModuleCompleteTimeOut() const override { return 480; }

    void buildRain();
    void buildRobot();
    void knock();

    void stepRaining(PointGroup& outlines, double groundVel);
    void initRainIntro();
    void stepRainIntro(double prog);
    void stepRain();
    void stepRobotIntroA(double prog);
    void initRobotIntroB();
    void stepRobotIntroB(double prog);
    /// The robot goes from the letter's colours (0) to its own paint (1).
    void setRobotPaint(double prog);
    void initRobot();
    void stepRobot();

    std::unique_ptr<RainHandler> _rainHandler;
    Ref<RobotHandler> _robotHandler;
    Ref<PointGroup> _letterCollisionPointGroup;
    Ref<PointGroup> _robotCollisionPointGroup;
    Ref<PaletteBlended> _blendedRobotPalette;
    Ref<PaletteBlended> _blendedFarLegPalette;
    int _knockCount = 0; ///< Since the rain began.
};

} // namespace quillory::letter_r
