#include "letters/q/quack_handler.h"

namespace quillory::letter_q {

void QuackHandler::promptQuack() {
    if (_isQuacking) return;
    _isQuacking = true;
    ++_quackCount;
}

void QuackHandler::step() {
    if (!_isQuacking) return;
    _quackProgCounter.step();
    if (!_quackProgCounter.isComplete()) return;

    // Cleared first, so that the callback may start the next quack at once.
    _isQuacking = false;
    _quackProgCounter.reset();
    _onQuackComplete();
}

} // namespace quillory::letter_q
