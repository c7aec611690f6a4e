// The story, and its words.
#include "letters/r/letter_r.h"

#include "data/palette.h"
#include "geometry/points/point_group.h"
#include "letters/r/rain/rain_handler.h"
#include "letters/r/robot/robot_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_r {
namespace {

constexpr double RAIN_WORD_DELAY = 120;
constexpr double ROBOT_WORD_DELAY = 60;
constexpr double RUN_WORD_DELAY = 240;

/// The robot as it first stands: all in the letter's colours, its shade in the letter's side colour.
Ref<Palette> robotInLetterColors(const Palette& robot, int face, int side) {
    // The colours go into a copy, so that the palette passed in stays as it is and can serve as
    // the other end of the blend.
    const Ref<Palette> mono = robot.copy();
    for (const std::string& path : robot.getAllPathsWithin())
        mono->replaceColor(path, face);
    // Set after the loop, so that the face colour can't end up on top of the shade.
    mono->replaceColor("dark", side);
    return mono;
}

} // namespace

LetterR::LetterR() = default;
LetterR::~LetterR() = default;

// Both handlers are built up front, not when their phase comes: stepRaining asks the robot for its
// state even while the R is still a letter, so the robot must exist before the first drop falls.
void LetterR::initBehaviors() {
    LetterModule::initBehaviors();
    initTouchViewSphere();
    activateLetterTouch();
    _letterCollisionPointGroup = PointGroup::makeFromWeightedBezierGroup(*getLetterShape("default"));
    buildRain();
    buildRobot();
    initPhases();
}

void LetterR::buildRain() {
    _rainHandler = std::make_unique<RainHandler>(
        _contentAnchorPoint, _defaultContent, getPose("default").thickness,
        RainHandler::Colors{getColor("raindrop.base"), getColor("raindrop.gleam"), _bgColor});
}

void LetterR::buildRobot() {
    const Ref<Palette> robot = getPalette("robot");
    // Both blends start from this one palette, so at 0 the far leg matches the rest of the robot;
    // they part only on the way to "robot" and "robotFar".
    const Ref<Palette> inLetterColors =
        robotInLetterColors(*robot, getColor("letter.face"), getColor("letter.side"));
    _blendedRobotPalette = make<PaletteBlended>(inLetterColors, robot);
    _blendedFarLegPalette = make<PaletteBlended>(inLetterColors, getPalette("robotFar"));
    // Set before the handler is made, so that the palettes it receives already stand at the
    // letter's end of the blend.
    setRobotPaint(0);
    _robotHandler = make<RobotHandler>(_contentAnchorPoint,
                                       RobotHandler::Paints{_blendedRobotPalette, _blendedFarLegPalette},
                                       getPose("robot").thickness);
    _robotCollisionPointGroup = _robotHandler->getCollisionPointGroup();
}

// The static phases wait for a press: "letter" for the first one, "rain" for enough knocks. The
// timed phases hand their progress to their step, which drives the blends.
void LetterR::initPhases() {
    addStaticPhase("letter");
    addPhase("introRain", 90, {.init = bind(&LetterR::initRainIntro), .step = bind(&LetterR::stepRainIntro)});
    addStaticPhase("rain", {.step = bind(&LetterR::stepRain)});
    addPhase("introRobotA", 30,
             {.init = [] { fireSound("robot.intro"); }, .step = bind(&LetterR::stepRobotIntroA)});
    addPhase("introRobotB", 15,
             {.init = bind(&LetterR::initRobotIntroB), .step = bind(&LetterR::stepRobotIntroB)});
    addStaticPhase("robot", {.init = bind(&LetterR::initRobot), .step = bind(&LetterR::stepRobot)});
}

void LetterR::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"introRain"});
}

void LetterR::step() {
    stepTouchViewSphere();
    stepPhase();
    // Asked after stepPhase, so that a phase change in this frame already counts. From introRobotB
    // on the letter is hidden, and the pedestal is updated in its place.
    if (atOrBeyondPhase("introRobotB"))
        updatePedestal();
    else
        stepLetter();
}

/// The first knock brings the thunder and the rain. Knocks in the rain are counted, and once its word has
/// been seen, they turn the R into the robot.
void LetterR::onLetterPress(const Ref<TouchTracker>&) {
    // This press returns before knock(), so it isn't counted: with three knocks needed, the robot
    // takes at least four presses unless the word is complete sooner.
    if (isPhase("letter")) {
        advancePhase();
        fireSound(passFlag("firstHit") ? "letter.knock.thunderclap" : "letter.knock");
        return;
    }
    if (isPhase("introRain") || isPhase("rain")) knock();
}

