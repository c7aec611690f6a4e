/*
 * Projects a round disc onto the screen each frame, turns it with a finger and draws rings of
 * petals round it. The disc's outline is pulled in to the screen's box, and becomes the box itself
 * when no outline point is left on screen. The inner and outer circles are measured from that last
 * outline, so they need `updateRender` first, which in turn needs `configDisc` and the screen
 * bounds. Spin is a damped velocity added up in `stepSpin`; the petal rings keep a spin of their
 * own, which must be set before they are drawn.
 */
#include "letters/z/zoom/zoom_pane_disc.h"

#include "data/obj_pos_data.h"
#include "display/draw_util.h"
#include "display/gradient_util.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "touch/touch_tracker.h"

#include <array>
#include <cmath>
#include <span>

namespace quillory::letter_z {

namespace {

// While held, the disc is drawn toward the finger by the spring and heavily damped; once let go,
// it keeps 0.98 of its speed each step, which halves it in about 34 steps.
constexpr double SPIN_SPRING = 0.05;
constexpr double SPIN_DRAG = 0.6;
constexpr double SPIN_COAST = 0.98;

// For a disc of radius 300 the petals' bases lie at 295, their tips at 550 and the shadows' tips
// at 563.75.
constexpr double FLAP_INSET = 5;
constexpr double FLAP_LENGTH = 250;
constexpr double FLAP_SHADOW_REACH = 1.025;
constexpr double FLAP_SHADOW_DEPTH = 250;
constexpr double FLAP_SHADOW_ALPHA = 0.25;

constexpr double ROUND_OUTER = 1.05;
constexpr double ROUND_PULL = 0.15;
constexpr int ROUND_CURVE_SEGMENTS = 13;
constexpr double ROUND_MAX_DEPTH = 50;

/// Points round a circle from `start`, in the plane of x and z: the plane that faces the viewer.
PointArc ring(double radius, double start) {
    return {.radius = radius, .start = start, .end = start + TWO_PI};
}

Point2d onScreen(const ThreeDeePoint& point) {
    return point.vPoint();
}

double distanceToSegment(Point2d point, Point2d start, Point2d end) {
    const Point2d way = end - start;
    const double lengthSquared = dot(way, way);
    // Clamping keeps the nearest point between the two ends; a segment of no length counts as its
    // start point.
    const double along = lengthSquared > 0 ? clampToUnit(dot(point - start, way) / lengthSquared) : 0;
    return pointDistance(point, start + way * along);
}

/// Whether a ray from the point crosses the outline an odd number of times.
bool isWithinOutline(Point2d point, std::span<const Point2d> outline) {
    bool within = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2d a = outline[i], b = outline[j];
        // The uneven comparison counts a corner shared by two edges once, and rules out level
        // edges before the division by `b.y - a.y`. An empty outline contains nothing.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            within = !within;
    }
    return within;
}

} // namespace

ZoomPaneDisc::ZoomPaneDisc(int fillColor) : _fillColor(fillColor) {
    addBgClip(bgDisc);
}

void ZoomPaneDisc::setBgGradient(int lightColor) {
    _isGradient = true;
    _bgColrLight = lightColor;
    _gradColors = {_fillColor, lightColor};
    _gradAlphas = {1, 1};
    _gradRatios = {0, 255};
}

// Call after the pane's depth and perspective are set, as both are read here. With a depth of
// 1000, an eye radius of 100 and a perspective of 500, `seenAt` is 200; a disc of radius 120 then
// stands sqrt(40000 - 14400) = 160 nearer than the pane. Its anchor hangs on the pane's, so the
// zoom carries both.
void ZoomPaneDisc::configDisc(double discRad, double eyeRad) {
    _discRad = discRad;
    discPoints = PointSet::makeCircle(discRad, NUM_DISC_POINTS);
    discRenderPts = PointArray::filled(NUM_DISC_POINTS);
    // The disc stands nearer than the pane by as much as makes it fill the eye at the start. An eye too
    // small for that leaves it at the pane's own depth.
    const double seenAt = _initY * eyeRad / _anchorPoint->perspex;
    _discAnchor = make<ThreeDeePoint>(_anchorPoint, 0,
                                      -std::sqrt(std::max(seenAt * seenAt - discRad * discRad, 0.0)), 0);
}

