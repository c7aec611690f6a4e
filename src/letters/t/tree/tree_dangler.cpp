/*
 * Grows a form out of the bulb at a branch's tip. The branch, callback and colours are set first,
 * then initForm reads them to draw the shine and wire two touch handlers. A touch leads to
 * beginGrow; from then on step advances the growth, weighs the branch down and reports progress,
 * and render places the shine and the form. The stage goes from bulb to growing to grown and never
 * back.
 */
#include "letters/t/tree/tree_dangler.h"

#include "data/data_manager.h"
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/t/tree/tree_model.h"
#include "letters/t/tree/tree_render.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_t {
namespace {

constexpr double BULB_TOUCH_RADIUS = 50;
constexpr double DEFAULT_FORM_RADIUS = 20;
constexpr double SHINE_SCALE = 0.32;
/// The shine is gone a third of the way into the growth.
constexpr double SHINE_FADE_RATE = 3;
constexpr double TIP_DRAG_PULL = 0.2;

} // namespace

void TreeDangler::setSoundEventName(std::string_view name) {
    _introEventName = std::string(name) + ".intro";
}

void TreeDangler::setPalette(DanglerColors colors) {
    _palette = std::move(colors.palette);
    _bulbShineColor = colors.bulbShine;
    _branchColor = colors.branchTip;
    _bgColor = colors.background;
}

const std::string& TreeDangler::getLabel() const {
    return _attachBranch->getLabel();
}

// Needs configDangle and setPalette first: the touch labels come from the branch, and the shine's
// colour is fixed when it is filled here. The segments must not be empty, since the first one is
// dereferenced.
void TreeDangler::initForm(Ref<DepthContainer> layer, Array<Ref<BranchRender>> segments) {
    _container = std::move(layer);
    _activeSegs = std::move(segments);

    _bulbShine = make<Shape>();
    _bulbShine->graphics().beginFill(_bulbShineColor);
    DataManager::getWeightedBezierPath("T_treeBulbShine")->drawWithPointDistro(_bulbShine->graphics(), true);
    _bulbShine->graphics().endFill();

    _touchHandler = make<TouchHandler>(
        *_container,
        TouchInterface(bind(&TreeDangler::hitTestOverride), TouchDepthHandler::displayDepth, *_container),
        bind(&TreeDangler::onTipTouch), bind(&TreeDangler::onRelease), getLabel());

    TouchInterface::DisplayObjects touchedSegs;
    for (const auto& segment : _activeSegs)
        touchedSegs.push(segment);
    _activationTouchHandler = make<TouchHandler>(
        *_container, TouchInterface::fromDisplayObjectSet(std::move(touchedSegs), *_activeSegs.first()),
        bind(&TreeDangler::onActivationTouch), TouchHandler::Callback(), getLabel() + "Branch");
    _activationTouchHandler->setReserve(false);
    _activationTouchHandler->setSticky(false);
    _activationTouchHandler->setPickup(true);

    buildForm();
    setFormVisible(false);
    _container->addFgClip(_bulbShine);
}

void TreeDangler::postBranchesAdded() {
    _container->updateDepths();
}

void TreeDangler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
    _activationTouchHandler->setActive(active);
}

bool TreeDangler::branchIsComplete() const {
    return _attachBranch->isFullyGrown();
}

/// The bulb takes a touch until the thing grows; once grown, the thing itself does.
bool TreeDangler::hitTestOverride(double x, double y, bool shapeFlag) const {
    if (_isGrown) return formHitTest(x, y, shapeFlag);
    if (_isGrowing) return false;
    return bulbHitTest(x, y);
}

bool TreeDangler::bulbHitTest(double x, double y) const {
    // Measured from _pos, which step refreshes, so the target moves with the tip. A touch 49 units
    // away counts; one at exactly 50 does not.
    return pointDistance(_container->globalToLocal({x, y}), _pos) < BULB_TOUCH_RADIUS;
}

bool TreeDangler::formHitTest(double x, double y, bool shapeFlag) const {
    return _container->hitTestPoint(x, y, shapeFlag);
}

void TreeDangler::onTipTouch(const Ref<TouchTracker>& tracker) {
    beginGrow();
    // Keeps where the finger landed relative to the tip, so that a drag moves the tip by the
    // finger's travel instead of snapping it to the finger.
    _initTipRelCoords = tracker->getCoords() - _attachBranch->getTipNode()->toPoint();
}

void TreeDangler::beginGrow() {
    // Both touch handlers lead here, and so do touches on the grown thing; this keeps the sound
    // and the growth from starting twice.
    if (_isGrowing || _isGrown) return;
    _activationTouchHandler->deactivate();
    _isGrowing = true;
    fireSound(_introEventName);
    setFormVisible(true);
}

void TreeDangler::step() {
    if (_isGrowing) stepGrowth();
    // The step that ends growth returns from stepGrowth without adding weight, so this adds the
    // full weight in that same step and the branch does not spring up for a moment.
    if (!_isGrowing && _isGrown) _attachBranch->addWeight(1);
    if (_isGrowing || _isGrown) _onGrowCallback(getLabel(), growProg());

    _pos = _attachBranch->getEndCoords().pt;
    if (_isGrowing || _isGrown) stepForm();
    transferDragFromHandler(*_touchHandler);
}

/// The thing swells out of the bulb in the branch's colour, bending the branch down as it gains weight.
void TreeDangler::stepGrowth() {
    // Tested before the counter moves, so the form gets a step at full progress and the next one
    // clears the tint and changes the stage.
    if (_growCounter.isComplete()) {
        _isGrowing = false;
        _isGrown = true;
        setFormTint(_branchColor, 0);
        clearTintOf(*_container);
        setFormScale(1);
        return;
    }
    _growCounter.step();
    const double prog = _growCounter.getProg();
    _attachBranch->addWeight(curveScurve(prog));
    setFormTint(_branchColor, 1 - prog);
    setFormScale(prog);
}

void TreeDangler::transferDragFromHandler(const TouchHandler& handler) {
    if (!handler.isEngaged()) return;
    const Point2d target = handler.getCoords() - _initTipRelCoords;
    Node& tip = *_attachBranch->getTipNode();
    // A target 50 units to the right of the tip gives a force of 10 to the right, which weakens as
    // the tip closes in.
    tip.addForce((target - tip.toPoint()) * TIP_DRAG_PULL);
}

void TreeDangler::render() {
    const Node& tip = *_attachBranch->getTipNode();
    _bulbShine->setPosition(tip.toPoint());
    _bulbShine->setScaleXY(SHINE_SCALE);
    const double shineFade = 1 - curveEaseIn(SHINE_FADE_RATE * growProg());
    // Past a third of the growth the curve is fed more than 1, such as 1.5 at half growth, so the
    // clamp keeps the alpha within 0 to 1.
    _bulbShine->setAlpha(clampToUnit(_attachBranch->getBulbGrowth() * shineFade));
    if (_isGrowing || _isGrown) renderForm();
}

// An override that does not call this leaves _defaultForm null, so it must override setFormScale
// and renderForm as well.
void TreeDangler::buildForm() {
    _defaultForm = _container->addFgClip(make<Shape>());
    _defaultForm->graphics().beginFill(0xFFFFFF);
    _defaultForm->graphics().drawCircle(DEFAULT_FORM_RADIUS);
    _defaultForm->graphics().endFill();
}

void TreeDangler::setFormScale(double scale) {
    _defaultForm->setScaleXY(curveEaseOut(scale));
}

void TreeDangler::renderForm() {
    _defaultForm->setPosition(_pos);
}

} // namespace quillory::letter_t
