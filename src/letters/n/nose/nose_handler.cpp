/*
 * Moves, clips and draws the nose, and swells its bulb under a finger. setEmerge and step change
 * the state: how far out the nose is, whether it needs its mask, and how far the bulb has swollen.
 * updateRender turns that state into a picture, locating the guide points first, because the mask,
 * the choice of drawing and the placement all read their screen positions. Touch callbacks just
 * switch the inflating flag and play sounds; the bulb itself moves in step.
 */
#include "letters/n/nose/nose_handler.h"

#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

/// The drawing stands this far below its origin, which sits on the side this far above the letter's foot.
constexpr double FORM_OFFSET = 150;
// At progress 0 the anchor sits this far back along its x axis, and it reaches 0 when the nose is
// fully out.
constexpr double HIDDEN_DEPTH = 170;
constexpr double MASK_REACH = 120;
constexpr double INFLATE_SPRING = 0.02;
constexpr Point3d LOOK_TARGET{200, 0, -50};

} // namespace

// The guides are built on the anchor, one unit along each axis, so they follow it as it slides.
// The anchor must therefore stay declared ahead of them in the class.
NoseHandler::NoseHandler(const Config& config)
    : _form(make<Nose_PointVersion>(*config.palette, FORM_OFFSET)), _baseAlignmentPoint(config.baseAlignment),
      _topAlignmentPoint(config.topAlignment),
      _anchorPoint(make<ThreeDeePoint>(config.baseAlignment, 0, config.depthOffset, FORM_OFFSET)),
      _maskGuidePoint(make<ThreeDeePoint>(_anchorPoint, 1, 0, 0)),
      _lookTargetPoint(make<ThreeDeePoint>(_anchorPoint, LOOK_TARGET)),
      _matrixGuidePointY(make<ThreeDeePoint>(_anchorPoint, 0, 1, 0)),
      _matrixGuidePointZ(make<ThreeDeePoint>(_anchorPoint, 0, 0, 1)), _maskBasePoints(config.maskBase.copy()),
      _onNoseInflate(config.onInflate), _letterFace(config.letterFace) {
    _touchHandler = make<TouchHandler>(
        *config.touchSpace,
        TouchInterface(bind(&NoseHandler::hitTestNose), TouchDepthHandler::displayDepth, *_form),
        bind(&NoseHandler::onTouchBegin), bind(&NoseHandler::onTouchEnd), "nose");
    _touchHandler->setReserve(false);
    _touchHandler->setPickup(false);
    _touchHandler->setSticky(true);
}

void NoseHandler::setEmerge(double prog) {
    _anchorPoint->x = HIDDEN_DEPTH * curveEaseOut(prog) - HIDDEN_DEPTH;
    _drawMask = prog < 1;
    _prog = prog;
}

void NoseHandler::onTouchBegin(const Ref<TouchTracker>&) {
    _isInflating = true;
    fireSound("nose.inflate");
}

void NoseHandler::onTouchEnd(const Ref<TouchTracker>&) {
    if (_isInflating) fireSound("nose.deflate");
    _isInflating = false;
}

void NoseHandler::step() {
    _inflateCounter.setSpringK(INFLATE_SPRING);
    _inflateCounter.stepToTarget(_isInflating ? 1 : 0);
    // A swelling bulb at 0.3 reports +1 on every step until it reaches half; at exactly half
    // neither line reports.
    if (_isInflating && _inflateCounter.getProg() < 0.5) _onNoseInflate(1);
    if (!_isInflating && _inflateCounter.getProg() > 0.5) _onNoseInflate(-1);
}

bool NoseHandler::hitTestNose(double x, double y, bool shapeFlag) {
    if (_letterFace && _letterFace->hitTestPoint(x, y, true)) return false;
    return _form->hitTestPoint(x, y, shapeFlag);
}

