// The V bends round into a vase, which the child spins until it swells into the vacuum's body.
#include "letters/v/letter_v.h"

#include "letters/v/vase/letter_to_vase_transformer.h"
#include "letters/v/vase/vase_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr double INTRO_SPIN_LENGTH = 10; ///< Radians of spin, touched or not, before the vase is named.
constexpr double PATTERN_FADE_LENGTH = 30;

/// Free spin, in radians, that takes the vase's outline once to the face and back: three turns.
constexpr double FREE_SPIN_PER_SWING = 6 * PI;

/// The outline swings vase, face, vase twice over before the vase swells.
constexpr double FREE_SPIN_SWINGS = 2;

/// The vase's intro progress at which it stands as a vase; beyond it, it turns into the vacuum's body.
constexpr double VASE_INTRO = 0.5;

/// Where the outro leaves the vase's outline and only the view moves on.
constexpr double OUTRO_SHAPE_END = 0.667;

} // namespace

void LetterV::initVaseIntroA() {
    hideLetter();
    _defaultContent->addFgClip(_letterToVaseTransformer);
    fireSound("vase.intro");
}

void LetterV::stepVaseIntroA(double prog) {
    setPoseBlend(curveScurve(prog), "default", "vase");
    _letterToVaseTransformer->setProg(curveScurve(curveEaseOut(prog)));
    _letterToVaseTransformer->locateAndRender(_finalViewTransform);
}

void LetterV::endVaseIntroA() {
    _defaultContent->removePart(*_letterToVaseTransformer);
}

void LetterV::initVase() {
    _villageVacuumSpace->addPart(_vaseHandler);
    setCurrPose(getPose("vase"));
    _vaseHandler->setTouchActive(true);
    _vaseHandler->setPatternFade(0);
}

void LetterV::stepVase() {
    const double spinSpeed = std::abs(_vaseHandler->getSpinVel());
    if (!_vaseHandler->isBeingTouched()) _spinFactor += spinSpeed;
    if (!counterComplete("introSpin"))
        stepIntroSpin();
    else
        stepFreeSpin();
}

/// The vase rounds out of the intro outline as it is first spun, and its dots fade in once it is touched.
void LetterV::stepIntroSpin() {
    const double prog = stepCounter("introSpin", INTRO_SPIN_LENGTH, std::abs(_vaseHandler->getSpinVel()));
    _vaseHandler->setFormIntroAndProg(VASE_INTRO * curveScurve(prog), 0);
    if (checkFlag("vaseHasBeenTouched"))
        _vaseHandler->setPatternFade(stepCounter("patternFadeIn", PATTERN_FADE_LENGTH));
    if (prog == 1) {
        _initSpinFactor = _spinFactor;
        activateLabel("vase");
    }
    stepVaseHandler(1);
}

/// Spun on freely, the vase's outline turns into two faces and back, and the view swings with it.
void LetterV::stepFreeSpin() {
    const double swing = (_spinFactor - _initSpinFactor) / FREE_SPIN_PER_SWING;
    if (swing < 0.5)
        setPoseBlend(curveScurve(2 * swing), "vase", "face");
    else
        setPoseBlend(curveScurve(2 * swing - 1), "face", "vaseB");
    _vaseHandler->setFormIntroAndProg(VASE_INTRO, curveScurve(swing));
    stepVaseHandler(1);
    if (swing > FREE_SPIN_SWINGS) advancePhase();
}

void LetterV::endVase() {
    _vaseHandler->setTouchActive(false);
    fireSound("vase.outro");
}

void LetterV::onVaseTouch() {
    raiseFlag("vaseHasBeenTouched");
}

void LetterV::stepVaseHandler(double intensity) {
    _vaseHandler->step(intensity);
    _vaseHandler->locateAndRender(_finalViewTransform);
}

void LetterV::stepVaseOutro(double prog) {
    if (prog < OUTRO_SHAPE_END) {
        const double swell = curveScurve(1.5 * prog);
        setPoseBlend(swell, "vaseB", "vacuumIntro");
        _vaseHandler->setFormIntroAndProg(VASE_INTRO + 0.5 * swell, 0);
    } else {
        setPoseBlend(curveScurve(1.5 * prog - 1), getPose("vacuumIntro"), getPose(_villagePoseName));
    }
    _vaseHandler->setPatternFade(clampToUnit(1 - 2 * prog));
    stepVaseHandler(1 - prog);
}

void LetterV::endVaseOutro() {
    _villageVacuumSpace->removePart(*_vaseHandler);
}

} // namespace quillory::letter_v
