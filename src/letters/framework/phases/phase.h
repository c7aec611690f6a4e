#pragma once

#include "runtime/invoker.h"
#include "timing/prog_counter.h"

#include <string>
#include <string_view>

namespace quillory {

/// What a timed phase does as it begins, on each frame (given its progress) and as it ends.
struct PhaseActions {
    Invoker<void()> init;
    Invoker<void(double)> step;
    Invoker<void()> end;
    bool autoAdvance = true; ///< Otherwise the sequence waits at the phase's end until it is advanced.
};

/// The same for a phase that lasts until the scene moves on.
struct StaticPhaseActions {
    Invoker<void()> init;
    Invoker<void()> step;
    Invoker<void()> end;
};

/// One act of a scene, lasting a number of frames.
class Phase : public Object {
public:
    Phase(std::string_view name, double length, PhaseActions actions);

    void reset() { _counter.setProg(0); }
    void begin();
    void end() { _actions.end(); }
    virtual void step();
    virtual void runStepAtZeroProg() { _actions.step(0); }
    void runStepAtOneProg() { _actions.step(1); }

    virtual bool isComplete() const { return _counter.isComplete(); }
    virtual bool isStatic() const { return false; }
    bool isAtStart() const { return !isStatic() && getProgress() == 0; }
    bool autoAdvance() const { return _actions.autoAdvance; }
    const std::string& getName() const { return _name; }

    /// Frames since the phase began.
    int getAge() const { return _age; }
    void resetAge() { _age = 0; }

    double getProgress() const { return isStatic() ? 0 : _counter.getProg(); }
    void setProgress(double prog) { _counter.setProg(prog); }
    void setToEnd() { setProgress(1); }

protected:
    int _age = 0;

private:
    std::string _name;
    ProgCounter _counter;
    PhaseActions _actions;
};

/// An act with no length: it never completes by itself.
class StaticPhase : public Phase {
public:
    StaticPhase(std::string_view name, StaticPhaseActions actions);

    void step() override;
    void runStepAtZeroProg() override { _step(); }
    bool isComplete() const override { return false; }
    bool isStatic() const override { return true; }

private:
    Invoker<void()> _step;
};

} // namespace quillory
