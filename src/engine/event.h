#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tarvelon {

/// Keeps one handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : _handler(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { _handler.reset(); }
    explicit operator bool() const { return _handler != nullptr; }

private:
    std::shared_ptr<void> _handler;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<Subscription> _items;
};

/// Calls its handlers at once, in the order they subscribed, without allocating.
/// A handler may subscribe (the newcomer hears the next raise), unsubscribe, raise again or destroy the event.
/// Listeners belong to one object, so a copy starts with none and an assignment keeps its own.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Subscription Subscribe(Handler handler) const {
        if (!_handlers) {
            _handlers = std::make_shared<Handlers>();
        }
        if (!IsRaising()) {
            std::erase_if(*_handlers, [](const auto& entry) { return entry.expired(); });
        }
        auto owned = std::make_shared<Handler>(std::move(handler));
        _handlers->push_back(owned);
        return Subscription(std::move(owned));
    }

    /// Subscribes a method that takes either all of the event's arguments or none.
    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) const {
        return Subscribe([owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                std::invoke(method, owner, args...);
            } else {
                std::invoke(method, owner);
            }
        });
    }

    void Raise(Args... args) {
        const auto handlers = _handlers;
        for (std::size_t i = 0, count = handlers ? handlers->size() : 0; i < count; ++i) {
            if (const auto handler = (*handlers)[i].lock()) {
                (*handler)(args...);
            }
        }
    }

private:
    using Handlers = std::vector<std::weak_ptr<Handler>>;

    bool IsRaising() const { return _handlers.use_count() > 1; }

    mutable std::shared_ptr<Handlers> _handlers;
};

}  // namespace tarvelon
