/*
 * Builds and animates a pair of cymbals that ride on a marcher's stem. A touch starts a counter,
 * and step turns it into an opening angle and two heights, which each cymbal stores as a swing
 * angle and a point. Drawing comes afterwards: updateRender places the root on the stem, then the
 * attach point, and only then do the cymbals combine their own swing with the shared turn. The
 * gleams come last, because they read anchor points that must already be located.
 */
#include "letters/p/parade/parade_cymbals.h"

#include "data/palette.h"
#include "display/graphics.h"
#include "letters/p/parade/parade_member.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

/// The cymbals are built at this size, whatever their marcher's.
constexpr double CYMBAL_SCALE = 1.75;
// The hinge lies this far from the pivot along x, so a cymbal at angle 0 sits exactly on the
// pivot.
constexpr double HINGE_RADIUS = 120;
constexpr double CONTACT_ANGLE = 0;

} // namespace

// The axis must have unit length: it is multiplied by the apex height to place the tip, and it
// also serves as the measuring stick for the foreshortening.
ConeSurfaceGleam::ConeSurfaceGleam(const Ref<ThreeDeePoint>& anchor, const Arc& arc, Vector3D axis, int color)
    : _anchor(anchor), _normal(make<ThreeDeePoint>(anchor, axis.x, axis.y, axis.z)),
      _tipPoint(make<ThreeDeePoint>(anchor, axis.x * arc.apexHeight, axis.y * arc.apexHeight,
                                    axis.z * arc.apexHeight)),
      _edgePointsSource(PointSet::makeArc(arc.start, arc.start + arc.arc, arc.rimRadius, arc.count)),
      _fillColor(color) {
    _edgePointsWork = _edgePointsSource->copy();
}

/// The arc is laid on the rim's ellipse as the disc is: shrunk by depth, squashed by the foreshortening and
/// turned to the axis's direction on screen.
void ConeSurfaceGleam::customRender(const ThreeDeeTransform& transform) {
    _normal->customLocate(transform);
    _tipPoint->customLocate(transform);
    const double direction = std::atan2(_normal->vy - _anchor->vy, _normal->vx - _anchor->vx);
    const Point3d axisEnd = _normal->pPoint();
    const Point3d centre = _anchor->pPoint();
    // Both distances are taken from the same origin and the axis is one unit long, so the
    // difference nears 1 in size when the axis points along the line of sight and 0 when it lies
    // across it.
    const double squish = length3d(axisEnd.x, axisEnd.y, axisEnd.z) - length3d(centre.x, centre.y, centre.z);
    // The work set is refilled from the untouched source on every draw; otherwise each frame's
    // scaling and turning would pile up on the last.
    _edgePointsWork->getPoints().match(_edgePointsSource->getPoints());
    _edgePointsWork->scale(_anchor->depth());
    // The squash runs along x, which stands for the axis's direction until the turn below, so it
    // has to come before the rotation and the shift.
    _edgePointsWork->scaleX(squish);
    _edgePointsWork->rotate(direction);
    _edgePointsWork->shift(_anchor->vx, _anchor->vy);
    Graphics& pen = graphics();
    pen.clear();
    pen.beginFill(_fillColor);
    _edgePointsWork->drawToGraphics(pen, true);
    pen.lineTo(_tipPoint->vx, _tipPoint->vy);
    pen.endFill();
}

ParadeCymbal::ParadeCymbal(const Ref<ThreeDeePoint>& pivot, double t, int direction, const Palette& palette)
    : ThreeDeePart(pivot), _dir(direction) {
    _swingPoint = make<ThreeDeePoint>(anchorPoint);
    const Vector3D normal{0, static_cast<double>(direction), 0};
    _bigDisc = addFgClip(make<ThreeDeeDisc>(_swingPoint, 40 * t, normal));
    _bigDisc->setColors(palette.getColor("outer.base"), palette.getColor("inner"));
    // The back cymbal ends here with a bare disc, so its _littleCone stays null and its _gleams
    // stay empty.
    if (direction < 0) return;
    const Vector3D towardViewer{0, -1, 0};
    const ConeSurfaceGleam::Arc big{40 * t, 12 * t, 0.3 * PI, PI / 12, 5};
    // The highlight is half as wide as the gleam and centred on it: the gleam spans 0.3 to 0.3833
    // PI, the highlight 0.3208 to 0.3625 PI.
    const ConeSurfaceGleam::Arc bigHi{40 * t, 12 * t, 0.3208333 * PI, PI / 24, 3};
    const ConeSurfaceGleam::Arc little{10 * t, 2.5 * t, 0.3 * PI, PI / 12, 5};
    const ConeSurfaceGleam::Arc littleHi{10 * t, 2.5 * t, 0.3208333 * PI, PI / 24, 3};
    _littleCone = make<ThreeDeeDisc>(_swingPoint, 10 * t, Vector3D::Y_AXIS);
    _littleCone->setAY(-9 * t);
    _littleCone->setColor(palette.getColor("outer.cap"));
    const auto gleam = [&](const Ref<ThreeDeePoint>& on, const ConeSurfaceGleam::Arc& arc,
                           std::string_view key) {
        return _gleams.push(make<ConeSurfaceGleam>(on, arc, towardViewer, palette.getColor(key)));
    };
    // The adding order sets the layers: the disc's gleams go on before the cap, and the cap's own
    // gleams after it.
    addFgClip(gleam(_bigDisc->anchorPoint, big, "gleam.outer"));
    addFgClip(gleam(_bigDisc->anchorPoint, bigHi, "gleam.outerHi"));
    addFgClip(_littleCone);
    addFgClip(gleam(_littleCone->anchorPoint, little, "gleam.cap"));
    addFgClip(gleam(_littleCone->anchorPoint, littleHi, "gleam.capHi"));
}

