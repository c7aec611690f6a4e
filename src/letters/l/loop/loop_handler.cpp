/*
 * Runs lizards walking round a twisted ring of logs, from the intro's path shape to the final one.
 * Intro progress passes from the paths to the band's table, then to the rungs laid on it. Each
 * step settles one walking speed for all the lizards, moves them and hands their foot presses to
 * the rungs. Rendering locates the rungs before the lizards, whose walkers take depths from them.
 * A touch is given to one lizard, whose drag feeds back into the shared speed.
 */
#include "letters/l/loop/loop_handler.h"

#include "data/data_manager.h"
#include "display/frame_bounds.h"
#include "letters/l/log/rolling_log.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int NUM_FRAMES = 200;
constexpr double FINAL_ROLL = 3.56 - PI;
constexpr double FLAT_MARGIN = 0.05;

// Shares of the gap to the wanted speed that are closed in one step.
constexpr double PACE_EASING = 0.05;
constexpr double DRAG_EASING = 0.5;

// From the start of the intro to its end.
constexpr FloatPair SPEED_PER_DRAG{0.3, 0.75};
constexpr FloatPair DRAG_SHOWN{1, 0.25};

/// How much of the intro the first lizard takes to put its weight on the rungs.
constexpr double WEIGHT_INTRO = 0.25;

constexpr double TOUCH_REACH = 500;
constexpr double NEAR_SIDE_BONUS = 100;

/// Leaves each matrix on the way flagged as changed, for the frame's walk to take in turn.
const Matrix2d& refreshMatrices(const DisplayObject& object) {
    // The parents come first, since each matrix builds on the one above; the topmost starts from
    // the identity.
    const Sprite* parent = object.parent();
    object.forceUpdateMatrix(parent ? refreshMatrices(*parent) : Matrix2d{}, false);
    return object.getConcatenatedMatrix();
}

/// For the rungs and the lizards, which share this space.
double pixelsPerUnit(const Matrix2d& onStage) {
    // The root of the determinant gives the scale whatever the turn or mirroring: 2 across and 8
    // down give 4.
    const double stageScale = std::sqrt(std::abs(onStage.a * onStage.d - onStage.b * onStage.c));
    return stageScale * AlphabetSettings::DISPLAY_SCALE_Y * SystemConfig::pixelScaleFactor;
}

/// Beyond the stage, for the smoothing of edges.
constexpr double STAGE_MARGIN = 4;

/// The box round the stage in this space.
Bounds stageBounds(const Matrix2d& onStage) {
    const Matrix2d fromStage = onStage.inverted();
    const Bounds stage = FrameBounds::getStageBounds();
    Bounds box = Bounds::cleared();
    // The stage may lie turned in this space, so all four corners are needed to find the box.
    for (const double x : {stage.xMin - STAGE_MARGIN, stage.xMax + STAGE_MARGIN})
        for (const double y : {stage.yMin - STAGE_MARGIN, stage.yMax + STAGE_MARGIN})
            box.integratePoint(fromStage.transformPoint({x, y}));
    return box;
}

int numLizards() {
    return SystemConfig::isPhoneBelow(3) ? 5 : 7;
}

} // namespace

LoopHandler::Paths::Paths() {
    const Ref<BezierGroup> first = DataManager::getBezierGroup("L_loopInit");
    const Ref<BezierGroup> last = DataManager::getBezierGroup("L_loop");
    const Ref<BezierPath> firstProfile = LoopCache::prepLoopPath(first->getPath("zPath"));
    const Ref<BezierPath> lastProfile = LoopCache::prepLoopPath(last->getPath("zPath"));
    lapLength = lastProfile->totalDist();
    // Must precede the sideways paths, which are scaled to their profile's length.
    firstProfile->scalePoints(lapLength / firstProfile->totalDist());

    profile = make<BezierPathBlended>(firstProfile, lastProfile);
    sideways = make<BezierPathBlended>(LoopCache::prepSidewaysPath(first->getPath("xyPath"), *firstProfile),
                                       LoopCache::prepSidewaysPath(last->getPath("xyPath"), *lastProfile));
    setProg(0);
}

