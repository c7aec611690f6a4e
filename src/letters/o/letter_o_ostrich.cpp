// The ostrich, whose body is the O, and the orange it chases.
#include "letters/o/letter_o.h"
#include "letters/o/orange/orange.h"
#include "letters/o/orbit/orbit_handler.h"
#include "letters/o/ostrich/ostrich_handler.h"

namespace quillory::letter_o {
namespace {

constexpr double BALL_RADIUS = 55;
constexpr Point2d BALL_START{0, 1005};
constexpr double PORE_RADIUS = 2.5;
constexpr double STEM_RADIUS = 5;
constexpr double STEM_ALPHA = 0.5;
/// Mars's fall carries on, slowed, into the orange's.
constexpr double FALL_CARRIED = 0.6;

constexpr int WAIT_FOR_BALL_FOLLOW = 365;
constexpr int WAIT_FOR_BALL_POKE = 180;
constexpr int WAIT_FOR_LABEL = 340;

} // namespace

// Everything is built hidden and closed to touch, so initOstrich has to run before any of it
// shows. The setPalette call at alpha 1 also decides the stem's final alpha, replacing the one
// passed to make.
void LetterO::setupOstrich() {
    auto ball =
        make<Orange>(_contentAnchorPoint, BALL_RADIUS, _orbSpeckleData, PORE_RADIUS, STEM_RADIUS, STEM_ALPHA);
    ball->setPalette(*getPalette("orange"), 1);
    auto container = make<DepthContainer>();
    _ostrichHandler = make<OstrichHandler>(_contentAnchorPoint, container, ball, BALL_START, BALL_RADIUS,
                                           OstrichSetup{.palette = getPalette("ostrich"),
                                                        .shadowColor = getColor("shadow"),
                                                        .letter = _letterData->getDisplayData("default"),
                                                        .letterThickness = _letter->getThickness()});
    _defaultContent->addChild(container);
    _ostrichHandler->setViz(false);
    _ostrichHandler->setTouchActive(false);
}

void LetterO::initOstrich() {
    hideMenuIcon();
    _letter->setSectionVisible("left", false);
    _letter->setSectionVisible("right", false);
    _orbitHandler->setViz(false);
    _ostrichHandler->setViz(true);
    _ostrichHandler->setTouchActive(true);
    _ostrichHandler->setPhysicsActive(true);
    const Point3d fall = _orbitHandler->getPlanetVel("mars");
    // Only the upright part of Mars's velocity is handed on, with no sideways speed: a fall.z of
    // -10 starts the ball at -6.
    _ostrichHandler->setVel({0, FALL_CARRIED * fall.z});
    setCurrPose(getPose("ostrich"));
    updateLetterPose();
    // Stepping once here draws the scene in the same call that swaps it in, so pose and velocity
    // have to be set first.
    stepOstrich();
}

void LetterO::stepOstrich() {
    _ostrichHandler->stepOstrichHandler(_finalViewTransform);
    _ostrichHandler->customRender(_finalViewTransform);
    // The poke counter is stepped only when the follow counter reports completion, so its 180
    // comes on top of the 365: poking is allowed about 545 steps in.
    if (stepCounterToComplete("waitForBallFollow", WAIT_FOR_BALL_FOLLOW)) {
        _ostrichHandler->followBall();
        if (stepCounterToComplete("waitForBallPoke", WAIT_FOR_BALL_POKE)) _ostrichHandler->allowPoke();
    }
    // This counter does not depend on the other two, and at 340 it finishes before the ostrich
    // starts to follow.
    if (!stepCounterToComplete("showLabel", WAIT_FOR_LABEL)) return;
    activateLabelOnce("ostrich");
    // The exchange clears the flag as it reads it, so later steps do not ask for the icon again
    // unless the flag is set anew.
    if (std::exchange(_showMenuAgain, false)) showMenuIcon(getColor("link"));
}

} // namespace quillory::letter_o
