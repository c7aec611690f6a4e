/*
 * Draws arrow-shaped tabs inside a shell and slides that shell out from an edge. The base class
 * moves the slide on in `step` while the tab is active, and its subclasses decide when the
 * callback is called: one at the touch, the other after a long enough hold. `xDir` multiplies the
 * horizontal measures, so a single set of drawing code serves both edges.
 */
#include "alphabet/info/spare/info_slider_tab.h"

#include "alphabet/modal/info_button.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double SHAFT_HEIGHT = 60;
constexpr double EDGE_SPACING = 10;

} // namespace

InfoSliderTab::InfoSliderTab(Callback callback, int xDir, double totalWidth)
    : _onTouchCallback(std::move(callback)),
      _touchHandler(TouchHandler::makeForDisplayObject(*this, bind([this] { onTouch(); }))), _xDir(xDir),
      _totalWidth(totalWidth) {
    setIntro(0);
}

// The tip sits at x 0. With a width of 200 and `xDir` 1 the shaft runs from 30 to 200; with -1 the
// negative width draws it from -30 to -200.
Ref<Shape> InfoSliderTab::addArrow(int color, double alpha) {
    const Ref<Shape> arrow = _slideShell->addChild(make<Shape>());
    const double neck = ARROW_HEAD_WIDTH * _xDir;
    Graphics& pen = arrow->graphics();
    pen.beginFill(color, alpha);
    pen.drawRect(neck, -SHAFT_HEIGHT / 2, _totalWidth * _xDir - neck, SHAFT_HEIGHT);
    pen.beginFill(color, alpha);
    pen.tracePolygon({{neck, -ARROW_HEAD_HEIGHT / 2}, {neck, ARROW_HEAD_HEIGHT / 2}, {0, 0}});
    return arrow;
}

void InfoSliderTab::addLabel(std::string_view image, int color) {
    // Halfway between the neck and a point 10 short of the shaft's end: for a width of 200,
    // between 30 and 190, at 110.
    addTintedImage(*_slideShell, image, color,
                   {(_totalWidth - EDGE_SPACING + ARROW_HEAD_WIDTH) / 2 * _xDir, 0});
}

// The position is taken from the counter here, so the effect of `initIntroed` shows at the next
// step of an active tab.
void InfoSliderTab::step() {
    if (!isActive()) return;
    _introCounter.step();
    setIntro(_introCounter.getProg());
}

void InfoSliderTab::setIntro(double prog) {
    // For a width of 200 and `xDir` 1 the shell goes from -200, with the whole arrow behind the
    // edge, to 10.
    _slideShell->setX(blendNumbers(-_totalWidth, EDGE_SPACING, Curves::easeOut(prog)) * _xDir);
}

InfoSliderTabAbout::InfoSliderTabAbout(Callback callback, int xDir, double totalWidth, const Palette& palette)
    : InfoSliderTab(std::move(callback), xDir, totalWidth) {
    addArrow(palette.getColor("bg"));
    _fill = addArrow(palette.getColor("fill"), 0.9);
    _fill->setVisible(false);
    addLabel("info", palette.getColor("label"));
}

void InfoSliderTabAbout::onTouch() {
    _fill->setVisible(true);
    InfoSliderTab::onTouch();
}

InfoSliderTabParents::InfoSliderTabParents(Callback callback, int xDir, double totalWidth,
                                           const Palette& palette)
    : InfoSliderTab(std::move(callback), xDir, totalWidth) {
    // The mask is an arrow of the same outline, which trims the rectangular bar to the tab's
    // shape.
    _fillBar->setTextureMask(addArrow(0x000000).get());
    addArrow(palette.getColor("bg"));
    _slideShell->addChild(_fillBar);
    _fillBar->graphics().beginFill(palette.getColor("fill"), 0.5);
    _fillBar->graphics().drawRect(0, -ARROW_HEAD_HEIGHT / 2, -totalWidth * xDir, ARROW_HEAD_HEIGHT);
    // The bar's origin is at the far end of the shaft, so scaling it grows the fill toward the
    // tip. At half progress and a width of 200 it covers x 100 to 200.
    _fillBar->setX(totalWidth * xDir);
    addLabel("info", palette.getColor("label"));
}

// Once full, the counter is not stepped while the tab is active, so the callback repeats even if
// the finger lifts, until the tab is deactivated.
void InfoSliderTabParents::step() {
    InfoSliderTab::step();
    _fillBar->setScaleX(_fillCounter.getProg());
    if (_fillCounter.isComplete() && isActive())
        _onTouchCallback(true);
    else
        _fillCounter.step(_touchHandler->isEngaged() ? 1 : -2);
}

} // namespace quillory
