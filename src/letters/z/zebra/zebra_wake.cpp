/*
 * Steps the mouth from sleep through a timed waking into a springing motion driven by touch and
 * ears.
 */
#include "letters/z/zebra/zebra_wake.h"

#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_z {

bool ZebraWake::wakeUp() {
    if (_isAwake) return false;
    _isAwake = true;
    fireSoundAtVolume("zebra.awaken", 1);
    return true;
}

bool ZebraWake::setAwake() {
    if (_isAwake) return false;
    _isAwake = true;
    // A full counter makes step skip the waking motion.
    _awakeCounter.setProg(1);
    return true;
}

MouthMotion ZebraWake::step(bool mouthTouched, double earVelocity, double throttle) {
    if (!_isAwake) return {};
    if (!_awakeCounter.isComplete()) {
        _awakeCounter.step();
        // Ends at opening 0.5 with the teeth fully out, which is where stepAwake takes over with
        // the spring at 0, so there is no jump.
        const double reveal = curveEaseOut(curveScurve(_awakeCounter.getProg()));
        return {reveal * 0.5, reveal};
    }
    return stepAwake(mouthTouched, earVelocity, throttle);
}

MouthMotion ZebraWake::stepAwake(bool mouthTouched, double earVelocity, double throttle) {
    if (mouthTouched) _mouthHasBeenTouched = true;
    const double before = _mouthOpenCounter.getProg();
    _mouthOpenCounter.stepToTarget(mouthTouched ? 1 : clampToUnit(std::abs(earVelocity)));
    const double prog = _mouthOpenCounter.getProg();
    // The product is negative only when the spring has swung through zero, as from 0.1 to -0.05.
    // Landing exactly on 0 makes no clack, nor does a mouth that is being held.
    if (prog * before < 0 && !mouthTouched) {
        fireSoundAboveThreshold("zebra.teeth.clack", std::abs(_mouthOpenCounter.getVel()) * 5, 0.01);
        if (_mouthHasBeenTouched) _mouthHasChattered = true;
    }
    return {0.5 + curveScurve(prog) * 0.5 * throttle, 1};
}

} // namespace quillory::letter_z
