#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace quillory {

/// Shared ownership of a thing with identity.
template <class T>
using Ref = std::shared_ptr<T>;

template <class F>
struct Bound;

/// The base of everything with identity: it cannot be copied, it can be watched, and callbacks bind to it.
/// An Object may also be a plain member or a local; only `refTo` needs one that came from `make`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A callback on one of this object's methods, with its leading arguments fixed if any are given.
    template <class T, class Method, class... Fixed>
    auto bind(Method T::*method, Fixed... fixed);

    /// A callback that runs only while this object lives, so the function may capture `this`.
    template <class F>
    Bound<F> bind(F function);

protected:
    /// The second step of construction, for a base class that has to reach its overrides.
    /// `make` calls it once the whole object stands. An override calls its base's first.
    virtual void build() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    template <class T>
    friend class Watch;

    const Ref<bool>& aliveFlag() const;

    mutable Ref<bool> _alive;
};

/// Constructs a shared T and, if it is an Object, builds it.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    if constexpr (std::derived_from<T, Object>) static_cast<Object&>(*made).build();
    return made;
}

/// Shares an object that came from `make`. Not for use in its constructor; `build` is late enough.
template <std::derived_from<Object> T>
Ref<T> refTo(T& object) {
    return Ref<T>(object.shared_from_this(), &object);
}

/// A link that does not own and reads as null once its target is gone. Unlike std::weak_ptr it can be made
/// in the target's constructor. T may be an interface, so long as the target itself is an Object.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Watch(U* target) : _target(target) {
        if (target) _alive = static_cast<const Object*>(target)->aliveFlag();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Watch(const Ref<U>& target) : Watch(target.get()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Watch(const Watch<U>& other)
        : _target(other.get()), _alive(other._alive) {}

    /// Watches an interface of `owner` that was found by a cast.
    Watch(T* target, const Object& owner) : _target(target), _alive(owner.aliveFlag()) {}

    T* get() const { return _alive && *_alive ? _target : nullptr; }

    /// The same as `get() == object`, without reaching the flag of every target that is some other object.
    bool watches(const T* object) const { return _target == object && get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    template <class U>
    friend class Watch;

    T* _target = nullptr;
    Ref<bool> _alive;
};

/// The bits of a pointer to a method, by which two callbacks are told to be the same. Zeros for a lambda.
using MethodId = std::array<std::uintptr_t, 2>;

/// What `Object::bind` answers; it converts to any Invoker whose arguments the function can take.
template <class F>
struct Bound {
    Watch<Object> receiver;
    MethodId method{};
    F function;
};

template <class T, class Method, class... Fixed>
auto Object::bind(Method T::*method, Fixed... fixed) {
    T* self = dynamic_cast<T*>(this);
    assert(self && "the method belongs to another class");
    auto call = [=]<class... Args>(
                    Args&&... args) -> decltype((self->*method)(fixed..., std::forward<Args>(args)...)) {
        return (self->*method)(fixed..., std::forward<Args>(args)...);
    };
    return Bound<decltype(call)>{this, std::bit_cast<MethodId>(method), std::move(call)};
}

template <class F>
Bound<F> Object::bind(F function) {
    return {this, {}, std::move(function)};
}

} // namespace quillory