// Knocks during introRain add to the count but can't advance the story. Two there and one in
// "rain" with the word showing make three, and the robot comes. If the word is already complete, a
// single knock in "rain" is enough.
void LetterR::knock() {
    ++_knockCount;
    fireSound("letter.knock");
    const bool knockedEnough = _knockCount >= KNOCKS_FOR_ROBOT && labelShowing("rain");
    if ((knockedEnough || labelComplete("rain")) && isPhase("rain"))
        advancePhase({.force = true, .runStart = true});
}

LabelCondition LetterR::getLabelCondition(std::string_view key, bool) {
    if (key == "rain") return LabelCondition::when(isPhase("rain"), RAIN_WORD_DELAY);
    if (key == "robot") return LabelCondition::when(isPhase("robot"), ROBOT_WORD_DELAY);
    if (key == "run") return LabelCondition::when(_robotHandler->isRunning(), RUN_WORD_DELAY);
    return {};
}

// The && keeps the time-out from counting until the run word has been shown.
bool LetterR::stepModuleComplete() {
    return labelShown("run") && stepCounterToComplete("moduleCompleteTimeOut", getModuleCompleteTimeOut());
}

void LetterR::stepRaining(PointGroup& outlines, double groundVel) {
    // The step comes first, so that render shows the drops where they are now, with new splashes
    // already in place.
    _rainHandler->step(
        {.dragged = _robotHandler->isBeingDragged(), .onGround = _robotHandler->isRunningOnGround()},
        outlines, groundVel, _finalViewTransform);
    _rainHandler->render(_finalViewTransform);
}

void LetterR::initRainIntro() {
    showLetter();
    _rainHandler->setFrequencyFactor(1);
}

void LetterR::stepRainIntro(double prog) {
    setPoseBlend(curveScurve(prog), "default", "rain");
    stepRaining(*_letterCollisionPointGroup, 0);
}

void LetterR::stepRain() {
    stepRaining(*_letterCollisionPointGroup, 0);
}

/// The letter takes the robot's outline, and the rain falls on it as it changes.
void LetterR::stepRobotIntroA(double prog) {
    setLetterFormBlend(curveScurve(prog), "default", "robotA");
    setPoseBlend(curveScurve(prog), "rain", "robot");
    // Refilled after the form blend, so that the drops strike the outline as it now is, not the
    // plain R built at the start.
    PointGroup::setPointGroupFromBezierGroup(*_letterCollisionPointGroup, *_letterBezierGroup);
    stepRaining(*_letterCollisionPointGroup, 0);
}

// The swap from letter to robot happens in one frame. By now the letter has the robot's outline
// and the robot wears the letter's colours. The robot joins the container that also holds the
// rain, so drops can pass in front of it and behind.
void LetterR::initRobotIntroB() {
    hideLetter();
    _defaultContent->addFgClip(_robotHandler);
}

/// Joints and feet grow out of the bars, and the robot takes its own colours. The rain steps twice here.
void LetterR::stepRobotIntroB(double prog) {
    _robotHandler->setPhaseIn(curveEaseOut(prog));
    setRobotPaint(prog);
    // Called once both blends are set, so that the robot picks up this frame's colours before
    // stepRobot draws it.
    _robotHandler->onPaletteUpdate();
    stepRobot();
    stepRaining(*_robotCollisionPointGroup, 0);
}

void LetterR::setRobotPaint(double prog) {
    _blendedRobotPalette->setBlend(prog);
    _blendedFarLegPalette->setBlend(prog);
}

void LetterR::initRobot() {
    // Touch starts only here, so the robot can't be pressed or carried while it is still taking
    // shape.
    _robotHandler->activateTouch();
    setCurrPose(getPose("robot"));
}

// The robot moves before the rain does, so the drops meet its outline and ground speed of this
// frame. Running is allowed only once the robot's word shows, which keeps the run word behind it.
void LetterR::stepRobot() {
    _robotHandler->step();
    _robotHandler->updateRender(_finalViewTransform);
    if (labelShowing("robot")) _robotHandler->allowRun();
    stepRaining(*_robotCollisionPointGroup, _robotHandler->getGroundVel());
}

} // namespace quillory::letter_r
