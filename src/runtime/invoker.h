#pragma once

#include "runtime/object.h"

namespace quillory {

/// The part of a callback that does not depend on its signature.
class InvokerTarget {
public:
    InvokerTarget() = default;
    InvokerTarget(Watch<Object> receiver, MethodId method);
    virtual ~InvokerTarget();

    bool isLive() const { return !_hasReceiver || _receiver; }
    bool isSameAs(const InvokerTarget& other) const;

    /// Keeps a shared receiver alive in `hold`. False when the receiver is gone or being destroyed.
    bool holdReceiver(Ref<Object>& hold) const;

private:
    Watch<Object> _receiver;
    MethodId _method{};
    bool _hasReceiver = false;
};

template <class Signature>
class Invoker;

/// A typed callback tied to its receiver's lifetime, made from `Object::bind` or from a plain function.
/// When it is empty or its receiver is gone, a call does nothing and answers zero. A bound function that
/// takes no arguments fits any signature. During a call the callback and its receiver may be dropped.
template <class R, class... Args>
class Invoker<R(Args...)> {
public:
    Invoker() = default;
    Invoker(std::nullptr_t) {}

    template <class F>
    requires std::invocable<const F&, Args...> || std::invocable<const F&> Invoker(Bound<F> bound)
        : _target(static_cast<const Target*>(
              new Function<F>(std::move(bound.function), std::move(bound.receiver), bound.method))) {}

    /// A free function, or a lambda that captures nothing.
    template <std::convertible_to<R (*)(Args...)> F>
    Invoker(F function) : _target(static_cast<const Target*>(new Function<R (*)(Args...)>(function))) {}

    R operator()(Args... args) const {
        const Ref<const Target> target = _target;
        Ref<Object> receiver;
        if (!target || !target->holdReceiver(receiver)) return R();
        return target->call(std::forward<Args>(args)...);
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _target && _target->isLive(); }

    void clear() { _target.reset(); }

    /// Copies of one callback are equal, and so are two bindings of one method to one receiver.
    bool operator==(const Invoker& other) const {
        return _target == other._target || (_target && other._target && _target->isSameAs(*other._target));
    }

private:
    struct Target : InvokerTarget {
        using InvokerTarget::InvokerTarget;
        virtual R call(Args... args) const = 0;
    };

    template <class F>
    struct Function final : Target {
        explicit Function(F f) : function(std::move(f)) {}
        Function(F f, Watch<Object> receiver, MethodId method)
            : Target(std::move(receiver), method), function(std::move(f)) {}

        R call([[maybe_unused]] Args... args) const override {
            if constexpr (std::invocable<const F&, Args...>)
                return static_cast<R>(function(std::forward<Args>(args)...));
            else
                return static_cast<R>(function());
        }

        F function;
    };

    Ref<const Target> _target;
};

} // namespace quillory
