/*
 * Builds a log from a cross-section and draws it with its shadow. The section's sets become the
 * rings of the near cap, its outline becomes the far end, and the side quads join the two. A
 * motion object decides where the log is: stepHandler copies its position into the log's centre,
 * and customRender adds its tilt and roll to the orientation. After the section has been blended,
 * updateFormAfterBlend has to be called, since the shapes hold their own points.
 */
#include "letters/l/log/rolling_log.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/morph/point_sequence.h"

namespace quillory::letter_l {
namespace {

/// In radii across the log, and in half lengths along it.
constexpr Point2d SHADOW_CORNERS[] = {{0.667, -1}, {-0.667, -1}, {-0.667, 1}, {0.667, 1}};

/// A log this far off the floor casts no shadow.
constexpr double SHADOW_REACH = 200;

void layUpright(ThreeDeeLooseShape& shape, const PointSet& outline) {
    ThreeDeeLooseShape::updateFromPoints(shape, outline.getPoints(), Vector3D::X_AXIS, Vector3D::Z_AXIS);
}

} // namespace

LogStyle::LogStyle(const Palette& palette, double radius, double length)
    : radius(radius), length(length), capLight(palette.getColor("cap.light")),
      capDark(palette.getColor("cap.dark")), side(palette.getColor("side")),
      sliver(palette.getColor("sliver")), shadow(palette.getColor("shadow")) {}

Ref<PointGroupBlended> RollingLog::makeBlendedSection(double radius, BezierGroup& drawing) {
    // This scales the caller's drawing in place, so that the widest point of this path lies at the
    // radius.
    drawing.scalePoints(radius / drawing.getPath("formA")->getBounds().xMax);
    const Ref<PointGroup> drawn = PointGroup::makeFromWeightedBezierGroup(drawing);
    // Sorted before the copy, so that both groups have their sets in the same order and blend set
    // by set.
    drawn->sortSetsByLabel();

    const Ref<PointGroup> circles = drawn->copy();
    for (int i = 0; i < circles->numSets(); ++i)
        for (Point2d& point : circles->getSets()[i]->getPoints())
            point = scalePointToLength(point, radius * (1 - ratio(i, circles->numSets())));
    return make<PointGroupBlended>(drawn, circles);
}

RollingLog::RollingLog(const Ref<ThreeDeePoint>& anchor, Ref<PointGroup> section, const LogStyle& style,
                       Bark bark)
    : _style(style), _section(std::move(section)), _center(make<ThreeDeePoint>(anchor)) {
    // The order counts: the shapes and slivers must exist before updateLengthAndRad fills them in,
    // and the motion comes last because its constructor asks the log for its resting height.
    buildBody();
    _shadow->setColor(style.shadow);
    if (bark == Bark::Marked) {
        _slivers = RollingLogSliver::makeBark(_center);
        addBgClip(_sliverLayer);
    }
    updateLengthAndRad(style.length, style.radius);
    setMotion<LogMotionHandlerNull>(0, 0);
}

void RollingLog::buildBody() {
    for (int i = 0; i < _section->numSets(); ++i) {
        const auto ring =
            ThreeDeeLooseShape::makeWithNumPoints(_nearEnd, _section->getSets()[i]->numPoints());
        ring->setColor(i % 2 == 0 ? _style.capLight : _style.capDark);
        _rings->addExistingShape(ring);
    }

    const int numSides = outline().numPoints();
    _back = addBgClip(ThreeDeeLooseShape::makeWithNumPoints(_farEnd, numSides));
    _back->setColor(_style.side);

    // The quads reuse the points of the first ring and of the back, so renderBody need not locate
    // them separately. Points are paired by index, which needs the same number of them in both,
    // and the modulo joins the last side to the first.
    const ThreeDeePointList& near = _rings->getShapes().first()->points();
    const ThreeDeePointList& far = _back->points();
    for (int i = 0; i < numSides; ++i) {
        const int next = (i + 1) % numSides;
        _sides->addShape(ThreeDeePointList{near[next], near[i], far[i], far[next]});
    }
    _sides->setColor(_style.side);
}

void RollingLog::updateFormAfterBlend() {
    layUpright(*_back, outline());
    for (int i = 0; i < _section->numSets(); ++i)
        layUpright(*_rings->getShapes()[i], *_section->getSets()[i]);
}

void RollingLog::updateLengthAndRad(double length, double radius) {
    _style.length = length;
    _style.radius = radius;
    // The log lies evenly about its centre along y: a length of 100 puts the ends at -50 and 50.
    _nearEnd->y = -length / 2;
    _farEnd->y = length / 2;
    for (RollingLogSliver& sliver : _slivers)
        sliver.setLengthAndRad(length, radius);
    updateFormAfterBlend();
}

// Gives the distance to the farthest extent in a direction, not to the outline along that ray,
// which is what a floor or wall touches. A square reaching 10 to each side gives 10 at angle 0 and
// about 14.1 at 45 degrees. The angle is in the log's own unrolled frame.
double RollingLog::getRadAtAngle(double angle) const {
    const Point2d direction = polarToPoint(1, angle);
    double reach = -INF;
    for (const Point2d point : outline().getPoints())
        reach = std::max(reach, dot(point, direction));
    return reach;
}

void RollingLog::stepHandler() {
    _motion->step();
    _center->x = _motion->getPos().x;
    _center->z = _motion->getPos().y;
    _shadowAnchor->y = _motion->getFloorHeight();
    // Measured to the log's centre, so a log at rest has roughly its radius here and not 0;
    // renderShadow takes the radius off again.
    _altitude = _center->z - _motion->getFloorHeight();
}

void RollingLog::customRender(const ThreeDeeTransform& view, ThreeDeeTransform orientation) {
    _center->customLocate(view);
    // Drawn before the tilt and roll are inserted, so the shadow does not turn with the log.
    renderShadow(orientation);
    orientation.insertRotation(rote3dAboutX(_motion->getTilt()))
        .insertRotation(rote3dAboutY(_motion->getRoll()));
    renderBody(orientation);

    // The slivers draw into one shared layer, so it is cleared once before the loop and not by
    // turns.
    _sliverLayer->graphics().clear();
    for (RollingLogSliver& sliver : _slivers)
        sliver.render(_sliverLayer->graphics(), _style.sliver, orientation);
}

void RollingLog::renderShadow(const ThreeDeeTransform& orientation) {
    _shadowAnchor->z = -_altitude;
    _shadowAnchor->customLocate(orientation);
    // With a radius of 40, a centre at 140 gives half size, and from 240 up the shadow shrinks to
    // nothing. The clamp keeps it at full size for a log that is lower than its radius.
    const double size = 1 - clampToUnit((_altitude - radius()) / SHADOW_REACH);
    for (int i = 0; i < _shadow->numPoints(); ++i) {
        const Point2d corner = SHADOW_CORNERS[i] * size;
        _shadow->getPoint(i)->setCoords(corner.x * radius(), corner.y * length() / 2, 0);
    }
    _shadow->customLocatePoints(orientation);
    _shadow->drawShape();
}

void RollingLog::renderBody(const ThreeDeeTransform& orientation) {
    // The ends come first because the points of the rings and of the back are anchored to them.
    _nearEnd->customLocate(orientation);
    _farEnd->customLocate(orientation);
    for (const Ref<ThreeDeeLooseShape>& ring : _rings->getShapes())
        ring->customLocatePoints(orientation);
    _back->customLocatePoints(orientation);

    // The sides can be drawn only now, since their corners were located along with the rings and
    // the back.
    _sides->render();
    _back->drawShape();
    _rings->render();
}

} // namespace quillory::letter_l
