/*
 * Builds the paper tabs that stand in the stage's corners and gives them their places, sizes and
 * alphas. A constructor scales and draws the forms, then an arrangeDefault picks numbers for the
 * screen and hands them to arrange, which sets the tweens and timers and renders the first state.
 * The stage values run in the order init, active, expand, explode. Later changes of colour or fade
 * reach the shapes through render or a direct tint.
 */
#include "alphabet/tabs/corner_tabs.h"

#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/settings.h"
#include "runtime/system_config.h"

namespace quillory {
namespace {

/// A place on the diagonal from the top left corner, with a size.
constexpr Point3d onDiagonal(double inset, double size) {
    return {inset, inset, size};
}

} // namespace

NavTabPaperBezier::NavTabPaperBezier(BezierGroup& form, const TabLook& look) {
    // This changes the caller's group in place, so passing the same group to a second tab would
    // scale it twice.
    form.scalePoints(look.scale);
    drawForm(*_iconShape, form, 0xFFFFFF);
    drawInnerForms(form, look.innerColor);
    setHaloColor(look.haloColor);
}

void NavTabPaperBezier::setIconColor(int color) {
    // The base call stores the colour, and the next one puts it on the shape without waiting for a
    // render.
    NavTabPaper::setIconColor(color);
    onIconColorManualUpdate();
}

void NavTabPaperBezierCorner::arrangeDefault() {
    const double scale = AlphabetSettings::MENU_ICON_SCALE;
    const bool isWide = SystemConfig::isWidePhoneLikeX;
    // Halo offsets count from the tab's own place. At scale 1 on a narrower screen the tab moves
    // from 206 to 312.5 while the offset goes from -50 to -156.5, so the hole stays centred at
    // 156.
    const double resting = scale * (isWide ? 250 : 206);
    const double expanded = scale * (isWide ? 300 : 312.5);
    const double hole = scale * (isWide ? 144 : 156);
    arrange({.positions = {onDiagonal(resting, 0.9), onDiagonal(resting, 0.9), onDiagonal(expanded, 1.5),
                           onDiagonal(expanded, 0)},
             .haloAtRest = onDiagonal(hole - resting, 0),
             .haloExpanded = onDiagonal(hole - expanded, 12.25 * scale),
             .alphas = {0, 1, 1, 1},
             .activeLength = 30});
}

void NavTabPaperBezierCorner::arrange(const Layout& layout) {
    // The offset is added to the tab's place, so it has to lead from the explode position to the
    // centre. With a centre of (512, 384) and a tab at (978, 55) it is (-466, 329).
    const Point2d toCenter =
        FrameBounds::center() - Point2d{layout.positions.explode.x, layout.positions.explode.y};
    // This comes before the halo offsets, because setting those resets the halo at the current
    // position.
    setOrientation(layout.positions);
    setHaloOffsets({layout.haloAtRest, layout.haloAtRest, layout.haloExpanded,
                    withSize(toCenter, getExplodedHaloSize())});
    // The base copy keeps the unfaded alphas for setIconAlpha to scale.
    _alphas = _baseAlphas = layout.alphas;
    initTimers(layout.activeLength);
    render({});
}

// Works from the base alphas, so calling it twice with 0.5 gives half, not a quarter.
void NavTabPaperBezierCorner::setIconAlpha(double alpha) {
    _alphas = {_baseAlphas.init * alpha, _baseAlphas.active * alpha, _baseAlphas.expand * alpha,
               _baseAlphas.explode * alpha};
}

void NavTabPaperBezierCornerPortalToMenu::setIconColor(int color) {
    _iconColor = color;
    // The new colour shows at the next stepAndRender, even if the tab is at rest.
    _forceUpdateFlag = true;
}

void NavTabPaperBezierCornerPortalToMenu::reset() {
    // The fade counter keeps its count, so an icon that had faded comes back over the next steps.
    _iconVisible = true;
    NavTabPaperBezierCorner::reset();
}

void NavTabPaperBezierCornerPortalToMenu::onTouch(const Ref<TouchTracker>& tracker) {
    if (_iconVisible) NavTabPaperBezierCorner::onTouch(tracker);
}

void NavTabPaperBezierCornerPortalToMenu::step() {
    NavTabPaperBezierCorner::step();
    if (!_iconFadeCounter.stepCheck(signFromBool(_iconVisible))) return;
    setIconAlpha(_iconFadeCounter.getProg());
    // A fade changes none of the tab's progress values, so without the flag a resting tab would
    // not be redrawn.
    _forceUpdateFlag = true;
}

NavTabPaperBezierCornerForMenuScreen::NavTabPaperBezierCornerForMenuScreen(BezierGroup& innerForm,
                                                                           BezierGroup& icon,
                                                                           const TabLook& look)
    : NavTabPaperBezierCorner(innerForm, look) {
    // The base constructor has already drawn the inner form as the icon, and this drawing replaces
    // it. The two groups must differ, or the shared one would be scaled twice.
    icon.scalePoints(look.scale);
    drawForm(*_iconShape, icon, 0xFFFFFF);
}

void NavTabPaperBezierCornerForMenuScreen::arrangeDefault() {
    const double scale = AlphabetSettings::TITLE_ICON_SCALE;
    const double resting = scale * (SystemConfig::isWidePhoneLikeX ? 221 : 212);
    const double expanded = scale * 282;
    // The size starts at 0 with full alpha, so this tab grows in instead of fading in.
    arrange({.positions = {onDiagonal(resting, 0), onDiagonal(resting, 0.9), onDiagonal(expanded, 1.3),
                           onDiagonal(expanded, 1.3)},
             .haloAtRest = onDiagonal(147 * scale - resting, 0),
             .haloExpanded = onDiagonal(-135 * scale, 10.5 * scale),
             .alphas = {1, 1, 1, 0},
             .activeLength = 15});
}

void NavTabPaperBezierCornerForMenuScreen::updateInnerForms() {
    NavTabPaperBezierCorner::updateInnerForms();
    // The expand and explode sizes are equal here, so the shrinking comes from this factor: 0.5 at
    // an eased explosion of 0.25, and 0 from 0.5 on. The base call sets the scale afresh each
    // time, so the factor does not build up.
    const double scale = _innerForm->scaleX() * clampToUnit(1 - 2 * getEasedProgress().explode);
    _innerForm->setScaleXY(scale);
    _innerFormShadow->setScaleXY(scale);
}

void NavTabPaperBezierCornerForTitleScreen::arrangeDefault() {
    // These are stage coordinates, not multiplied by an icon scale. The expanded hole is centred
    // on the tab with a radius of 1.6 * 50 = 80.
    arrange({.positions = {{997, 33, 1}, {997, 33, 0.825}, {978, 55, 1.5}, {978, 55, 1}},
             .haloExpanded = {0, 0, 1.6},
             .alphas = {0, 1, 1, 0},
             .activeLength = 30});
}

void NavTabPaperBezierCornerForInfoScreen::arrangeDefault() {
    arrange({.positions = {{38, 39, 0}, {38, 39, 0.825}, {51, 51, 1.5}, {51, 51, 1}},
             .haloExpanded = {0, 0, 1.6},
             .alphas = {1, 1, 1, 0},
             .activeLength = 15});
}

} // namespace quillory