void LoopHandler::Paths::setProg(double prog) {
    profile->setProg(prog);
    // The blend's length may vary with progress, so it is measured, scaled back to lapLength and
    // measured again. A fixed lap keeps the lizards' stride valid, which is worked out from it
    // just once.
    profile->initNormalize();
    profile->scalePoints(lapLength / profile->totalDist());
    profile->initNormalize();
    sideways->setProg(prog);
}

LoopHandler::LoopHandler(const Ref<ThreeDeePoint>& anchor, const LogStyle& rungStyle,
                         const LizardColors& lizardColors, int numSpinePoints)
    : _band(_paths.profile, _paths.sideways, NUM_FRAMES), _rungs(anchor, rungStyle, lizardColors.fade, _band),
      _touchHandler(*this, TouchInterface::makeGlobalYes(false), bind(&LoopHandler::onTouch),
                    bind(&LoopHandler::onRelease), "lizards") {
    _touchHandler.setReserve(false);
    // The total distance is two laps, so one stride spans two rungs.
    addLizards(anchor, {.colors = lizardColors,
                        .numSpinePoints = numSpinePoints,
                        .stride = _band.getTotalDistance() / LoopCurve::NUM_RUNGS,
                        .footHeight = rungStyle.radius});
    _rungs.addToContainer(*this);
    // Fills the band's table, which is empty until now, and needs the lizards to exist.
    setPathIntroProg(0);
}

/// The first lizard starts with all four feet on the first rung.
void LoopHandler::addLizards(const Ref<ThreeDeePoint>& anchor, const LizardBuild& build) {
    const double shortOfRung = build.stride / 6;
    for (int i = 0; i < numLizards(); ++i) {
        // Whole strides keep each lizard the same distance short of a rung. With seven, the fifth
        // gets 64 strides, which the band's 56 wrap to 8, between the first at 0 and the second at
        // 16.
        const int strides = 2 * LoopCurve::NUM_RUNGS * i / numLizards();
        _lizards
            .push(
                make<Lizard>(anchor, BandWalker(_band, _rungs), build, strides * build.stride - shortOfRung))
            ->addToContainer(*this);
    }
    getFirstLizard().gatherFeetAt(shortOfRung);
}

void LoopHandler::setPathIntroProg(double prog) {
    _introProg = prog;
    // The order matters: the table is sampled from the paths, and the rungs are laid from the
    // table.
    _paths.setProg(prog);
    _band.setCache(FINAL_ROLL * prog, 1, FLAT_MARGIN * (1 - prog));
    _rungs.updateFromCache();

    for (const Ref<Lizard>& lizard : _lizards)
        lizard->setDragOffsetScale(curveScurve(DRAG_SHOWN.getBlend(prog)));
    getFirstLizard().setLogDepressFactor(curveScurve(fractionBetween(0, WEIGHT_INTRO, prog)));
    getFirstLizard().setFootTipFactor(prog);
}

void LoopHandler::step(const ThreeDeeTransform& view) {
    stepWalkSpeed(view);
    _presses.clear();
    for (const Ref<Lizard>& lizard : _lizards) {
        lizard->setWalkSpeed(_walkSpeed);
        lizard->step();
        lizard->collectRungPresses(_presses);
    }
    // The rungs come last, as the presses depend on where the lizards have stepped to.
    _rungs.update(_presses);
}

void LoopHandler::stepWalkSpeed(const ThreeDeeTransform& view) {
    const double speedPerDrag = SPEED_PER_DRAG.getBlend(_introProg) * _dragIntroFactor;
    // Drag is applied after the pull towards the default: from 0, with a default of 2 and a drag
    // asking for 10, the speed goes to 0.1 and then 5.05. With two lizards dragged, the later in
    // the list weighs more.
    _walkSpeed = blendNumbers(_walkSpeed, _defaultWalkSpeed, PACE_EASING);
    for (const Ref<Lizard>& lizard : _lizards)
        if (lizard->isBeingDragged())
            _walkSpeed = blendNumbers(_walkSpeed, lizard->getForwardDrag(view) * speedPerDrag, DRAG_EASING);
}

