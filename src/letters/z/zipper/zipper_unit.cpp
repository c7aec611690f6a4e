/*
 * Runs a Z that starts as a plain letter, grows a zipper and then opens along it. growZipper()
 * shows the slider and starts a counter; step() advances it and, once it is complete, switches to
 * active mode, which stacks the render layers with two shells for the nested Z between them. The
 * model holds the zipper's state, and the renderer, the slider and the spots read from it. Each
 * updateRender() keeps its transform, so that points on the zipper line can be projected between
 * frames.
 */
#include "letters/z/zipper/zipper_unit.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/z/zipper/zee_decoration.h"
#include "letters/z/zipper/zee_model.h"
#include "letters/z/zipper/zipper_render.h"
#include "letters/z/zipper/zipper_tab.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <string>

namespace quillory::letter_z {

namespace {

constexpr double TAB_SCALE = ZeeUnitWithZipper::ZIPPER_SCALE * 0.3;
constexpr Point2d BLOW_APART{85, -15};

int toothColorOf(const Palette& zipper) {
    return zipper.isEntry("teeth") ? zipper.getColor("teeth") : zipper.getColor("dark");
}

std::string named(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index);
}

} // namespace

// The model is declared before the renderer and the slider in the class and so is built first;
// both take values from it here, and reordering those members would read an unbuilt model. The
// slider and `_linePoint` share the height -thickness / 2, so projected line points lie level with
// the slider.
ZeeUnitWithZipper::ZeeUnitWithZipper(const Ref<ThreeDeePoint>& anchor, const ZipperZeeLook& look, int index)
    : ZeeUnitLetter(anchor, look.thickness, *look.staticShape, look.zeePalette->getColor("face"),
                    look.zeePalette->getColor("side"), look.zeePalette->getColor("shadow"),
                    named("zeeUnit", index)),
      _model(make<ZeeModelWithZipper>(*look.baseGroup, *look.endGroup, *look.driftGroup)),
      _render(make<ZeeRenderWithZipper>(anchor, *_model, look.thickness, *look.zeePalette,
                                        toothColorOf(*look.zipperPalette), look.fadeColor)),
      _tabAndSlider(make<ZipperTabAndSlider>(anchor, _model->getZipperHeadLength(), TAB_SCALE,
                                             look.zipperPalette->getColor("light"),
                                             look.zipperPalette->getColor("dark"))),
      _fadeColor(look.fadeColor), _linePoint(make<ThreeDeePoint>(anchor, 0, -look.thickness / 2, 0)) {
    _tabAndSlider->setAY(-look.thickness / 2);
    _tabAndSlider->setVisible(false);
    _model->configTouch(*this, _tabAndSlider->getHitForm(), _touchTranslator, named("zipperTab", index));
}

// Runs its body once, as a second pass would add the layers again. The order of the calls is the
// stacking order: the nested shells go in between this Z's background and its front. They exist
// from construction, so insertNestedZee() may fill them before or after this.
void ZeeUnitWithZipper::setActiveMode() {
    if (_layersAdded) return;
    _layersAdded = true;
    ZeeUnitLetter::setActiveMode();
    addBgClip(_render->bgLayer);
    addBgClip(_render->outerSideLayerAft);
    addBgClip(_nestedShellMid);
    addBgClip(_render->outerSideLayerFore);
    addBgClip(_nestedShellFore);
    addBgClip(_render->toothClip);
    addBgClip(_render->frontLayer);
    addBgClip(_tabAndSlider);
}

void ZeeUnitWithZipper::autoGrowZipper() {
    _firstTouchHandler->deactivate();
    growZipper();
}

// Touch is switched on at once, while the slider is still growing; active mode follows when step()
// sees the counter complete.
void ZeeUnitWithZipper::growZipper() {
    fireSound("zipper.appear");
    _zipperGrowing = true;
    _render->setTeethVisible(true);
    _tabAndSlider->setVisible(true);
    _zipperVisible = true;
    setZipperTouchActive(true);
}

void ZeeUnitWithZipper::step() {
    if (_zipperGrowing) {
        _zipperGrowCounter.step();
        if (_zipperGrowCounter.isComplete()) {
            _zipperGrowing = false;
            // Done before the base class steps, so that step already finds the unit in active
            // mode.
            setActiveMode();
        }
    }
    ZeeUnitLetter::step();
}

void ZeeUnitWithZipper::stepActive() {
    _model->step();
}

void ZeeUnitWithZipper::updateRender(const ThreeDeeTransform& transform) {
    _lastTransform = transform;
    ZeeUnitLetter::updateRender(transform);
    if (!_zipperVisible) return;
    // The slider is drawn before it is scaled, because the scaling pivots on its projected base
    // point; the other way round it would pivot on the previous frame's position.
    renderSlider(transform);
    setZipperGrow(_zipperGrowCounter.getProg());
}

