#pragma once

namespace quillory {

class CurveHandler;

/// A number that its owner steps toward a maximum, once a frame. Steps stay within 0 and the maximum; setters
/// store what they are given. Counters are plain values.
class ProgCounter {
public:
    ProgCounter() = default;
    explicit ProgCounter(double max, double start = 0) : currVal(start), maxVal(max) {}
    virtual ~ProgCounter() = default;

    virtual void step(double amount = 1);
    void booStep(bool up) { step(up ? 1 : -1); }

    /// Steps, and answers whether the value changed.
    bool stepCheck(double amount = 1);

    /// Steps, and answers whether that completed it; if so it is reset, to count the next round.
    bool stepAndRepeat();

    /// Steps, and answers `from` moved toward `to` by this step's share of the way that is left. Fed its own
    /// result every frame it lands on `to` as the counter completes, even when `to` moves meanwhile.
    double stepAndApproachValue(double amount, double from, double to, const CurveHandler& curve);
    double stepAndApproachValue(double amount, double from, double to);

    double getCount() const { return currVal; }
    virtual void setCount(double count) { currVal = count; }
    double getProg() const { return currVal / maxVal; }
    void setProg(double prog) { currVal = maxVal * prog; }

    /// Exactly at the maximum: a count set beyond it is not complete until the next step.
    bool isComplete() const { return currVal == maxVal; }

    virtual void reset() { currVal = 0; }
    virtual void resetWithMaxVal(double max);

    double currVal = 0;
    double maxVal = 0;
};

/// Wraps round instead of stopping: 1, 2, ... max, 1, 2, ... It is complete for one step of each round.
class LoopCounter : public ProgCounter {
public:
    LoopCounter() = default;
    explicit LoopCounter(double max, double start = 0, bool doLoop = true)
        : ProgCounter(max, start), _doLoop(doLoop) {}

    void step(double amount = 1) override;

private:
    bool _doLoop = true;
};

/// Steps accelerate it rather than move it, and it stops dead at either end.
class SoftCounter : public ProgCounter {
public:
    SoftCounter() = default;
    SoftCounter(double max, double accel, double drag) : ProgCounter(max), accelRate(accel), dragFrac(drag) {}

    void step(double amount = 1) override;
    void setCount(double count) override;
    void reset() override { currVal = vel = 0; }

    double accelRate = 0;
    double dragFrac = 0;
    double vel = 0;
};

/// Draws a new length, from the base up to the base plus the variation, at every reset.
class CounterWithVariation : public ProgCounter {
public:
    CounterWithVariation() = default;
    CounterWithVariation(double baseMax, double variation, double start = 0);

    double getNewMaxCount() const;
    void reset() override;
    void resetWithMaxVal(double baseMax) override;

private:
    double _variation = 0;
    double _baseMaxVal = 0;
};

} // namespace quillory
