/*
 * Draws one jellyfish from its model on each render: first the bell, then, while the model is
 * active, the tails. The bell has to come first, because drawTail asks it whether its mouth shows
 * and how wide that mouth looks. Each tail is laid out afresh and then split among the three tail
 * layers, which are emptied together before the first is drawn.
 */
#include "letters/j/jellyfish/jellyfish_render.h"

#include "data/palette.h"
#include "display/color_tools.h"

namespace quillory::letter_j {

namespace {

constexpr double MAX_TAIL_FADE = 0.5;
constexpr double HIDDEN_SHARE = 0.1; ///< Of a tail behind the bell: its start might show beyond the apex.
constexpr double WIDE_MOUTH = 0.3;   ///< From this squish on, the tails pass in front of the bell's rim.

} // namespace

JellyfishRender::JellyfishRender(const Ref<ThreeDeePoint>& anchor, Ref<const JellyfishModel> model,
                                 const Palette& palette, int bgColor)
    : ThreeDeePart(anchor), head(make<JellyfishRenderHead>(anchor, palette)), _model(std::move(model)),
      _tailColor(palette.getColor("tail")), _innerColor(palette.getColor("inner")), _bgColor(bgColor) {
    for (const SimpleInkinChain3d& chain : _model->tailChains())
        _tails.push(make<JellyfishTailStrand>(anchor, chain));
    addChild(_aftTails);
    addChild(head);
    addChild(_maskedTails)->setTextureMask(head->tailMask.get());
    addChild(_foreTails);
    setDepthPoint(head->anchorPoint);
}

void JellyfishRender::setTint(int color, double fraction) {
    for (const auto& layer : getChildren())
        layer->setTint(color, fraction);
}

void JellyfishRender::customRender(const ThreeDeeTransform& view) {
    head->setGlowProg(_model->getDragProg());
    head->setCoords(_model->getPos());
    head->customLocate(view);
    // The facing turn goes into a copy of the view, since drawTails still needs the plain one.
    head->render(ThreeDeeTransform(view).insertTransform(_model->getFacingTransform()),
                 _model->getHeadBezier());
    if (_model->isActive()) drawTails(view);
}

// Runs in a straight line from the front of the ring to its back: with a radius of 10, a tail at
// -10 gets 0, one at 0 gets 0.25 and one at 10 gets 0.5. A ring without radius gets the middle
// value, which avoids a division by zero.
double JellyfishRender::getTailFade(double behind, double ringRadius) {
    if (ringRadius == 0) return MAX_TAIL_FADE / 2;
    return clampToUnit(MAX_TAIL_FADE * (ringRadius + behind) / (2 * ringRadius));
}

void JellyfishRender::drawTails(const ThreeDeeTransform& view) {
    for (Shape* layer : {_aftTails.get(), _maskedTails.get(), _foreTails.get()})
        layer->graphics().clear();
    head->tailMask->setCompoundMode(_model->isEmerging());

    // This sorts by the depths of the previous layout, as update() sets the new ones inside the
    // loop.
    _tails.sortOn([](const auto& tail) { return tail->depth(); });
    for (const auto& tail : _tails) {
        const double behind =
            view.getValuesFromPoint(tail->getBasePointPos() - _model->getTailCenterPoint()).y;
        tail->update(_model->getFacingTransform(), view, _model->getOscVal());
        drawTail(*tail, blendColors(_tailColor, _bgColor, getTailFade(behind, _model->controlPointRad())));
    }
}

void JellyfishRender::drawTail(const JellyfishTailStrand& tail, int color) {
    if (!head->bottomVisible()) return tail.drawTailSection(_aftTails->graphics(), color, HIDDEN_SHARE, 1);

    const double inside = tail.getInnerShare();
    const bool isGrown = !_model->isEmerging();
    const bool passesRim = isGrown && std::abs(head->getEndSegment().squish) > WIDE_MOUTH;
    tail.drawBlendedTailSection(_maskedTails->graphics(), _innerColor, color, 0, inside);
    tail.drawTailSection((passesRim ? _foreTails : _maskedTails)->graphics(), color, inside, 1);
    // The mask cuts a tail off at the mouth, so a second, whole copy behind the bell shows the
    // part that hangs past a narrow rim.
    if (isGrown && !passesRim) tail.drawTailSection(_aftTails->graphics(), color, 0, 1);
}

} // namespace quillory::letter_j
