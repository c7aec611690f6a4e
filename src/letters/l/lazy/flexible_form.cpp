/*
 * Drives a letter of two pieces, stem and foot, by giving both the same progress in throw, slump,
 * snore and outro. After the throw, stepLazy picks one of the other three for the frame, from the
 * slump's counter and the outro's progress. The drag barrier is a list of its own, so the steps
 * that move the stem's skin in the throw and the slump rebuild it. Drawing is separate:
 * updateRender follows the steps and lays the shadow between the ends of the pieces.
 */
#include "letters/l/lazy/flexible_form.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

// A finger presses the body in at twice the rate at which it rises again.
constexpr double SINK_RATE = 0.5;
constexpr double RISE_RATE = -0.25;
constexpr int BARRIER_STEPS_ACROSS_TOP = 6;

} // namespace

FlexibleForm::FlexibleForm(const Ref<ThreeDeePoint>& anchor, double thickness, const Colors& colors)
    : _stem(anchor, "left", thickness,
            {.face = colors.face, .aft = colors.underside, .fore = colors.side, .cap = colors.side}),
      _foot(anchor, "right", thickness,
            {.face = colors.face, .aft = colors.side, .fore = colors.underside, .cap = colors.side}),
      _shadow(ThreeDeeLooseShape::makeWithNumPoints(anchor, 4)), _thickness(thickness) {
    _stem.addToContainer(*this);
    _foot.addToContainer(*this);
    _shadow->setColor(colors.shadow);
    updateDragBarrier();
}

void FlexibleForm::stepEmit(double prog) {
    _stem.setEmitProg(prog);
    _foot.setEmitProg(prog);
    updateDragBarrier();
}

void FlexibleForm::updateDragBarrier() {
    _dragBarrier.match(_stem.getAftSkin());
    // Adds five points, at 1/6 to 5/6 of the way from the left corner to the right. The skin ends
    // at the left corner, so the reversed list runs across the top first and then along the skin.
    for (int i = 1; i < BARRIER_STEPS_ACROSS_TOP; ++i)
        _dragBarrier.push(blendPoint2d(getLeftHatchCornerCoords(), getRightHatchCornerCoords(),
                                       ratio(i, BARRIER_STEPS_ACROSS_TOP)));
    _dragBarrier.reverse();
}

void FlexibleForm::stepLazy(bool ready, double outroProg, bool pressed) {
    // An outro progress has no effect until the slump is complete.
    if (!lazyComplete())
        stepCollapse(ready);
    else if (outroProg > 0)
        stepOutro(outroProg);
    else
        stepSnore(pressed);
}

void FlexibleForm::stepCollapse(bool ready) {
    _collapseCounter.booStep(ready);
    const double slump = curveScurve(curveEaseOut(getLazyProg()));
    _stem.setTransformProg(slump);
    _foot.setTransformProg(slump);
    updateDragBarrier();
}

/// The letter breathes in and out once for each play of its snore.
void FlexibleForm::stepSnore(bool pressed) {
    // The sound's own progress sets the breath, so a longer recording breathes more slowly.
    const double breath = curveBell(sustainSound("lazy.snore", 1).first().getProgress());
    _depressCounter.step(pressed ? SINK_RATE : RISE_RATE);
    const double press = curveEaseOut(curveScurve(getDepressProg()));
    _stem.setSnoreProg(breath, press);
    _foot.setSnoreProg(breath, press);
}

void FlexibleForm::stepOutro(double prog) {
    _stem.setOutroProg(prog);
    _foot.setOutroProg(prog);
    _foot.setOutroColorBlend(prog);
    _shadow->setAlpha(1 - prog);
}

void FlexibleForm::updateRender(const ThreeDeeTransform& view) {
    _stem.updateRender(view);
    _foot.updateRender(view);

    // The corners lie at z 0, half the thickness to either side: a thickness of 40 puts them at y
    // 20 and -20.
    const double right = _foot.getForeSkin().last().x;
    const double left = _stem.getAftSkin().last().x;
    const double reach = _thickness / 2;
    _shadow->getPoint(0)->setCoords(right, reach, 0);
    _shadow->getPoint(1)->setCoords(right, -reach, 0);
    _shadow->getPoint(2)->setCoords(left, -reach, 0);
    _shadow->getPoint(3)->setCoords(left, reach, 0);
    _shadow->customLocatePoints(view);
    _shadow->drawShape();
}

} // namespace quillory::letter_l