void LoopHandler::renderFirstLizardOnly(const ThreeDeeTransform& view) {
    // Hidden rungs are located too, since the lizard's walker takes its depths from them.
    _rungs.updatePoints(view);
    const double pixels = pixelsPerUnit(matrixOnStage());
    getFirstLizard().render(view, pixels);
    // One hidden rung a frame is drawn ahead, so that the frame in which the loop appears need not draw all
    // their ends from nothing.
    _renderedAhead = (_renderedAhead + 1) % LoopCurve::NUM_RUNGS;
    _rungs.renderHiddenRung(_renderedAhead, view, pixels);
    updateDepths();
}

void LoopHandler::renderLoopAndLizards(const ThreeDeeTransform& view) {
    const Matrix2d& onStage = matrixOnStage();
    const double pixels = pixelsPerUnit(onStage);
    _rungs.updatePoints(view);
    _rungs.updateRender(view, pixels, stageBounds(onStage));
    for (const Ref<Lizard>& lizard : _lizards) {
        lizard->render(view, pixels);
        // Uses the fade range that updateRender has just set, so a lizard fades like the rungs at
        // its depth.
        lizard->setTintProg(_rungs.getFadeForDepth(lizard->getCenterPoint().depth()));
    }
    updateDepths();
}

/// Where this space lies on the stage in this frame: the camera may have moved since the last was drawn.
const Matrix2d& LoopHandler::matrixOnStage() const {
    // One changed ancestor makes the stored matrix stale, so the chain is checked to the top.
    for (const DisplayObject* each = this; each; each = each->parent())
        if (each->stateUpdated()) return refreshMatrices(*this);
    return getConcatenatedMatrix();
}

void LoopHandler::configLizards(const LizardBezierHandler& outline) {
    for (const Ref<Lizard>& lizard : _lizards)
        lizard->updateFormOnEmerge(outline);
}

void LoopHandler::setNonFirstLizardsVisible(bool visible) {
    for (int i = 1; i < _lizards.count(); ++i)
        _lizards[i]->setVisible(visible);
}

void LoopHandler::setAllLizardTouchesActive(bool active) {
    for (const Ref<Lizard>& lizard : _lizards)
        lizard->setTouchActive(active);
}

void LoopHandler::onTouch(const Ref<TouchTracker>& tracker) {
    if (Lizard* lizard = findLizardFor(*tracker)) lizard->onTouch(tracker);
}

void LoopHandler::onRelease(const Ref<TouchTracker>& tracker) {
    for (const Ref<Lizard>& lizard : _lizards)
        lizard->onRelease(tracker);
}

/// The foremost lizard under the finger, or else the closest within reach.
Lizard* LoopHandler::findLizardFor(const TouchTracker& tracker) {
    // A copy, because filtering and sorting the real list would change which lizard is the first.
    Array<Ref<Lizard>> candidates = _lizards.copy();
    candidates.removeIf([](const Ref<Lizard>& lizard) { return !lizard->getTouchActive(); });
    candidates.sortOn([](const Ref<Lizard>& lizard) { return -lizard->getCenterPoint().depth(); });

    Lizard* closest = nullptr;
    double closestDistance = TOUCH_REACH;
    for (const Ref<Lizard>& lizard : candidates) {
        if (lizard->isHitAt(tracker.getGlobalCoords())) return lizard.get();
        // A near-side lizard 300 away counts as 200 and beats a far-side one at 250; on a tie the
        // foremost stays.
        const double distance = pointDistance(lizard->getCenterPoint().vPoint(), tracker.getCoords()) -
                                (lizard->isOnNearSide() ? NEAR_SIDE_BONUS : 0);
        if (distance >= closestDistance) continue;
        closest = lizard.get();
        closestDistance = distance;
    }
    return closest;
}

} // namespace quillory::letter_l
