#pragma once

#include <functional>
#include <list>

#include "engine/event.h"
#include "engine/task.h"

namespace tarvelon {

/// A registration that can be stopped and started again. It starts when it is made. Either action may be empty.
class subscription {
public:
    using action = std::function<void()>;

    subscription(action on_start, action on_stop);

    /// Listens to an engine event through `subscribe`, and no longer than this object lives.
    static subscription to_event(std::function<Subscription()> subscribe);

    void start();
    void stop();

private:
    action m_on_start;
    action m_on_stop;
    bool m_started = false;
};

/// All the registrations of one owner. Nothing that was missed during a pause is replayed.
class subscriptions {
public:
    void add(subscription d);
    void start();
    void pause();
    void cancel();
    /// Starts everything again after `seconds` of scaled time.
    void pause_for_seconds(float seconds);

private:
    void apply(void (subscription::*operation)());
    void require_idle() const;
    Task<> start_after(float seconds);

    std::list<subscription> m_subscription;
    int m_running_operations = 0;
    TaskScope m_pauses;
};

/// Binds a button's click event the older way. The button must outlive every later `start` of the list.
namespace button_extensions {

void on_click(const Event<>& clicked, subscriptions& owner, subscription::action action);
/// Listens for the rest of the run.
void listen(const Event<>& clicked, subscription::action action);

}  // namespace button_extensions
}  // namespace tarvelon
