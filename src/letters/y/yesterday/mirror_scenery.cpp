/*
 * Builds and draws the pieces of a mirror scene: a framed oval glass with a shine, a ground
 * shadow, pebbles and clouds. Points are laid out about an anchor, and the frame and shadow
 * project theirs at each render before tracing shapes through them. Colours given to the frame and
 * shadow are only stored, and show at the next render. The clouds work the other way round: they
 * are drawn when their colour is set, and rendering merely moves them.
 */
#include "letters/y/yesterday/mirror_scenery.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"

#include <array>
#include <numbers>

namespace quillory::letter_y {
namespace {

constexpr double FRAME_SCALE_X = 2.8;
constexpr double FRAME_SCALE_Y = 2;

/// The shine keeps this far inside the glass's oval, and this far in front of it.
constexpr double SHINE_INSET = 0.96;
constexpr double SHINE_OFF_GLASS = -1;
/// Each band between two lines x - y = c across the glass's unit circle, toward its upper left.
constexpr std::array SHINE_BANDS{FloatPair{-1.05, -0.6}, FloatPair{-0.45, -0.3}};
// This counts steps, so each arc gets nine points, both ends included.
constexpr int SHINE_ARC_POINTS = 8;

// Stands the flat outline upright: its x stays x, and its y, which grows downward, becomes
// negative z.
ThreeDeePointList makeFramePoints(const Ref<ThreeDeePoint>& anchor, const BezierPath& outline) {
    return ThreeDeeUtil::getShapePointsFromWeightedBezierPath(anchor, outline, Vector3D::X_AXIS,
                                                              signedAxisZ(-1));
}

void locateAll(const ThreeDeePointList& points, const ThreeDeeTransform& transform) {
    for (const auto& point : points)
        point->customLocate(transform);
}

} // namespace

MirrorFrame::MirrorFrame(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {
    const Ref<BezierPath> outline = DataManager::getWeightedBezierPath("Y_yesterdayFrame");
    outline->scalePointsX(FRAME_SCALE_X);
    outline->scalePointsY(FRAME_SCALE_Y);
    // All three rings start from the same scaled outline at depth 0. The glass edge stays there,
    // while `setThicknessProg` moves the other two.
    _edgePoints = makeFramePoints(anchorPoint, *outline);
    _frontRimPoints = makeFramePoints(anchorPoint, *outline);
    _frontOuterRimPoints = makeFramePoints(anchorPoint, *outline);
    // The outer ring is 1.1 times as large, measured from the anchor, and then 10 lower: a point
    // at x 100, z 200 goes to x 110, z 210.
    for (const auto& point : _frontOuterRimPoints)
        point->setRestPose({point->x * OUTER_RIM_SCALE, 0, point->z * OUTER_RIM_SCALE - OUTER_RIM_DROP});
    // Only the container is masked. The glass's background is its sibling and is filled to the
    // same edge.
    _innerContainer->setTextureMask(_innerContainerMask.get());
    buildShine();
}

/// Two bands of light across the glass, from its upper left toward its lower right: what makes glass read as
/// a mirror whatever it shows. Each lies within the oval of the glass, just in front of it.
void MirrorFrame::buildShine() {
    // A cleared range grows to hold each value, so `a` ends as the least and `b` as the greatest.
    FloatPair xs = FloatPair::cleared();
    FloatPair zs = FloatPair::cleared();
    for (const auto& point : _edgePoints) {
        xs.integrate(point->x);
        zs.integrate(point->z);
    }
    const Point2d center{(xs.a + xs.b) / 2, (zs.a + zs.b) / 2};
    // Half of each range is the oval's radius, drawn in by the inset: x from -80 to 120 gives a
    // centre of 20 and a radius of 96.
    const Point2d radii{(xs.b - xs.a) / 2 * SHINE_INSET, (zs.b - zs.a) / 2 * SHINE_INSET};
    const auto onGlass = [&](double angle) {
        const Ref<ThreeDeePoint> point = make<ThreeDeePoint>(anchorPoint);
        point->setRestPose(
            {center.x + radii.x * std::cos(angle), SHINE_OFF_GLASS, center.y + radii.y * std::sin(angle)});
        return point;
    };
    // The unit circle meets the line x - y = c at these angles (y up): on its upper right, and on its lower
    // left.
    const auto upperRight = [](double c) { return std::acos(c / std::numbers::sqrt2) - PI / 4; };
    // On the unit circle x - y equals sqrt(2) * cos(angle + PI / 4), which gives one solution on
    // each side. For c = -0.6 they are about 70 and 200 degrees. A band's c must lie within plus
    // or minus sqrt(2), or `acos` has no answer.
    const auto lowerLeft = [](double c) { return 7 * PI / 4 - std::acos(c / std::numbers::sqrt2); };
    for (const FloatPair band : SHINE_BANDS) {
        // The angles rise all the way round, so the outline doesn't cross itself. The first band
        // runs from about 70 to 93 degrees, then from 177 to 200, and the straight joins between
        // the arcs are its long edges.
        ThreeDeePointList& points = _shinePoints.push({});
        for (int i = 0; i <= SHINE_ARC_POINTS; ++i)
            points.push(
                onGlass(blendNumbers(upperRight(band.b), upperRight(band.a), ratio(i, SHINE_ARC_POINTS))));
        for (int i = 0; i <= SHINE_ARC_POINTS; ++i)
            points.push(
                onGlass(blendNumbers(lowerLeft(band.a), lowerLeft(band.b), ratio(i, SHINE_ARC_POINTS))));
    }
    _shineShape->setAlpha(SHINE_ALPHA);
}

/// The rim stands out in front of the glass.
void MirrorFrame::setThicknessProg(double prog) {
    // Negative depth is toward the viewer. The rim starts level with the glass and ends 35 in
    // front of it.
    const double depth = -RIM_DEPTH * curveEaseIn(prog);
    for (const auto* points : {&_frontRimPoints, &_frontOuterRimPoints})
        for (const auto& point : *points)
            point->y = depth;
}

void MirrorFrame::updateColors(int outerColor, const Palette& palette) {
    _outerBgColor = outerColor;
    _bgColor = palette.getColor("bg");
    _rimColor = palette.getColor("rim");
}

// Every ring is located before anything is drawn, since the fills, the blocker and the winding
// test at the end all use this frame's screen positions.
void MirrorFrame::customRender(const ThreeDeeTransform& transform) {
    for (const auto* points : {&_edgePoints, &_frontRimPoints, &_frontOuterRimPoints})
        locateAll(*points, transform);

    _innerShape->graphics().clearAndFill(_bgColor);
    ThreeDeeDrawUtil::renderCircuit(_innerShape->graphics(), _edgePoints);
    drawBlocker();
    // The mask is traced again each frame from the same edge as the glass, so the scene stays
    // clipped to it as the mirror turns.
    _innerContainerMask->graphics().clearAndFill(0xFFFFFF);
    ThreeDeeDrawUtil::renderCircuit(_innerContainerMask->graphics(), _edgePoints);
    _rimShape->graphics().clearAndFill(_rimColor);
    ThreeDeeDrawUtil::renderCircuit(_rimShape->graphics(), _frontRimPoints);
    // The old bands are cleared once, before the loop; clearing inside it would leave only the
    // last band.
    _shineShape->graphics().clear();
    for (const ThreeDeePointList& band : _shinePoints) {
        locateAll(band, transform);
        _shineShape->graphics().beginFill(0xFFFFFF);
        ThreeDeeDrawUtil::renderCircuit(_shineShape->graphics(), band);
    }

    // Seen from behind, there is no mirror.
    setVisible(ThreeDeeMaths::getWindingDir(_frontRimPoints) == -1);
}

/// A ring in the colour round the mirror, which covers whatever of the glass peeps past the rim.
void MirrorFrame::drawBlocker() {
    // One path makes the ring: it goes round the inner rim, closes that, then returns along the
    // outer rim in reverse. The opposite directions keep the middle open, so the glass isn't
    // painted over.
    Graphics& blocker = _blockerShape->graphics().clearAndFill(_outerBgColor);
    blocker.moveTo(_frontOuterRimPoints.last()->vPoint());
    ThreeDeeDrawUtil::renderPath(blocker, _frontRimPoints, false);
    blocker.lineTo(_frontRimPoints.first()->vPoint());
    ThreeDeeDrawUtil::renderPathReversed(blocker, _frontOuterRimPoints, false);
    blocker.endFill();
}

MirrorShadow::MirrorShadow(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeeElement(anchor), _cornerPoints(ThreeDeeUtil::makePointArray(anchorPoint, 4)) {}

// The corners go round the rectangle in order, so its edges don't cross. The depth is split evenly
// about the anchor: a depth of 40 reaches from -20 to 20.
void MirrorShadow::updateSize(double xMin, double xMax, double depth) {
    _cornerPoints[0]->setCoords(xMin, -depth / 2, 0);
    _cornerPoints[1]->setCoords(xMin, depth / 2, 0);
    _cornerPoints[2]->setCoords(xMax, depth / 2, 0);
    _cornerPoints[3]->setCoords(xMax, -depth / 2, 0);
}

void MirrorShadow::customRender(const ThreeDeeTransform& transform) {
    locateAll(_cornerPoints, transform);
    graphics().clearAndFill(_shadowColor);
    ThreeDeeDrawUtil::renderCircuit(graphics(), _cornerPoints);
}

YesterdayPebbles::YesterdayPebbles(const Ref<ThreeDeePoint>& anchor, double depthFactor)
    : ThreeDeePart(anchor) {
    const Ref<ObjPosSet> places = DataManager::getObjPosSet("Y_pebbles");
    for (const auto& place : places->getObjects()) {
        // A pebble's size comes from the drawn width alone: a width of 50 gives 3.
        auto& pebble = _pebbles.push(
            addFgClip(make<ThreeDeePebble>(anchorPoint, SIZE_PER_WIDTH * place->getActualWidth())));
        pebble->setAX(place->x);
        // Only the distance in depth is stretched, not the pebble: y 40 with a factor of 2 gives
        // 80.
        pebble->setAY(place->y * depthFactor);
    }
}

void YesterdayPebbles::setColors(int pebbleColor, int shadowColor) {
    for (const auto& pebble : _pebbles)
        pebble->setColors(pebbleColor, shadowColor);
}

void YesterdayPebbles::customRender(const ThreeDeeTransform& transform) {
    for (const auto& pebble : _pebbles)
        pebble->locateAndRender(transform);
}

YesterdayClouds::YesterdayClouds(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeeElement(anchor), _forms(DataManager::getWeightedBezierGroup("Y_clouds")) {}

void YesterdayClouds::setColor(int color) {
    // Without this, each new colour would be drawn on top of the last.
    graphics().clear();
    _forms->drawWithPointDistro(graphics(), color);
}

void YesterdayClouds::customRender(const ThreeDeeTransform&) {
    const Point2d place = anchorOnScreen();
    // The sway is 5 to either side on the screen. At 0.005 a step, a full cycle takes about 1257
    // steps.
    setPosition({place.x + DRIFT * std::sin(_osc), place.y});
}

} // namespace quillory::letter_y
