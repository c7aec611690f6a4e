/*
 * Couples a physical body model to the skin that draws it, and turns touches into mouth, sound and
 * twist. step() passes the held state to the model, advances it, and then reads the results for
 * the sounds, the mouth's touch handler and the twist. render() places a chain of anchors, first
 * shift, then twist, then skin, each relative to the one before. While the letter changes,
 * setTransformIn() drives model and skin from one progress value.
 */
#include "letters/m/monster/monster_handler.h"

#include "letters/m/monster/monster_model.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/plane_translators.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"
#include "touch/touch_tracker.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double BOUNDS_SHIFT = 15;
constexpr double THRUST_FRAMES = 15;

} // namespace

MonsterHandler::MonsterHandler(const Ref<ThreeDeePoint>& anchor, double thickness,
                               const MonsterColors& colors, const Palette& palette,
                               Invoker<void()> onOpenMouthTouch)
    : model(make<MonsterModel>()), shiftAnchor(make<ThreeDeePoint>(anchor, 0, thickness / 2, 0)),
      twistAnchor(make<ThreeDeePoint>(shiftAnchor)),
      _touchTranslator(make<CoordTranslator3DRoteZPlane>(anchor)),
      skin(make<MonsterSkin>(twistAnchor, model, thickness, colors, palette)),
      _onOpenMouthTouchCallback(std::move(onOpenMouthTouch)), _thickness(thickness) {
    addChild(skin);
    model->initTouch(*this, *skin, _touchTranslator);
    // Cancels the half thickness in the shift anchor, so the skin twists about a point level in y
    // with the anchor passed in.
    twistAnchor->y = -thickness / 2;

    const Ref<MonsterMouth>& mouth = skin->getMouthTouchArea();
    mouthTouchHandler = make<TouchHandler>(
        *this,
        TouchInterface(bind([mouth = Watch<MonsterMouth>(mouth)](double x, double y, bool exact) {
                           return mouth && mouth->hitTestPoint(x, y, exact);
                       }),
                       TouchDepthHandler::maxDepth),
        bind(&MonsterHandler::onMouthTouch), TouchHandler::Callback{}, "monsterMouth");
    mouthTouchHandler->setReserve(false);
}

/// Opened far enough, a touch on the mouth calls back and keeps it open; a first finger on a shut one
/// makes it say so.
void MonsterHandler::onMouthTouch(const Ref<TouchTracker>&) {
    if (model->getMouthOpenEnough()) {
        // The callback leaves the member before it is called, so it runs once, even if it leads
        // back into this method.
        const Invoker<void()> callback = std::move(_onOpenMouthTouchCallback);
        _onOpenMouthTouchCallback = {};
        callback();
        model->lockOpen();
        return;
    }
    if (mouthTouchHandler->numTouches() == 1)
        monsterSound = fireSoundAtVolume("monster.mouth.open", 1).first();
}

void MonsterHandler::step() {
    // The state before model->step() is kept so that the loop after it can tell a pull that has
    // just begun, and sound it unless the earlier sound is still playing.
    for (int i = 0; i < 2; ++i)
        _antennaDragging[i] = model->antennaIsDragging(i);
    model->setMouthOpen(_antennaDragging[0] || _antennaDragging[1] || mouthTouchHandler->isEngaged());
    model->step();
    for (int i = 0; i < 2; ++i)
        if (!_antennaDragging[i] && model->antennaIsDragging(i) && monsterSound.isComplete())
            monsterSound = fireSoundAtVolume("monster.mouth.open", 1).first();
    mouthTouchHandler->setActive(!_isTransforming);
    mouthTouchHandler->setReserve(model->getMouthOpenEnough());
    skin->stepFuzzGrow();
    stepTwist();
}

