/*
 * Fits an oval outline of sixteen points to a curved surface. Each update method asks
 * placeOnOutline for a point's fraction along the path and its angle around it, then turns these
 * into coordinates, so it must run again whenever the path or the width changes.
 */
#include "letters/k/kettle/kettle_shine.h"

#include "geometry/bezier/bezier_path.h"
#include "threedee/three_dee_util.h"
#include "timing/curve_handler.h"

namespace quillory::letter_k {
namespace {

constexpr int NUM_POINTS = 16;

} // namespace

KettleShine::KettleShine(const Ref<ThreeDeePoint>& anchor, Patch patch)
    : ThreeDeeLooseShape(ThreeDeeUtil::makePointArray(anchor, NUM_POINTS)), _patch(patch) {
    setOneSided(true);
}

KettleShine::SurfacePlace KettleShine::placeOnOutline(double turn) const {
    const Point2d onCircle = polarToPoint(1, TWO_PI * turn);
    return {_patch.along + _patch.halfAlong * onCircle.y,
            TWO_PI * (_patch.around + _patch.halfAround * onCircle.x)};
}

void KettleShine::updateToStack(const BezierPath& profile, double top) {
    for (int i = 0; i < NUM_POINTS; ++i) {
        const SurfacePlace place = placeOnOutline(ratio(i, NUM_POINTS));
        const Point2d onProfile = profile.getPointAtFrac(place.along);
        const Point2d level = polarToPoint(onProfile.y, place.angle);
        // The profile's x grows downward while heights grow upward, so it is taken from the top.
        getPoint(i)->setCoords(level.x, level.y, top - onProfile.x);
    }
}

void KettleShine::updateToSleeve(const BezierPath& spine, const CurveHandler& width) {
    for (int i = 0; i < NUM_POINTS; ++i) {
        // The outline runs the other way round than on a stack, since its winding decides which
        // face of a one-sided shape shows.
        const SurfacePlace place = placeOnOutline(-ratio(i, NUM_POINTS));
        const PointAnglePair onSpine = spine.getPointAndAngleAtFrac(place.along);
        const ThreeDeeTransform outward{rote3dAboutX(place.angle), rote3dAboutY(onSpine.ang)};
        getPoint(i)->setCoords(outward.getValues(0, width.getVal(place.along), 0) + standUpright(onSpine.pt));
    }
}

} // namespace quillory::letter_k
