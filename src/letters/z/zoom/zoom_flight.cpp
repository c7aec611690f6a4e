#include "letters/z/zoom/zoom_flight.h"

#include "runtime/numbers.h"
#include "timing/curves.h"

namespace quillory::letter_z {

namespace {

constexpr double SPEED_BLEND = 0.1;
constexpr double SPEED_KEPT = 0.93;

} // namespace

double ZoomFlight::getZoomProgFromRaw(double raw) {
    return curveEaseIn(curveScurve(clampToUnit(raw)));
}

void ZoomFlight::reset() {
    rawZoomProg = 0;
    rawZoomProgVel = 0;
    _rampCounter.reset();
}

ZoomFlight::Frame ZoomFlight::step(double spinSpeed) {
    Frame frame;
    frame.before = zoom();
    rawZoomProgVel = blendNumbers(rawZoomProgVel, spinSpeed * SPIN_TO_SPEED, SPEED_BLEND) * SPEED_KEPT;
    rawZoomProg += rawZoomProgVel;
    frame.after = zoom();
    if (frame.after > START) {
        // The flight's own push grows from the spin's speed to a steady one; it comes on top of the spin.
        _rampCounter.step();
        frame.push = blendNumbers(rawZoomProgVel, CRUISE, curveEaseIn(_rampCounter.getProg()));
        rawZoomProg += frame.push;
        frame.after = zoom();
    } else {
        frame.push = rawZoomProgVel;
    }
    for (const double mark : _zoomSoundThreshes)
        frame.marksPassed += (frame.before - mark) * (frame.after - mark) <= 0;
    return frame;
}

} // namespace quillory::letter_z
