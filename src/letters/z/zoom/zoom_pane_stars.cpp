/*
 * Draws the ring where the zoom ends: a disc with fields of twinkling stars placed far behind it.
 * ZoomPaneStars steps, locates and draws each field, and a field passes its scale to its layers,
 * which all draw into the field's one Graphics. Stars that leave the frame are removed for good
 * while culling is on, so the work shrinks as the scale grows.
 */
#include "letters/z/zoom/zoom_pane_stars.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double NEAREST_FIELD = 100000;
constexpr double FARTHEST_FIELD = 150000;
constexpr double TWINKLE_PERIOD = 400;
constexpr double STAR_PANE_TILT_SHARE = 0.75;
constexpr double SURE_MARGIN = 1;

} // namespace

// drawG is kept by reference, so the Graphics must outlive the layer. Points and colours share an
// index and have to be added and removed together.
ZoomStarFieldLayer::ZoomStarFieldLayer(double width, double height, int count, int starColor, int bgColor,
                                       Graphics& drawG)
    : _drawG(drawG) {
    for (int i = 0; i < count; ++i) {
        const double x = (randomFraction() - 0.5) * width;
        const double y = (randomFraction() - 0.5) * height;
        _starPoints.push({x, y});
        _starColors.push(blendColors(bgColor, starColor, 0.5 + randomFraction() / 2));
    }
}

void ZoomStarFieldLayer::updateRender(double scale, Point2d discCenter, double discRad,
                                      const DisplayObject& hitForm, double frameW, double frameH, bool cull,
                                      double surelyOn) {
    const bool discTest = std::isfinite(discRad) && cull;
    // The disc is brought into unscaled star units: at scale 2, a radius of 100 becomes a reach of
    // 50.
    const Point2d center = discCenter / scale;
    const double reach = discRad / scale;
    // Runs backwards so that removing a star does not make the loop skip the next one.
    for (int i = _starPoints.count() - 1; i >= 0; --i) {
        const Point2d star = _starPoints[i];
        const Point2d p = star * scale;
        if (cull && (std::abs(p.x) >= frameW / 2 || std::abs(p.y) >= frameH / 2)) {
            _starPoints.remove(i);
            _starColors.remove(i);
            continue;
        }
        // Cheap tests come first: the disc's bounding box, then the sure inner circle, and the
        // shape test only for stars between them. Star positions are centred on the frame, so half
        // its size is added for hitTestPoint.
        if (discTest && (std::abs(star.x - center.x) >= reach || std::abs(star.y - center.y) >= reach ||
                         (pointDistance(p, discCenter) >= surelyOn &&
                          !hitForm.hitTestPoint(p.x + frameW / 2, p.y + frameH / 2, true))))
            continue;
        _drawG.beginFill(_starColors[i], _alphaVal);
        _drawG.moveTo(p.x, p.y - STAR_SIZE);
        _drawG.lineTo(p.x + STAR_SIZE, p.y);
        _drawG.lineTo(p.x, p.y + STAR_SIZE);
        _drawG.lineTo(p.x - STAR_SIZE, p.y);
    }
    _drawG.endFill();
}

ZoomStarField::ZoomStarField(const Ref<ThreeDeePoint>& anchor, double spreadDepth, double frameW,
                             double frameH, int starColor, int bgColor, double ageOffset)
    : ThreeDeePart(anchor), _starColor(starColor), _bgColr(bgColor), _paneW(frameW), _paneH(frameH) {
    // Sizes the star rectangle to cover the frame exactly at a scale of perspex / spreadDepth. A
    // ratio of 100 scatters stars over 100 frame widths, which scale 0.01 brings back to one.
    const double spread = spreadDepth / anchor->perspex;
    for (int k = 0; k < NUM_LAYERS; ++k) {
        auto layer = make<ZoomStarFieldLayer>(frameW * spread, frameH * spread, STARS_PER_LAYER, starColor,
                                              bgColor, graphics());
        layer->setAge(TWINKLE_PERIOD * k / NUM_LAYERS + ageOffset);
        panes.push(std::move(layer));
    }
    // Drawing every star once makes room for them all, so that later frames draw without allocating.
    for (const Ref<ZoomStarFieldLayer>& layer : panes)
        layer->updateRender(1, {}, INF, *this, INF, INF, false);
    graphics().clear();
}

void ZoomStarField::step() {
    for (const Ref<ZoomStarFieldLayer>& layer : panes) {
        layer->step(1);
        // Age counts calls, not time: 200 steps raise the curve's input by 1, and neighbouring
        // layers start a third apart.
        layer->setAlpha(curveScurve(layer->getAge() * TWINKLE_RATE));
    }
}

void ZoomStarField::updateRender(Point2d discCenter, double discRad, const DisplayObject& hitForm, bool cull,
                                 double surelyOn) {
    const double scale = anchorPoint->depth();
    // Cleared once here, because each layer adds to the same Graphics.
    graphics().clear();
    for (const Ref<ZoomStarFieldLayer>& layer : panes)
        layer->updateRender(scale, discCenter, discRad, hitForm, _paneW, _paneH, cull, surelyOn);
}

ZoomPaneStars::ZoomPaneStars(int discColor, int starColor, Ref<Palette> letterPalette, double frameW,
                             double frameH)
    : ZoomPaneDisc(discColor), _starColor(starColor), _maxFrameW(frameW), _maxFrameH(frameH),
      _letterPalette(std::move(letterPalette)) {}

void ZoomPaneStars::buildObjects() {
    _starAnchor = make<ThreeDeePoint>(_anchorPoint, 0, _anchorPoint->perspex + _paneLength, 0);
}

void ZoomPaneStars::configDisc(double discRad, double eyeRad) {
    ZoomPaneDisc::configDisc(discRad, eyeRad);
    const double perspective = _anchorPoint->perspex;
    for (int g = 0; g < NUM_FIELDS; ++g) {
        const double behind = blendNumbers(NEAREST_FIELD, FARTHEST_FIELD, ratio(g, NUM_FIELDS - 1));
        // The added term is the distance at which the disc's radius fills half the frame's height:
        // with perspex 1000, radius 400 and height 800 it is 1000. Each field is thus spread for
        // its own distance at that moment.
        auto field = make<ZoomStarField>(_anchorPoint, behind + perspective * _discRad / (_maxFrameH / 2),
                                         _maxFrameW, _maxFrameH, _starColor, _fillColor, 0.1 * g);
        field->setAY(behind);
        _starFields.push(field);
        addBgClip(field);
    }
}

void ZoomPaneStars::updateRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform turned = transform;
    turned.scale(STAR_PANE_TILT_SHARE);
    // Only the base disc gets the scaled transform; the fields and _starAnchor use plain locate().
    ZoomPaneDisc::updateRender(turned);
    stepAndRenderStars(true);
    _starAnchor->locate();
}

void ZoomPaneStars::stepAndRenderStars(bool cull) {
    const double discRad = _discRad * _discAnchor->depth();
    // A star well within the disc's outline is on it; only those near its edge ask the drawing.
    const double surelyOn = cull && discRad > 0 ? innerCircle().radius - SURE_MARGIN : 0;
    for (const Ref<ZoomStarField>& field : _starFields) {
        field->step();
        field->locate();
        // Once the disc is no longer ahead of the eye, an infinite radius switches the disc test
        // off and stars may show across the whole frame.
        field->updateRender(_discAnchor->vPoint(), discRad > 0 ? discRad : INF, *bgDisc, cull, surelyOn);
    }
}

void ZoomPaneStars::setSoloMode() {
    removePart(*bgDisc);
}

} // namespace quillory::letter_z
