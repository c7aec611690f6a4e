/*
 * Simulates the lag of a hanging tip with a damped spring, and must be stepped once per frame
 * because it compares the tip's place with that of the previous step.
 */
#include "parts/hair/hair_sway.h"

namespace quillory {
namespace {

constexpr double SPRING_K = 0.1;
constexpr double TRAIL_SHARE = 0.5;

} // namespace

HairSway::HairSway(const Ref<ThreeDeePoint>& anchor, Point3d restTip, const Tuning& tuning)
    : _tuning(tuning), _restTip(anchor, restTip), _sway({}, {}, SPRING_K, tuning.drag) {}

Point3d HairSway::step(const ThreeDeeTransform& transform) {
    _restTip.customLocate(transform);
    const Point3d motion = point3dIsNull(_lastTipPlace) ? Point3d{} : _restTip.pPoint() - _lastTipPlace;
    _lastTipPlace = _restTip.pPoint();

    // The velocity moves halfway toward the opposite of the tip's motion before gravity is added:
    // from rest, a move of 4 along x gives -2.
    _sway.setVel(blendPoint3d(_sway.getVel(), -motion, TRAIL_SHARE) + Point3d{0, 0, -_tuning.gravity});
    _sway.step();
    if (point3dLength(_sway.getPos()) > _tuning.maxDistance)
        _sway.setPos(setPoint3dLength(_sway.getPos(), _tuning.maxDistance));
    // The spring works in the outer axes, so the offset is turned back for callers that add it to
    // head coordinates.
    return transform.getReverseTransform().getValuesFromPoint(_sway.getPos());
}

} // namespace quillory
