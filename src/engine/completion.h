#pragma once

#include <variant>

#include "engine/scheduler.h"

namespace tarvelon {

/// A result that somebody will deliver: the bridge from a callback to a task. Copies share one result.
/// Any number of tasks may await it, before or after it is delivered; those that wait resume inside `Complete`.
template <class T = std::monostate>
class Completion {
public:
    bool IsDone() const { return _state->result.has_value(); }

    /// Only the first call counts.
    void Complete(T result = {}) const {
        const auto state = _state;
        if (state->result) {
            return;
        }
        state->result.emplace(std::move(result));
        for (const auto& waiter : std::exchange(state->waiters, {})) {
            if (const auto fiber = waiter.lock()) {
                fiber->Resume();
            }
        }
    }

    /// Keeps the result alive, so it may outlive this object.
    Task<T> Wait() const { return Await(_state); }

private:
    struct State {
        std::optional<T> result;
        std::vector<std::weak_ptr<detail::Fiber>> waiters;
    };

    struct UntilResumed : detail::Wait {
        bool IsOver(detail::Phase) override { return false; }
    };

    static Task<T> Await(std::shared_ptr<State> state) {
        if (!state->result) {
            state->waiters.push_back(detail::Fiber::Current().weak_from_this());
            co_await UntilResumed();
        }
        co_return *state->result;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace tarvelon
