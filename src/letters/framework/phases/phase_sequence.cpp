/*
 * Drives a scene through its phases, with _currPhaseIndex marking the current one and -1 meaning
 * that none has begun. The frame step moves on when a timed phase completes, or pauses if that
 * phase waits or is the last. Requests to advance go through gotoPhaseAtIndex, which ends the old
 * phase, restarts the new one and lifts the pause.
 */
#include "letters/framework/phases/phase_sequence.h"

namespace quillory {

void PhaseSequence::step() {
    if (_paused || _phases.isEmpty()) return;
    if (!hasBegun())
        beginNext();
    else if (current()->isComplete())
        endCompletedPhase();
    // Checked afresh because the phase may have just changed; one that has ended and now waits is
    // still complete and must not be stepped again.
    if (!current()->isComplete()) current()->step();
}

void PhaseSequence::beginNext() {
    // The index moves before begin() runs, so an init callback that asks for the current phase
    // already sees the new one.
    _phases[++_currPhaseIndex]->begin();
}

void PhaseSequence::endCompletedPhase() {
    current()->end();
    if (current()->autoAdvance() && !isAtLastPhase())
        beginNext();
    else
        _paused = true;
}

void PhaseSequence::checkAdvance(const Question& shouldAdvance) {
    if (shouldAdvance(currPhaseName(), getCurrPhaseAge())) advance();
}

void PhaseSequence::advance(Advance how) {
    // Before the first phase there is nothing static to leave, so only force or a pause lets the
    // sequence start from here.
    if (!mayLeave(how.force) || isAtLastPhase()) return;
    if (how.runFinish && current() && !current()->isStatic()) current()->runStepAtOneProg();
    gotoPhaseAtIndex(_currPhaseIndex + 1, how.runStart);
}

void PhaseSequence::gotoPhaseAtIndex(int index, bool runStart) {
    if (!_phases.hasIndex(index)) return;
    if (index > 0 && current()) current()->end();
    _currPhaseIndex = index;
    Phase& phase = *_phases[index];
    phase.reset();
    phase.begin();
    if (runStart) phase.runStepAtZeroProg();
    _paused = false;
}

// Without runThrough only the index changes: no callback runs, and the pause and the phase's own
// progress stay as they were.
void PhaseSequence::skipToPhase(std::string_view name, bool runThrough) {
    if (runThrough)
        advanceTo(name, {.force = true});
    else if (containsPhase(name))
        _currPhaseIndex = getIndexForPhase(name);
}

void PhaseSequence::cycleThroughPhases(std::string_view name) {
    advanceTo(name, {.force = true, .runStart = true, .runFinish = true});
}

// Callers must set force, or a running timed phase would refuse to be left and the loop would
// never end. An unknown name gives -1, so nothing moves.
void PhaseSequence::advanceTo(std::string_view name, Advance how) {
    const int target = getIndexForPhase(name);
    while (_currPhaseIndex < target)
        advance(how);
}

void PhaseSequence::checkReverse(const Question& shouldReverse) {
    if (shouldReverse(currPhaseName(), getCurrPhaseAge())) advanceReverse();
}

// From index 2 this goes back to 1 and runs that phase's end callback; at index 0 it stays there
// and pauses.
void PhaseSequence::advanceReverse(bool force) {
    if (!hasBegun() || !mayLeave(force)) return;
    if (currPhaseIsStatic()) current()->begin();
    _paused = _currPhaseIndex == 0;
    if (!_paused) _phases[--_currPhaseIndex]->end();
}

// Every phase is set to full progress, but only the last one's end callback runs.
void PhaseSequence::setToEnd() {
    if (_phases.isEmpty()) return;
    _currPhaseIndex = _phases.count() - 1;
    for (const Ref<Phase>& phase : _phases)
        phase->setToEnd();
    current()->end();
}

void PhaseSequence::setPhaseProgress(double prog) {
    if (current()) current()->setProgress(prog);
}

void PhaseSequence::resetCurrPhaseAge() {
    if (current()) current()->resetAge();
}

double PhaseSequence::getPhaseProgress(std::string_view name) const {
    const int index = getIndexForPhase(name);
    if (index == _currPhaseIndex) return currPhaseProgress();
    return index < _currPhaseIndex ? 1 : 0;
}

int PhaseSequence::getIndexForPhase(std::string_view name) const {
    for (int i = 0; i < _phases.count(); ++i)
        if (_phases[i]->getName() == name) return i;
    return -1;
}

bool PhaseSequence::atOrBeyondPhase(std::string_view name) const {
    const int index = getIndexForPhase(name);
    // Without the first test an unknown name, at -1, would count as reached.
    return index >= 0 && _currPhaseIndex >= index;
}

std::string_view PhaseSequence::nameAt(int index) const {
    return _phases.hasIndex(index) ? _phases[index]->getName() : std::string_view();
}

} // namespace quillory