/// The disc moves on a circle about a hinge beside the pivot, so that opening swings the pair apart like two
/// hands.
void ParadeCymbal::step(double openAngle, double height) {
    // The direction mirrors the pair. At an opening of -PI / 6 the back cymbal gets +30 degrees
    // and the front one -30, which puts them at x = -16.1 and y = +60 and -60; at 0 both return to
    // x = 0, y = 0.
    _swingAngle = _dir * openAngle;
    _swingPoint->setCoords(HINGE_RADIUS * std::cos(_swingAngle) - HINGE_RADIUS,
                           HINGE_RADIUS * std::sin(_swingAngle), height);
}

void ParadeCymbal::customRender(const ThreeDeeTransform& transform) {
    // The cymbal's own swing goes in first and the shared turn is pushed after it, so a single
    // transform serves the point, the disc, the cap and the gleams.
    ThreeDeeTransform work{rote3dAboutZ(_swingAngle)};
    work.pushTransform(transform);
    _swingPoint->customLocate(work);
    _bigDisc->locateAndRender(work);
    if (!_littleCone) return;
    _littleCone->locateAndRender(work);
    for (const auto& gleam : _gleams)
        gleam->customRender(work);
}

void ParadeCymbals::configForms(ParadeMember& member, double, const Palette& palette) {
    _anchorPoint = ThreeDeePoint::makeRoot(1000);
    _attachPoint = make<ThreeDeePoint>(_anchorPoint, 70, 0, -90);
    _cymbals[0] = make<ParadeCymbal>(_attachPoint, CYMBAL_SCALE, -1, palette);
    _cymbals[1] = make<ParadeCymbal>(_attachPoint, CYMBAL_SCALE, 1, palette);
    member.addBgClip(_cymbals[0]);
    member.addFgClip(_cymbals[1]);
    _renderTrans = ThreeDeeTransform{rote3dAboutZ(-PI / 8)};
    // Gives both cymbals an angle and a position before the first draw.
    for (const auto& cymbal : _cymbals)
        cymbal->step(OPEN_ANGLE, 0);
}

// A touch during a clash restarts it from the beginning.
void ParadeCymbals::onTouch(Point2d) {
    _touchClashCounter.reset();
    _isClashing = true;
}

/// At rest the pair bob apart over two beats. A clash shuts them with the sound on its second frame, and they
/// spring open again as they jump up and come down.
void ParadeCymbals::step(double) {
    double eased = 0;
    double opening = OPEN_ANGLE;
    if (_isClashing) {
        const double before = curveEaseOut(_touchClashCounter.getProg());
        _touchClashCounter.step();
        eased = curveEaseOut(_touchClashCounter.getProg());
        // Comparing the progress before and after the step makes the sound fire once per clash, on
        // the step that crosses 0.1.
        if (before < 0.1 && eased >= 0.1) fireSoundAtVolume("parade.cymbals", 1);
        // The flag is cleared before the angle is worked out, so the final step already uses
        // OPEN_ANGLE.
        if (_touchClashCounter.isComplete()) _isClashing = false;
        if (_isClashing) {
            // Up to 0.1 the angle runs from open to contact, and from there back to open. Both
            // branches give CONTACT_ANGLE at 0.1, so the motion has no jump.
            const double shut = curveScurve(eased);
            opening =
                shut >= 0.1
                    ? blendNumbers(CONTACT_ANGLE, OPEN_ANGLE, curveEaseOut(fractionBetween(0.1, 1, shut)))
                    : blendNumbers(OPEN_ANGLE, CONTACT_ANGLE, curveEaseIn(fractionBetween(0, 0.1, shut)));
        }
    }
    const double bob = curveScurve(2 * _oscProg);
    const double jump = curveScurve(2 * eased);
    // Sway moves the two in opposite directions and fades as the jump rises, while lift moves them
    // together. With bob at 1 the heights are -5 and 5 at rest, and both are 35 at the top of the
    // jump.
    const double sway = 5 * bob * (1 - jump);
    const double lift = 35 * jump;
    _cymbals[0]->step(opening, -sway + lift);
    _cymbals[1]->step(opening, sway + lift);
}

void ParadeCymbals::updateRender() {
    // The stem's turn only places the attach point. The cymbals themselves are drawn with the
    // fixed _renderTrans, so they do not tilt with the stride.
    _attachPoint->customLocate(carryOnStem(*_anchorPoint, 0.2));
    for (const auto& cymbal : _cymbals)
        cymbal->locateAndRender(_renderTrans);
}

} // namespace quillory::letter_p
