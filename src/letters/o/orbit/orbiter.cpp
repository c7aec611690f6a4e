/*
 * Joins one body's model to what is seen and touched of it: its form, its floor shadow, its ring
 * of dots and the eclipses on its face. step() moves the form to the model's place and sends a
 * dragging finger back to the model; updateRender() and updateRenderPathDots() then draw. An
 * eclipse passes through three shared buffers: points are laid in _outline, clipped to the near
 * half into _kept, and joined into _polygon for the form to draw. That work needs the form located
 * for the frame, so renderProjectedShadow() comes after updateRender().
 */
#include "letters/o/orbit/orbiter.h"

#include "display/depth_container.h"
#include "geometry/maths.h"
#include "letters/o/orbit/planet_forms.h"
#include "letters/o/orbit/planet_model.h"
#include "runtime/random.h"
#include "runtime/short_cuts.h"
#include "threedee/forms/circle_resolution.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

// The grip offset shrinks to under half in seven frames, as 0.9 to the seventh power is 0.48.
constexpr double DRAG_OFFSET_DECAY = 0.9;
constexpr double GROWTH_STEP = 0.001;
constexpr double DOT_SIZE_SPREAD = 0.25;
constexpr double PATH_RISE = 0.25;
constexpr double PATH_FALL = 0.1;
constexpr double MIN_PATH_ALPHA = 0.01;
constexpr double SHADOW_SIZE = 2.0 / 3.0;
constexpr int OUTLINE_POINTS = 36;
/// Outline points a radian: one every 10 degrees, and the silhouette a little finer.
constexpr double OUTLINE_DENSITY = 5.729577951308232;
constexpr double SILHOUETTE_DENSITY = 5.570423008216337;
/// Points on the rim sit just behind the body's middle, on its far side from the sun.
constexpr double RIM_X = 2;

// The root of a negative number is NaN, which becomes 0 here, so a point beyond the body's edge
// lands on the plane through its middle.
double rootOrZero(double value) {
    const double root = std::sqrt(value);
    return std::isnan(root) ? 0 : root;
}

} // namespace

Orbiter::Orbiter(DisplayObject& touchSpace, Ref<ThreeDeePoint> systemAnchor, Ref<PlanetModel> model,
                 Ref<PlanetForm> form, double shadowZ, Invoker<void(bool)> onTouch, std::string_view name)
    : _form(std::move(form)), _model(std::move(model)), _systemAnchor(std::move(systemAnchor)),
      _onTouchCallback(std::move(onTouch)), _shadowZ(shadowZ) {
    _touchHandler = make<TouchHandler>(touchSpace, TouchInterface::fromDispObj(*_form),
                                       bind(&Orbiter::onDragBegin), bind(&Orbiter::onDragEnd), name);
    // The shadow hangs from the system's anchor, not the body's, so it can stay at floor height
    // while the body rises. The radius of 1 is replaced at each updateRender().
    _shadow = make<ThreeDeeDisc>(_systemAnchor, 1, signedAxisZ(-1));
    _shadow->setOneSided(true);
    // Outline points are children of the body's anchor, so their coordinates are offsets from its
    // middle.
    for (int i = 0; i < OUTLINE_POINTS; ++i)
        _outline.push(make<ThreeDeePoint>(_form->anchorPoint));
    _crossing = make<ThreeDeePoint>(_form->anchorPoint);
    // An outline edge leaves at most two entries, its first point and a crossing, so 72 is the
    // most that can be kept.
    _kept.reserve(2 * OUTLINE_POINTS);
    _polygon.reserve(4 * OUTLINE_POINTS);
}

Orbiter::~Orbiter() = default;

Point3d Orbiter::getPointUnder(Point2d screen, const ThreeDeeTransform& transform) const {
    return ThreeDeeUtil::translateScreenCoordsToTransformedSpace(screen, *_systemAnchor, *_form->anchorPoint,
                                                                 transform);
}

void Orbiter::onDragBegin(const Ref<TouchTracker>& tracker) {
    if (_model->inFreeFall()) return;
    // Finger and body are both carried from the screen through the same transform, the one from
    // the last step(). Their difference is where the body was gripped, which keeps it from jumping
    // to the finger.
    const Point3d finger = getPointUnder(tracker->getCoords(), _currTrans);
    const Point3d body = getPointUnder(_form->anchorPoint->vPoint(), _currTrans);
    _dragOffset = finger - body;
    _model->setDrag(true);
    _onTouchCallback(true);
}

void Orbiter::onDragEnd(const Ref<TouchTracker>&) {
    _model->setDrag(false);
    _onTouchCallback(false);
}

