/*
 * Samples an outline into a ring of lid points and fills that ring as the white, shown or hidden
 * together with the pupil. The flat eye draws the ring as stored, while the 3-D eye first sends
 * its points through the transform. Construction ends with the eye shut, so nothing is drawn until
 * an opening above 0 is set.
 */
#include "parts/eye_form.h"

#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "geometry/bezier/bezier_path.h"

namespace quillory {

EyeForm::EyeForm(Ref<BezierPath> outline, const Style& style)
    : EyeForm(std::move(outline), style, makeCircleShape(style.pupilColor, style.scale * style.pupilSize)) {}

EyeForm::EyeForm(Ref<BezierPath> outline, const Style& style, Ref<Shape> pupil)
    : _outline(std::move(outline)), _style(style), _pupil(std::move(pupil)) {
    setOpenFrac(0);
}

void EyeForm::setOpenFrac(double frac) {
    _form->setVisible(frac > 0);
    _pupil->setVisible(frac > 0);
    // The ring does not depend on the size of the opening, so a repeated value skips sampling.
    // Shutting returns before the exchange, so reopening at the old value reuses the ring.
    if (!visible() || std::exchange(_openFrac, frac) == frac) return;

    // Sampling starts halfway round: with 4 points per lid, i = 0 takes 4/8 and i = 4 takes 0/8.
    const int count = 2 * _style.pointsPerLid;
    for (int i = 0; i < count; ++i)
        _lids.set(i,
                  _outline->getPointAtFrac(ratio((i + _style.pointsPerLid) % count, count)) * _style.scale);
}

void EyeForm::render2d() {
    if (visible()) drawWhite(_lids);
}

void EyeForm::drawWhite(const PointArray& screenPoints) {
    Graphics& graphics = _form->graphics().clearAndFill(_style.whiteColor);
    DrawUtil::drawPointCircuit(graphics, screenPoints);
}

EyeForm3d::EyeForm3d(const Ref<ThreeDeePoint>& anchor, Ref<BezierPath> outline, const Style& style)
    : EyeForm(std::move(outline), style, make<ThreeDeeDisc>(anchor, style.scale * style.pupilSize)),
      _lidPoint(anchor) {
    pupilDisc().setColor(style.pupilColor);
}

void EyeForm3d::render3d(const ThreeDeeTransform& transform) {
    if (!visible()) return;
    _screenPoints.clear();
    for (const Point2d point : _lids) {
        _lidPoint.setCoords(point.x, 0, -point.y);
        _lidPoint.customLocate(transform);
        _screenPoints.push(_lidPoint.vPoint());
    }
    drawWhite(_screenPoints);
    pupilDisc().locateAndRender(transform);
}

} // namespace quillory
