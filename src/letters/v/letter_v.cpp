// The story, and its words.
#include "letters/v/letter_v.h"

#include "display/frame_bounds.h"
#include "letters/v/vase/letter_to_vase_transformer.h"
#include "letters/v/vase/vase_handler.h"
#include "runtime/system_config.h"
#include "threedee/input/touch_view_sphere_cumulative.h"

namespace quillory::letter_v {

namespace {

constexpr double VIEW_SPHERE_RADIUS = 1024;
constexpr double VASE_START_SPIN = 1.5;

} // namespace

void LetterV::initTouchViewSphere() {
    // The radius of 1024 is multiplied by the overflow factor, so a factor of 1.5 would give 1536.
    auto sphere = make<TouchViewSphereElastic>(_contentAnchorPoint,
                                               FrameBounds::horizontalOverflowFactor * VIEW_SPHERE_RADIUS,
                                               ThreeDeeTransform::nullTransform(), *_defaultContent, false);
    // It only tips forward and back, and a little sideways, and always springs back.
    sphere->setScaleZ(0);
    sphere->setScaleY(0.1);
    sphere->setScaleX(2);
    sphere->setElasticFactor(0.25, 1, 1);
    _touchViewSphere = sphere;
}

void LetterV::initBehaviors() {
    _villagePoseName = SystemConfig::isPhoneOrPod ? "villageLow" : "village";
    initTouchViewSphere();
    LetterModule::initBehaviors();
    activateLetterTouch();
    initPhases();

    // Made before buildVacuumAndVillage runs, and added to the content only after it returns.
    _villageVacuumSpace = make<DepthContainer>();
    // The transformer gets clones of both outlines, so whatever it does to them leaves the
    // letter's own shapes alone.
    _letterToVaseTransformer = make<LetterToVaseTransformer>(
        _contentAnchorPoint, getLetterShape("default")->getFirstPath()->clone(),
        getLetterShape("vaseIntro")->getFirstPath()->clone(), getPose("default").thickness,
        StrokeColors{.outer = getColor("letter.side"),
                     .edge = getColor("letter.face"),
                     .rim = getColor("vase.rim"),
                     .inner = getColor("vase.inner")});

    _vaseHandler = make<VaseHandler>(_contentAnchorPoint, VASE_START_SPIN, *getPalette("vase"),
                                     bind(&LetterV::onVaseTouch));
    _vaseHandler->setVacuumColors({.base = getColor("vacuum.body.base"),
                                   .joint = getColor("vacuum.body.base"),
                                   .spoutBase = getColor("vacuum.spout.base"),
                                   .spoutRim = getColor("vacuum.spout.rim"),
                                   .spoutInner = getColor("vacuum.spout.inner")});
    _spinFactor = 0;

    buildVacuumAndVillage();
    _defaultContent->addFgClip(_villageVacuumSpace);
}

// Registers the story in order. The timed phases are given a length of 60; the static ones have
// none and wait to be advanced. The letter phase has no callbacks because step drives it through
// stepLetter.
void LetterV::initPhases() {
    addStaticPhase("letter");
    addPhase("vaseIntroA", 60,
             {.init = bind(&LetterV::initVaseIntroA),
              .step = bind(&LetterV::stepVaseIntroA),
              .end = bind(&LetterV::endVaseIntroA)});
    addStaticPhase(
        "vase",
        {.init = bind(&LetterV::initVase), .step = bind(&LetterV::stepVase), .end = bind(&LetterV::endVase)});
    addPhase("vaseOutro", 60, {.step = bind(&LetterV::stepVaseOutro), .end = bind(&LetterV::endVaseOutro)});
    addStaticPhase("vacuum", {.init = bind(&LetterV::initVacuum), .step = bind(&LetterV::stepVacuum)});
    addStaticPhase("village", {.init = bind(&LetterV::initVillage), .step = bind(&LetterV::stepVillage)});
}

void LetterV::step() {
    stepTouchViewSphere();
    // The phase is asked about again after stepPhase, which may change it, so a step that begins
    // in another phase and ends in the letter phase runs both branches.
    if (!isPhase("letter")) updatePedestal();
    stepPhase();
    if (isPhase("letter")) stepLetter();
}

void LetterV::onLetterPress(const Ref<TouchTracker>&) {
    // A press counts only in the letter phase; later presses on the letter do nothing here, so
    // they cannot cut the vase intro short.
    if (isPhase("letter")) advancePhase();
}

void LetterV::initBookmarks() {
    LetterModule::initBookmarks();
    // These repeat names given to static phases in initPhases, so a phase renamed there has to be
    // renamed here as well. The timed intro and outro get no bookmark from this loop.
    for (const auto name : {"vase", "vacuum", "village"})
        addBookmark({name});
}

} // namespace quillory::letter_v