void ZoomPaneDisc::updateRender(const ThreeDeeTransform& transform) {
    _discAnchor->customLocate(transform);
    const double depth = _discAnchor->depth();
    // A negative depth puts the disc's middle behind the viewer, where projected points would be
    // meaningless, so the box is drawn instead.
    if (depth < 0) {
        _drawRect = true;
    } else {
        bool anyOnScreen = false;
        const PointArray& circle = discPoints->getPoints();
        for (int i = 0; i < circle.count(); ++i) {
            const Point3d turned = transform.getValues(circle[i].x, 0, circle[i].y);
            // All points share the depth of the disc's middle, so a tilt squashes the outline
            // without making its near side larger.
            Point2d s{_discAnchor->vx + turned.x * depth, _discAnchor->vy - turned.z * depth};
            const auto pullIn = [](double v, double low, double high) {
                if (v > high) return high / v;
                if (v >= low) return 1.0;
                return low / v;
            };
            // The smaller factor brings both coordinates within the box, moving the point straight
            // toward the origin; this relies on the box straddling the origin. With maxima of 400
            // and 300, the point (800, 300) gets 0.5 and lands on (400, 150).
            const double f = std::min(pullIn(s.x, _xMin, _xMax), pullIn(s.y, _yMin, _yMax));
            if (f == 1)
                anyOnScreen = true;
            else
                s *= f;
            discRenderPts[i] = s;
        }
        _drawRect = !anyOnScreen;
    }
    Graphics& g = bgDisc->graphics();
    g.clear();
    if (_isGradient)
        GradientUtil::setLinearGradientFill(
            g, {.width = _xMax - _xMin, .height = _yMax - _yMin, .rotation = HALF_PI, .x = _xMin, .y = _yMin},
            _gradColors, _gradRatios);
    else
        g.beginFill(_fillColor);
    renderBgDiscToGraphics(g);
    g.endFill();
}

// Adds only the outline, so the caller chooses the fill and ends it.
void ZoomPaneDisc::renderBgDiscToGraphics(Graphics& g) const {
    if (_drawRect)
        g.drawRect(_xMin, _yMin, _xMax - _xMin, _yMax - _yMin);
    else
        DrawUtil::drawPointCircuit(g, discRenderPts);
}

EyeCircle ZoomPaneDisc::innerCircle() const {
    const Point2d center = onScreen(*_discAnchor);
    const std::array<Point2d, 4> box{Point2d{_xMin, _yMin}, {_xMax, _yMin}, {_xMax, _yMax}, {_xMin, _yMax}};
    const std::span<const Point2d> outline =
        _drawRect ? std::span<const Point2d>(box)
                  : std::span<const Point2d>(discRenderPts.data(), discRenderPts.count());
    // A middle outside the outline has no circle about it that fits within, hence the radius of 0.
    if (outline.empty() || !isWithinOutline(center, outline)) return {center, 0};
    // Distances go to the edges, not just the corners, because an edge's middle can be nearer. A
    // box of 800 by 600 about the disc's middle gives 300, where its corners are 500 away.
    double radius = INF;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        radius = std::min(radius, distanceToSegment(center, outline[j], outline[i]));
    return {center, radius};
}

EyeCircle ZoomPaneDisc::outerCircle() const {
    const Point2d center = onScreen(*_discAnchor);
    // Corners are enough here, since the farthest point of a straight edge is one of its ends.
    double radius = 0;
    if (_drawRect)
        for (const Point2d corner : {Point2d{_xMin, _yMin}, {_xMax, _yMin}, {_xMax, _yMax}, {_xMin, _yMax}})
            radius = std::max(radius, pointDistance(center, corner));
    else
        for (const Point2d point : discRenderPts)
            radius = std::max(radius, pointDistance(center, point));
    return {center, radius};
}

Point3d ZoomPaneDisc::get3dCoordsFromObjPos(const ObjPosData& object) const {
    // Scale turns into depth backwards: with a pane 400 long, a scale of 0.25 lies 300 deep. The y
    // is negated because projection negates z again.
    return {object.x, blendNumbers(0, _paneLength, 1 - object.scaleX), -object.y};
}

double ZoomPaneDisc::touchAngle() const {
    // Needs a held touch. The angle is taken about the disc's middle as last located on screen.
    return vectorAngle(_dragTouch->getCoords() - onScreen(*getSpinAnchor()));
}

void ZoomPaneDisc::beginTouch(const Ref<TouchTracker>& touch) {
    _isTouching = true;
    _dragTouch = touch;
    // Remembers how the finger stood to the spin, so that grabbing the disc does not make it jump.
    // A second touch takes over from the first, whose release is then ignored.
    initTouchOffset = angleDifference(-touchAngle(), _spin);
}

void ZoomPaneDisc::endTouch(const Ref<TouchTracker>& touch) {
    if (!_isTouching || touch != _dragTouch) return;
    _isTouching = false;
    _dragTouch = nullptr;
}

void ZoomPaneDisc::setTickEventName(std::string_view name, double spinStep) {
    _tickEventName = name;
    _ticker = Ticker(spinStep);
}

void ZoomPaneDisc::stepSpin(double tickVolume) {
    if (_isTouching) {
        // Spin runs against the touch angle. Grabbed at angle 1 with spin 0.5, the offset is -1.5;
        // at angle 1.2 the target is 0.3. `angleDifference` then takes the short way round, so a
        // finger crossing the angle's wrap does not whip the disc back.
        const double target = -(initTouchOffset + touchAngle());
        _spinVel = (_spinVel + angleDifference(target, _spin) * SPIN_SPRING) * SPIN_DRAG;
    } else {
        _spinVel *= SPIN_COAST;
    }
    _spin += _spinVel;
    // The ticker is stepped before the volume is checked, so it keeps pace with the disc even
    // while silent.
    if (_ticker.step(_spinVel) && tickVolume > 0 && !_tickEventName.empty())
        fireSoundAtVolume(_tickEventName, tickVolume);
}

