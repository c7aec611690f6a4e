// The story, and its words.
#include "letters/x/letter_x.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/x/model/x_model.h"
#include "letters/x/xray/xray_bones.h"
#include "letters/x/xray/xray_handler.h"
#include "letters/x/xylophone/xylophone_handler.h"
#include "runtime/system_config.h"

namespace quillory::letter_x {
namespace {

/// The bones are drawn at two thirds of the size at which they are shown.
constexpr double BONES_SCALE = 1.5;

/// On phones the letter stands a little lower.
constexpr double PHONE_LOWERING = 20;

constexpr double XYLOPHONE_INTRO_LENGTH = 120;
constexpr int HITS_TO_COMPLETE = 7;
constexpr double QUIET_PAUSE = 60;

} // namespace

void LetterX::initBehaviors() {
    LetterModule::initBehaviors();
    activateLetterTouch();
    initPhases();
    buildScene();
}

void LetterX::buildScene() {
    if (SystemConfig::isPhoneOrPod) getPose("default").offY += PHONE_LOWERING;
    xyloPose = getPose(SystemConfig::isPhoneOrPod ? "xylophoneLow" : "xylophone");

    const Ref<BezierGroup> bones = getWeightedBezierGroup("X_bones");
    bones->scalePoints(BONES_SCALE);
    _xModel = make<XModel>(*bones, *_palette);

    _xRayHandler = make<XRayHandler>(*_defaultContent, _contentAnchorPoint, *_letter, _poseData.thickness,
                                     *getPalette("xray"), getColor("xylophone.bg"), getColor("letter.side"));
    _xylophoneHandler = make<XylophoneHandler>(_contentAnchorPoint, _xModel);
    _bones = make<XRayBones>(_contentAnchorPoint, _xModel, *_palette);
    _xRayHandler->insertBones(_bones);
}

void LetterX::initPhases() {
    addStaticPhase("letter");
    addStaticPhase(
        "xRay",
        {.init = bind(&LetterX::initXRay), .step = bind(&LetterX::stepXRay), .end = bind(&LetterX::endXRay)});
    addStaticPhase("bones", {.init = bind(&LetterX::initBones),
                             .step = bind(&LetterX::stepBones),
                             .end = bind(&LetterX::endBones)});
    addPhase("introXylophone", XYLOPHONE_INTRO_LENGTH,
             {.init = bind(&LetterX::initIntroXylophone),
              .step = bind(&LetterX::stepIntroXylophone),
              .end = bind([this] { showMenuIcon(getColor("linkXylo")); })});
    addStaticPhase("xylophone",
                   {.init = bind(&LetterX::initXylophone), .step = bind(&LetterX::stepXylophone)});
}

void LetterX::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark({"bones"});
    addBookmark({"xylophone"});
}

void LetterX::step() {
    stepPhase();
    if (!atOrBeyondPhase("introXylophone")) stepLetter();
}

void LetterX::onLetterPress(const Ref<TouchTracker>&) {
    if (isPhase("letter")) advancePhase();
}

/// A word named after the phase shows as the phase begins; the lens's word is shown by the lens.
LabelCondition LetterX::getLabelCondition(std::string_view key, bool activated) {
    return LabelCondition::when(!activated && isPhase(key));
}

/// Seven bars struck, and then a quiet moment.
bool LetterX::stepModuleComplete() {
    const bool phasesDone = LetterModule::stepModuleComplete();
    stepCounter("quietPause", QUIET_PAUSE);
    return phasesDone && _xylophoneHandler->getHitCount() >= HITS_TO_COMPLETE &&
           counterComplete("quietPause");
}

} // namespace quillory::letter_x
