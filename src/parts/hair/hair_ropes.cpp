/*
 * Draws twenty thick strokes hanging from a ring around the head, leaving the face open. The
 * constructor fixes a root and a tip for each rope; rendering locates them and sends each stroke
 * to the near or far shape according to its root alone.
 */
#include "parts/hair/hair_ropes.h"

#include "timing/curves.h"

namespace quillory {
namespace {

constexpr int ROPE_COUNT = 20;
constexpr double FACE_HALF_ANGLE = PI / 4;
constexpr double LONGEST = 0.8;
constexpr double SHORTEST = 0.05;

} // namespace

HairRopes::HairRopes(const Ref<ThreeDeePoint>& anchor, const HairFit& fit) : Hair(anchor, fit) {
    for (int i = 0; i < ROPE_COUNT; ++i) {
        const double frac = ratio(i, ROPE_COUNT - 1);
        // The roots lie midway between the head and hair radii, and the stroke width is the
        // difference of the two, so a rope fills that gap exactly. The angles run from 45 to 315
        // degrees, about 14 degrees apart.
        const Point2d around = polarToPoint((fit.headRadius + fit.hairRadius) / 2,
                                            blendNumbers(FACE_HALF_ANGLE, TWO_PI - FACE_HALF_ANGLE, frac));
        _roots.addPoint(around.x, around.y, 0);
        _tips.addPoint(around.x, around.y,
                       -fit.hairRadius * blendNumbers(LONGEST, SHORTEST, Curves::scurve(frac)));
    }
}

void HairRopes::customRender(const ThreeDeeTransform& transform) {
    _roots.customLocate(transform);
    _tips.customLocate(transform);
    _farShape->graphics().clear();
    _nearShape->graphics().clear();

    const double drawScale = getDrawScale();
    const double width = (fit().hairRadius - fit().headRadius) * anchorDepth() * drawScale;
    for (int i = 0; i < ROPE_COUNT; ++i) {
        Graphics& graphics = (isOnNearSide(*_roots[i]) ? _nearShape : _farShape)->graphics();
        graphics.lineStyle(width, WHITE);
        graphics.moveTo(_roots[i]->vPoint() * drawScale);
        graphics.lineTo(_tips[i]->vPoint() * drawScale);
    }
}

} // namespace quillory