void ZeeUnitWithZipper::renderActive(const ThreeDeeTransform& transform) {
    _render->customLocate(transform);
    _render->updateRender(transform);
}

void ZeeUnitWithZipper::renderSlider(const ThreeDeeTransform& transform) {
    _tabAndSlider->customLocate(transform);
    const Point2d head = _model->getHeadPos();
    const Point2d base = _model->getZipBasePos();
    // The offset reads the flap, so the flap is worked out first.
    const double flap = _model->getZipperHeadFlapAng();
    // Kept in a local like the flap, since C++ does not fix the order in which call arguments are
    // evaluated.
    const double offsetY = _model->getZipperHeadOffsetY();
    _tabAndSlider->customRender(head, base, offsetY, _model->getZipperBaseRote(), _model->getZipperHeadRote(),
                                flap, _model->getZipperHeadRoteY(), _model->getZipDir(), transform);
}

void ZeeUnitWithZipper::setZipperGrow(double grow) {
    const double scale = curveEaseOut(grow);
    ShortCuts::scaleDisplayObjectFromPoint(*_tabAndSlider, _tabAndSlider->getBasePoint(), scale);
    _model->setZipperIntroProg(scale);
}

// Although const, it moves the shared `_linePoint` on each call. The result follows the transform
// of the latest updateRender(), not any later movement of the model.
Point2d ZeeUnitWithZipper::zipperLineOnStage(double frac) const {
    const Point2d onLine = _model->headPath().getRawPointAtFrac(frac);
    _linePoint->x = onLine.x;
    _linePoint->z = -onLine.y;
    _linePoint->customLocate(_lastTransform);
    return localToGlobal({_linePoint->vx, _linePoint->vy});
}

void ZeeUnitWithZipper::setZipperTouchActive(bool on) {
    _model->setTouchActive(on);
}

void ZeeUnitWithZipper::insertNestedZee(ZeeUnit& unit) {
    unit.addNestedMidLayers(*_nestedShellMid);
    unit.addNestedForeLayers(*_nestedShellFore);
}

/// The halves fly apart at once, and fade only over the last 30% of the way.
void ZeeUnitWithZipper::setBlowAway(double blow) {
    // The clamped ramp is 0 up to a blow of 0.7, 0.5 at 0.85 and 1 at 1, before easing. The slider
    // is tinted separately below because it is not part of the renderer.
    const double fade = curveEaseOut(clampToUnit(blow * 10 / 3 - 7 / 3.0));
    _model->setBlowAway(curveEaseOut(curveScurve(blow)), BLOW_APART.x, BLOW_APART.y);
    _render->setFadeTint(fade);
    tintBy(*_tabAndSlider, _fadeColor, fade);
}

bool ZeeUnitWithZipper::isFullyUnzipped() const {
    return _model->isFullyUnzipped();
}

double ZeeUnitWithZipper::getUnzipProg() const {
    return _model->getZipProg();
}

Point2d ZeeUnitWithZipper::getZipperDragTug() const {
    return _model->getZipperDragTug();
}

bool ZeeUnitWithZipper::getBeingTugged() const {
    return _model->isBeingTugged();
}

ZeeUnitWithZipperAndSpots::ZeeUnitWithZipperAndSpots(const Ref<ThreeDeePoint>& anchor,
                                                     const ZipperZeeLook& look, int index)
    : ZeeUnitWithZipper(anchor, look, index),
      _spots(make<SpotDecorations>(anchor, _model, look.thickness, look.zeePalette)) {}

void ZeeUnitWithZipperAndSpots::addNestedForeLayers(DepthContainer& container) {
    ZeeUnitWithZipper::addNestedForeLayers(container);
    container.addChild(_spotLayer);
}

void ZeeUnitWithZipperAndSpots::setActiveMode() {
    // Read before the base call, which sets `_layersAdded`; afterwards it would be true on the
    // first run as well and the spot layer would not be added.
    const bool first = !_layersAdded;
    ZeeUnitWithZipper::setActiveMode();
    if (first) addBgClip(_spotLayer);
}

void ZeeUnitWithZipperAndSpots::updateRender(const ThreeDeeTransform& transform) {
    ZeeUnitWithZipper::updateRender(transform);
    _spotLayer->graphics().clear();
    // The spots draw after the base so that they land on top of the front layer, and beneath the
    // slider. In active mode `_spotLayer` is still cleared each frame, which wipes the spots left
    // from before the switch.
    _spots->updateRender(isActiveMode() ? _render->frontLayer->graphics() : _spotLayer->graphics(),
                         transform);
}

} // namespace quillory::letter_z