ZoomPanePetalsFlap::ZoomPanePetalsFlap(const Ref<ThreeDeePoint>& anchor, double radius, int fillColor)
    : ThreeDeeElement(anchor), _edgePoints(anchorPoint, ring(radius - FLAP_INSET, 0), NUM_PETALS),
      _tipPoints(anchorPoint, ring(radius + FLAP_LENGTH, PI / NUM_PETALS), NUM_PETALS),
      _shadowTipPoints(anchorPoint, ring((radius + FLAP_LENGTH) * FLAP_SHADOW_REACH, PI / NUM_PETALS),
                       NUM_PETALS),
      _fillColor(fillColor) {
    // Pushes the shadows' tips deeper than the petals, so that they shift against them as the view
    // tilts.
    _shadowTipPoints.setY(FLAP_SHADOW_DEPTH);
}

void ZoomPanePetalsFlap::customRender(const ThreeDeeTransform& transform) {
    Graphics& g = graphics();
    g.clear();
    // The old drawing is cleared before this return, so petals that have passed the viewer vanish.
    if (anchorDepth() <= 0) return;
    ThreeDeeTransform turned = transform;
    // The spin goes into a copy, leaving the caller's transform unturned for whatever uses it
    // next.
    turned.insertRotation(rote3dAboutY(_spin));
    for (ThreeDeePointSet* set : {&_edgePoints, &_tipPoints, &_shadowTipPoints})
        set->customLocate(turned);
    const auto triangle = [&g](const ThreeDeePoint& a, const ThreeDeePoint& b, const ThreeDeePoint& c) {
        g.moveTo(a.vx, a.vy);
        g.lineTo(b.vx, b.vy);
        g.lineTo(c.vx, c.vy);
    };
    for (int i = 0; i < NUM_PETALS; ++i) {
        // Wraps the last petal round to the first edge point. Tips sit half a petal further on
        // than edge points, which centres each over its base.
        const int next = (i + 1) % NUM_PETALS;
        g.beginFill(0x000000, FLAP_SHADOW_ALPHA);
        triangle(*_edgePoints[i], *_shadowTipPoints[i], *_edgePoints[next]);
        g.beginFill(_fillColor);
        triangle(*_edgePoints[i], *_tipPoints[i], *_edgePoints[next]);
    }
    g.endFill();
}

ZoomPanePetalsRound::ZoomPanePetalsRound(const Ref<ThreeDeePoint>& anchor, double radius, int fillColor)
    : ThreeDeeElement(anchor), _edgePoints(anchorPoint, ring(radius, 0), NUM_PETALS),
      _tipPoints(anchorPoint, ring(radius, PI / NUM_PETALS), NUM_PETALS),
      _outerPoints(anchorPoint, ring(radius * ROUND_OUTER, PI / NUM_PETALS), NUM_PETALS),
      _fillColor(fillColor), _focalPoint(make<ThreeDeePoint>(anchorPoint, 0, -radius, 0)) {}

void ZoomPanePetalsRound::updateRender(const ThreeDeeTransform& transform) {
    Graphics& g = graphics();
    g.clear();
    const double depth = anchorDepth();
    // Depth acts as a scale here and grows as the ring comes near, so the upper limit stops
    // drawing petals that are hugely magnified.
    if (depth <= 0 || depth >= ROUND_MAX_DEPTH) return;
    _focalPoint->customLocate(transform);
    const Point2d focal = onScreen(*_focalPoint);
    // The ring turns in the screen's plane: the view's tilt does not lean it.
    const ThreeDeeTransform turned{rote3dAboutY(_spin)};
    for (ThreeDeePointSet* set : {&_edgePoints, &_tipPoints, &_outerPoints})
        set->customLocate(turned);
    for (int i = 0; i < NUM_PETALS; ++i) {
        const int next = (i + 1) % NUM_PETALS;
        // Pulls the curve's control point 15% toward a point on the disc's axis. Seen straight on
        // with a radius of 100, it moves from 100 to 85, inside the chord's middle at about 97, so
        // the curve bows inward.
        const Point2d control = blendPoint2d(onScreen(*_tipPoints[i]), focal, ROUND_PULL);
        g.beginFill(_fillColor);
        g.moveTo(onScreen(*_edgePoints[i]));
        g.curveTo(control, onScreen(*_edgePoints[next]), ROUND_CURVE_SEGMENTS);
        // The fill closes from the outer point back to the first edge point, so each petal covers
        // the space between the inward curve and a peak at 1.05 of the radius.
        g.lineTo(onScreen(*_outerPoints[i]));
    }
    g.endFill();
}

} // namespace quillory::letter_z
