#pragma once

#include "runtime/invoker.h"
#include "runtime/object.h"
#include "timing/prog_counter.h"

namespace quillory::letter_q {

/// Times the letter's quacks, one at a time, and counts them from the moment each begins.
class QuackHandler : public Object {
public:
    static constexpr double QUACK_LENGTH = 40;

    explicit QuackHandler(Invoker<void()> onQuackComplete) : _onQuackComplete(std::move(onQuackComplete)) {}

    /// Ignored while a quack is under way.
    void promptQuack();
    void step();

    /// Through one quack from 0 to 1; 0 between quacks.
    double getFormProg() const { return _quackProgCounter.getProg(); }
    int getQuackCount() const { return _quackCount; }
    bool isQuacking() const { return _isQuacking; }

private:
    ProgCounter _quackProgCounter{QUACK_LENGTH};
    bool _isQuacking = false;
    int _quackCount = 0;
    Invoker<void()> _onQuackComplete;
};

} // namespace quillory::letter_q
