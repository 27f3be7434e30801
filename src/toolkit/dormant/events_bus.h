#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace tarvelon {

struct IEvent {
    virtual ~IEvent() = default;
};

/// Publish and subscribe by an event's run-time type. What a handler asks of the bus waits until the delivery in
/// progress has ended, and is then done in the order it was asked.
class EventsBus {
public:
    /// Shared, because a listener is told from others by its address.
    template <class T>
    using Handler = std::shared_ptr<std::function<void(const T&)>>;

    static EventsBus& Instance();

    template <class T>
    void AddEventListener(Handler<T> listener) {
        const auto call = [listener](const IEvent& event) { (*listener)(static_cast<const T&>(event)); };
        Perform([this, entry = Listener{typeid(T), listener.get(), call}] { _listeners.push_back(entry); });
    }

    template <class T>
    void RemoveEventListener(Handler<T> listener) {
        Perform([this, listener] { Remove(listener.get()); });
    }

    void Publish(std::shared_ptr<const IEvent> event);

    /// While locked, everything waits for the first operation after the unlock.
    void Lock(bool value) { _isLocked = value; }
    void Clear() { _listeners.clear(); }

private:
    struct Listener {
        std::type_index type;
        const void* key;
        std::function<void(const IEvent&)> call;
    };

    void Perform(std::function<void()> action);
    void Remove(const void* key);
    void Deliver(const IEvent& event);

    std::vector<Listener> _listeners;
    std::deque<std::function<void()>> _deferredActions;
    bool _isLocked = false;
};

}  // namespace tarvelon
