/*
 * Draws the striped body from two halves, top and bottom, that paint into shared layers. In each
 * frame updateForm comes first: it blends the stripe angles held by the model and has the halves
 * place their nodes. Then updateRender projects those nodes, empties the layers and paints bands
 * and faces. The mouth methods read the same projected nodes and add to layers that updateRender
 * has just cleared, so they have to follow it.
 */
#include "letters/z/zebra/zebra_render.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/points/point_set.h"
#include "letters/z/zebra/zee_model_zebra.h"
#include "letters/z/zipper/stripe_segments.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"

namespace quillory::letter_z {

namespace {

constexpr double WEB_HALF_WIDTH = 2;

/// Finer curves where the device can afford them; 0 keeps the default.
int faceCurvePoints() {
    // Level 6 falls under the first case as well. A phone at level 2 or 3 gets 0, and the
    // constructor then leaves the curve setting alone.
    const int level = SystemConfig::iPadEquivalent;
    if (level >= 5) return 11;
    if (level == 4) return 9;
    if ((level == 2 || level == 3) && !SystemConfig::isPhoneOrPod) return 7;
    return 0;
}

Point2d projected(const ThreeDeePoint& point) {
    return {point.vx, point.vy};
}

// Fills a four-sided web from the lip's edge to the two teeth corners. The max keeps the lower
// side from rising above the upper one: with corners at y 10 and 5 it takes 8 instead of 7, so
// that end closes to no height instead of crossing over.
void drawWeb(Graphics& graphics, int color, Point2d edge, Point2d topCorner, Point2d bottomCorner) {
    graphics.beginFill(color);
    graphics.moveTo(edge.x, edge.y + WEB_HALF_WIDTH);
    graphics.lineTo(edge.x, edge.y - WEB_HALF_WIDTH);
    graphics.lineTo(topCorner.x, topCorner.y - WEB_HALF_WIDTH);
    graphics.lineTo(bottomCorner.x, std::max(bottomCorner.y + WEB_HALF_WIDTH, topCorner.y - WEB_HALF_WIDTH));
    graphics.endFill();
}

} // namespace

ZebraRender::ZebraRender(const Ref<ThreeDeePoint>& anchor, Ref<ZeeModelZebra> model, double thickness,
                         const Palette& palette, int, int knockOutIndex)
    : ThreeDeePartAlias(anchor), _model(std::move(model)), _mouthColor(palette.getColor("mouth")),
      _outerMouthWebColor(palette.getColor("face.black")), _sideColrWhite(palette.getColor("side.white")),
      _sideColrBlack(palette.getColor("side.black")) {
    // Top first, then bottom: the other methods pick the halves by these positions, 0 and 1.
    _renderHalves.push(make<ZebraRenderHalf>(anchor, _model->topStrip(), thickness, 1, palette));
    _renderHalves.push(make<ZebraRenderHalf>(anchor, _model->bottomStrip(), thickness, -1, palette));
    ZebraRenderHalf& bottom = *_renderHalves[1];
    // The node index becomes a stripe index by whole division: with 4 segments to a stripe, node
    // 22 gives 5, so the bands of stripes 0 to 4 stay and the rest go. The bottom half keeps its
    // bands in stripe order, which this cut relies on.
    bottom.knockOutOuterSidesAfterIndex(knockOutIndex / segsPerStripe());
    if (segsPerStripe() < bottom.getOuterSides().count()) {
        _bottomHalfSideToFlipColors = bottom.getOuterSides()[segsPerStripe()];
        _bottomHalfSideToFlipColors->setSideCheckIndices(_bottomHalfSideToFlipColors->numPoints() - 1, 0, 1);
    }
    setRandomTextureAlignId(frontLayer->graphics());
    setRandomTextureAlignId(outerSideLayer->graphics());
    if (const int points = faceCurvePoints()) frontLayer->graphics().setNumCurvePoints(points);
    if (SystemConfig::iPadEquivalentAtLeast(6)) outerSideLayer->graphics().setNumCurvePoints(11);
    for (const auto& half : _renderHalves) {
        for (const auto& face : half->getFaceSides())
            face->setDrawTarget(frontLayer->graphics());
        _outerSides.concat(half->getOuterSides());
        _outerSides.push(half->getCap());
    }
    for (const auto& side : _outerSides)
        side->setDrawTarget(outerSideLayer->graphics());
}

void ZebraRender::updateRender(const ThreeDeeTransform& transform) {
    for (const auto& half : _renderHalves) {
        half->customLocate(transform);
        half->locateAllPoints(transform);
    }
    // Colour 1 is the one the half fills its bands with, so it has to be settled after the points
    // are located and before the halves render.
    if (_bottomHalfSideToFlipColors)
        _bottomHalfSideToFlipColors->setSideColor(
            1, _bottomHalfSideToFlipColors->evalSideCheck() == 1 ? _sideColrWhite : _sideColrBlack);
    outerSideLayer->graphics().clear();
    // The halves paint nothing here, so the mouth's inside must be drawn again after every call.
    bgLayer->graphics().clear();
    frontLayer->graphics().clear();
    for (const auto& half : _renderHalves)
        half->render();
}

/// The angle arrays are the model's, changed in place until it next reshapes.
void ZebraRender::updateForm(double inflation) {
    FloatArray& top = _model->getMidAngleArrayTop();
    FloatArray& bottom = _model->getMidAngleArrayBtm();
    if (inflation < 1) {
        // Both old angles are read before either is written. At inflation 0 both halves get the
        // same angle, midway between the two; at 0.5 the weights are 0.75 and 0.25; from 1 on the
        // angles stay as the model made them. A second call without a reshape in between would
        // draw the two closer again.
        for (int i = 0; i < top.count(); ++i) {
            const double a = top[i];
            const double b = bottom[i];
            top[i] = blendAngle(b, a, 0.5 + 0.5 * inflation);
            bottom[i] = blendAngle(b, a, 0.5 - 0.5 * inflation);
        }
    }
    _renderHalves[0]->updateForm(top);
    _renderHalves[1]->updateForm(bottom);
}

// Only stored by the halves, so it shows from the next updateForm on.
void ZebraRender::setTwist(int firstIndex, int lastIndex, double twist) {
    for (const auto& half : _renderHalves)
        half->setTwist(firstIndex, lastIndex, twist);
}

void ZebraRender::drawInnerMouthEdge(int count) {
    Graphics& graphics = bgLayer->graphics();
    graphics.beginFill(_mouthColor);
    for (const auto& half : _renderHalves)
        half->drawInnerMouthEdge(graphics, count);
    graphics.endFill();
}

void ZebraRender::drawMouthGap(int count) {
    Graphics& graphics = bgLayer->graphics();
    drawMouthGap(graphics, _renderHalves[0]->getInnerPointsNear(), _renderHalves[1]->getInnerPointsNear(),
                 count);
    drawMouthGap(graphics, _renderHalves[0]->getInnerPointsFar(), _renderHalves[1]->getInnerPointsFar(),
                 count);
}

void ZebraRender::drawMouthGap(Graphics& graphics, const ThreeDeePointSet& upper,
                               const ThreeDeePointSet& lower, int count) const {
    // Runs out along the upper lip and back along the lower one, through count + 1 nodes of each,
    // so count has to stay below the number of nodes.
    graphics.beginFill(_mouthColor);
    graphics.moveTo(projected(*upper[0]));
    for (int n = 1; n <= count; ++n)
        graphics.lineTo(projected(*upper[n]));
    for (int n = count; n >= 0; --n)
        graphics.lineTo(projected(*lower[n]));
    graphics.endFill();
}

void ZebraRender::drawMouthCornerWebbing(int index, const MouthCorners& topTeeth,
                                         const MouthCorners& bottomTeeth) {
    const ZebraRenderHalf& top = *_renderHalves[0];
    // The near web lies on the band's layer and the far one behind it with the mouth's inside.
    // Both start from the top half's node, as the lips meet at this index.
    drawWeb(outerSideLayer->graphics(), _outerMouthWebColor, projected(*top.getInnerPointsNear()[index]),
            topTeeth.near, bottomTeeth.near);
    drawWeb(bgLayer->graphics(), _mouthColor, projected(*top.getInnerPointsFar()[index]), topTeeth.far,
            bottomTeeth.far);
}

void ZebraRender::setMouthColorsToActive() {
    for (const auto& half : _renderHalves)
        half->setMouthColorsToActive();
}

void ZebraRender::pruneOutOffscreenSides(const DisplayObject& container) {
    for (const auto& half : _renderHalves)
        half->pruneOutOffscreenSides(container);
}

Ref<PointSet> ZebraRender::getTopStripePoints(int stripe, int count, const CurveHandler* curve) const {
    return _renderHalves[0]->getStripeVizPoints(stripe, count, curve);
}

} // namespace quillory::letter_z
