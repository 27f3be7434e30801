/*
 * Starts tasks as fibers that the engine's scheduler holds, while scopes and handles only refer to
 * them weakly, to ask after them or cancel them.
 */
#include "engine/task.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace tarvelon {

bool TaskHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->IsAlive();
}

void TaskHandle::Cancel() const {
    if (const auto fiber = _fiber.lock()) {
        fiber->Cancel();
    }
}

TaskHandle TaskScope::Start(Task<> task) {
    const auto fiber = std::make_shared<detail::Fiber>(std::move(task));
    std::erase_if(_tasks, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    _tasks.emplace_back(fiber);
    engine::Loop().Tasks().Add(fiber);
    // Runs the task up to its first wait, so it may already be over when Start returns.
    fiber->Resume();
    return TaskHandle(fiber);
}

TaskHandle TaskScope::Restart(Task<> task) {
    CancelAll();
    return Start(std::move(task));
}

void TaskScope::CancelAll() {
    // The list is emptied first, since cancelling runs destructors that may come back to this
    // scope.
    for (const TaskHandle& handle : std::exchange(_tasks, {})) {
        handle.Cancel();
    }
}

bool TaskScope::IsBusy() const {
    return std::ranges::any_of(_tasks, &TaskHandle::IsRunning);
}

}  // namespace tarvelon
