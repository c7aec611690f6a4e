#pragma once

#include "timing/prog_counter.h"

namespace quillory {

/// Scrolls a view after a running figure: it waits until the figure leaves a dead zone, speeds up evenly,
/// brakes on arrival and coasts to rest.
class OneDeeTracker {
public:
    explicit OneDeeTracker(double threshold = 0) : _thresh(threshold) {}

    void step(double target, bool active);
    void stepDrift();

    double getPos() const { return _pos; }
    double getVel() const { return _vel; }

private:
    void chase(double diff);

    double _thresh = 0;
    double _pos = 0;
    double _vel = 0;
    bool _tracking = false;
};

/// Recenters a view on a walking figure: it starts when the figure leaves the outer range and stops once the
/// figure is within the inner one.
class DualBufferViewTracker {
public:
    struct Tuning {
        double innerRange = 0;
        double outerRange = 0;
        double transitionFrames = 1; ///< How long the dead zone takes to close, and to open again.
        double accelFactor = 0;
        double dragFactor = 0;
    };

    DualBufferViewTracker() : DualBufferViewTracker(Tuning{}) {}
    explicit DualBufferViewTracker(const Tuning& tuning)
        : _tuning(tuning), _rangeTransitionCounter(tuning.transitionFrames) {}

    void step(double target, bool active);

    double getPos() const { return _pos; }
    bool isCentering() const { return _recentering; }
    double getDiffToTarget() const { return _diff; }

    void setInnerRange(double range) { _tuning.innerRange = range; }
    void setOuterRange(double range) { _tuning.outerRange = range; }
    void setAccelFactor(double factor) { _tuning.accelFactor = factor; }
    void setDragFactor(double factor) { _tuning.dragFactor = factor; }
    void setRecentering(bool recentering) { _recentering = recentering; }

    /// Sets how many frames of the transition have passed.
    void setTransitionRange(double frames) { _rangeTransitionCounter.setCount(frames); }

private:
    Tuning _tuning;
    ProgCounter _rangeTransitionCounter;
    double _pos = 0;
    double _vel = 0;
    double _diff = 0;
    bool _recentering = false;
};

} // namespace quillory
