/*
 * Wraps the model's straight outline round the bent centre line and fills it in one colour. A
 * render normalises the centre line before wrapping, since the wrap follows it, and then fills one
 * band or several, depending on the sharpest bend.
 */
#include "letters/h/hand/finger_render.h"

#include "display/draw_util.h"
#include "geometry/bezier/bezier_util.h"

namespace quillory::letter_h {

namespace {

constexpr int CENTER_LINE_DENSITY = 5;

/// A bent outline may fold over itself, so it is filled in bands that close across the finger.
constexpr double MAX_UNBANDED_BEND = PI / 8;
constexpr int NUM_BANDS = 11;

} // namespace

FingerRender::FingerRender(Ref<FingerModel> model, int color) : _model(std::move(model)), _color(color) {
    _model->setHitForm(*this);
}

void FingerRender::render() {
    BezierPath& centerLine = _model->getBezierSpine();
    centerLine.setNormalizationDensity(CENTER_LINE_DENSITY);
    centerLine.initNormalize();
    BezierUtil::copyWrapShapePointArrayAroundBezierSegment(_model->getBezierSkinPoints(), _drawPoints,
                                                           centerLine);
    graphics().clear();
    const int numBands = _model->getMaxBend() > MAX_UNBANDED_BEND ? NUM_BANDS : 1;
    for (int band = 0; band < numBands; ++band)
        drawBand(band, numBands);
    graphics().endFill();
}

void FingerRender::drawBand(int band, int numBands) {
    const int last = _drawPoints.count() - 1;
    // A band takes a slice of one side and its mirror on the other, both counted from the root.
    // With 150 points and 11 bands, band 0 runs from 0 to 6.77, which gives points 0 to 7 and 142
    // to 149. Band 1 starts again at point 7, so neighbours share an edge and leave no gap.
    const double from = ratio(band * last, 2 * numBands);
    const double to = ratio((band + 1) * last, 2 * numBands);
    graphics().beginFill(_color);
    DrawUtil::drawPointChainBetweenIndices(graphics(), _drawPoints, true, roundToInt(from),
                                           roundToInt(to) + 1);
    DrawUtil::drawPointChainBetweenIndices(graphics(), _drawPoints, false, roundToInt(last - to),
                                           roundToInt(last - from) + 1);
}

} // namespace quillory::letter_h
