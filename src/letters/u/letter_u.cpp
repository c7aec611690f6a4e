// The story, and its words.
#include "letters/u/letter_u.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/u/face/face_handler.h"
#include "letters/u/motion/u_motion.h"
#include "letters/u/sky/sky_handler.h"
#include "letters/u/umbrella/umbrella_handler.h"
#include "letters/u/underwear/underwear_handler.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/plane_translators.h"

namespace quillory::letter_u {
namespace {

constexpr double UNDERPANTS_WORD_DELAY = 80;
constexpr double UMBRELLA_WORD_DELAY = 70;

} // namespace

LetterU::LetterU() = default;
LetterU::~LetterU() = default;

// Device levels below 6 return before the loop, so their paths keep the point distribution they
// came with.
void LetterU::modifyLetterDistro(BezierGroup& group) {
    if (SystemConfig::iPadEquivalent < 6) return;
    for (const Ref<BezierPath>& path : group.getPaths())
        path->roundDistroToScale(2);
}

// buildScene() has to be done before the first frame, because step() uses _touchTranslator without
// a null check.
void LetterU::initBehaviors() {
    LetterModule::initBehaviors();
    activateLetterTouch();
    initPhases();
    buildScene();
}

// The order matters here: the motion manager takes a reference to the umbrella handler, the touch
// target needs the face's shapes, and the shadow needs both the floor point and the motion
// manager. Each is dereferenced as it is passed on.
void LetterU::buildScene() {
    const double thickness = getPose("default").thickness;
    const Point2d stage{_frameW, _frameH};
    _floorPoint = make<ThreeDeePoint>(_contentAnchorPoint);
    _faceHandler =
        make<FaceHandler>(_contentAnchorPoint, *_letterBezierGroup->getPaths().first(), *getPalette("face"),
                          getColor("letter.face"), bind(&LetterU::onFaceTouch), stage);
    _umbrellaHandler = make<UmbrellaHandler>(_contentAnchorPoint, *getPalette("umbrella"), *_letter,
                                             bind(&LetterU::onUmbrellaTouch));
    _underwearHandler = make<UnderwearHandler>(_contentAnchorPoint, thickness, *getPalette("underpants"));
    _skyHandler = make<SkyHandler>(_contentAnchorPoint, getColor("cloud.base"), getColor("cloud.shade"),
                                   _bgColor, stage);
    // The letter, the umbrella and the face's shapes form one touch target, which the roll and the
    // flight share, so a drag can start on any of them.
    TouchInterface::DisplayObjects body{_letter, _umbrellaHandler};
    body.concat(_faceHandler->getShapeObjects());
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(_contentAnchorPoint);
    const MotionTouch touch{.space = *_letter,
                            .target = TouchInterface::fromDisplayObjectSet(std::move(body), *_letter),
                            .translator = _touchTranslator,
                            .holdsUmbrella = bind([this](const Ref<TouchTracker>& tracker) {
                                return _umbrellaHandler->touchIsEngaged(tracker);
                            })};
    // The outline starts from the "default" form. When stepUpset broadens the letter, it passes
    // the live path to onLetterFormUpdate to keep the outline in step.
    _motionManager = std::make_unique<U_MotionManager>(*getLetterShape("default")->getPaths().first(),
                                                       *_umbrellaHandler, touch, bind([] {}));
    _shadow = make<U_Shadow>(_floorPoint, *_motionManager, getColor("shadow"));
    _shadow->setThickness(thickness);
    _letterTouchHandler->setSticky(true);
    _letterTouchHandler->setPickup(false);
    addContentLayer()->addChild(getLabelManager().removeLabelObject("upwards"));
    // A clone, because the acts blend other forms into it and must not alter the "default" shape
    // itself.
    _workLetterForm = getLetterShape("default")->clone();
}

// advancePhase() names no target, so the order of these calls is the order of the story. The
// umbrella act is left from a touch callback, countUmbrellaPump, and not from its step.
void LetterU::initPhases() {
    addStaticPhase("letter");
    addStaticPhase("underwear",
                   {.init = bind(&LetterU::initUnderwear), .step = bind(&LetterU::stepUnderwear)});
    addStaticPhase("upset", {.init = bind(&LetterU::initUpset),
                             .step = bind(&LetterU::stepUpset),
                             .end = bind(&LetterU::endUpset)});
    addStaticPhase("upsetOutro",
                   {.init = bind(&LetterU::initUpsetOutro), .step = bind(&LetterU::stepUpsetOutro)});
    addStaticPhase("umbrella", {.init = bind(&LetterU::initUmbrella), .step = bind(&LetterU::stepUmbrella)});
    addStaticPhase("upwards", {.init = bind(&LetterU::initUpwards), .step = bind(&LetterU::stepUpwards)});
}

/// The roll about the depth, after the flight's twist about the upright.
ThreeDeeTransform LetterU::getLetterLocalTransform() {
    ThreeDeeTransform local;
    // Until buildScene has made the motion manager the twist counts as 0, so the transform can be
    // asked for earlier.
    local.insertRotation(rote3dAboutZ(_motionManager ? _motionManager->getTwist() : 0));
    local.insertRotation(rote3dAboutY(_currPosAng.ang));
    return local;
}

/// The first press brings the underpants; once they are on, one more brings the face. Presses while the
/// face is upset count as touching it, so that rolling can cheer it up.
void LetterU::onLetterPress(const Ref<TouchTracker>&) {
    // A press in the "upset", "umbrella" or "upwards" phase changes nothing here. The count starts
    // again at 0 in initUnderwear and initUpset.
    if (isPhase("letter"))
        advancePhase();
    else if (isPhase("underwear") || isPhase("upsetOutro"))
        ++_numLetterTouches;
}

void LetterU::step() {
    _touchTranslator->updateTransform(_finalViewTransform);
    stepPhase();
    // The later acts call stepLetter themselves, after placing the U for the frame, so only the
    // first phase needs it here.
    if (isPhase("letter")) stepLetter();
}

LabelCondition LetterU::getLabelCondition(std::string_view key, bool activated) {
    if (key == "underpants" && isPhase("underwear") && !activated)
        return LabelCondition::yesWithDelay(UNDERPANTS_WORD_DELAY);
    // The word waits for the umbrella's first touch. The words "upset" and "upwards" are not
    // decided here, since the acts activate them directly.
    if (key == "umbrella" && isPhase("umbrella") && checkFlag("umbrellaReleased"))
        return LabelCondition::yesWithDelay(UMBRELLA_WORD_DELAY);
    return {};
}

/// Its first touch makes the face look at it. Once it has opened, the first release arms the count, and
/// each of the next three makes the U lighter; the third of them starts the flight.
void LetterU::onUmbrellaTouch(bool isPress) {
    // The flag is passed before the phase test, so a touch while the umbrella is still sliding out
    // counts too; stepUmbrella then opens it once it is fully extended.
    if (passFlag("umbrellaReleased")) _faceHandler->setLookCoords("tip", getUmbrellaTipGlobalCoords(), 120);
    if (!isPhase("umbrella") || !counterComplete("umbrellaOpen") || isPress) return;
    if (checkFlag("firstRelease")) {
        countUmbrellaPump();
        return;
    }
    raiseFlag("firstRelease");
    _umbrellaHandler->updateAfterFirstRelease();
}

void LetterU::countUmbrellaPump() {
    stepCounter("umbrellaReleaseCount", 3);
    // The three releases give 1/3, 2/3 and 1, which setGravityBlend turns into -0.15, -0.05 and
    // 0.05: only the last makes the U rise.
    _motionManager->setGravityBlend(getCounterProg("umbrellaReleaseCount"));
    if (!counterComplete("umbrellaReleaseCount")) return;
    // The flight keeps the direction the umbrella already spins in; a spin of exactly 0 counts as
    // negative.
    _umbrellaHandler->setFlightSpinVel(_umbrellaHandler->getSpinVel() > 0 ? 1 : -1);
    advancePhase();
}

} // namespace quillory::letter_u
