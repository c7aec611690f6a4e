/*
 * Builds what the Q module shows and strings it into four phases: quack, quakeBuildup, quake and
 * quilt. The shadow, cracks, chunks, quilt and ducks are made while the phases are set up, and the
 * phases then put them into the content and take them out. Enough quacks end the first phase, a
 * press on the letter after a wait ends the second, and a touch on the chunks ends the third. In
 * the quilt, stepModuleComplete() decides when the module is done.
 */
#include "letters/q/letter_q.h"

#include "data/obj_pos_set.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/q/ducks/duck_herd.h"
#include "letters/q/quack_handler.h"
#include "letters/q/quake/quake_cracks.h"
#include "letters/q/quake/quake_handler.h"
#include "letters/q/quilt/quilt_handler.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory::letter_q {

namespace {

constexpr double SCATTER_SCALE = 1.75;
constexpr double SHADOW_RADIUS = 100;

} // namespace

void LetterQ::initBehaviors() {
    LetterModule::initBehaviors();
    // Set before initPhases(), since buildQuackAndDucks() hands the scale to both the herd and the
    // lone duck.
    _duckScale = SystemConfig::isPhoneOrPod ? 1.6 : 1.3;
    initTouchViewSphere();
    activateLetterTouch();
    initPhases();
}

void LetterQ::initPhases() {
    LetterModule::initPhases();
    _letter->disableTouches();

    addStaticPhase("quack", {.init = bind(&LetterQ::initQuack),
                             .step = bind(&LetterQ::stepQuack),
                             .end = bind(&LetterQ::endQuack)});
    addStaticPhase("quakeBuildup", {.init = bind(&LetterQ::initQuakeBuildup),
                                    .step = bind(&LetterQ::stepQuakeBuildup),
                                    .end = bind(&LetterQ::endQuakeBuildup)});
    addStaticPhase("quake", {.init = bind(&LetterQ::initQuake),
                             .step = bind(&LetterQ::stepQuake),
                             .end = bind(&LetterQ::endQuake)});
    addStaticPhase("quilt", {.init = bind(&LetterQ::initQuilt),
                             .step = bind(&LetterQ::stepQuilt),
                             .end = bind(&LetterQ::endQuilt)});

    _quackHandler = make<QuackHandler>(bind(&LetterQ::onQuackComplete));
    // SHADOW_RADIUS is a starting size: stepQuack() sets the radius anew through squashLetter()
    // before it draws the disc.
    _quackShadow = make<ThreeDeeDisc>(_contentAnchorPoint, SHADOW_RADIUS, Vector3D::Z_AXIS);
    _quackShadow->setAZ(GROUND);
    _quackShadow->setColor(getColor("shadow"));
    _quakeCracks = make<QuakeCracks>(_letter->anchorPoint, getColor("letter.side"));
    buildQuake();
    buildQuackAndDucks();
}

/// The chunks take a copy of the cut letter and read where they fly first: the quilt then shifts the cells
/// and turns the arrangement the right way up.
void LetterQ::buildQuake() {
    const Ref<ObjPosSet> arrangement = getObjPosSet("Q_scatterArrangement");
    arrangement->scaleY(-1);
    // Spreads the spots out from the origin, so that one at x = 40 goes to 70. Both handlers get
    // the same scaled set, which lets the patches take up where the chunks fly to.
    arrangement->scale(SCATTER_SCALE);
    const Ref<BezierGroup> slicedLetter = getWeightedBezierGroup("Q_slicedLetter");
    // The clone need not outlast this statement: the constructor turns its paths into outlines and
    // keeps none of them. The chunks start with the quake pose's thickness, which stepQuake()
    // blends into the quilt pose's.
    _quakeHandler = make<QuakeHandler>(
        _contentAnchorPoint, bind(&LetterQ::onQuakeTouch), *slicedLetter->clone(), *arrangement,
        getPose("quake").thickness, QuakeHandler::Colors{getColor("letter.face"), getColor("letter.side")});
    _quiltHandler = make<QuiltHandler>(*slicedLetter, *arrangement, *getPalette("quilt"),
                                       QuiltHandler::Colors{.initBg = _bgColor,
                                                            .initFg = getColor("letter.face"),
                                                            .shadow = getColor("shadow")});
    bringLabelToFront("quilt");
}

void LetterQ::buildQuackAndDucks() {
    const Ref<Palette> duckPalette = getPalette("duck");
    _duckHerd = make<DuckHerd>(_contentAnchorPoint, *getBezierGroup("Q_duckHerd"),
                               DuckHerd::Options{.scale = _duckScale,
                                                 .groundHeight = GROUND,
                                                 .palette = duckPalette.get(),
                                                 .doTinting = true,
                                                 .oddIndex = 3,
                                                 .name = "duck"});
    _loneDuck = make<DuckHerd>(_contentAnchorPoint, *getBezierGroup("Q_duckLone"),
                               DuckHerd::Options{.scale = _duckScale,
                                                 .groundHeight = -120,
                                                 .palette = duckPalette.get(),
                                                 .doTinting = false,
                                                 .oddIndex = 0,
                                                 .name = "loneDuck"});
    // The herd's point hangs on the letter's centre point and so shifts as squashLetter() moves
    // that; the lone duck's hangs on the content anchor, as the letter is hidden by then.
    _herdTrackPoint = make<ThreeDeePoint>(_letter->getCenterAdjustPoint(), 0, 0, 300);
    _loneDuckTrackPoint = make<ThreeDeePoint>(_contentAnchorPoint, 0, 0, 250);

    // On phones the ducks stand a little to the right, clear of the tabs.
    if (!SystemConfig::isPhoneOrPod) return;
    _loneDuck->offsetX(SystemConfig::isClassicPhoneSize ? 20 : 50);
    if (SystemConfig::isWidePhoneLikeX) {
        _duckHerd->offsetX(100);
        _loneDuck->offsetX(70);
    }
}

// Presses in other phases do nothing. The waitForBreak counter is run by stepQuakeBuildup(), so
// the letter can't be broken before its 270 steps are over.
void LetterQ::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("quack"))
        onLetterPressQuack();
    else if (isPhase("quakeBuildup") && counterComplete("waitForBreak"))
        advancePhase();
}

// The phase check keeps a touch that arrives outside the quake from advancing another phase.
void LetterQ::onQuakeTouch(const Ref<TouchTracker>&) {
    if (isPhase("quake")) advancePhase();
}

void LetterQ::initBookmarks() {
    LetterModule::initBookmarks();
    removeBookmark("letter");
    addBookmark({.bookmarkName = "quack"});
    addBookmark({.bookmarkName = "duck", .autoAdvance = false}); // Within the quack, once the herd is there.
    addBookmark({.bookmarkName = "quakeBuildup"});
    addBookmark({.bookmarkName = "quilt"});
}

// Both conditions must hold before the counter runs, so the 180 steps are counted from the touched
// patch or the shown label, whichever comes later.
bool LetterQ::stepModuleComplete() {
    if (!_quiltHandler->anythingHasBeenTouched() || !labelShown("quilt")) return false;
    return stepCounterToComplete("moduleComplete", getModuleCompleteTimeOut());
}

} // namespace quillory::letter_q
