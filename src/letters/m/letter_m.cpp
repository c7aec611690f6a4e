// The story, and its words.
#include "letters/m/letter_m.h"

#include "display/frame_bounds.h"
#include "letters/m/march/march_handler.h"
#include "letters/m/monster/monster_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_m {
namespace {

constexpr double VIEW_THROTTLE = 0.4;
constexpr double FATTEN_LENGTH = 8;
constexpr double MARCH_TO_MONSTER_LENGTH = 40;
constexpr double MONSTER_LABEL_DELAY = 60;
constexpr double MARCH_LABEL_DELAY = 120;
constexpr double MARCH_PAN_LENGTH = 120;
constexpr int COMPLETE_LENGTH = 450;

} // namespace

void LetterM::initBehaviors() {
    LetterModule::initBehaviors();
    getPose("monster").offY += FrameBounds::height * 0.5;
    _monsterThickness = getPose("default").thickness;
    marchHandler = make<MarchHandler>(_contentAnchorPoint, MarcherColors{.face = getColor("letter.face"),
                                                                         .side = getColor("letter.side"),
                                                                         .heel = getColor("heel"),
                                                                         .shadow = getColor("shadow")});
    monster = make<MonsterHandler>(_contentAnchorPoint, _monsterThickness,
                                   MonsterColors{.face = getColor("letter.face"),
                                                 .side = getColor("letter.side"),
                                                 .heel = getColor("heel"),
                                                 .bg = _bgColor},
                                   *getPalette("monster"), bind(&LetterM::onMonsterMouthActivate));
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();
    throttleTouchViewSphere(VIEW_THROTTLE);
}

void LetterM::initPhases() {
    addStaticPhase("letter", {.end = bind([this] { hideLetter(); })});
    addStaticPhase("march", {.init = bind(&LetterM::initMarch),
                             .step = bind(&LetterM::stepMarch),
                             .end = bind(&LetterM::cleanupMarch)});
    addStaticPhase("letter2",
                   {.init = bind(&LetterM::showLetterBeforeMonster), .end = bind([this] { hideLetter(); })});
    addPhase("fattenForMonster", FATTEN_LENGTH,
             {.init = bind([this] { showLetter(); }),
              .step = bind(&LetterM::stepFattenForMonster),
              .end = bind([this] { hideLetter(); })});
    addPhase("marchToMonster", MARCH_TO_MONSTER_LENGTH,
             {.init = bind(&LetterM::initMarchToMonster),
              .step = bind(&LetterM::stepMarchToMonster),
              .end = bind([this] { monster->endTransform(); })});
    addStaticPhase("monster", {.init = bind(&LetterM::initMonster),
                               .step = bind(&LetterM::stepMonster),
                               .end = bind(&LetterM::endMonster)});
}

void LetterM::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"marchToMonster"});
    addBookmark({"mouthSkip"});
}

void LetterM::step() {
    stepTouchViewSphere();
    stepPhase();
    if (isPhase("letter") || isPhase("letter2")) stepLetter();
}

bool LetterM::checkPhaseAdvance(std::string_view phase, int) {
    if (phase == "letter") return true;
    if (phase == "march") return marchHandler->hasCompletedNumCycles(1);
    return false;
}

void LetterM::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter2")) advancePhase();
}

/// The scene is over 450 frames after the view has come into the mouth.
bool LetterM::stepModuleComplete() {
    if (!isPhase("mouth")) return false;
    stepCounter("complete", COMPLETE_LENGTH);
    return counterComplete("complete");
}

/// The letter stands on its stems as legs; the stems swing the letter's pose round to show them.
void LetterM::initMarch() {
    hideLetter();
    _letter->disableTouches(true);
    _defaultContent->addFgClip(marchHandler->getForm());
}

void LetterM::stepMarch() {
    const double lift = curveScurve(clampToUnit(marchHandler->getLegLiftStrength()));
    setPoseBlend(lift, "default", "march");
    if (marchHandler->isMarching()) {
        activateLabelOnce("march", MARCH_LABEL_DELAY);
        setPoseBlend(curveScurve(stepCounter("marchPan", MARCH_PAN_LENGTH)), "march", "marchPan");
    }
    marchHandler->setThickness(_poseData.thickness);
    marchHandler->step();
    marchHandler->customRender(_finalViewTransform);
}

void LetterM::cleanupMarch() {
    _defaultContent->removePart(*marchHandler->getForm());
}

void LetterM::showLetterBeforeMonster() {
    setCurrPose(getPose("marchPan"));
    showLetter();
}

/// The letter swells to the monster's thickness, and the view stops following the finger.
void LetterM::stepFattenForMonster(double prog) {
    _poseData.thickness = blendNumbers(getPose("marchPan").thickness, _monsterThickness, curveEaseOut(prog));
    throttleTouchViewSphere(VIEW_THROTTLE * (1 - prog));
    stepLetter();
}

/// The letter is swapped for the monster in the letter's shape, which swells, grows fur, heels and antennae.
void LetterM::initMarchToMonster() {
    deactivateLabel("march");
    hideLetter();
    _defaultContent->addFgClip(monster);
    monster->beginTransform();
    monster->doRadialFuzzGrow();
    updateMonsterPoseAndBounds(0);
    throttleTouchViewSphere(0);
    fireSoundAtVolume("monster.transform", 1);
}

void LetterM::updateMonsterPoseAndBounds(double prog) {
    const Point2d contentOrigin = getContentClipAdjustmentForPose(_poseData) / _poseData.zoom;
    monster->initBoundsAndTransform(_finalViewTransform, getScreenBoundsForContentClip(contentOrigin));
    setPoseBlend(prog, "marchPan", "monster");
}

void LetterM::stepMarchToMonster(double prog) {
    updateMonsterPoseAndBounds(curveScurve(prog));
    monster->setTransformIn(prog);
    stepMonster();
}

void LetterM::initMonster() {
    updateMonsterPoseAndBounds(1);
    throttleTouchViewSphere(0);
}

void LetterM::stepMonster() {
    activateLabelOnce("monster", MONSTER_LABEL_DELAY);
    monster->step();
    monster->render(_finalViewTransform, 0);
}

void LetterM::endMonster() {
    monster->setMouthTouchActive(false);
    monster->setTouchActive(false);
}

/// The opened mouth was touched: the view goes into it.
void LetterM::onMonsterMouthActivate() {
    if (isPhase("monster")) advancePhase();
}

} // namespace quillory::letter_m
