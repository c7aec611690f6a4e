/*
 * Sets up the windows and their children, and steps them through the first phase and both nose
 * phases. The first child out starts a pause and then a slow camera move; once everyone is out, a
 * calm period has to pass before releases count. A release only raises a flag, and the step loop
 * advances the phase when the view is nearly level. The top windows change layers as the letter
 * turns.
 */
#include "data/obj_pos_set.h"
#include "letters/n/letter_n.h"
#include "letters/n/neighbors/neighbors_handler.h"
#include "runtime/system_config.h"
#include "threedee/input/touch_view_sphere_zx.h"
#include "timing/curves.h"

namespace quillory::letter_n {
namespace {

constexpr double PAUSE_BEFORE_VIEW_SHIFT = 60;
constexpr double VIEW_SHIFT_LENGTH = 360;
constexpr double NEIGHBORS_TIMEOUT = 180;
constexpr double LEVEL_ENOUGH = 0.1;

/// The two top edges, each from its left end: the right stem's, then the left stem's.
constexpr int TOP_EDGE_POINTS[] = {0, 1, 7, 8};

} // namespace

void LetterN::setupNeighbors() {
    addColorOnce(*getPalette("window"), "face", getColor("letter.face"));
    addColorOnce(*getPalette("topWindow"), "face", getColor("letter.side"));
    _letter->fgLayer->addFgClip(_letterInsideClip, 0);

    _neighbors = make<NeighborsHandler>(NeighborsHandler::Config{
        .anchor = _letter->getCenterAdjustPoint(),
        .sideDepth = -0.5 * getPose("default").thickness,
        .sidePalette = getPalette("window"),
        .topPalette = getPalette("topWindow"),
        .kidPalette = getPalette("neighbors"),
        .topContainer = _letterInsideClip,
        .outsideLayer = make<DepthContainer>(),
        .onRelease = bind(&LetterN::onNeighborRelease),
    });

    _blendedWindowPositions = make<ObjPosSetSequence>(Array<Ref<ObjPosSet>>{
        getObjPosSet("N_neighborsDown"), getObjPosSet("N_neighbors"), getObjPosSet("N_neighborsUp")});
    // Halfway along the three sets is the middle one, the upright letter's positions;
    // bendLetterWithNeck() later moves toward either end.
    _blendedWindowPositions->setProg(0.5);
    for (const int index : TOP_EDGE_POINTS)
        _topNeighborUpdatePoints.push(mainSection()->getFrontPointBySourceIndex(index));
    _neighbors->updateWindowPositions(*_blendedWindowPositions, _topNeighborUpdatePoints);
    _defaultContent->addFgClip(_neighbors);
    _neighborsTouchCount = 0;
}

void LetterN::initNeighbors() {
    _letter->disableTouches();
    _neighbors->setTouchActive(true);
}

void LetterN::stepNeighbors() {
    // The pause starts to count with the first active neighbor. The view shift then steps its own
    // counter on each call, so it needs to be called again step after step.
    if (_neighbors->anyActive() && stepCounterToComplete("pauseBeforeZoom", PAUSE_BEFORE_VIEW_SHIFT))
        shiftViewToNeighbors();
    if (_neighbors->allVerticalWindowsOpen()) _neighbors->forceTopWindowsOpen();

    _neighbors->step();
    stepLetter();
    _neighbors->customLocate(_finalViewTransform);
    _neighbors->customRender(_finalViewTransform, 0);
    stepNeighborsDepth();

    // This step also runs under the nose phases, so the phase test keeps the calm counter and the
    // throttle to the first phase. The throttle eases from 0.5 to 0.4, the value at which the
    // neck's growth later picks it up.
    if (allNeighborsOut() && isPhase("neighbors")) {
        const double calm = stepCounter("neighborsTimeout", NEIGHBORS_TIMEOUT);
        throttleTouchViewSphere(blendNumbers(0.5, 0.4, curveScurve(calm)));
    }
    // A turn of 0.3 holds the flag back until the view comes within 0.1 of level. The flag is
    // dropped before advancing because the nose phases run this step too, and a flag left up would
    // advance them as well.
    if (checkFlag("readyForNoseAdvance") && std::abs(viewTurnZ()) < LEVEL_ENOUGH) {
        dropFlag("readyForNoseAdvance");
        advancePhase();
    }
}

/// The view settles on the windows; on a phone it already leans toward where the nose will be.
void LetterN::shiftViewToNeighbors() {
    const double shift = curveScurve(stepCounter("viewShift", VIEW_SHIFT_LENGTH));
    if (SystemConfig::isPhoneOrPod) {
        // Before the nose emerges its progress is 0 and this is the plain neighbors pose; it
        // reaches the nose pose as noseEmerge completes.
        _tempNosePose.blendBetween(getPose("neighbors"), getPose("nose"),
                                   curveScurve(getPhaseProgress("noseEmerge")));
        _neighborFinalPose.blendBetween(getPose("default"), _tempNosePose, shift);
    } else {
        _neighborFinalPose.blendBetween(getPose("default"), getPose("neighbors"), shift);
    }
    setCurrPose(_neighborFinalPose);
}

/// Releases count only once everyone is out and has been for a while; the second one lets the nose come.
void LetterN::onNeighborRelease() {
    if (!isPhase("neighbors") || !allNeighborsOut()) return;
    if (!counterComplete("neighborsTimeout")) return;
    if (++_neighborsTouchCount > 1) raiseFlag("readyForNoseAdvance");
}

/// The top windows are drawn behind the letter when its top faces away.
void LetterN::stepNeighborsDepth() {
    if (_topEdgeStrip->getSideCheck() == -1) {
        // The container is moved only when its parent is the wrong one, so the layers are not
        // rebuilt on each step.
        if (_letterInsideClip->parent() != _letter.get()) {
            _letter->addBgClip(_letterInsideClip, 0);
            _letter->updateDepths();
        }
        return;
    }
    if (_letterInsideClip->parent() != _letter->fgLayer.get()) {
        _letter->fgLayer->addFgClip(_letterInsideClip);
        _letter->fgLayer->updateDepths();
    }
}

bool LetterN::facePressed(const TouchTracker& tracker) const {
    const Point2d global = tracker.getGlobalCoords();
    // The strips tested are the side between outline points 1 and 2, where the nose will come out,
    // not the letter's front.
    return std::ranges::any_of(_noseFaceStrips, [global](const auto& strip) {
        return strip->hitTestPoint(global.x, global.y, true);
    });
}

} // namespace quillory::letter_n
