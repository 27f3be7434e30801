#pragma once

#include <utility>

namespace tarvelon {

/// Runs an action when its scope ends, however it ends: inside a task, also when the task is cancelled.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

}  // namespace tarvelon
