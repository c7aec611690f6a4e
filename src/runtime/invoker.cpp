#include "runtime/invoker.h"

namespace quillory {

InvokerTarget::InvokerTarget(Watch<Object> receiver, MethodId method)
    : _receiver(std::move(receiver)), _method(method), _hasReceiver(true) {}

InvokerTarget::~InvokerTarget() = default;

bool InvokerTarget::isSameAs(const InvokerTarget& other) const {
    return _method != MethodId{} && _method == other._method && _receiver.get() == other._receiver.get();
}

bool InvokerTarget::holdReceiver(Ref<Object>& hold) const {
    if (!_hasReceiver) return true;
    if (!_receiver) return false;

    const std::weak_ptr<Object> owner = _receiver->weak_from_this();
    hold = owner.lock();
    if (hold) return true;

    // Without an owner the receiver is either not shared (yet), or has lost its last owner and is dying.
    const std::weak_ptr<Object> none;
    return !owner.owner_before(none) && !none.owner_before(owner);
}

} // namespace quillory