void Orbiter::step(const ThreeDeeTransform& transform) {
    // The form is placed before the touch is read, because getPointUnder() works from its anchor.
    _form->setCoords(_model->getPos());
    _currTrans = transform;
    if (_touchHandler->isEngaged()) {
        _dragOffset *= DRAG_OFFSET_DECAY;
        // The model decides where a pulled body may go, so its position is read back afterwards
        // instead of using the finger's.
        _model->dragToPoint(getPointUnder(_touchHandler->getCoords(), transform) - _dragOffset);
        _form->setCoords(_model->getPos());
    }
    _form->setSpin(_model->getSpin());
    _growCounter.stepToTarget(1);
    setGrowth(_growCounter.getProg());
}

void Orbiter::setGrowth(double growth) {
    // Tiny changes are dropped to spare resizing the form and all its dots, so the size may settle
    // up to 0.001 short of its target.
    if (std::abs(growth - _currGrowProg) <= GROWTH_STEP) return;
    _currGrowProg = growth;
    _formRadius = growth * _model->getRadius();
    _form->setRadius(_formRadius);
    for (int i = 0; i < _pathDots.count(); ++i)
        _pathDots[i]->setRadius(growth * _dotRads[i]);
}

void Orbiter::forceGrowth(double growth) {
    // The counter is set too, or the next step() would carry on from the old growth.
    _growCounter.setProg(growth);
    setGrowth(growth);
}

void Orbiter::setRad(double radius) {
    _model->setRadius(radius);
    // The model holds the full radius and the form the grown one: at growth 0.5 a radius of 40 is
    // shown as 20.
    _form->setRadius(_currGrowProg * radius);
}

void Orbiter::setShadowRad(double radius) {
    _shadow->setR(radius);
}

void Orbiter::updateRender(const ThreeDeeTransform& transform, int shadowColor, double sunAngle) {
    _form->customLocate(transform);
    _form->customRender(transform, sunAngle);

    const Point3d place = _model->getPos();
    // The shadow lies straight below the body, whatever the body's height.
    _shadow->setCoords(place.x, place.y, _shadowZ);
    _shadow->setR(SHADOW_SIZE * _formRadius);
    _shadow->setColor(shadowColor);
    _shadow->customLocate(transform);
    _shadow->customRender(transform);
}

// Call this once for a body, as dots are appended to those already there. The container is kept as
// a plain pointer for setViz() and must outlive its use there.
void Orbiter::generatePathDots(DepthContainer& container, double dotRadius, double density, double stretch) {
    _hasDots = true;
    _container = &container;
    _dotStretchFrac = stretch;
    const int count =
        static_cast<int>(std::ceil((TWO_PI * _model->getOrbitRad() - _model->getRadius()) * density));
    const CircleResolution coarse(CircleResolution::COARSE);
    for (int i = 0; i < count; ++i) {
        const double radius = dotRadius * (1 + DOT_SIZE_SPREAD * randomFraction());
        // The radius at full growth is kept beside the dot, since setGrowth() multiplies it afresh
        // instead of scaling the last size.
        _dotRads.push(radius);
        auto dot = make<ThreeDeeCircle>(_systemAnchor, radius);
        dot->setColor(0xFFFFFF);
        _pathDots.push(std::move(dot));
    }
    _pathFade = 0;
}

void Orbiter::stepPathFade(double target) {
    // Rings come faster than they go: towards 1 the fade runs 0, 0.25, 0.44, and towards 0 it runs
    // 1, 0.9, 0.81.
    const double share = target > _pathFade ? PATH_RISE : PATH_FALL;
    _pathFade = (1 - share) * _pathFade + share * target;
}

