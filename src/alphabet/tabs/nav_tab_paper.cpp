/*
 * Draws a tab as an icon with a torn hole over it and a form floating inside the hole. The base
 * render places the hole and the icon, then updateInnerForms places the form and its shadow,
 * reading the rotation that the icon has just been given. Forms are drawn once and afterwards
 * moved, scaled and tinted.
 */
#include "alphabet/tabs/nav_tab_paper.h"

#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "timing/curves.h"

namespace quillory {

NavTabPaper::NavTabPaper() {
    // Hidden until a render gives the hole a size other than 0.
    _haloShape->setVisible(false);
}

void NavTabPaper::drawForm(Shape& shape, const BezierGroup& form, int color) {
    shape.graphics().clear();
    form.drawWithPointDistro(shape.graphics(), color);
}

void NavTabPaper::drawInnerForms(const BezierGroup& form, int color) {
    drawForm(*_innerForm, form, color);
    drawForm(*_innerFormShadow, form, 0x000000);
}

void NavTabPaper::resetHalo() {
    _haloShape->reset(getCurrPos() + Point2d{_haloOffsetTween.init.x, _haloOffsetTween.init.y});
}

void NavTabPaper::onIconColorManualUpdate() {
    tintFully(*_iconShape, getIconColor());
}

void NavTabPaper::render(TabProgress prog) {
    NavTab::render(prog);
    updateInnerForms();
}

Point3d NavTabPaper::getHaloOffset(TabProgress) const {
    // The progress passed in is ignored in favour of the counters. The explosion skips the S-curve
    // that ease applies, so the hole spreads on a different curve from the form's.
    TabProgress prog = getEasedProgress();
    prog.explode = Curves::easeOut(getExplodeProg());
    return NavTab::getHaloOffset(prog);
}

void NavTabPaper::updateIcon(double alpha, double rotation) {
    onIconColorManualUpdate();
    // Expand and explode are left at zero, so the icon stays at its active place while the form
    // moves away.
    updateShape(*_iconShape, deriveCurrPos({.active = ease(getActiveProg())}), alpha, rotation);
}

void NavTabPaper::redrawHalo(Point2d center, double radius) {
    _haloShape->step(center, isGrowing(), radius);
    _haloShape->updateRender(getHaloColor(), _bgColor);
}

void NavTabPaper::updateInnerForms() {
    const auto [active, expand, explode] = getEasedProgress();
    // Active is fixed at 1, so the form does not grow in with the icon. It starts from the active
    // place.
    updateShape(*_innerForm, deriveCurrPos({1, expand, explode}), 1, _iconShape->radRote());

    // As the form lifts, its shadow drifts and pales; halfway through the explosion it is gone.
    ShortCuts::matchClips(*_innerFormShadow, *_innerForm);
    // With the default offset the shadow moves from (1.5, 3) to (5, 10) as the tab expands.
    _innerFormShadow->setPosition(_innerForm->position() +
                                  getShadowFloatOffset(blendNumbers(0.3, 1, expand)));
    _innerFormShadow->setAlpha(blendNumbers(0.34, 0.2, expand) * (1 - std::min(2 * explode, 1.0)));
}

} // namespace quillory
