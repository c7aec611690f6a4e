/*
 * Turns a position into a head twist and shares it out over the body's nodes, and measures head
 * bends, touches along the head and ear tugs. The twist is stored once by setTwistPosition and
 * scaled for each node on request, while the pivot x is read from the belly nodes, or is 0 where
 * there is none to read.
 */
#include "letters/z/zebra/zebra_head_motion.h"

#include "geometry/points/point_set.h"
#include "runtime/numbers.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

void HeadTwistProfile::setTwistPosition(double position, double throttle) {
    // The throttle draws the position back to the middle: position 1 at throttle 0.5 is held at
    // 0.75, which gives half of MAX_TWIST.
    const double held = blendNumbers(0.5, curveScurve(position), throttle);
    _maxHeadTwist = blendNumbers(-MAX_TWIST, MAX_TWIST, held);
}

double HeadTwistProfile::getHeadTwistCenterX() const {
    if (_bellyNodes == nullptr || _firstIndex < 0 || _firstIndex >= _bellyNodes->numPoints()) return 0;
    return _bellyNodes->getPoint(_firstIndex).x;
}

double HeadTwistProfile::getTwistAtIndex(int node) const {
    if (node <= _firstIndex) return _maxHeadTwist;
    if (node > _lastIndex) return 0;
    // The returns above leave only nodes after _firstIndex and up to _lastIndex, so the divisor is
    // at least 1.
    const double along = static_cast<double>(node - _firstIndex) / (_lastIndex - _firstIndex);
    return _maxHeadTwist * curveScurve(1 - along);
}

double HeadTwistProfile::getTwistXAtIndex(int node) const {
    if (node <= _firstIndex) return getHeadTwistCenterX();
    if (node > _lastIndex || _bellyNodes == nullptr || node >= _bellyNodes->numPoints()) return 0;
    return _bellyNodes->getPoint(node).x;
}

double tiltProgressForHeadBend(double bend, double throttle) {
    // At full throttle a bend of PI / 12 gives 0 and -PI / 12 gives 1. The result is not clamped,
    // so larger bends run outside that range.
    return 0.5 - bend * 6 / PI * throttle;
}

double distanceAlongHead(Point2d neckJoint, Point2d nose, Point2d touch) {
    // Turning the offset by minus the head's angle lays the head along x, so x is the distance
    // along it, negative behind the neck joint, and the sideways offset drops out.
    return rotatePoint(touch - neckJoint, -angleBetweenPoints(nose, neckJoint)).x;
}

void EarTugCounter::step(double velocity, bool held) {
    const bool was = _tuggingEnough;
    _tuggingEnough = std::abs(velocity) > THRESHOLD;
    bool blocked = false;
    if (!_releasedSinceLastTug) {
        // A release is noted before the count below, so a rise in the same step still counts. A
        // rise while blocked is used up: the velocity must fall to the threshold and rise again
        // after the release.
        if (held)
            blocked = true;
        else
            _releasedSinceLastTug = true;
    }
    if (!was && _tuggingEnough && !blocked) {
        ++_count;
        _releasedSinceLastTug = false;
    }
}

} // namespace quillory::letter_z
