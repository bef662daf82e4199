#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/value.h"

namespace holdout {

struct Handler;

/// A function that belongs to a component: it reaches an inactive one and is dropped once that is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Component& owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}

    template <class Owner, class Base>
    Callback(Owner& owner, void (Base::*method)(Args...))
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

    Component* owner() const { return owner_.get(); }

    void operator()(Args... args) const {
        if (owner_) owner_->guarded([&] { function_(args...); });
    }

private:
    Ref<Component> owner_;
    std::function<void(Args...)> function_;
};

/// An event that code listens to. A component has at most one subscription to it.
template <class... Args>
class Signal {
public:
    /// `listener` is a member function of `owner` or anything callable.
    template <class Owner, class Listener>
    void subscribe(Owner& owner, Listener listener) {
        unsubscribe(owner);
        listeners_.emplace_back(owner, std::move(listener));
    }

    void unsubscribe(const Component& owner) {
        std::erase_if(listeners_, [&](const auto& each) { return !each.owner() || each.owner() == &owner; });
    }

    /// How many components listen, of those still alive.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(listeners_, [](const auto& each) { return each.owner() != nullptr; }));
    }

    void raise(Args... args) const {
        // A listener may subscribe or unsubscribe.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

/// One effect of an `Event`: a handler with its arguments, or switching an object.
struct Binding {
    Ref<Component> component;
    const Handler* handler = nullptr;  ///< Null for a switch.
    std::span<const Value> arguments;
    Ref<Object> switched;
    bool active = false;
};

/// An event that a scene binds, as a list of `{ "Object", "Class", "Handler", arguments... }` and
/// `{ "Object", active = true }`. Code may subscribe as well. A binding whose target is gone is skipped.
class Event : public Signal<> {
public:
    std::vector<Binding> bindings;

    void raise() const;
};

}  // namespace holdout
