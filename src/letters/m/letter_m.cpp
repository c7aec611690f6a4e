// The story, and its words.
#include "letters/m/letter_m.h"

#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "letters/m/march/march_handler.h"
#include "letters/m/monster/monster_handler.h"
#include "letters/m/mouth/mouth.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_m {
namespace {

// The touch view starts at this rate; the fattening lowers it to 0, where the monster's phases
// hold it.
constexpr double VIEW_THROTTLE = 0.4;
constexpr double FATTEN_LENGTH = 8;
constexpr double MARCH_TO_MONSTER_LENGTH = 40;
constexpr double MONSTER_LABEL_DELAY = 60;
constexpr double MONSTER_TO_MOUTH_LENGTH = 60;
constexpr double MOUTH_LABEL_DELAY = 60;
constexpr Point2d END_MOUTH_COORDS{0, -410};

/// The monster's mouth is drawn at this share of the mouth scene's size.
constexpr double MOUTH_SCALE_IN_MONSTER = 0.38;
constexpr double MARCH_LABEL_DELAY = 120;
constexpr double MARCH_PAN_LENGTH = 120;
constexpr int COMPLETE_LENGTH = 450;

} // namespace

void LetterM::initBehaviors() {
    LetterModule::initBehaviors();
    // The pose itself is changed, so each later blend toward "monster" carries this shift of half
    // a screen. Running the line twice on the same pose would add it twice.
    getPose("monster").offY += FrameBounds::height * 0.5;
    // Read before the MonsterHandler is built, which takes it. The fattening ends on the same
    // number, so letter and monster meet at one thickness.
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
    buildMouth();
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();
    throttleTouchViewSphere(VIEW_THROTTLE);
}

// The phases are added in story order. The static ones have no length: "letter" and "march" end
// when checkPhaseAdvance says so, "letter2" on a press and "monster" when its mouth is activated.
// The timed ones hand their step a progress. What a phase's init puts on the stage, its end or a
// later init has to take off again.
void LetterM::initPhases() {
    addStaticPhase("letter", {.end = bind([this] { hideLetter(); })});
    addStaticPhase("march", {.init = bind(&LetterM::initMarch),
                             .step = bind(&LetterM::stepMarch),
                             .end = bind(&LetterM::cleanupMarch)});
    addStaticPhase("letter2",
                   {.init = bind(&LetterM::showLetterBeforeMonster), .end = bind([this] { hideLetter(); })});
    // The end of "letter2" has just hidden the letter, so it must be shown again to be seen
    // swelling.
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
    addPhase("monsterToMouth", MONSTER_TO_MOUTH_LENGTH,
             {.init = bind(&LetterM::initMonsterToMouth),
              .step = bind(&LetterM::stepMonsterToMouth),
              .end = bind([this] { monster->setMouthTouchActive(false); })});
    addStaticPhase("mouth",
                   {.init = bind(&LetterM::initMouth), .step = bind([this] { mouthHandler->step(); })});
}

/// The mouth scene, with its word inside it, and the colours that the zoom passes through: the monster's
/// mouth's and the scene's, each less what the other lacks.
void LetterM::buildMouth() {
    mouthHandler = make<MouthHandler>();
    mouthHandler->setPalette(*getPalette("mouth"));
    mouthHandler->addLabel(getLabelManager().removeLabelObject("mouth"));

    // Both palettes are copies, because colours are added and removed below and the scenes go on
    // using their own.
    const Ref<Palette> from = getPalette("monster.mouth")->copy();
    // This must come before the paths are listed: the loops keep only paths found in both lists,
    // and the zoom needs "bg" on both sides. The blend's background thus starts from the colour of
    // the letter's face.
    from->addColor("bg", getColor("letter.face"));
    const Ref<Palette> to = getPalette("mouth")->copy();
    const Array<std::string> fromPaths = from->getAllPathsWithin();
    const Array<std::string> toPaths = to->getAllPathsWithin();
    // With paths {a, bg} on one side and {bg, c} on the other, a and c go and bg stays, so each
    // colour left has a partner to blend with.
    for (const std::string& path : fromPaths)
        if (!toPaths.contains(path)) from->removeColor(path);
    for (const std::string& path : toPaths)
        if (!fromPaths.contains(path)) to->removeColor(path);
    monsterToMouthPaletteBlend = make<PaletteBlended>(from, to);
}

void LetterM::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"marchToMonster"});
    addBookmark({.bookmarkName = "mouthSkip",
                 .preInitFunction = bind([this] { cycleThroughPhases("mouth"); }),
                 .autoAdvance = false});
}

// The view moves first, so the phase draws with this frame's view. The letter is stepped here just
// for the two phases that have no step of their own; the fattening steps it itself, after setting
// its thickness.
void LetterM::step() {
    stepTouchViewSphere();
    stepPhase();
    if (isPhase("letter") || isPhase("letter2")) stepLetter();
}

// "letter" passes at once and "march" after one full cycle. False for the rest leaves "letter2"
// and "monster" waiting for a touch, and "mouth" staying as the last.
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
    // The counter moves on by one step per call and not before the mouth phase, so time spent in
    // earlier phases does not count.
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

