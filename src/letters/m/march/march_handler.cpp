/*
 * Joins the drawn letter to its march: the touch handler says whether a finger is down, the
 * behavior turns that into a pose on each step, and rendering hands the latest pose to the
 * marcher. Thickness goes to both sides, so the soles that the letter rolls on match the drawn
 * legs.
 */
#include "letters/m/march/march_handler.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"
#include "touch/touch_handler.h"

namespace quillory::letter_m {
namespace {

/// The arch is drawn as its right half; the right stem is the left one mirrored.
Ref<BezierGroup> prepBezierGroup() {
    Ref<BezierGroup> group = DataManager::getBezierGroup("M_marchLetter");
    const Ref<BezierPath> half = group->getPath("bridge");
    Ref<BezierPath> arch = BezierUtil::makeMirroredCopy(*half);
    arch->label = "bridge";
    arch->initialVertexFrac = 0.25;
    BezierPaths& paths = group->getPaths();
    for (Ref<BezierPath>& path : paths)
        if (path == half) path = arch;
    // Cloned before mirroring, so the left leg keeps its own points.
    Ref<BezierPath> rightLeg = group->getPath("leftLeg")->clone();
    rightLeg->scalePointsX(-1);
    rightLeg->label = "rightLeg";
    paths.push(rightLeg);
    return group;
}

} // namespace

MarchHandler::MarchHandler(const Ref<ThreeDeePoint>& anchor, const MarcherColors& colors)
    : marcher(make<LetterMarcher>(anchor, *prepBezierGroup(), colors)) {
    touchHandler = make<TouchHandler>(*marcher, TouchInterface::fromDispObj(*marcher),
                                      bind(&MarchHandler::onTouch), TouchHandler::Callback{}, "marcher");
    touchHandler->activate();
    touchHandler->setReserve(false);
    // The model's leg length starts at 0 and it divides by the distance from hip to sole corner,
    // so the length has to arrive before the first step.
    marchBehavior->updateLegLength(marcher->getLegLength());
}

void MarchHandler::setThickness(double thickness) {
    marcher->setThickness(thickness);
    marchBehavior->setThickness(thickness);
}

void MarchHandler::step() {
    marchBehavior->step(touchHandler->isEngaged());
}

void MarchHandler::customRender(const ThreeDeeTransform& transform) {
    marcher->updateAndRender(transform, marchBehavior->getLegAngles(), marchBehavior->getLeanAngle(),
                             marchBehavior->getTumbleOffset());
}

void MarchHandler::onTouch(const Ref<TouchTracker>&) {
    marcher->showFootShadows();
}

} // namespace quillory::letter_m
