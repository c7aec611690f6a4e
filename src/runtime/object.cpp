/*
 * Creates the shared life flag on first request and lowers it at destruction.
 */
#include "runtime/object.h"

namespace quillory {

Object::~Object() {
    if (_alive) *_alive = false;
}

const Ref<bool>& Object::aliveFlag() const {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return _alive;
}

} // namespace quillory
