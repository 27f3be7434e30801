#pragma once

#include <functional>
#include <memory>

#include "engine/waits.h"
#include "toolkit/subscriptions.h"

namespace tarvelon {

/// An engine event whose handlers get in through a `subscriptions` list, which may outlive it.
template <class T>
class stream {
public:
    using handler = std::function<void(const T&)>;

    stream() = default;
    /// Listeners belong to one object, so a copy starts with none and an assignment keeps its own.
    stream(const stream&) {}
    stream& operator=(const stream&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): it copies nothing

    void send(const T& data) { m_event->Raise(data); }

    void subscribe(subscriptions& owner, handler action) const {
        owner.add(
            subscription::to_event([event = m_event, action = std::move(action)] { return event->Subscribe(action); }));
    }
    void subscribe(subscriptions& owner, std::function<void()> action) const {
        subscribe(owner, handler([action = std::move(action)](const T&) { action(); }));
    }

private:
    std::shared_ptr<Event<const T&>> m_event = std::make_shared<Event<const T&>>();
};

/// A signal that carries nothing.
class empty_stream : public stream<int> {
public:
    void send() { stream::send(0); }
};

/// Hands the first value of `source` to `action`, and ends in that frame.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine's reference would outlive the caller's value
Task<> wait_stream(const stream<T>& source, typename stream<T>::handler action) {
    subscriptions listening;
    bool waiting = true;
    source.subscribe(listening, [&](const T& value) {
        listening.cancel();
        waiting = false;
        action(value);
    });
    co_await WaitWhile([&waiting] { return waiting; });
}

inline Task<> wait_empty_stream(const empty_stream& source, std::function<void()> action) {
    return wait_stream<int>(source, [action = std::move(action)](int) { action(); });
}

/// A wait that ends with a button's first click, or with `Stop`.
class wait_button {
public:
    explicit wait_button(const Event<>& clicked) : subs(clicked.Subscribe(this, &wait_button::Stop)) {}
    wait_button(const wait_button&) = delete;
    wait_button& operator=(const wait_button&) = delete;

    void Stop() { subs.Reset(); }
    auto operator co_await() const {
        return WaitUntil([this] { return !subs; });
    }

private:
    Subscription subs;
};

}  // namespace tarvelon
