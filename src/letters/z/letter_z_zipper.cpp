/*
 * Builds the stack of nested Z units and runs the stage in which they are unzipped one after
 * another. The queue holds three zipper units, then the zebra, then an empty unit. stepZipper()
 * advances the stack, eases the view into place and lets tugs push it about. The stack calls back
 * through onNextZeeReady(), which either starts the next zipper growing or hands over to the zebra
 * phase.
 */
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/z/letter_z.h"
#include "letters/z/zebra/zee_unit_zebra.h"
#include "letters/z/zipper/stripe_segments.h"
#include "letters/z/zipper/zee_stack.h"
#include "letters/z/zipper/zipper_unit.h"
#include "runtime/system_config.h"
#include "threedee/input/touch_view_sphere.h"
#include "timing/curves.h"

namespace quillory::letter_z {

namespace {

constexpr double TUG_PUSH_Z = 0.00002;
constexpr double TUG_PUSH_X = 0.00005;
constexpr double TAP_PUSH = 0.02;
constexpr double LABEL_GONE_AT = 0.95;
constexpr double TUGGED_THROTTLE_STEP = -5;
constexpr double VIEW_THROTTLE = 0.25;

Ref<BezierGroup> zipperGroup(std::string_view name) {
    // The rounding below changes the group, so it is done on a clone and the one held by
    // DataManager keeps its own values.
    Ref<BezierGroup> group = DataManager::getWeightedBezierGroup(name)->clone();
    group->roundDistroToScale(segsPerStripe());
    return group;
}

} // namespace

// The order matters: addZeeUnit() and buildZebra() read the handler, the point set and the three
// groups, and setZebraInflate() needs the zebra to exist. Units are queued in the order in which
// they are to appear.
void LetterZ::buildZippers(double thickness) {
    _thickness = thickness;
    _nestedZipperHandler = make<ZeeStackManager>(_contentAnchorPoint, thickness,
                                                 bind(&LetterZ::onNextZeeReady), bind(&LetterZ::onFormTap));
    staticPtSet = PointSet::makeFromWeightedBezierPath(*getLetterShape("default")->getFirstPath(), true);
    bezGroupBase = zipperGroup("Z_zipperBase");
    bezGroupEnd = zipperGroup("Z_zipperEnd");
    bezGroupFinal = zipperGroup("Z_zipperDrift");
    addZeeUnit("letter", "zipperYellow", false);
    addZeeUnit("zeeBlue", "zipperGreen", false);
    addZeeUnit("zeePurple", "zipperOrange", true);
    buildZebra();
    _nestedZipperHandler->addNestedZeeUnit(make<ZeeUnitEmpty>());
    setZebraInflate(0);
}

void LetterZ::addZeeUnit(std::string_view zeePalette, std::string_view zipperPalette, bool spots) {
    const ZipperZeeLook look{.baseGroup = bezGroupBase,
                             .endGroup = bezGroupEnd,
                             .driftGroup = bezGroupFinal,
                             .thickness = _thickness,
                             .staticShape = staticPtSet,
                             .zeePalette = getPalette(zeePalette),
                             .zipperPalette = getPalette(zipperPalette),
                             .fadeColor = getColor("bg")};
    const int index = _nestedZipperHandler->numQueuedItems();
    if (spots)
        _nestedZipperHandler->addNestedZeeUnit(
            make<ZeeUnitWithZipperAndSpots>(_contentAnchorPoint, look, index));
    else
        _nestedZipperHandler->addNestedZeeUnit(make<ZeeUnitWithZipper>(_contentAnchorPoint, look, index));
}

void LetterZ::initZipper() {
    if (skippingPastZipper())
        while (_nestedZipperHandler->numQueuedItems() > 2)
            _nestedZipperHandler->removeQueuedItem(0);
    deactivateLetterTouch();
    activateLabelOnce("zipper", SystemConfig::isClassicPhoneSize ? 60 : 90);
    _defaultContent->addFgClip(_nestedZipperHandler);
    hideLetter();
    _nestedZipperHandler->begin();
    // With the zippers gone the current unit is no ZeeUnitWithZipper, so this must return before
    // the unchecked cast below.
    if (skippingPastZipper()) {
        stepZipper();
        return;
    }
    static_cast<ZeeUnitWithZipper*>(_nestedZipperHandler->getCurrUnit())->autoGrowZipper();
    stepZipper();
}

void LetterZ::stepZipper() {
    _nestedZipperHandler->step();
    setPoseBlend(curveScurve(stepCounter("zipperIntro", ZIPPER_INTRO_LENGTH)), "default", "zipper");
    const Point2d tug = _nestedZipperHandler->getZipperDragTug();
    // The axes cross over: a tug of x = 100 pushes Z by 0.002, and one of y = 100 pushes X by
    // 0.005.
    _touchViewSphere->pushZ(tug.x * TUG_PUSH_Z);
    _touchViewSphere->pushX(tug.y * TUG_PUSH_X);
    const bool lastZipper = SystemConfig::isPhoneOrPod && SystemConfig::isClassicPhoneSize;
    if (_nestedZipperHandler->getCycleProg() > LABEL_GONE_AT &&
        (lastZipper || _nestedZipperHandler->currIndex() >= 2))
        deactivateLabel("zipper");
    _nestedZipperHandler->updateRender(_finalViewTransform);
    stepViewThrottle();
}

/// Tugging a zipper frees the view at once; it settles back once the finger lets go.
void LetterZ::stepViewThrottle() {
    // A tug runs the counter back five times as fast as it recovers: what 20 free steps build up,
    // 4 tugged steps undo. Progress 0 gives a throttle of 1, and full progress gives 0.25.
    _viewThrottleCounter.step(_nestedZipperHandler->getZipperBeingTugged() ? TUGGED_THROTTLE_STEP : 1);
    throttleTouchViewSphere(blendNumbers(1, VIEW_THROTTLE, curveScurve(_viewThrottleCounter.getProg())));
}

void LetterZ::endZipper() {
    deactivateLabel("zipper");
}

/// A tap on the Z behind an open zipper nudges the view away from it.
void LetterZ::onFormTap(Point2d point) {
    const Point2d global = _nestedZipperHandler->localToGlobal(point);
    // Just the direction from the middle of the frame counts, not the distance. A tap straight to
    // the right has angle 0 and pushes Z by 0.02 and X by nothing.
    const double angle = std::atan2(global.y - FrameBounds::height / 2, global.x - FrameBounds::width / 2);
    _touchViewSphere->pushZ(std::cos(angle) * TAP_PUSH);
    _touchViewSphere->pushX(std::sin(angle) * TAP_PUSH);
}

/// The zebra, once it is the outer unit, starts its own phase.
void LetterZ::onNextZeeReady(ZeeUnit* unit) {
    if (unit == _zebraZee.get()) {
        // The phase test keeps a late call from skipping a phase when the zipper stage is already
        // over. The empty unit matches neither branch, so nothing happens for it.
        if (isPhase("zipper")) advancePhase({.force = true});
    } else if (auto* zipper = dynamic_cast<ZeeUnitWithZipper*>(unit)) {
        zipper->autoGrowZipper();
    }
}

} // namespace quillory::letter_z
