// The story, and its cast.
#include "letters/l/letter_l.h"

#include "display/frame_bounds.h"
#include "runtime/system_config.h"

namespace quillory::letter_l {
namespace {

constexpr double LIZARD_INTRO_LENGTH = 60;
constexpr double HATCH_RIM = 10;
constexpr double HATCH_THICKNESS = 20;
constexpr double RUNG_RADIUS = 70;
constexpr double COARSE_LOG_DETAIL = 0.75;

/// A wide stage has room for one more log behind the lizard.
MultiLogHandler::Row rowForStage() {
    // The margin above 1 keeps a rounding error from adding a log: 1.0005 still gives four aft
    // logs, and 1.2 gives five.
    return {.numForeLogs = 3, .numAftLogs = FrameBounds::horizontalOverflowFactor > 1.001 ? 5 : 4};
}

} // namespace

// Phases are listed in story order, which advancePhase() and atOrBeyondPhase() go by. A static
// phase has no length and lasts until some code advances it; "letter" has no handlers at all and
// waits for onLetterPress(). The names are matched as strings elsewhere in the class, so rename
// them everywhere at once.
void LetterL::initPhases() {
    addStaticPhase("letter");
    addStaticPhase("logLaunch",
                   {.init = bind(&LetterL::initLogLaunch), .step = bind(&LetterL::stepLogLaunch)});
    addStaticPhase("logDrag", {.init = bind(&LetterL::initLogDrag),
                               .step = bind(&LetterL::stepLogDrag),
                               .end = bind(&LetterL::endLogDrag)});
    addStaticPhase("lazyIntro",
                   {.init = bind(&LetterL::initLazyIntro), .step = bind(&LetterL::stepLazyIntro)});
    addStaticPhase("lazyDream", {.init = bind(&LetterL::initLazyDream),
                                 .step = bind(&LetterL::stepLazyDream),
                                 .end = bind(&LetterL::endLazyDream)});
    addStaticPhase("lazyOutro", {.init = bind(&LetterL::initLazyOutro),
                                 .step = bind(&LetterL::stepLazyOutro),
                                 .end = bind(&LetterL::endLazyOutro)});
    // Runs for a set 60 steps, and so its step function takes a progress, unlike those of the
    // static phases.
    addPhase("lizardIntro", LIZARD_INTRO_LENGTH,
             {.init = bind(&LetterL::beginLizardIntro), .step = bind(&LetterL::stepLizardIntro)});
    addStaticPhase("lizard", {.init = bind(&LetterL::initLizard), .step = bind(&LetterL::stepLizard)});
    addStaticPhase("loopIntro",
                   {.init = bind(&LetterL::beginLoopIntro), .step = bind(&LetterL::stepLoopIntro)});
    addStaticPhase("loop", {.init = bind(&LetterL::initStepLoop), .step = bind(&LetterL::stepLoop)});
}

void LetterL::initBehaviors() {
    initPhases();
    LetterModule::initBehaviors();
    buildLazyLetter();
    buildLogHole();
    buildLoop();
    // Must follow buildLoop(), because the multi-log handler is given *_loop.
    buildLogs();
    initTouchViewSphere();
    // Comes last, since a press opens the hatch and launches the log, and both must exist by then.
    activateLetterTouch();
}

void LetterL::buildLazyLetter() {
    _flexibleForm = make<FlexibleForm>(_offsetPoint, _poseData.thickness,
                                       FlexibleForm::Colors{.face = getColor("letter.face"),
                                                            .side = getColor("letter.side"),
                                                            .underside = getColor("lizard.dark"),
                                                            .shadow = getColor("log.shadow")});
    _lazyTouchHandler = make<TouchHandler>(*_defaultContent, TouchInterface::fromDispObj(*_flexibleForm),
                                           bind(&LetterL::onLazyFormTouch), nullptr, "lazy");
    _lazyDream = make<LazyDream>(_offsetPoint, *getPalette("dream"));
    // This handler is switched on in initLazyDream(), and off again by the touch that dissolves
    // the dream.
    _lazyDreamTouchHandler = make<TouchHandler>(*_defaultContent, TouchInterface::fromDispObj(*_lazyDream),
                                                bind(&LetterL::onLazyDreamTouch), nullptr, "dream");
}

void LetterL::buildLogHole() {
    const FlexibleOpeningWithFlapAndYTilt::Style style{.letterThickness = _poseData.thickness,
                                                       .inset = {HATCH_RIM, HATCH_RIM},
                                                       .lidThickness = HATCH_THICKNESS,
                                                       .rimColor = getColor("letter.rim"),
                                                       .innerColor = getColor("letter.inner"),
                                                       .sideColor = getColor("letter.side"),
                                                       .faceColor = getColor("letter.face"),
                                                       .darkColor = getColor("lizard.dark")};
    _logHole = make<FlexibleOpeningWithFlapAndYTilt>(_offsetPoint, *_defaultContent, style);
    // What is put in this shell is masked by the opening, so the hatch has to be built before a
    // log can come out through it.
    _logHole->addMaskedObject(_logMaskContentShell);
}

void LetterL::buildLoop() {
    // The back and flank use the same colours as the letter's side and face, so that the lizard
    // matches the letter it wakes from. Changing them here alone would make the two differ.
    const LizardColors colors{.back = getColor("letter.side"),
                              .flank = getColor("letter.face"),
                              .shade = getColor("lizard.dark"),
                              .frontLegBehind = getColor("lizard.frontLegBehind"),
                              .rearLegBehind = getColor("lizard.rearLegBehind"),
                              .eye = getColor("lizard.eye"),
                              .fade = _bgColor,
                              .underneath = getColor("lizard.underneath")};
    // Made before the loop, which needs its number of spine points. The thickness comes from the
    // "default" pose, not from the pose of the moment.
    _lizardBezierHandler = make<LizardBezierHandler>(getPose("default").thickness);
    // The rungs share the palette and length of the full-sized log, but have a radius of 70
    // against its 68.6.
    _loop = make<LoopHandler>(_loopAnchorPoint, LogStyle(*getPalette("log"), RUNG_RADIUS, LOG_LENGTH), colors,
                              _lizardBezierHandler->numSpinePoints());
    _lizardTrackingPose = getPose("lizard");
}

void LetterL::buildLogs() {
    const Ref<BezierGroup> drawing = getWeightedBezierGroup("L_log");
    // Thins out the drawing on slower devices. It has to happen before the section is made from
    // the drawing, or it would have no effect on the logs.
    if (!SystemConfig::iPadEquivalentAtLeast(5)) drawing->roundDistroToScale(COARSE_LOG_DETAIL);
    const Ref<PointGroupBlended> section = RollingLog::makeBlendedSection(LOG_RADIUS, *drawing);
    section->setProg(0);

    const LogStyle style(*getPalette("log"), LOG_RADIUS, LOG_LENGTH);
    _logHandler = make<SingleLogHandler>(_offsetPoint, style, *section, getColor("log.shade"),
                                         getPose("lazy").thickness);
    // The style holds the full size, but the log leaves the hatch smaller. stepZoomToLog() grows
    // it later: halfway through, it is 510 long with a radius of 61.8.
    _logHandler->updateLengthAndRad(SMALL_LOG_LENGTH, SMALL_LOG_RADIUS);
    _multiLogHandler = make<MultiLogHandler>(_offsetPoint, style, section, rowForStage(), *_loop);
}

// The camera and the tilt are settled before the phase runs, because the phase handlers draw with
// _finalViewTransform and their parts hang on _offsetPoint, which must be located first. As
// stepPose() looks at the phase before stepPhase() can change it, the camera answers to a new
// phase one step later.
void LetterL::step() {
    stepPose();
    stepTouchViewThrottle();
    stepTouchViewSphere();
    _offsetPoint->customLocate(_finalViewTransform);
    stepPhase();
}

void LetterL::onLetterPress(const Ref<TouchTracker>&) {
    // Advancing leaves "letter", so later presses end here and the log is launched once.
    if (!isPhase("letter")) return;
    stepHoleOpen(true);
    advancePhase();
}

} // namespace quillory::letter_l
