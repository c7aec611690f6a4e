#include "letters/o/ostrich/ostrich_render.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "display/draw_util.h"
#include "display/mask_bridge.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_display_data.h"
#include "letters/o/orbit/simple_letter.h"
#include "letters/o/ostrich/ostrich_limb.h"
#include "letters/o/ostrich/ostrich_model.h"
#include "letters/o/ostrich/ostrich_neck_head.h"
#include "letters/o/ostrich/ostrich_tail.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_group_shape.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_maths.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

constexpr double LETTER_RAD = 200;
constexpr double TAIL_TILT = PI / 12;
constexpr double HEAD_ROLL_RATE = 0.01;
constexpr double HEAD_ROLL = PI / 4;
constexpr double SHADOW_SIZE = 4.0 / 3.0;
constexpr int SHADOW_POINTS = 16;

/// How far out from the body the legs' mask reaches: past anything a leg can touch.
constexpr double MASK_REACH = 4000;

/// How far the legs reach in over the body's edge, so that the two soft edges do not let the ground show
/// between them.
constexpr double EDGE_OVERLAP = 1.5;

/// The rim's corners lie at least this share of the way out to the farthest of them from the letter's middle.
constexpr double RIM_SHARE = 0.9;

/// The corners of a face of the body that lie on its outer rim: about as far from the letter's middle as
/// the farthest. The hole's corners, and the straight seams between the letter's two halves that run in from
/// the rim to the hole, are left out.
ThreeDeePointList findRimCorners(const ThreeDeeGroupShape& face) {
    const ThreeDeePointList& points = face.getAllPoints();
    const Point3d middle = ThreeDeeMaths::getAverageLocalCoords(points);
    const auto reach = [&](const ThreeDeePoint& point) {
        const Point3d offset = point.toPoint3d() - middle;
        return std::hypot(offset.x, offset.z);
    };
    double farthest = 0;
    for (const Ref<ThreeDeePoint>& point : points)
        farthest = std::max(farthest, reach(*point));
    ThreeDeePointList corners;
    for (const Ref<ThreeDeePoint>& point : points)
        if (reach(*point) > RIM_SHARE * farthest) corners.push(point);
    return corners;
}