/// Carried by one finger, the body swings toward it and twists, with a kick of its own at the start.
void MonsterHandler::stepTwist() {
    if (model->isTouchingGround()) {
        // On the ground neither oscillator is stepped, so the body keeps the twist it landed with.
        twistX.setVel(0);
        twistAmt.setVel(0);
        wasOneTouch = false;
        return;
    }
    const TouchHandler& body = *model->getTouchHandler();
    if (body.numTouches() == 1) {
        if (!wasOneTouch) {
            wasOneTouch = true;
            twistThrust = 0.002 * randomFraction() - 0.001;
        }
        const TouchTracker& touch = *body.getAllTrackers().first();
        twistX.setTarget(touch.getCoords().x);
        const double age = touch.getAge();
        const double kick = age <= THRUST_FRAMES ? curveScurve(2 * age / THRUST_FRAMES) : 0;
        // The motion term is never negative: sideways speed in either direction adds to the twist
        // the same way, 0.001 at MAX_DRAG_SPEED.
        twistAmt.addVel(twistThrust * kick +
                        std::abs(model->getTotalMotion().x) * 0.001 / MonsterModel::MAX_DRAG_SPEED);
    } else {
        wasOneTouch = false;
        twistX.setTarget(0);
    }
    twistAmt.step();
    twistX.step();
}

void MonsterHandler::render(const ThreeDeeTransform& transform, double zoom) {
    shiftAnchor->customLocate(transform);
    const double lift = model->getYOffset();
    const double unzoomed = 1 - zoom;
    const double twistOffset = _touchTranslator->translateCoords({twistX.getPos(), 0}).x;
    // The anchor moves by the square of the unzoomed part and the skin back by its first power, so
    // without a twist they cancel at zoom 0, and both vanish at zoom 1. At zoom 0.5 an offset of
    // 40 moves the anchor 10 and the skin -20.
    twistAnchor->x = twistOffset * unzoomed * unzoomed;
    twistAnchor->customLocate(transform);
    ThreeDeeTransform twisted = transform;
    twisted.insertRotation(rote3dAboutZ(unzoomed * PI * twistAmt.getPos()));
    skin->setCoords(-twistOffset * unzoomed, 0, lift);
    skin->customLocate(twisted);
    skin->customRender(twisted, _isTransforming, model->getOpenFrac());
}

void MonsterHandler::setTransformIn(double prog) {
    model->setBlend(curveEaseOut(curveScurve(prog)));
    skin->setSideColorTransform(std::min(2 * prog, 1.0));
    skin->stepFuzzRetract(5 - 5 * curveEaseOut(prog));
    skin->setHeelScale(curveEaseOut(std::max(2 * prog - 1, 0.0)));
    // The antennae wait for a third of the way, and the first trails the second by 0.15. A
    // progress of 0.6 gives about 0.32 and 0.47; at 1 the value is about 1.18, so both are full.
    const double antennae = std::max(1.5 * prog - 0.4995, 0.0) / 0.85;
    skin->setAntennaGrowth(clampToUnit(antennae - 0.15), clampToUnit(antennae));
    model->setAntennaWeight(clampToUnit(antennae - 0.15), clampToUnit(antennae));
}

void MonsterHandler::doRadialFuzzGrow() {
    skin->doAutoFuzzGrow();
}

void MonsterHandler::initBoundsAndTransform(const ThreeDeeTransform& transform, const Bounds& visible) {
    _touchTranslator->updateTransform(transform);
    // The translator needs the new transform before it converts the edges. Both edges move the
    // same way, so the width stays: -300 and 300 would become -285 and 315.
    const double xMin = _touchTranslator->translateCoords({visible.xMin, 0}).x + BOUNDS_SHIFT;
    const double xMax = _touchTranslator->translateCoords({visible.xMax, 0}).x + BOUNDS_SHIFT;
    model->setBounds({xMin, 0, xMax, INF});
}

void MonsterHandler::setMouthTouchActive(bool on) {
    mouthTouchHandler->setActive(on);
}

void MonsterHandler::setTouchActive(bool on) {
    model->setTouchActive(on);
}

bool MonsterHandler::isDragging() const {
    return model->getTouchHandler()->numTouches() > 0;
}

Point3d MonsterHandler::getMouthCoords() const {
    Point3d mouth = skin->getMouthCoords();
    // The model's height is its y, but the skin stands in space with z up, so the lift goes into
    // z, as in render().
    mouth.z += model->getYOffset();
    return mouth;
}

void MonsterHandler::shiftSkin(double x, double y, double z) {
    shiftAnchor->setCoords(x, _thickness / 2 + y, z);
}

/// The mouth's middle comes to the handler's own origin.
void MonsterHandler::centerSkinVisually() {
    skin->setPosition(-skin->getMouthVizCoords());
}

void MonsterHandler::setZoom(double fraction) {
    model->setZoomBlend(fraction);
}

} // namespace quillory::letter_m
