/*
 * Builds a braid from a dome fixed by the ear and six balls strung along a drawn path, and adds
 * one such braid per given side to short hair. The constructor stores where the balls rest.
 * Rendering then advances the sway by one step and shifts the balls from those rest places, so
 * offsets do not pile up from frame to frame.
 */
#include "parts/hair/hair_braids.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/forms/circle_resolution.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_dome.h"
#include "timing/curves.h"

namespace quillory {
namespace {

constexpr double PATH_SCALE = 0.16;
constexpr int BALL_COUNT = 6;
constexpr double FIRST_BALL_RADIUS = 5.5;
constexpr double LAST_BALL_RADIUS = 3;
constexpr double FLARE = 3; ///< How much further out the last ball hangs than the first.
constexpr double BASE_RADIUS = 7.15;
constexpr double BASE_DISTANCE = 0.95; ///< Of the head's radius.
constexpr double BASE_ELEVATION = PI / 12;
constexpr double BASE_SWEEP = PI / 16; ///< From the ear toward the back.
constexpr double MAX_SWAY = 20;

/// Balls get smaller and closer together toward the tip.
double easeAlong(double frac) {
    return (frac + Curves::easeOut(frac)) / 2;
}

// The drawing is flat, with y pointing down, so its x is kept and its y is negated into height.
// The distance to the side does not come from the drawing: it is 5.5 units plus a flare of up to
// 3, mirrored by the sign of side.
Point3d ballPlace(const BezierPath& path, double frac, int side, double scale) {
    const Point2d drawn = path.getNormalizedPointAtFrac(easeAlong(frac));
    return {drawn.x, side * scale * (FIRST_BALL_RADIUS + FLARE * Curves::easeOut(frac)), -drawn.y};
}

} // namespace

BraidDynamic::BraidDynamic(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, const HairFit& fit,
                           int side)
    : ThreeDeePart(anchor), _sway(anchorPoint, ballPlace(path, 1, side, fit.scale),
                                  {.drag = 0.95, .gravity = 0.75, .maxDistance = MAX_SWAY * fit.scale}) {
    // This points 15 degrees up and 11.25 degrees behind the ear. Cosine for the horizontal part
    // and sine for the height give outward unit length, so it can serve as the dome's axis and,
    // once scaled, as the braid's place.
    const Point2d around = polarToPoint(std::cos(BASE_ELEVATION), side * (HALF_PI + BASE_SWEEP));
    const Point3d outward{around.x, around.y, std::sin(BASE_ELEVATION)};
    setCoords(outward * (BASE_DISTANCE * fit.headRadius));

    for (int i = 0; i < BALL_COUNT; ++i) {
        const CircleResolution coarse(CircleResolution::COARSE);
        const double frac = ratio(i, BALL_COUNT - 1);
        const double radius = blendNumbers(FIRST_BALL_RADIUS, LAST_BALL_RADIUS, easeAlong(frac)) * fit.scale;
        const auto ball = addFgClip(make<ThreeDeeCircle>(anchorPoint, radius));
        ball->setCoords(ballPlace(path, frac, side, fit.scale));
        ball->fuseInitCoords();
        _balls.push(ball);
    }
    _base = addFgClip(make<ThreeDeeDome>(anchorPoint, BASE_RADIUS * fit.scale, outward));
}

double BraidDynamic::depth() const {
    // An infinite depth sorts the braid beyond anything with a finite one, so it never lands
    // between two parts of the head.
    return _base->base->getSideCheck() == 1 ? -INF : INF;
}

void BraidDynamic::customRender(const ThreeDeeTransform& transform) {
    const Point3d sway = _sway.step(transform);
    _base->locateAndRender(transform);
    for (int i = 0; i < BALL_COUNT; ++i) {
        ThreeDeeCircle& ball = *_balls[i];
        // The first ball gets no sway and stays at the dome, while the last gets all of it. The
        // ball at index 2 gets 2/5, or 0.4.
        ball.setCoords(ball.anchorPoint->iPoint() + sway * ratio(i, BALL_COUNT - 1));
        ball.locateAndRender(transform);
    }
}

HairBraidsDynamic::HairBraidsDynamic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit,
                                     const IntArray& sides)
    : HairShort(anchor, fit, Hairline::Braided) {
    const Ref<BezierPath> path = getStrandPath("braid", PATH_SCALE * fit.scale);
    // Without a drawing the hair keeps its fringe and simply has no braids.
    if (!path) return;
    for (const int side : sides)
        _parts.push(_braids.push(make<BraidDynamic>(anchorPoint, *path, fit, side)));
}

void HairBraidsDynamic::customRender(const ThreeDeeTransform& transform) {
    HairShort::customRender(transform);
    for (const Ref<BraidDynamic>& braid : _braids)
        braid->locateAndRender(transform);
}

} // namespace quillory
