/*
 * Gives the face's parts their shared touch spring and placing, and builds the nose, ears, small
 * eye and freckles on it. A touch or release only changes the spring's settings; step moves the
 * spring and passes its progress to setTouchProg, where each kind of part changes its shape.
 * Rendering then draws that state. Flat parts are moved and turned as sprites, while the hole and
 * the freckles are located in space by their own forms.
 */
#include "letters/u/face/u_part.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/three_dee_transform.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double PRESS_SPRING = 0.1;
constexpr double RELEASE_SPRING = 0.05;
constexpr double TOUCH_DRAG = 0.8;

/// The face's drawings, that every part reads its shapes from.
constexpr std::string_view FACE_SHAPES = "U_face";

} // namespace

// U_Part

void U_Part::configTouch(Invoker<void()> onFirstRelease, std::string_view name) {
    _onFirstRelease = std::move(onFirstRelease);
    _touchHandler =
        TouchHandler::makeForDisplayObject(*this, bind(&U_Part::onTouch), bind(&U_Part::onRelease), name);
    _touchHandler->setReserve(false);
    _progCounter = BounceCounter(0, 0);
    _currAnimProg = 0;
}

void U_Part::setTouchActive(bool active) {
    if (_touchHandler) _touchHandler->setActive(active);
}

void U_Part::onTouch() {
    _progCounter.setSpringK(PRESS_SPRING);
    _progCounter.setDrag(TOUCH_DRAG);
    if (!_touchEventName.empty()) fireSoundAtVolume(_touchEventName, 1);
}

void U_Part::onRelease() {
    if (!_hasBeenTouched) {
        // Set before the call, so that a release caused by the callback cannot run it twice.
        _hasBeenTouched = true;
        _onFirstRelease();
    }
    _progCounter.setSpringK(RELEASE_SPRING);
    _progCounter.setDrag(TOUCH_DRAG);
}

void U_Part::step() {
    if (!_touchHandler) return;
    // The forced touch is asked first, so its count goes on even while a finger holds the part.
    const bool held = stepForceTouch() || _touchHandler->isEngaged();
    _progCounter.stepToTarget(held ? 1 : 0);
    // Once the spring rests, setTouchProg is no longer called, which spares the parts needless
    // work.
    if (_progCounter.getProg() == _currAnimProg) return;
    _currAnimProg = _progCounter.getProg();
    setTouchProg(_currAnimProg);
}

void U_Part::customRender(const ThreeDeeTransform& transform) {
    const Point2d onScreen = anchorOnScreen();
    setPosition(onScreen);
    // A point one unit along the outline is projected, and the angle from the anchor to it on
    // screen sets the sprite's turn. The minus sign is there because z points up: a quarter turn
    // gives (0, 0, -1).
    ThreeDeePoint along(anchorPoint, std::cos(_localRote), 0, -std::sin(_localRote));
    along.customLocate(transform);
    setRotation(radiansToDegrees(angleBetweenPoints(along.vPoint(), onScreen)));
}

// U_BezierPart

void U_BezierPart::addShape(const ShapeSpec& shape) {
    const Point2d origin = DataManager::getBezierRegPoint(FACE_SHAPES, shape.origin);
    auto prepare = [&](std::string_view label) {
        const Ref<BezierPath> path = DataManager::getWeightedBezierPath(FACE_SHAPES, label);
        if (SystemConfig::iPadEquivalent > 5) path->roundDistroToScale(2);
        // The origin must be taken off before scaling and mirroring, so that both work about it.
        // With origin 10 and scale 1.2, a point at 30 lands at 24; scaling first would give 26.
        path->shiftPoints(-origin);
        path->scalePoints(shape.scale);
        if (shape.mirror) path->scalePointsY(-1);
        return path;
    };
    const auto form = make<BezierPathBlended>(prepare(shape.rest), prepare(shape.touched));
    form->setProg(0);
    // Forms and colours are matched by index, so they must be added together. Later shapes are
    // drawn over earlier ones, as the shine is over the nose.
    _bezierForms.push(form);
    _bezColors.push(shape.color);
}

void U_BezierPart::setTouchProg(double prog) {
    for (const Ref<BezierPathBlended>& form : _bezierForms)
        form->setProg(getMaxProg() * prog);
}

void U_BezierPart::customRender(const ThreeDeeTransform& transform) {
    Graphics& pen = graphics();
    pen.clear();
    for (int i = 0; i < _bezierForms.count(); ++i) {
        pen.beginFill(_bezColors[i]);
        _bezierForms[i]->drawWithPointDistro(pen, true, true);
        pen.endFill();
    }
    U_Part::customRender(transform);
}

U_Nose::U_Nose(const Ref<ThreeDeePoint>& anchor, int color, int shineColor) : U_BezierPart(anchor) {
    addShape({.rest = "nose", .touched = "noseAnim", .origin = "nose", .color = color});
    addShape({.rest = "noseShine", .touched = "noseShineAnim", .origin = "nose", .color = shineColor});
}

U_Ear::U_Ear(const Ref<ThreeDeePoint>& anchor, int side, int outerColor, int innerColor)
    : U_BezierPart(anchor) {
    constexpr double EAR_SCALE = 1.2;
    addShape({.rest = "earOuter",
              .touched = "earOuterAnim",
              .origin = "ear",
              .color = outerColor,
              .scale = EAR_SCALE,
              .mirror = side == -1});
    addShape({.rest = "earInner",
              .touched = "earInnerAnim",
              .origin = "ear",
              .color = innerColor,
              .scale = EAR_SCALE,
              .mirror = side == -1});
}

// U_EyeHole

U_EyeHole::U_EyeHole(const Ref<ThreeDeePoint>& anchor, const Palette& palette) : U_Part(anchor) {
    constexpr double REST_RADIUS = 10;
    constexpr double HOLE_DEPTH = 50;
    _hole = make<ThreeDeeHoleNoMask>(anchorPoint, REST_RADIUS, HOLE_DEPTH, -Vector3D::Y_AXIS);
    _hole->setColors(palette.getColor("rim"), palette.getColor("inner"));
    addFgClip(_hole);
}

void U_EyeHole::setSize(double width, double) {
    // Only stored here: the hole keeps its radius until setGrow or setTouchProg next runs.
    _r = width / 2;
}

void U_EyeHole::setGrow(double grow) {
    _hole->setRadius(_r * grow);
}

void U_EyeHole::setTouchProg(double prog) {
    // Worked out from _r and not from the present radius, so repeated calls do not build up. A
    // radius of 20 reaches 30 at full touch.
    _hole->setRadius(_r * (1 + 0.5 * prog));
}

double U_EyeHole::radius() const {
    return _hole->getRadius();
}

void U_EyeHole::customRender(const ThreeDeeTransform& transform) {
    _hole->locateAndRender(transform);
}

// U_Freckles

void U_Freckles::addFreckle(double x, double z, double radius) {
    const auto freckle = make<ThreeDeeDisc>(anchorPoint, radius, -Vector3D::Y_AXIS);
    freckle->setCoords(x, 0, z);
    freckle->setColor(_color);
    addFgClip(freckle);
    _freckles.push(freckle);
    // Kept in step with _freckles by index. setGrow scales from these full radii, so a freckle
    // that shrank to 0 can grow back.
    _finalRads.push(radius);
}

void U_Freckles::setGrow(double grow) {
    for (int i = 0; i < _freckles.count(); ++i)
        _freckles[i]->setR(_finalRads[i] * grow);
}

void U_Freckles::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDisc>& freckle : _freckles)
        freckle->locateAndRender(transform);
}

} // namespace quillory::letter_u
