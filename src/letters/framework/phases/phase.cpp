/*
 * Runs one phase by counting its frames and passing its progress to its callbacks; a static phase
 * counts only its age.
 */
#include "letters/framework/phases/phase.h"

#include "runtime/journal.h"
#include "runtime/numbers.h"

namespace quillory {

Phase::Phase(std::string_view name, double length, PhaseActions actions)
    : _name(name), _counter(length), _actions(std::move(actions)) {}

void Phase::begin() {
    _age = 0;
    Journal::record(Journal::Kind::Phase, _name);
    _actions.init();
}

void Phase::step() {
    _counter.step();
    ++_age;
    _actions.step(_counter.getProg());
}

// The base class gets no step action, so whatever steps a static phase must use the overrides
// here; PhaseSequence::advance therefore skips runStepAtOneProg for it.
StaticPhase::StaticPhase(std::string_view name, StaticPhaseActions actions)
    : Phase(name, INF,
            {.init = std::move(actions.init), .end = std::move(actions.end), .autoAdvance = false}),
      _step(std::move(actions.step)) {}

void StaticPhase::step() {
    ++_age;
    _step();
}

} // namespace quillory