// The pose must be blended before its thickness is handed on, and the marcher stepped before it is
// rendered, or the drawing would lag behind the pose.
void LetterM::stepMarch() {
    const double lift = curveScurve(clampToUnit(marchHandler->getLegLiftStrength()));
    setPoseBlend(lift, "default", "march");
    if (marchHandler->isMarching()) {
        activateLabelOnce("march", MARCH_LABEL_DELAY);
        // Once marching, this blend replaces the one made above from the leg's lift. It sets out
        // from "march", the pose that the lift reaches at 1.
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
    // The march's pan ends on this pose, so the letter comes back in the pose the marcher was left
    // in.
    setCurrPose(getPose("marchPan"));
    showLetter();
}

/// The letter swells to the monster's thickness, and the view stops following the finger.
void LetterM::stepFattenForMonster(double prog) {
    _poseData.thickness = blendNumbers(getPose("marchPan").thickness, _monsterThickness, curveEaseOut(prog));
    // Halfway through, the rate is 0.4 * 0.5 = 0.2, and at the end 0.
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
    // Blend 0 is the "marchPan" pose, the one the letter was hidden in, so the swap does not jump.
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
    // The pose follows the S-curve while the transformation gets the plain progress, so the two
    // run at different rates between the same ends.
    updateMonsterPoseAndBounds(curveScurve(prog));
    monster->setTransformIn(prog);
    stepMonster();
}

void LetterM::initMonster() {
    updateMonsterPoseAndBounds(1);
    throttleTouchViewSphere(0);
}

// Also called all through marchToMonster, so the label is first asked for there and not when the
// monster phase begins.
void LetterM::stepMonster() {
    activateLabelOnce("monster", MONSTER_LABEL_DELAY);
    monster->step();
    monster->render(_finalViewTransform, 0);
}

void LetterM::endMonster() {
    monster->setMouthTouchActive(false);
    monster->setTouchActive(false);
}

/// The view flies into the monster's open mouth, which then becomes the mouth scene.
void LetterM::initMonsterToMouth() {
    // Taken once, as the fixed start of the flight: zoomMonster moves the monster, and both halves
    // blend from this point.
    initMouthCoords = monster->getMouthVizCoords();
    endMouthCoords = END_MOUTH_COORDS;
    _defaultContent->addFgClip(mouthHandler->getMouth());
    mouthHandler->setViz(false);
    fireSoundAtVolume("mouth.intro", 1);
    deactivateLabel("monster");
}

void LetterM::stepMonsterToMouth(double prog) {
    const double eased = curveEaseOut(prog);
    if (eased > 0.5)
        zoomMouth(eased);
    else
        zoomMonster(eased);
}

/// The first half: the monster grows about its mouth, turns it level and fades into the mouth's colour.
void LetterM::zoomMonster(double eased) {
    monster->setVisible(true);
    mouthHandler->setViz(false);
    // Runs from 0 to 1 within this half: an eased value of 0.25 gives 0.5. Place and scale use the
    // eased value itself, since they go on through the second half.
    const double b = clampToUnit(2 * eased);
    const double rotation = monster->getMouthRotation();
    const Point3d mouth = monster->getMouthCoords();
    const double shift = curveScurve(b);
    // Moves the skin until the mouth lies on the origin, so that the scale and rotation below turn
    // about the mouth.
    monster->shiftSkin(-shift * mouth.x, -shift * mouth.y, -shift * mouth.z);
    setPoseBlend(curveScurve(b), "monster", "mouth");
    monster->setZoom(curveScurve(2 * eased));
    monster->step();
    monster->render(_finalViewTransform, b);

    monster->centerSkinVisually();
    monster->setPosition(blendPoint2d(initMouthCoords, endMouthCoords, curveScurve(eased)));
    // The ratio 31 / 19 is (1 - 0.38) / 0.38, which ties it to MOUTH_SCALE_IN_MONSTER. The
    // monster's mouth, 0.38 of this scale, is then 0.38 + 0.62 * s, just the scale zoomMouth gives
    // the scene; change one and the other must follow. The product is taken from the left in
    // floating point; bracketing 31 / 19 would make it 1.
    monster->setScaleXY(1 + curveScurve(eased) * 31 / 19);
    monster->setRotation(-radiansToDegrees(curveScurve(b) * rotation));

    monster->setFadeIntoBg(getColor("mouth.bg"), b);
    drawBg(blendColors(getColor("bg"), getColor("mouth.bg"), b));
    showMenuIcon(blendColors(getColor("link"), getColor("linkMouth"), b));
}

/// The second half: the mouth scene takes over at the same size and place, and opens to fill the stage.
void LetterM::zoomMouth(double eased) {
    const double m = clampToUnit(2 * eased - 1);
    // The blend must be set before the palette is handed to the mouth below, which is to show this
    // step's colours.
    monsterToMouthPaletteBlend->setBlend(m);
    monster->setVisible(false);
    mouthHandler->setViz(true);
    mouthHandler->setFadeIn(curveScurve(m));
    mouthHandler->setPalette(*monsterToMouthPaletteBlend);
    const Point2d place = blendPoint2d(initMouthCoords, endMouthCoords, curveScurve(eased));
    mouthHandler->shiftPos(place.x, place.y);
    mouthHandler->setScale(MOUTH_SCALE_IN_MONSTER + (1 - MOUTH_SCALE_IN_MONSTER) * curveScurve(eased));
    // The mouth answers touches from here, a little before the flight ends; initMouth switches
    // them on in any case.
    if (eased > 0.8) mouthHandler->setTouchActive(true);
    mouthHandler->step();
}

// Sets the end of the zoom outright, pose, background and hidden monster, so the phase does not
// depend on how far the last zoom step came.
void LetterM::initMouth() {
    activateLabelOnce("mouth", MOUTH_LABEL_DELAY);
    setCurrPose(getPose("mouth"));
    monster->setVisible(false);
    _defaultContent->addFgClip(mouthHandler->getMouth());
    drawBg(getPalette("mouth")->getColor("bg"));
    mouthHandler->setTouchActive(true);
}

/// The opened mouth was touched: the view goes into it.
void LetterM::onMonsterMouthActivate() {
    // The check keeps a repeated call, once the zoom has begun, from advancing past it.
    if (isPhase("monster")) advancePhase();
}

} // namespace quillory::letter_m