// Turns the screen so that the Z guide lies along positive y, then reads the Y guide: its x share
// of the depth is the cosine of the turn, its y the lift. With the anchor at the origin, guideZ at
// (0, 1), guideY at (0.5, 0.2) and a depth of 1, the result is a third of PI and 0.2. Without the
// clamp, a share beyond 1 would make acos return NaN.
Point2d NoseHandler::viewTurn(Point2d anchor, Point2d guideY, Point2d guideZ, double depth) {
    const double upright = PI / 2 - vectorAngle(guideZ - anchor);
    const Point2d depthward = rotatePoint(guideY - anchor, upright);
    return {std::acos(std::clamp(depthward.x / depth, -1.0, 1.0)), depthward.y};
}

void NoseHandler::updateRender(const ThreeDeeTransform& transform) {
    const Point3d base = _baseAlignmentPoint->toPoint3d();
    const Point3d top = _topAlignmentPoint->toPoint3d();
    // Leans the nose with the edge it stands on. An upright edge, with top.x equal to base.x and
    // top.z above base.z, gives an angle of PI / 2 and so no extra rotation.
    const ThreeDeeTransform onEdge = ThreeDeeTransform(transform).insertRotation(
        rote3dAboutY(std::atan2(top.z - base.z, top.x - base.x) - PI / 2));
    for (ThreeDeePoint* point : {_anchorPoint.get(), _matrixGuidePointY.get(), _matrixGuidePointZ.get(),
                                 _lookTargetPoint.get(), _maskGuidePoint.get()})
        point->customLocate(onEdge);

    drawMask();
    const Point2d turn = viewTurn(_anchorPoint->vPoint(), _matrixGuidePointY->vPoint(),
                                  _matrixGuidePointZ->vPoint(), _anchorPoint->depth());
    _form->render(turn.x, turn.y, curveEaseOut(_prog), curveScurve(_inflateCounter.getProg()));
    placeForm();
}

/// While the nose comes out it shows only beyond the side face: the face pushed outward along the nose.
void NoseHandler::drawMask() {
    _noseMask->setVisible(_drawMask);
    if (!_drawMask) {
        MaskBridge::clearMask(*_form);
        return;
    }
    MaskBridge::setTextureMask(*_form, *_noseMask);
    // The reach has a fixed length on screen, whatever the depth; the guide point supplies just
    // its direction.
    const Point2d reach =
        polarToPoint(MASK_REACH, angleBetweenPoints(_maskGuidePoint->vPoint(), _anchorPoint->vPoint()));
    Graphics& mask = _noseMask->graphics();
    mask.clearAndFill(0xFFFFFF);
    const auto corner = [this](int i) { return _maskBasePoints[i]->vPoint(); };
    // Runs back top, front top and front bottom on the face itself, then front bottom, back bottom
    // and back top pushed out. This relies on the corner order given in Config.
    mask.tracePolygon(
        {corner(3), corner(0), corner(1), corner(1) + reach, corner(2) + reach, corner(3) + reach});
    mask.endFill();
}

void NoseHandler::placeForm() {
    const Point2d anchor = _anchorPoint->vPoint();
    const double onScreen = pointDistance(_maskBasePoints[0]->vPoint(), _maskBasePoints[1]->vPoint());
    const double inSpace = point3dDistance(_maskBasePoints[0]->pPoint(), _maskBasePoints[1]->pPoint());
    _form->setPosition(anchor);
    _form->setScaleX(_anchorPoint->depth());
    // An edge 400 long that shows as 300 on screen gives 0.75; an edge of no length gives 0
    // instead of a division by zero.
    _form->setScaleY(inSpace > 0 ? onScreen / inSpace : 0);
    _form->setRotation(vectorAngle(_matrixGuidePointZ->vPoint() - anchor) * 180 / PI + 90);
    // The bulb's shape is not a child of the form, so it has to copy the placement, after
    // position, scale and rotation are set.
    ShortCuts::matchClips(*_form->getOuterShape(), *_form);
}

} // namespace quillory::letter_n
