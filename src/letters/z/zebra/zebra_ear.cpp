#include "letters/z/zebra/zebra_ear.h"

#include "data/data_manager.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/forms/three_dee_bezier_shape.h"
#include "touch/touch_interface.h"

namespace quillory::letter_z {

namespace {

constexpr double REST_ANGLE = -PI / 3;
constexpr double NEAR_SPRING = 0.05;
constexpr double FAR_SPRING = 0.025;
constexpr double FLAP_DRAG = 0.9;
constexpr double ROOT_OFFSET = -10;
constexpr double OUTLINE_WEIGHT = 5;
constexpr double TIP_RADIUS = 2.5;
/// The back a shade greyer than the head, so that an ear lying back over the white stripes shows as a filled
/// leaf.
constexpr double BACK_SHADE = 0.12;
/// The inside of the ear is pink on both sides, a little deeper on the side that faces away.
constexpr double INNER_BACK_SHADE = 0.25;
/// The back is dark from this far along it out to the tip, as a zebra's ears are.
constexpr double DARK_TIP_FROM = 0.8;
/// Down the middle of the near ear's back, the hollow of the ear: so long and so wide a share of the back,
/// in the inner colour shaded this far towards the ear's own.
constexpr double HOLLOW_LENGTH = 0.72;
/// The hollow begins a little out from the root, clear of the back's straight end.
constexpr double HOLLOW_START = 12;
constexpr double HOLLOW_WIDTH = 0.42;
constexpr double HOLLOW_SHADE = 0.3;
constexpr double FINGER_PULL = 0.1;
constexpr double HEAD_FLICK = -0.1;

/// Finer outlines where the device can afford them: the rim more than the back.
void roundEarDetail(BezierPath& rim, BezierPath& back) {
    const int level = SystemConfig::iPadEquivalent;
    if (level >= 6) {
        rim.roundDistroToScale(4);
        back.roundDistroToScale(2);
    } else if (level >= 3) {
        rim.roundDistroToScale(2);
    }
}

} // namespace

ZebraEar::ZebraEar(const Ref<ThreeDeePoint>& anchor, double twist, double tiltOutwards, int color,
                   int innerColor, int edgeColor, std::string_view touchName)
    : ZebraPart(anchor), _twist(twist), _tiltOutwards(tiltOutwards),
      flapModel(REST_ANGLE, 0, innerColor != -1 ? NEAR_SPRING : FAR_SPRING, FLAP_DRAG, REST_ANGLE),
      _tipColor(edgeColor) {
    Ref<BezierGroup> shape = DataManager::getWeightedBezierGroup("Z_zebraEar")->clone();
    shape->scalePointsY(-1);
    Ref<BezierPath> rim = shape->getPath("rim");
    Ref<BezierPath> back = shape->getPath("back");
    roundEarDetail(*rim, *back);
    if (innerColor != -1) {
        _rimForm = make<ThreeDeeBezierShape>(anchorPoint, *rim, Vector3D::Y_AXIS, Vector3D::Z_AXIS);
        _rimForm->setColors(innerColor, blendColors(innerColor, edgeColor, INNER_BACK_SHADE));
        _rimForm->setLineWeight(OUTLINE_WEIGHT);
        _rimForm->setLineColor(color);
        addFgClip(_rimForm);
        _rimForm->setAX(ROOT_OFFSET);
    }
    _backForm = make<ThreeDeeBezierShape>(anchorPoint, *back, Vector3D::X_AXIS, Vector3D::Z_AXIS);
    _backForm->setAX(ROOT_OFFSET);
    _backForm->setColor(blendColors(color, edgeColor, BACK_SHADE));
    _backForm->setLineWeight(OUTLINE_WEIGHT);
    _backForm->setLineColor(edgeColor);
    _tipPoint = _backForm->getPoint(back->getDistroIndexForSourceIndex(1));
    findDarkTip(*back);
    addBgClip(_backForm);
    addFgClip(_darkTipShape, 0);
    if (innerColor != -1) addHollow(*back, blendColors(innerColor, color, HOLLOW_SHADE));
    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*this), TouchHandler::Callback(),
                                       TouchHandler::Callback(), touchName);
    _touchHandler->setPickup(innerColor != -1);
}

/// A narrower leaf along the back, over it and under its dark tip.
void ZebraEar::addHollow(const BezierPath& back, int color) {
    Ref<BezierPath> hollow = back.clone();
    hollow->scalePointsX(HOLLOW_LENGTH);
    hollow->scalePointsY(HOLLOW_WIDTH);
    hollow->shiftPoints({HOLLOW_START, 0});
    _hollowForm = make<ThreeDeeBezierShape>(anchorPoint, *hollow, Vector3D::X_AXIS, Vector3D::Z_AXIS);
    _hollowForm->setAX(ROOT_OFFSET);
    _hollowForm->setColor(color);
    addFgClip(_hollowForm, 0);
}

/// The run of the back's outline points that lie beyond the dark tip's edge, in order round the tip.
void ZebraEar::findDarkTip(const BezierPath& back) {
    const double reach = back.getPointAtDistroIndex(back.getDistroIndexForSourceIndex(1)).x;
    for (int i = 0; i < back.totalDistroPoints(); ++i)
        if (back.getPointAtDistroIndex(i).x >= DARK_TIP_FROM * reach) _darkTip.push(_backForm->getPoint(i));
}

void ZebraEar::setTouchActive(bool on) {
    _touchHandler->setActive(on, true);
}

void ZebraEar::setRote(double angle) {
    const double turn = angleDifference(angle, _rote);
    _rote = angle;
    flapModel.setTarget(angle);
    flapModel.addVel(HEAD_FLICK * turn);
}

/// A finger pulls the ear round towards itself, half at once.
void ZebraEar::step() {
    if (_touchHandler->isEngaged()) {
        const Point2d root{anchorPoint->vx, anchorPoint->vy};
        const double towardsFinger = angleBetweenPoints(_touchHandler->getCoords(), root);
        const double flap = flapModel.getPos();
        flapModel.setVel(
            blendAngle(flapModel.getVel(), angleDifference(towardsFinger, flap) * FINGER_PULL, 0.5));
        transmitVel = angleDifference(flap + flapModel.getVel(), _rote);
    } else {
        transmitVel = 0;
    }
    flapModel.step();
}

void ZebraEar::customRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform turned = transform;
    turned.insertRotation(rote3dAboutY(-HALF_PI - flapModel.getPos()));
    turned.insertRotation(rote3dAboutX(_tiltOutwards));
    turned.insertRotation(rote3dAboutZ(_twist));
    if (_rimForm) {
        _rimForm->customLocate(turned);
        _rimForm->customRender(turned);
    }
    _backForm->customLocate(turned);
    _backForm->customRender(turned);
    if (_hollowForm) {
        _hollowForm->customLocate(turned);
        _hollowForm->customRender(turned);
    }
    drawDarkTip();
    graphics().clear();
    graphics().beginFill(_tipColor);
    graphics().drawCircle(_tipPoint->vx, _tipPoint->vy, TIP_RADIUS);
    graphics().endFill();
}

/// Over the back and under the inner face, the back's tip in the edge colour.
void ZebraEar::drawDarkTip() {
    Graphics& graphics = _darkTipShape->graphics();
    graphics.clear();
    graphics.beginFill(_tipColor);
    ThreeDeeDrawUtil::renderCircuit(graphics, _darkTip);
}

} // namespace quillory::letter_z
