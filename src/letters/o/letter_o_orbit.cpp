// The solar system: the O as the sun, the orange as mars, and the planets that join them.
#include "data/palette.h"
#include "letters/o/letter_o.h"
#include "letters/o/orange/orange_intro_handler.h"
#include "letters/o/orbit/orbit_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_o {
namespace {

constexpr double SYSTEM_HEIGHT = 200;
constexpr double PORE_RADIUS = 2.5;
constexpr double STEM_RADIUS = 5;
constexpr double STEM_ALPHA = 0.5;
constexpr double MARS_STEM_RADIUS = STEM_RADIUS * 2.0 / 3.0;
constexpr double MARS_PORE_ALPHA_START = 0.2;
constexpr int WINDUP_LENGTH = 240;
constexpr double ORBIT_LABEL_DELAY = 90;

/// Before more planets come: a first release, then these waits in turn.
constexpr int WAIT_BEFORE_ALL_PLANETS = 300;
constexpr int WAIT_FIRST_PLANET = 30;
constexpr int WAIT_NEXT_PLANET = 15;
constexpr int FORCE_PATHS_LENGTH = 360;

/// Once everyone is out: a grace time, then a while with no planet held, or a long time in all.
constexpr int INITIAL_TIME = 300;
constexpr int WAIT_FOR_FALL_APART = 120;
constexpr int FINAL_TIME_OUT = 1600;
constexpr int VIEW_SNAP_LENGTH = 240;
constexpr int PAUSE_BEFORE_ADVANCE = 60;
constexpr int FADE_OUT_LENGTH = 30;

Ref<Palette> makeBodyPalette(int base, int shade, int speck) {
    auto palette = make<Palette>();
    palette->addColor("base", base);
    palette->addColor("shade", shade);
    palette->addColor("speck", speck);
    return palette;
}

} // namespace

void LetterO::setupOrbit() {
    _orbitHandler = make<OrbitHandler>(OrbitSetup{.anchor = _contentAnchorPoint,
                                                  .centerHeight = SYSTEM_HEIGHT,
                                                  .touchSpace = _defaultContent.get(),
                                                  .planetsPalette = getPalette("planets"),
                                                  .bgColor = _bgColor,
                                                  .marsPoreDirections = _orbSpeckleData.copy(),
                                                  .marsPoreRadius = PORE_RADIUS,
                                                  .marsStemRadius = STEM_RADIUS,
                                                  .marsStemAlpha = STEM_ALPHA,
                                                  .letter = _letterData->getDisplayData("default"),
                                                  .letterThickness = _letter->getThickness(),
                                                  .onOrbiterTouch = bind(&LetterO::onOrbiterTouch)});
    _defaultContent->addFgClip(_orbitHandler);
    _orbitHandler->setViz(false);
    _orbitHandler->setTouchActive(false);
}

void LetterO::initIntroOrbit() {
    hideLetter();
    _rightFrontLayer->setVisible(false);
    _orangeHandler->setViz(false);
    _orangeHandler->setTouchActive(false);
    _orbitHandler->setViz(true);
    throttleTouchViewSphere(0);
    _orbitHandler->setTouchActive(true);

    _orbitHandler->setOrangePosition(_finalViewTransform, _orangeHandler->getLocalTransform(),
                                     _orangeHandler->getPos(), _orangeHandler->getVel());
    _orbitHandler->initIntro(
        {.marsRadius = _orangeRad,
         .sunRadius = LETTER_RAD,
         .marsShadowRadius = _orangeHandler->getShadowRad(),
         .sunShadowRadius = 0,
         .marsPalette =
             makeBodyPalette(getColor("orange.base"), getColor("orange.base"), getColor("orange.speck")),
         .sunPalette = makeBodyPalette(getColor("letter.face"), getColor("letter.side"), Palette::NO_COLOR),
         .marsPoreAlpha = MARS_PORE_ALPHA_START,
         .sunPoreAlpha = 0,
         .stemRadiusStart = STEM_RADIUS,
         .stemRadiusEnd = MARS_STEM_RADIUS});
    _orbitHandler->activateSunAndOrange();
    fireSound("orbit.intro");
}

