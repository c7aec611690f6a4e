/*
 * Takes the letter through a fixed run of phases: at rest, bending into two limbs, growing a tree,
 * and standing as that tree. A press leaves the first phase, and the phase callbacks do the work
 * of the others. The tree handler is built at the start but joins the display when growth begins.
 * Its growth has a counter of its own, which runs on from one phase into the next. The module
 * counts as complete a set time after the handler reports that all danglers have been used.
 */
#include "letters/t/letter_t.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/t/tree/tree_handler.h"
#include "runtime/system_config.h"
#include "sound/sound_coordinator.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_t {
namespace {

constexpr double INTRO_LENGTH = 50;
constexpr double GROW_PHASE_LENGTH = 160;
/// The tree goes on growing into the phase after this one.
constexpr double TREE_GROW_LENGTH = 300;
constexpr int COMPLETION_DELAY = 180;
constexpr double DANGLER_LABEL_DELAY = 90;

/// The bar first passes through the halfway form, which it reaches at this share of the eased intro.
constexpr double INTRO_HALFWAY = 0.45;

} // namespace

void LetterT::initBehaviors() {
    LetterModule::initBehaviors();
    activateLetterTouch();
    initPhases();
    _treeHandler = make<TreeHandler>(_palette, _bgColor, bind(&LetterT::onBranchActivate));
    // A clone, because the intro writes into this shape at each step while it still reads the
    // stored default shape as the start of the blend.
    _blendedForm = getLetterShape("default")->clone();
    _labelOverlay = addContentLayer();
    liftLabelsAboveTree();
}

/// The words stand above the tree, but on phones the tree's own word keeps the framework's place.
void LetterT::liftLabelsAboveTree() {
    // The loop takes labels out of the manager, so it walks a copy of the names.
    const Array<std::string> names = getLabelManager().getLabelNames().copy();
    for (const auto& name : names) {
        if (name == "tree" && SystemConfig::isPhoneOrPod) continue;
        _labelOverlay->addChild(getLabelManager().removeLabelObject(name));
    }
}

void LetterT::initPhases() {
    addStaticPhase("letter");
    addPhase("treeIntro", INTRO_LENGTH,
             {.init = bind(&LetterT::initTreeIntro), .step = bind(&LetterT::stepTreeIntro)});
    addPhase("treeGrow", GROW_PHASE_LENGTH,
             {.init = bind(&LetterT::initTreeGrow), .step = bind(&LetterT::stepTreeGrow)});
    addStaticPhase("tree", {.init = bind(&LetterT::initTree), .step = bind(&LetterT::stepTree)});
}

void LetterT::initBookmarks() {
    LetterModule::initBookmarks();
    addBookmark(
        {.bookmarkName = "treeSkip", .preInitFunction = bind(&LetterT::skipToTree), .autoAdvance = false});
}

void LetterT::modifyLetterDistro(BezierGroup& shape) {
    if (SystemConfig::iPadEquivalentAtLeast(6)) shape.roundDistroToScale(2);
}

void LetterT::onLetterPress(const Ref<TouchTracker>&) {
    // Presses in later phases are ignored, so they cannot cut the growth short.
    if (isPhase("letter")) advancePhase();
}

void LetterT::step() {
    stepPhase();
    if (!atOrBeyondPhase("tree")) stepLetter();
}

bool LetterT::stepModuleComplete() {
    if (!_treeHandler->allDanglersInteractedWith()) return false;
    return stepCounterToComplete("moduleComplete", COMPLETION_DELAY);
}

LabelCondition LetterT::getLabelCondition(std::string_view key, bool activated) {
    // A label qualifies here when it bears the name of the current phase, as "tree" does in the
    // tree phase. Dangler labels are brought up by onBranchActivate instead.
    if (isBookmarking() || activated || key != getPhaseName()) return {};
    return LabelCondition::yes();
}

void LetterT::onBranchActivate(const std::string& label) {
    activateLabelOnce(label, DANGLER_LABEL_DELAY);
}

void LetterT::initTreeIntro() {
    if (!isBookmarking()) fireSound("tree.grow");
}

/// The bar's ends rise through a halfway form into two limbs, while its corners and the stem go there
/// directly.
void LetterT::stepTreeIntro(double prog) {
    // The blends below write many points one by one; rebuilding waits until they are all in place.
    _blendedForm->suspendRebuild();
    const double eased = curveEaseIn(prog);
    // Each part of the intro is stretched to a full 0 to 1. An eased value of 0.225 is half of the
    // first part, and 0.725 gives (0.725 - 0.45) / 0.55, half of the second. At 0.45 both parts
    // stand at treeIntroA, so there is no jump.
    if (eased >= INTRO_HALFWAY)
        BezierGroup::blendGroups(*getLetterShape("treeIntroA"), *getLetterShape("treeIntro"), *_blendedForm,
                                 (eased - INTRO_HALFWAY) / (1 - INTRO_HALFWAY));
    else
        BezierGroup::blendGroups(*getLetterShape("default"), *getLetterShape("treeIntroA"), *_blendedForm,
                                 eased / INTRO_HALFWAY);
    // Overwrites points that the group blend has just set, so it has to come after it. These
    // points follow the plain progress through their own curve and skip the halfway form; each
    // index must exist in the default, treeIntro and blended paths.
    blendPathIndices(prog, {0, 3, 6}, "top");
    blendPathIndices(prog, {0, 1, 2, 3}, "stem");
    _blendedForm->rebuild();
    setLetterForm(*_blendedForm);

    setPoseBlend(curveScurve(prog), "default", "treeIntro");
    stepLetter();
}

void LetterT::blendPathIndices(double prog, std::initializer_list<int> indices, std::string_view pathName) {
    const BezierPath& from = *getLetterShape("default")->getPath(pathName);
    const BezierPath& to = *getLetterShape("treeIntro")->getPath(pathName);
    const BezierPath& target = *_blendedForm->getPath(pathName);
    for (const int i : indices)
        BezierPathPoint::blendPoints(*from.getPoint(i), *to.getPoint(i), *target.getPoint(i),
                                     curveScurve(prog));
}

void LetterT::initTreeGrow() {
    _defaultContent->addFgClip(_treeHandler);
    _treeHandler->setTouchActive(true);
}

/// The tree grows from the letter's foot while the view turns to face it.
void LetterT::stepTreeGrow(double prog) {
    setPoseBlend(curveScurve(prog), "treeIntro", "tree");
    updateLetterPose();
    stepLetter();
    // Read after the pose has been updated, so that the tree stays on the letter's foot and shares
    // its perspective scale while the view turns.
    _treeHandler->setPosition(_contentAnchorPoint->vPoint());
    _treeHandler->setScaleXY(_contentAnchorPoint->depth());
    stepTree();
}

void LetterT::initTree() {
    hideLetter();
}

void LetterT::stepTree() {
    // The treeGrow phase lasts 160 steps but the growth takes 300, so the remainder is worked off
    // by the calls from the tree phase. Once the counter is complete, the growth is left as it
    // stands.
    if (!counterComplete("treeGrow"))
        _treeHandler->setGrowth(curveEaseOut(stepCounter("treeGrow", TREE_GROW_LENGTH)));
    _treeHandler->step();
    _treeHandler->render();
}

void LetterT::skipToTree() {
    cycleThroughPhases("tree");
    // Both lines are needed: a complete counter stops stepTree from setting the growth, so the
    // full value has to be given here.
    setCounterComplete("treeGrow");
    _treeHandler->setGrowth(1);
    killLabel("tree");
    SoundCoordinator::stopAllSounds();
}

} // namespace quillory::letter_t
