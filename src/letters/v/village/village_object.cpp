/*
 * Takes one thing through its life: waiting, appearing, resting, flying toward the vacuum and
 * being swallowed, until resetAppear starts it again. The motion works on _pos, which step copies
 * to the anchor, so a frame needs stepVacuum, then step, then customRender. The interactive kind
 * adds touch, which is open while the thing stands on the ground, and a transform that turns it as
 * it tumbles or tips.
 */
#include "letters/v/village/village_object.h"

#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "letters/v/vacuum/vacuum_handler.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/plane_translators.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

namespace quillory::letter_v {

namespace {

// The pull and gravity are added to the velocity once a frame, and the drag then scales the sum.
constexpr double SUCTION_PULL = 2;
constexpr double AIR_DRAG = 0.99;
constexpr Point3d GRAVITY{0, 0, -0.1};
constexpr int SWALLOW_TINT = 0x000000;

/// A swallowed thing's worth of 12 sounds its gulp at full strength.
constexpr double FULL_GULP = 12;

/// Turns of a tumbling thing, a frame, for each unit of its tumble rates.
constexpr double TUMBLE_RATE = 0.2;

} // namespace

VillageObject::VillageObject(const Ref<ThreeDeePoint>& floor, int shadowColor, int fadeColor,
                             std::string_view kind)
    : ThreeDeePart(floor), _floorPoint(floor), _shadowColor(shadowColor), _fadeColor(fadeColor),
      _appearEventName(std::string("village.appear.") + std::string(kind)),
      _swallowEventName(std::string("village.swallow.") + std::string(kind)) {}

// The resting height and swallow value come from virtual methods, which in the constructor would
// not reach the subclass. This also sets the position to the origin, so setFloorPos has to come
// after it.
void VillageObject::build() {
    _floorZ = getFloorZ();
    _pos = {0, 0, _floorZ};
    _swallowVal = getSwallowVal();
    // Nothing shows before it is first drawn where it stands.
    getForm().setVisible(false);
}

void VillageObject::setFloorPos(double x, double y) {
    // The starting place is kept apart from _pos, which the suction changes, so that resetAppear
    // can return the thing to it.
    _initFloorPos = {x, y};
    _pos.x = x, _pos.y = y;
}

void VillageObject::resetAppear(double delay) {
    _swallowed = _airborne = _isTumbling = _isWithinCone = _isWithinMaskRange = false;
    _airborneVel = {};
    _tumbleProg = 0;
    _swallowTintProg = 0;
    _pos = {_initFloorPos.x, _initFloorPos.y, _floorZ};
    anchorPoint->setCoords(_pos);
    // customRender applies a tint just when the progress is above 0, so the tint from the last
    // swallowing would stay if it were not cleared here.
    clearTintOf(getForm());
    _hasAppeared = _appearFired = false;
    _appearDelay = ProgCounter(delay);
    _appearCounter = ProgCounter(getAppearLength());
}

void VillageObject::stepAppear() {
    if (!_appearDelay.isComplete())
        _appearDelay.step();
    else
        _appearCounter.step();
    // The sound fires on the call that completes the delay, before the thing has begun to show,
    // and the flag keeps it from firing again until the next reset.
    if (_appearDelay.isComplete() && !std::exchange(_appearFired, true)) fireSound(_appearEventName);
    setAppear(_appearCounter.getProg());
    _hasAppeared = _appearCounter.isComplete();
}

void VillageObject::setAppear(double prog) {
    getForm().setAlpha(prog);
}

int VillageObject::getShadowColor() const {
    // While the thing appears, its shadow goes from the fade colour to the full shadow colour
    // along with it.
    return _hasAppeared ? _shadowColor : blendColors(_fadeColor, _shadowColor, _appearCounter.getProg());
}

void VillageObject::stepVacuum() {
    VacuumHandler* vacuum = _vacHandler.get();
    if (!vacuum) return;
    // The cone is tested just until the thing is caught. From then on it stays airborne until it
    // is reset, even if it drifts out of the cone.
    if (!_airborne) {
        _isWithinCone = vacuum->isWithinConeField(get3dPos(), _bufferRad);
        if (!_isWithinCone) return;
        _airborne = true;
    }
    const Point3d toSuction = vacuum->getVacSourceCenter() - get3dPos();
    // The pull has length 2 at any distance. From rest and pulled straight up, the speed is (0 + 2
    // - 0.1) * 0.99 = 1.881, then (1.881 + 1.9) * 0.99 = 3.743.
    _airborneVel = (_airborneVel + setPoint3dLength(toSuction, SUCTION_PULL) + GRAVITY) * AIR_DRAG;
    _pos = _pos + _airborneVel;
    // Turning is for things above their resting height; _tumbleProg counts the frames spent there
    // and sets how far they have turned.
    _isTumbling = _pos.z > _floorZ;
    if (_isTumbling) ++_tumbleProg;
    // Once in range, it stays in range until reset, so the form does not jump back and forth
    // between containers.
    if (!_isWithinMaskRange) _isWithinMaskRange = vacuum->insideMaskRange(get3dPos());
    _swallowTintProg = vacuum->getSwallowTintProg(get3dPos());

    // The flag lets the sounds and the report to the vacuum happen once for each swallowing.
    if (!vacuum->isSwallowed(get3dPos()) || _swallowed) return;
    _swallowed = true;
    // A thing worth nothing vanishes silently, and the vacuum is not told of it.
    if (_swallowVal <= 0) return;
    fireSound(_swallowEventName);
    // A house, worth 10, sounds at 10 / 12, about 0.83.
    fireSoundAtVolume("village.swallow.object", _swallowVal / FULL_GULP);
    vacuum->onSwallowObject(_swallowVal);
}

void VillageObject::setVacuumHandler(const Ref<VacuumHandler>& vacuum) {
    _vacHandler = vacuum;
}

void VillageObject::step() {
    anchorPoint->setCoords(_pos);
}

void VillageObject::customRender(const ThreeDeeTransform&) {
    // Makes the form visible on the first draw and never again, so later changes of visibility are
    // left alone.
    if (!std::exchange(_hasRendered, true)) getForm().setVisible(true);
    if (_swallowTintProg > 0) tintBy(getForm(), SWALLOW_TINT, _swallowTintProg);
}

void VillageObject::addToContainer(DepthContainer& container) {
    DisplayObject& form = getForm();
    // The handler calls this on every frame near the mouth, so a form already in place must not be
    // taken out and added again.
    if (form.parent() == &container) return;
    if (form.parent()) form.parent()->removeChild(form);
    const Ref<DisplayObject> shared = refTo(form);
    if (isBgForm())
        container.addBgClip(shared);
    else
        container.addPart(shared);
}

void VillageObject::removeFromContainer(DepthContainer& container) {
    DisplayObject& form = getForm();
    // Does nothing unless the form is in this very container, so a form that has moved elsewhere
    // stays there.
    if (form.parent() == &container) container.removePart(form);
}

VillageInteractiveObject::VillageInteractiveObject(const Ref<ThreeDeePoint>& floor, int shadowColor,
                                                   int fadeColor, std::string_view kind)
    : VillageObject(floor, shadowColor, fadeColor, kind), _xTumble(randomPlusMinus(1) * PI / 5),
      _yTumble(randomPlusMinus(1) * PI / 5) {}

// Must run before the first draw, since customRender updates the translator made here without
// checking for it.
void VillageInteractiveObject::initTouch(std::string_view name) {
    _touchTranslator = make<CoordTranslator3DRoteXYPlane>(anchorPoint);
    DisplayObject& form = getForm();
    _touchHandler = make<TouchHandler>(form,
                                       TouchInterface(bind(&VillageInteractiveObject::customHitTestPoint),
                                                      TouchDepthHandler::displayDepth, form),
                                       bind(&VillageInteractiveObject::onTouch),
                                       bind(&VillageInteractiveObject::onRelease), name);
    _touchHandler->setTranslator(_touchTranslator);
}

bool VillageInteractiveObject::customHitTestPoint(double x, double y, bool shapeFlag) {
    return _allowTouch && getForm().hitTestPoint(x, y, shapeFlag);
}

void VillageInteractiveObject::setTouchActive(bool active) {
    if (_touchHandler) _touchHandler->setActive(active);
}

// Replaces the fade of the base class: the form grows out of its anchor point, fast at first and
// slower toward the end.
void VillageInteractiveObject::setAppear(double prog) {
    ThreeDeeUtil::scaleClipFromPoint(getForm(), *anchorPoint, curveEaseOut(prog));
}

void VillageInteractiveObject::step() {
    VillageObject::step();
    stepTip();
    // Worked out once a frame and read by customHitTestPoint, so a thing that is appearing, flying
    // or swallowed cannot be grabbed.
    _allowTouch = hasAppeared() && !isAirborne() && !swallowedFlag();
}

void VillageInteractiveObject::customRender(const ThreeDeeTransform& transform) {
    _touchTranslator->updateTransform(transform);
    VillageObject::customRender(transform);
}

ThreeDeeTransform VillageInteractiveObject::configTempTransformToTumble(const ThreeDeeTransform& transform,
                                                                        double lean) const {
    ThreeDeeTransform turned(transform);
    turned.insertRotation(rote3dAboutZ(floorRotation()));
    if (lean != 0) turned.insertRotation(rote3dAboutY(lean));
    // A thing at rest skips these turns and stands straight whatever _tumbleProg holds. For one
    // that tips before it has ever flown, _tumbleProg is 0, so the tip alone shows.
    if (_isTumbling || _isTipping) {
        // The angle grows evenly with the frames in the air: a rate of 0.5 after 10 frames gives
        // 0.5 * 0.2 * 10 = 1 radian.
        turned.insertRotation(rote3dAboutX(_xTumble * TUMBLE_RATE * _tumbleProg));
        turned.insertRotation(rote3dAboutY(_yTumble * TUMBLE_RATE * _tumbleProg));
        addTipToTempTransform(turned);
    }
    return turned;
}

} // namespace quillory::letter_v
