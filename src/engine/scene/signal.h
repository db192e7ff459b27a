#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

namespace tovrel {

/// Names one listener of a signal, for disconnecting it.
enum class Connection : unsigned { None };

/// What a scene binding calls.
struct Binding {
    Ref<const Tracked> target;
    QString method;
};

/// An event with two kinds of handler. Bindings are part of the scene: they run first and are cloned with it.
/// Listeners are added by code at run time: clones do not inherit them. An error ends only its own handler.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& original) : bindings_(original.bindings_) {}
    Signal& operator=(const Signal&) = delete;
    ~Signal() = default;

    /// Binds `method` of `target`, with the arguments `fixed` and then, if it takes them, the signal's own.
    /// Pass scene objects and components as Ref, so that a clone passes its own copies.
    template <class T, class Method, class... Fixed>
    void Bind(T& target, QString methodName, Method method, Fixed... fixed) {
        Handler call = [target = Ref<T>(target), method, fixed...]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<const Method&, T&, const Fixed&..., Args...>) {
                std::invoke(method, *target, fixed..., args...);
            } else {
                std::invoke(method, *target, fixed...);
            }
        };
        bindings_.push_back({{Ref<const Tracked>(target), std::move(methodName)}, std::move(call)});
    }

    std::vector<Binding> Bindings() const {
        std::vector<Binding> all;
        for (const Bound& bound : bindings_) all.push_back(bound.binding);
        return all;
    }

    /// Adds a listener for as long as `owner` exists.
    Connection Connect(const Tracked& owner, Handler handler) { return Listen(&owner, std::move(handler)); }
    /// Adds a listener until it is disconnected.
    Connection Connect(Handler handler) { return Listen(nullptr, std::move(handler)); }

    void Disconnect(Connection connection) {
        Drop([&](const Listener& listener) { return listener.id == connection; });
    }
    void Disconnect(const Tracked& owner) {
        Drop([&](const Listener& listener) { return listener.owner.Get() == &owner; });
    }
    /// Removes every listener; the scene's bindings stay.
    void DisconnectAll() {
        Drop([](const Listener&) { return true; });
    }

    void Emit(Args... args) const {
        // Handlers may change the lists, or destroy the signal, while they run.
        const auto bindings = bindings_;
        const auto listeners = listeners_;
        for (const Bound& bound : bindings) {
            if (bound.binding.target) Guarded([&] { bound.call(args...); });
        }
        for (const auto& listener : listeners) {
            if (listener->IsLive()) Guarded([&] { listener->call(args...); });
        }
    }

private:
    struct Bound {
        Binding binding;
        Handler call;
    };

    struct Listener {
        Connection id;
        Ref<const Tracked> owner;
        bool owned;
        Handler call;

        bool IsLive() const { return id != Connection::None && (!owned || owner); }
    };

    Connection Listen(const Tracked* owner, Handler handler) {
        Drop([](const Listener& listener) { return !listener.IsLive(); });
        const Connection id{++lastId_};
        listeners_.push_back(std::make_shared<Listener>(Listener{id, owner, owner != nullptr, std::move(handler)}));
        return id;
    }

    template <class Predicate>
    void Drop(Predicate matches) {
        std::erase_if(listeners_, [&](const auto& listener) {
            if (matches(*listener)) listener->id = Connection::None;
            return listener->id == Connection::None;
        });
    }

    std::vector<Bound> bindings_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    unsigned lastId_ = 0;
};

}  // namespace tovrel