/// The ring leaves a gap where the body is, and its ends next to the body bend with it when it is pulled
/// off its orbit.
void Orbiter::updateRenderPathDots(const ThreeDeeTransform& transform, double planeVisibility) {
    const double alpha = _pathFade * planeVisibility;
    if (alpha < MIN_PATH_ALPHA) {
        for (const Ref<ThreeDeeCircle>& dot : _pathDots)
            dot->setVisible(false);
        return;
    }
    const int count = _pathDots.count();
    const double orbitRad = _model->getOrbitRad();
    const Point3d guide = _model->getOrbitGuidePos();
    // How far the body has been pulled from its place on the orbit; zero leaves the ring a plain
    // circle.
    const Point3d deviation = _model->getPos() - guide;
    const Point3d center = _model->getOrbitCenter();
    const double guideAngle = std::atan2(guide.y - center.y, guide.x - center.x);
    // A body of radius 30 on an orbit of 300 takes 0.1 radians on each side, leaving a span of
    // about 6.08.
    const double span = TWO_PI - 2 * _formRadius / orbitRad;
    // Starting half a dot's spacing in leaves equal room at both ends of the gap.
    const double start = guideAngle + _formRadius / orbitRad + span / (2 * count);
    ThreeDeeTransform tilt;
    if (_model->hasTilt()) _model->configTiltTransform(tilt);

    const double stretchDots = _dotStretchFrac * count;
    for (int i = 0; i < count; ++i) {
        const double angle = start + span * i / count;
        Point3d onRing{orbitRad * std::cos(angle), orbitRad * std::sin(angle), 0};
        // The dot is worked out on a flat circle round the origin and tilted there. The orbit's
        // centre is added later, or the tilt would swing the centre as well.
        if (_model->hasTilt()) onRing = tilt.getValuesFromPoint(onRing);
        // With 80 dots and a stretch of 0.125, ten dots at each end bend: k is 1 at dot 0, 0.5 at
        // dot 5, 0 from dot 10 to dot 70, and 0.9 at dot 79.
        const double k =
            std::clamp((std::abs(i - count / 2.0) + stretchDots - count / 2.0) / stretchDots, 0.0, 1.0);
        const double bend = Curves::easeIn(k);
        ThreeDeeCircle& dot = *_pathDots[i];
        dot.setCoords(center + deviation * bend + onRing);
        dot.customLocate(transform);
        dot.setVisible(true);
        dot.customRender(transform);
        dot.setAlpha(alpha);
    }
}

void Orbiter::setViz(bool visible) {
    _form->setVisible(visible);
    _shadow->setVisible(visible);
    if (!_hasDots) return;
    for (const Ref<ThreeDeeCircle>& dot : _pathDots) {
        // Dots are added and removed, not hidden, because updateRenderPathDots() sets their
        // visibility itself as the ring fades.
        if (visible)
            _container->addPart(dot);
        else
            _container->removePart(*dot);
    }
}

void Orbiter::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

bool Orbiter::isDragging() const {
    return _touchHandler->isEngaged();
}

Point2d Orbiter::getTouchCoords() const {
    return _touchHandler->getCoords();
}

double Orbiter::getTimeOffsetVelFrac() const {
    return _model->getTimeOffsetVelFrac();
}

void Orbiter::placeOnSurface(int index, double y, double z, double radius) {
    // The side facing the sun has negative x. With radius 5, y 3 and z 0, the point sits at x =
    // -4.
    _outline[index]->setCoords(-rootOrZero(radius * radius - y * y - z * z), y, z);
}

void Orbiter::placeOnRim(int index, double angle, double radius) {
    _outline[index]->setCoords(RIM_X, radius * std::cos(angle), radius * std::sin(angle));
}

void Orbiter::renderProjectedShadow(const ThreeDeeTransform& shadeTransform, double a, double b,
                                    double casterRadius) {
    const double radius = _formRadius;
    const double apart = std::hypot(a, b);
    // The caster's circle lies wholly on the face, as with radius 50, caster 10 and distance 30.
    // The outline is that full circle, a point every 10 degrees.
    if (radius > apart + casterRadius) {
        for (int k = 0; k < OUTLINE_POINTS; ++k) {
            const double angle = k * TWO_PI / OUTLINE_POINTS;
            placeOnSurface(k, a + casterRadius * std::cos(angle), b + casterRadius * std::sin(angle), radius);
        }
    } else if (casterRadius > radius + apart) {
        // The caster covers the whole face, as with radius 40, caster 60 and distance 10, so no
        // outline is needed.
        _form->setTotalShadowOverlap();
        return;
    } else if (!outlinePartialShadow(a, b, casterRadius, radius)) {
        return;
    }
    // Clipping compares transformed depths, so all points are located first.
    for (const Ref<ThreeDeePoint>& point : _outline)
        point->customLocate(shadeTransform);
    clipToNearHalf(shadeTransform, radius);
    traceShadowPolygon(radius);
    if (_polygon.count() > 2) _form->drawShadow(_polygon);
}

