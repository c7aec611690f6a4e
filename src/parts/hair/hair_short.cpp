/*
 * Wraps a flat hairline drawing around the head and fills the band between it and the rim. The
 * constructor pairs each hairline point with a rim point at the same angle, and rendering fills
 * one quad between neighbouring pairs.
 */
#include "parts/hair/hair_short.h"

#include "geometry/bezier/bezier_path.h"

namespace quillory {
namespace {

constexpr int HAIRLINE_POINTS = 24;
constexpr double FRINGE_SCALE = 0.4;

} // namespace

HairShort::HairShort(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, Hairline hairline)
    : Hair(anchor, fit) {
    _fgClips.push(_fringe);
    const Ref<BezierPath> path = getHairPath(hairline == Hairline::Short ? "short" : "braidHairline");
    if (!path) return;
    const double fullTurn = path->getPointAtFrac(1).x;
    path->zeroPoints();
    path->scalePointsY(fit.scale * FRINGE_SCALE);

    for (int i = 0; i < HAIRLINE_POINTS; ++i) {
        const Point2d drawn = path->getPointAtFrac(ratio(i, HAIRLINE_POINTS - 1));
        // The drawing's full width becomes one turn, so a point a quarter of the way across lands
        // at 90 degrees.
        const Point2d around = polarToPoint(fit.hairRadius, TWO_PI * drawn.x / fullTurn);
        _hairline.addPoint(around.x, around.y, -drawn.y);
        _rim.addPoint(around.x, around.y, fit.scale);
    }
}

void HairShort::customRender(const ThreeDeeTransform& transform) {
    _hairline.customLocate(transform);
    _rim.customLocate(transform);

    Graphics& graphics = _fringe->graphics();
    graphics.clear();
    const int count = _hairline.count();
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // A quad needs both of its rim points on the near side; otherwise it would show through
        // the head. Without a drawing there are no points and the loop does not run.
        if (!isOnNearSide(*_rim[i]) || !isOnNearSide(*_rim[next])) continue;
        graphics.beginFill(WHITE);
        _hairline.moveTo(i, graphics);
        _rim.lineTo(i, graphics);
        _rim.lineTo(next, graphics);
        _hairline.lineTo(next, graphics);
    }
}

} // namespace quillory