/// The outline round points on screen that bulges everywhere, in place: Andrew's chain, lower then upper.
void wrapConvexly(PointArray& points, PointArray& hull) {
    std::ranges::sort(points, [](Point2d a, Point2d b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    hull.clear();
    const auto turnsLeft = [&](Point2d next) {
        return cross(hull[hull.count() - 1] - hull[hull.count() - 2], next - hull[hull.count() - 2]) > 0;
    };
    for (const bool upper : {false, true}) {
        const int floor = hull.count() + 1;
        for (int k = 0; k < points.count(); ++k) {
            const Point2d point = points[upper ? points.count() - 1 - k : k];
            while (hull.count() > floor && !turnsLeft(point))
                hull.pop();
            hull.push(point);
        }
        hull.pop();
    }
}

} // namespace

OstrichRender3d::OstrichRender3d(const Ref<ThreeDeePoint>& anchor, const OstrichModel& model,
                                 const BezierDisplayData& letter, const Ref<CoordTranslator>& translator,
                                 double scale, double thickness)
    : ThreeDeePart(anchor), _model(model), _tailOffset(LETTER_RAD * scale), _shadowClip(make<Shape>()),
      _legMask(make<Shape>()) {
    _bodyForm = make<SimpleLetter>(anchorPoint, *letter.bezierGroup, true);
    _bodyForm->scaleFromInit(scale);
    _bodyForm->setThickness(thickness * scale);
    for (const ThreeDeeGroupShape* face : {_bodyForm->getFrontShape().get(), _bodyForm->getBackShape().get()})
        _rimCorners.concat(findRimCorners(*face));

    for (const int side : {-1, 1}) {
        auto leg = make<OstrichLeg3dSimple>(anchorPoint, side);
        leg->setAY(side * model.getLegSpacing());
        _legs.push(std::move(leg));
    }
    for (const Ref<OstrichLeg3dSimple>& leg : _legs)
        MaskBridge::setTextureMask(*leg, *_legMask);
    _neck = std::make_unique<OstrichNeck3d>(anchorPoint, model.getNeckNodes().count());
    _headForm = make<OstrichHead3d>(anchorPoint, _neck->getEndPoint(), _neck->getEndRad());
    _tail = make<OstrichTail3d>(anchorPoint, translator);

    for (const Ref<OstrichLeg3dSimple>& leg : _legs)
        for (const Ref<ThreeDeeCircle>& source : leg->getShadowSources())
            _shadowSources.push(source);
    for (const Ref<ThreeDeeCircle>& source : _headForm->getShadowSources())
        _shadowSources.push(source);
    for (int i = 0; i < SHADOW_POINTS; ++i)
        _shadowDiscPts.push(make<ThreeDeePoint>(anchorPoint));
    _shadowPolygon.reserve(SHADOW_POINTS);
}

OstrichRender3d::~OstrichRender3d() = default;

void OstrichRender3d::setPalette(const Palette& palette, int shadowColor) {
    _shadowColor = shadowColor;
    _lightColor = palette.getColor("light");
    _darkColor = palette.getColor("dark");
    _eyeBase = palette.getColor("eye.base");
    _eyeGleam = palette.getColor("eye.gleam");
    // The toe behind each leg is a shade darker.
    _legs[0]->setColors(_lightColor, palette.getColor("lightAft"), _lightColor);
    _legs[1]->setColors(_darkColor, _darkColor, palette.getColor("darkAft"));
    _bodyForm->setColors(_lightColor, _darkColor);
    _tail->setPalette(_darkColor);
    _neck->setColors(_lightColor, _lightColor, _darkColor);
    _headForm->setPalette(_lightColor, _darkColor, _eyeBase, _eyeGleam);
}

Array<Ref<DisplayObject>> OstrichRender3d::getDepthParts() const {
    return {_headForm};
}

Array<Ref<DisplayObject>> OstrichRender3d::getBgParts() const {
    return {_shadowClip, _tail, _neck->getBaseSection(), _neck->getEndSection(), _neck->getSectionJoint(),
            _bodyForm};
}

/// The far leg goes in front with the near one, so that the stage goes through their mask once a frame: it
/// shows only outside the body's outline, below it, where the tail, neck and head do not come.
Array<Ref<DisplayObject>> OstrichRender3d::getFgParts() const {
    return {_legs[1], _legs[0], _legMask};
}

DisplayObject& OstrichRender3d::getBody() const {
    return *_bodyForm;
}

DisplayObject& OstrichRender3d::getHead() const {
    return *_headForm;
}

void OstrichRender3d::setTailTouchActive(bool active) {
    _tail->setTouchActive(active);
}

void OstrichRender3d::step() {
    const double angle = _model.getBodyAngle() - TAIL_TILT;
    _tail->step(_model.getBodyCenter() - polarToPoint(_tailOffset, angle), angle);
}

void OstrichRender3d::customRender(const ThreeDeeTransform& transform) {
    // The head rolls slowly from side to side.
    _headOsc += HEAD_ROLL_RATE;
    const double roll = Curves::scurve(_headOsc) * HEAD_ROLL - HEAD_ROLL / 2;
    _neck->updateRender(transform, _model.getNeckNodes(), roll);

    const Point2d body = _model.getBodyCenter();
    _bodyForm->setAX(body.x);
    _bodyForm->setAZ(body.y);
    _bodyForm->customLocate(transform);
    ThreeDeeTransform tilted(transform);
    tilted.insertRotation(rote3dAboutY(_model.getBodyAngle()));
    _bodyForm->customRender(tilted);

    _tail->customLocate(transform);
    _tail->customRender(transform);

    const Point2d head = _model.getFinalHeadPos();
    _headForm->setAX(head.x);
    _headForm->setAZ(head.y);
    const double bodyRad = _model.getCenterRad();
    const bool tucked = head.y < body.y && head.x < body.x + bodyRad;
    setHeadAndNeckShade(tucked ? clampToUnit((body.x + bodyRad - head.x) / (2 * bodyRad)) : 0);
    _headForm->customLocate(transform);
    ThreeDeeTransform headTurn(transform);
    headTurn.insertRotation(rote3dAboutY(_model.getHeadRote()));
    headTurn.insertRotation(rote3dAboutX(roll));
    _headForm->customRender(headTurn);

    renderLegs(transform);
    maskLegsByBody();
    drawShadows(transform);
}

/// The tops of the legs, at the hips, lie inside the body: the near leg, drawn over it, would cross the O's
/// hole and run on into the ring like a tail, and the far one would show through the hole. They show only
/// outside the body's outline on screen, through a mask of wedges that run out from each edge of that
/// outline, so that both come out from under the body.
void OstrichRender3d::maskLegsByBody() {
    _rimOnScreen.clear();
    for (const Ref<ThreeDeePoint>& corner : _rimCorners)
        _rimOnScreen.push(corner->vPoint());
    wrapConvexly(_rimOnScreen, _outline);
    Point2d middle;
    for (const Point2d corner : _outline)
        middle += corner;
    middle = middle / std::max(_outline.count(), 1);
    const auto inOver = [&](Point2d corner) {
        return corner + scalePointToLength(middle - corner, EDGE_OVERLAP);
    };
    const auto farOut = [&](Point2d corner) {
        return middle + scalePointToLength(corner - middle, MASK_REACH);
    };
    Graphics& pen = _legMask->graphics();
    pen.clear();
    for (int i = 0; i < _outline.count(); ++i) {
        const Point2d from = _outline[i];
        const Point2d to = _outline[(i + 1) % _outline.count()];
        pen.beginFill(0);
        pen.moveTo(inOver(from));
        pen.lineTo(inOver(to));
        pen.lineTo(farOut(to));
        pen.lineTo(farOut(from));
        pen.endFill();
    }
}

/// A head lowered beside the body darkens toward the body's shade.
void OstrichRender3d::setHeadAndNeckShade(double shade) {
    const int color = blendColors(_lightColor, _darkColor, shade);
    _neck->setColors(_lightColor, color, _darkColor);
    _headForm->setPalette(color, _darkColor, _eyeBase, _eyeGleam);
}

void OstrichRender3d::renderLegs(const ThreeDeeTransform& transform) {
    for (int k = 0; k < 2; ++k) {
        OstrichLeg3dSimple& leg = *_legs[k];
        leg.arrange(_model.getHipPoints()[k], _model.getKneePoints()[k], _model.getAnklePoints()[k],
                    _model.getFeetPositions()[k]);
        leg.setStepProg(Curves::scurve(2 * _model.getStepProg(k)));
        leg.customLocate(transform);
        leg.customRender(transform);
    }
}

/// A round shadow on the ground straight under each foot and under the head.
void OstrichRender3d::drawShadows(const ThreeDeeTransform& transform) {
    Graphics& pen = _shadowClip->graphics();
    pen.clear();
    const ThreeDeeTransform back = transform.getReverseTransform();
    for (const Ref<ThreeDeeCircle>& source : _shadowSources) {
        const double radius = SHADOW_SIZE * source->r;
        if (radius == 0) continue;
        const Point3d under = back.getValuesFromPoint(source->anchorPoint->pPoint() - anchorPoint->pPoint());
        _shadowPolygon.clear();
        for (int i = 0; i < SHADOW_POINTS; ++i) {
            ThreeDeePoint& point = *_shadowDiscPts[i];
            point.setCoords(under.x + radius * std::cos(i * PI / 8), under.y + radius * std::sin(i * PI / 8),
                            0);
            point.customLocate(transform);
            _shadowPolygon.push(point.vPoint());
        }
        pen.beginFill(_shadowColor);
        DrawUtil::drawPointCircuit(pen, _shadowPolygon);
    }
}

} // namespace quillory::letter_o
