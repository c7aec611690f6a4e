#pragma once

#include "letters/framework/phases/phase.h"
#include "runtime/array.h"

namespace quillory {

/// How to leave one phase for the next.
struct Advance {
    bool force = false;     ///< Cut a running timed phase short.
    bool runStart = false;  ///< Step the new phase once at progress 0.
    bool runFinish = false; ///< First step the old phase, if it is timed, once at progress 1.
};

/// A scene's phases in order. A phase's callbacks may move the sequence on. An advance or a jump to where
/// there is no phase does nothing.
class PhaseSequence {
public:
    /// Whether to leave the phase of this name (empty before the first) and age.
    using Question = Invoker<bool(std::string_view, int)>;

    explicit PhaseSequence(bool paused = false) : _paused(paused) {}

    void addPhase(Ref<Phase> phase) { _phases.push(std::move(phase)); }

    /// One frame. A phase ends, and the next begins and takes its first step, on the frame after its last
    /// step.
    void step();

    void checkAdvance(const Question& shouldAdvance);

    /// Unless forced, moves on only from a static phase or one that waits at its end.
    void advance(Advance how = {});

    /// A jump to the first phase does not end the current one.
    void gotoPhaseAtIndex(int index, bool runStart);
    void gotoPhase(std::string_view name, bool runStart) {
        gotoPhaseAtIndex(getIndexForPhase(name), runStart);
    }

    /// Goes forward to a phase. With `runThrough` each phase on the way begins and ends; without, none does.
    void skipToPhase(std::string_view name, bool runThrough = true);

    /// Goes forward to a phase, also stepping each phase on the way at its start and its end.
    void cycleThroughPhases(std::string_view name);

    void checkReverse(const Question& shouldReverse);
    void advanceReverse(bool force = false);
    void setToEnd();
    void setPhaseProgress(double prog);
    void resetCurrPhaseAge();

    std::string_view currPhaseName() const { return nameAt(_currPhaseIndex); }
    std::string_view nextPhaseName() const { return nameAt(_currPhaseIndex + 1); }
    int getCurrPhaseAge() const { return current() ? current()->getAge() : 0; }
    double currPhaseProgress() const { return current() ? current()->getProgress() : 0; }
    bool currPhaseIsStatic() const { return current() && current()->isStatic(); }
    bool currPhaseComplete() const { return !current() || current()->isComplete(); }
    bool getPhaseComplete() const { return currPhaseIsStatic() || currPhaseComplete(); }
    bool finalPhaseComplete() const { return hasBegun() && isAtLastPhase() && getPhaseComplete(); }

    /// 0 for a phase ahead and 1 for one behind, as which an unknown name counts.
    double getPhaseProgress(std::string_view name) const;

    int getIndexForPhase(std::string_view name) const;
    bool containsPhase(std::string_view name) const { return getIndexForPhase(name) >= 0; }
    bool isPhase(std::string_view name) const { return current() && currPhaseName() == name; }
    bool atOrBeyondPhase(std::string_view name) const;
    bool lastCompletedPhase(std::string_view name) const { return isPhase(name) && current()->isComplete(); }
    bool isPaused() const { return _paused; }
    bool hasBegun() const { return _currPhaseIndex >= 0; }

private:
    Phase* current() const { return hasBegun() ? _phases[_currPhaseIndex].get() : nullptr; }
    std::string_view nameAt(int index) const;
    bool isAtLastPhase() const { return _currPhaseIndex == _phases.count() - 1; }
    bool mayLeave(bool force) const { return force || _paused || currPhaseIsStatic(); }
    void beginNext();
    void endCompletedPhase();
    void advanceTo(std::string_view name, Advance how);

    Array<Ref<Phase>> _phases;
    int _currPhaseIndex = -1;
    bool _paused = false;
};

} // namespace quillory
