/*
 * Keeps registrations that can be stopped and restarted, singly or as an owner's list. The list
 * forwards each start or stop to its items, and every item remembers its state, so repeated calls
 * do nothing more. While such a pass runs, adding and cancelling throw.
 */
#include "toolkit/subscriptions.h"

#include <memory>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scope_exit.h"
#include "engine/waits.h"

namespace tarvelon {

subscription::subscription(action on_start, action on_stop)
    : m_on_start(std::move(on_start)), m_on_stop(std::move(on_stop)) {
    start();
}

subscription subscription::to_event(std::function<Subscription()> subscribe) {
    // Both actions share this handle, so stopping resets the very registration that starting
    // stored, even after the `subscription` is copied or moved.
    const auto handle = std::make_shared<Subscription>();
    return {[handle, subscribe = std::move(subscribe)] { *handle = subscribe(); }, [handle] { handle->Reset(); }};
}

void subscription::start() {
    if (!m_started && m_on_start) {
        m_on_start();
    }
    // Set only after the action returns: if it throws, the item still counts as stopped and can be
    // started again.
    m_started = true;
}

void subscription::stop() {
    if (m_started && m_on_stop) {
        m_on_stop();
    }
    m_started = false;
}

void subscriptions::add(subscription d) {
    require_idle();
    m_subscription.push_back(std::move(d));
}

void subscriptions::start() {
    apply(&subscription::start);
}

void subscriptions::pause() {
    apply(&subscription::stop);
}

void subscriptions::cancel() {
    require_idle();
    pause();
    m_subscription.clear();
}

void subscriptions::pause_for_seconds(float seconds) {
    pause();
    m_pauses.Start(start_after(seconds));
}

void subscriptions::apply(void (subscription::*operation)()) {
    // A counter rather than a flag, because an action may itself start or pause the list; the
    // guard also restores it when an action throws.
    ++m_running_operations;
    const ScopeExit done([this] { --m_running_operations; });
    for (subscription& item : m_subscription) {
        (item.*operation)();
    }
}

void subscriptions::require_idle() const {
    if (m_running_operations > 0) {
        throw std::logic_error("A list of subscriptions cannot change while it starts or stops");
    }
}

Task<> subscriptions::start_after(float seconds) {
    co_await Delay(seconds);
    start();
}

void button_extensions::on_click(const Event<>& clicked, subscriptions& owner, subscription::action action) {
    owner.add(subscription::to_event([&clicked, action = std::move(action)] { return clicked.Subscribe(action); }));
}

void button_extensions::listen(const Event<>& clicked, subscription::action action) {
    struct Listeners : Subscriptions {};
    engine::Singleton<Listeners>() += clicked.Subscribe(std::move(action));
}

}  // namespace tarvelon