/// The letter's pose still places the view while the orange shrinks into mars and the O into the sun.
void LetterO::stepIntroOrbit(double prog) {
    setPoseBlend(Curves::scurve(prog), "orangeIntro", "orbitOrangeOnly");
    updateLetterPose();
    updateLetter();
    _orbitHandler->setIntroProg(prog, stepCounter("orbitWindup", WINDUP_LENGTH));
    _orbitHandler->step(_finalViewTransform);
    _orbitHandler->updateRender(_finalViewTransform);
}

void LetterO::endIntroOrbit() {
    activateLabel("orbit", ORBIT_LABEL_DELAY);
}

void LetterO::initOrbit() {
    deactivateLabel("orange");
}

void LetterO::onOrbiterTouch(bool touching) {
    if (!touching) _orbiterReleased = true;
}

void LetterO::stepOrbit() {
    stepOrbitIntro();
    stepOrbitEnding();
    // Every ring shows for a while at first, once the view is tilted to see them.
    const bool forcePaths = isPhase("orbit") && !stepCounterToComplete("orbitForceShow", FORCE_PATHS_LENGTH);
    _orbitHandler->setForcePath(forcePaths ? 1 : 0);
    _orbitHandler->step(_finalViewTransform);
    _orbitHandler->updateRender(_finalViewTransform);
}

/// After a first drag and the word, the other bodies join one by one, as there is room.
void LetterO::stepOrbitIntro() {
    if (!_orbiterReleased || !labelShown("orbit")) return;
    if (!stepCounterToComplete("waitBeforeAllPlanets", WAIT_BEFORE_ALL_PLANETS)) return;
    if (!stepCounterToComplete("firstPlanet", WAIT_FIRST_PLANET)) return;
    if (!stepCounterToComplete("nextPlanet", WAIT_NEXT_PLANET)) return;
    if (_orbitHandler->activateNextPlanet()) resetCounter("nextPlanet");
}

void LetterO::stepOrbitEnding() {
    if (_orbitHandler->allPlanetsAppeared()) stepCounter("initialTime", INITIAL_TIME);
    if (!counterComplete("initialTime")) return;

    if (_orbitHandler->anythingDragging()) {
        resetCounter("waitForFallApart");
        stepCounterToComplete("finalTimeOut", FINAL_TIME_OUT);
    } else {
        const bool timedOut = stepCounterToComplete("finalTimeOut", FINAL_TIME_OUT);
        const bool idle = stepCounterToComplete("waitForFallApart", WAIT_FOR_FALL_APART);
        if ((timedOut || idle) && !_fallingApart) {
            _fallingApart = true;
            fireSound("orbit.collapse");
        }
    }
    if (!_fallingApart) return;
    _orbitHandler->setViewSnap(1 - Curves::scurve(stepCounter("viewSnap", VIEW_SNAP_LENGTH)));
    if (!counterComplete("viewSnap")) return;
    if (!stepOrbitCollapse()) return;
    if (stepCounterToComplete("pauseBeforeAdvance", PAUSE_BEFORE_ADVANCE)) stepOrbitFadeOut();
}

/// The planets fall one at a time; true once none is left to fall.
bool LetterO::stepOrbitCollapse() {
    _orbitHandler->setTouchActive(false);
    if (!stepCounterToComplete("nextPlanet", WAIT_NEXT_PLANET)) return false;
    if (_orbitHandler->setNextFreeFall()) return true;
    resetCounter("nextPlanet");
    return false;
}

/// A jump to the ostrich leaves the bodies of the solar system as its collapse would: out of reach.
void LetterO::putOrbitOutOfReach() {
    _orbitHandler->setTouchActive(false);
}

/// What is left fades into the ground, and the ostrich comes.
void LetterO::stepOrbitFadeOut() {
    _orbitHandler->setTouchActive(false);
    const double fade = stepCounter("fadeOut", FADE_OUT_LENGTH);
    _orbitHandler->fadeSound(1 - fade);
    if (fade < 1) {
        _orbitHandler->setTint(_bgColor, fade);
        return;
    }
    _orbitHandler->setTint(_bgColor, 0);
    advancePhase();
}

} // namespace quillory::letter_o
