#pragma once

#include "runtime/array.h"
#include "timing/prog_counter.h"

namespace quillory::letter_z {

/// How far the flight into the eye has gone. The rings' spin pushes it on; once it has begun it keeps
/// going by itself, faster and faster, so that a child who stops spinning still reaches the stars.
class ZoomFlight {
public:
    static constexpr double SPIN_TO_SPEED = 0.01;
    static constexpr double START = 0.005;
    static constexpr double CRUISE = 0.005;
    static constexpr double RAMP_LENGTH = 180;

    /// What one frame did.
    struct Frame {
        double before = 0;   ///< The zoom at the start of the frame.
        double after = 0;    ///< And at its end.
        double push = 0;     ///< How far the flight carried itself on, or the speed before it began.
        int marksPassed = 0; ///< How many of the rings' thresholds lay between the two, ends included.
    };

    /// The zoom for a raw progress: slow at first, and 1 once the raw progress reaches 1.
    static double getZoomProgFromRaw(double raw);

    void reset();
    /// `spinSpeed` is the rings' total spin, 0 while the eye is shut.
    Frame step(double spinSpeed);
    double raw() const { return rawZoomProg; }
    double zoom() const { return getZoomProgFromRaw(rawZoomProg); }
    bool arrived() const { return rawZoomProg >= 1; }
    /// For a jump straight to the stars.
    void setRaw(double raw) { rawZoomProg = raw; }

private:
    double rawZoomProg = 0;
    double rawZoomProgVel = 0;
    ProgCounter _rampCounter{RAMP_LENGTH};
    FloatArray _zoomSoundThreshes{0.05, 0.28, 0.89};
};

} // namespace quillory::letter_z