/// The caster's circle inside the body, then the body's rim back round. Circles that only graze or share
/// a centre cross nowhere: that frame has no eclipse.
bool Orbiter::outlinePartialShadow(double a, double b, double casterRadius, double radius) {
    const Point2d casterCenter{a, b};
    const std::optional<PointPair> crossings =
        Maths::getIntersectionBetweenCircles({0, 0}, radius, casterCenter, casterRadius);
    if (!crossings) return false;
    const Point2d first = crossings->pointA;
    const Point2d second = crossings->pointB;

    // The arc is measured about the caster's centre and the rim below about the body's, which is
    // the origin here.
    const double casterStart = std::atan2(first.y - b, first.x - a);
    const double casterSpan = ShortCuts::wrapAngle(std::atan2(second.y - b, second.x - a) - casterStart);
    int arcPoints = static_cast<int>(std::ceil(casterSpan * OUTLINE_DENSITY));
    // The arc includes both crossings, so its divisor is one less than its count; a single point
    // would divide by zero. A shorter arc is left out, and the rim fills the whole outline.
    if (arcPoints >= 2) {
        for (int l = 0; l < arcPoints; ++l) {
            const double angle = casterStart + casterSpan * l / (arcPoints - 1);
            placeOnSurface(l, a + casterRadius * std::cos(angle), b + casterRadius * std::sin(angle), radius);
        }
    } else {
        arcPoints = 0;
    }
    if (arcPoints > OUTLINE_POINTS - 1) return true;
    // The rim runs from the second crossing back to the first, closing the loop the arc began.
    // With 12 arc points, 24 rim points sit at 1/25 to 24/25 of the way, so neither crossing is
    // repeated.
    const double rimStart = std::atan2(second.y, second.x);
    const double rimSpan = ShortCuts::wrapAngle(std::atan2(first.y, first.x) - rimStart);
    for (int i = 0; i < OUTLINE_POINTS - arcPoints; ++i)
        placeOnRim(arcPoints + i, rimStart + rimSpan * (i + 1) / (OUTLINE_POINTS + 1 - arcPoints), radius);
    return true;
}

/// Keeps what lies nearer than the body's middle, and marks where the outline crosses it.
void Orbiter::clipToNearHalf(const ThreeDeeTransform& shadeTransform, double radius) {
    _kept.clear();
    const double middle = _form->anchorPoint->py;
    for (int i = 0; i < OUTLINE_POINTS; ++i) {
        const ThreeDeePoint& point = *_outline[i];
        const ThreeDeePoint& next = *_outline[(i + 1) % OUTLINE_POINTS];
        if (point.py < middle) _kept.push({point.vPoint(), false});
        if ((point.py < middle) == (next.py < middle)) continue;
        // The two depths lie on different sides of the middle, so the divisor is not zero. Depths
        // of 96 and 104 about a middle of 100 give 0.5.
        const double u = (middle - point.py) / (next.py - point.py);
        const double y = point.y + u * (next.y - point.y);
        const double z = point.z + u * (next.z - point.z);
        // A straight cut between two points runs inside the ball, so x is worked out again to put
        // the crossing on its surface.
        const double rest = radius * radius - y * y - z * z;
        _crossing->setCoords(rest > 0 ? -std::sqrt(rest) : 0, y, z);
        _crossing->customLocate(shadeTransform);
        _kept.push({_crossing->vPoint(), true});
    }
}

/// Between two crossings of the middle the patch follows the body's silhouette.
void Orbiter::traceShadowPolygon(double radius) {
    _polygon.clear();
    const Point2d middle = _form->anchorPoint->vPoint();
    // The body's radius as it appears on screen, with perspective applied.
    const double silhouette = _form->anchorPoint->depth() * radius;
    // With nothing kept the loop does not run, the polygon stays empty and the caller draws
    // nothing.
    const int count = _kept.count();
    for (int i = 0; i < count; ++i) {
        const OutlinePoint& point = _kept[i];
        const OutlinePoint& next = _kept[(i + 1) % count];
        if (!(point.rim && next.rim)) {
            _polygon.push(point.screen);
            continue;
        }
        const double from = std::atan2(point.screen.y - middle.y, point.screen.x - middle.x);
        const double span =
            ShortCuts::wrapAngle(std::atan2(next.screen.y - middle.y, next.screen.x - middle.x) - from);
        // A quarter turn gives ceil(8.75) + 1 = 10 points, both ends included.
        const int steps = static_cast<int>(std::ceil(std::abs(span) * SILHOUETTE_DENSITY)) + 1;
        for (int s = 0; s < steps; ++s) {
            // Two crossings at the same angle give one step, which must not reach the division by
            // steps - 1.
            const double angle = steps > 1 ? from + span * s / (steps - 1) : from;
            _polygon.push(middle + Point2d{silhouette * std::cos(angle), silhouette * std::sin(angle)});
        }
    }
}

} // namespace quillory::letter_o
