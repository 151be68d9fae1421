#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace zorvat {

/// A weak handle to a component: empty from the moment the component is destroyed.
/// Reaching through an empty one throws, which ends the running handler and never the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* component) : target_(component) {
        if (component)
            life_ = component->life();
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        if (T* target = get())
            return target;
        throw std::logic_error("use of a component that does not exist");
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace zorvat
