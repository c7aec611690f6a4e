// The vase's body becomes a vacuum cleaner that sweeps the dust, and then swallows a village.
#include "letters/v/letter_v.h"

#include "letters/v/vacuum/vacuum_handler.h"
#include "letters/v/village/village_handler.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/touch_view_sphere.h"
#include "timing/curves.h"

namespace quillory::letter_v {

namespace {

constexpr double VACUUM_FADE_LENGTH = 20;
constexpr double VILLAGE_BLEND_LENGTH = 60;
constexpr double VILLAGE_WORD_DELAY = 60;
constexpr double FINAL_REST_LENGTH = 10;

/// Shares of the dust that must be gone before the vacuum is named, and before the village comes.
constexpr double DUST_FOR_WORD = 0.1;
constexpr double DUST_FOR_VILLAGE = 0.5;

} // namespace

void LetterV::buildVacuumAndVillage() {
    _vacuumHandler = make<VacuumHandler>(_contentAnchorPoint, *_defaultContent, *getPalette("vacuum"),
                                         getColor("shadow"), _bgColor, bind(&LetterV::onVacuumRetract));
    _villageHandler = make<VillageHandler>(_contentAnchorPoint, _villageVacuumSpace, *_defaultContent,
                                           getPalette("village"), getColor("shadow"), _bgColor);
}

void LetterV::initVacuum() {
    deactivateLabel("vase");
    hideLetter();
    _vacuumHandler->setTouchActive(true);
    _vacuumHandler->addContentsToContainer(*_villageVacuumSpace);
    _villageHandler->setVacuumHandler(_vacuumHandler);
    _villageHandler->addDustToContainer();
    _villageHandler->activateDust(0);
    fireSound("vacuum.intro");
}

void LetterV::stepVacuum() {
    if (!counterComplete("vacFadeIn")) {
        const double fade = stepCounter("vacFadeIn", VACUUM_FADE_LENGTH);
        setPoseBlend(curveScurve(0.5 + 0.5 * fade), getPose("vacuumIntro"), getPose(_villagePoseName));
        _vacuumHandler->setFormFadeIn(fade);
        throttleTouchViewSphere(1 - fade);
    }
    if (!_vacuumHandler->isRetracted() && _villageHandler->fractionOfDustConsumed(DUST_FOR_WORD))
        activateLabelOnce("vacuum");
    _vacuumHandler->step();
    _vacuumHandler->locateAndRender(_finalViewTransform);
    stepVillageHandler();
}

/// The spout has slid home. Once half the dust is gone, the village comes.
void LetterV::onVacuumRetract() {
    if (counterComplete("vacFadeIn") && isPhase("vacuum") &&
        _villageHandler->fractionOfDustConsumed(DUST_FOR_VILLAGE))
        advancePhase();
}

void LetterV::initVillage() {
    _touchViewSphere->deactivate();
    hideLetter();
    _villageHandler->setTouchActive(true);
    _villageHandler->activateVillage();
    _villageHandler->addVillageToContainer();
    _villageHandler->regenDust(0);
    fireSound("village.intro");
}

void LetterV::stepVillage() {
    if (!counterComplete("villagePoseBlend")) {
        _villageHandler->setVillageIntroProg(
            curveScurve(stepCounter("villagePoseBlend", VILLAGE_BLEND_LENGTH)));
        if (counterComplete("villagePoseBlend")) activateLabel("village", VILLAGE_WORD_DELAY);
    }
    stepVacuum();
}

void LetterV::stepVillageHandler() {
    _villageHandler->step();
    _villageHandler->locateAndRender(_finalViewTransform);
    _villageVacuumSpace->updateDepths();
}

/// Once something of the village has been swallowed, the scene is done when the vacuum has rested a while.
bool LetterV::stepModuleComplete() {
    if (!isPhase("village")) return false;
    if (_villageHandler->anyObjectsSwallowed()) raiseFlag("someObjectsSwallowed");
    if (!checkFlag("someObjectsSwallowed") || !_vacuumHandler->isRetracted()) return false;
    return stepCounterToComplete("finalCount", FINAL_REST_LENGTH);
}

} // namespace quillory::letter_v
