/*
 * Gives a letter two lives that share one touch handler and one anchor: a static form whose layers
 * are lent to the surrounding Z, and an active form supplied by subclasses. The _staticMode flag
 * picks the branch in step, updateRender and customHitTest, and setActiveMode clears it. A touch
 * goes from the handler to onFormTouch and on to the stack's callback, whose answer decides
 * whether the handler stays on.
 */
#include "letters/z/zipper/zee_unit.h"

#include "display/display_short_cuts.h"
#include "geometry/points/point_set.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

namespace quillory::letter_z {

namespace {

constexpr double MAX_SHADOW = 0.5;

} // namespace

// The front face goes in one layer and all the sides in the other. The outline's x lies along X
// and its y along negative Z, leaving Y for the thickness.
StaticZee::StaticZee(const Ref<ThreeDeePoint>& anchor, const PointSet& shape, double thickness, int sideColor,
                     int faceColor)
    : form(make<ThreeDeeThickShape>(anchor, shape, thickness, Vector3D::X_AXIS, Vector3D(0, 0, -1),
                                    Vector3D::Y_AXIS)) {
    form->setColors(faceColor, sideColor);
    form->setSideFlip(-1);
    foreLayer->addChild(form->front);
    for (const auto& side : form->sides)
        backLayer->addChild(side);
}

void StaticZee::setVisible(bool visible) {
    foreLayer->setVisible(visible);
    backLayer->setVisible(visible);
}

void StaticZee::updateRender(const ThreeDeeTransform& transform) {
    form->customLocate(transform);
    form->customRender(transform);
}

// The translator is built from _touchOffsetPoint, so that member must stay declared before it. The
// point sits half the thickness along negative Y, which puts touches at the slab's mid-depth.
ZeeUnitLetter::ZeeUnitLetter(const Ref<ThreeDeePoint>& anchor, double thickness, const PointSet& shape,
                             int faceColor, int sideColor, int shadowColor, std::string_view touchName)
    : _touchOffsetPoint(make<ThreeDeePoint>(anchor, 0, -thickness / 2, 0)),
      _touchTranslator(make<CoordTranslator3DRoteZPlane>(_touchOffsetPoint)),
      _staticForm(make<StaticZee>(anchor, shape, thickness, sideColor, faceColor)),
      _shadowColor(shadowColor) {
    _firstTouchHandler = make<TouchHandler>(
        *this, TouchInterface(bind(&ZeeUnitLetter::customHitTest), TouchDepthHandler::displayDepth, *this),
        bind(&ZeeUnitLetter::onFormTouch), TouchHandler::Callback(), touchName);
    _firstTouchHandler->setReserve(true);
}

// While waiting, the visible layers are children of the Z around this one, so a hit test on the
// unit itself would miss them.
bool ZeeUnitLetter::customHitTest(double x, double y, bool shapeFlag) const {
    if (_staticMode)
        return _staticForm->foreLayer->hitTestPoint(x, y, shapeFlag) ||
               _staticForm->backLayer->hitTestPoint(x, y, shapeFlag);
    return hitTestPoint(x, y, shapeFlag);
}

void ZeeUnitLetter::initStaticState() {
    _firstTouchHandler->activate();
}

void ZeeUnitLetter::onFormTouch(const Ref<TouchTracker>& tracker) {
    if (!_firstTouchCallback) return;
    // A refused touch, such as one on the inner Z before the outer is fully unzipped, leaves the
    // handler active.
    if (_firstTouchCallback(this, tracker->getCoords())) _firstTouchHandler->deactivate();
}

void ZeeUnitLetter::step() {
    if (_staticMode)
        stepStatic();
    else
        stepActive();
}

void ZeeUnitLetter::updateRender(const ThreeDeeTransform& transform) {
    // The touch plane is updated in both modes, before either form is drawn.
    _touchOffsetPoint->customLocate(transform);
    _touchTranslator->updateTransform(transform);
    if (_staticMode)
        renderStatic(transform);
    else
        renderActive(transform);
}

// Only the static layers are tinted, so the active form is unaffected. A tint of 0 gives no shadow
// and 1 gives MAX_SHADOW.
void ZeeUnitLetter::setShadowTint(double tint) {
    const double amount = curveEaseOut(tint) * MAX_SHADOW;
    tintBy(*_staticForm->foreLayer, _shadowColor, amount);
    tintBy(*_staticForm->backLayer, _shadowColor, amount);
}

// The back layer is added first so that the front face lands above it. Keeping two calls lets an
// override place its own parts between them.
void ZeeUnitLetter::insertNestedZee(ZeeUnit& unit) {
    unit.addNestedMidLayers(*this);
    unit.addNestedForeLayers(*this);
}

void ZeeUnitLetter::addNestedMidLayers(DepthContainer& container) {
    container.addChild(_staticForm->backLayer);
}

void ZeeUnitLetter::addNestedForeLayers(DepthContainer& container) {
    container.addChild(_staticForm->foreLayer);
}

} // namespace quillory::letter_z
