/*
 * Starts routines on task scopes and keeps handles to them for waiting or stopping. The class
 * coroutines has a scope of its own and lives as an engine singleton, while coroutines_container
 * borrows a scope and remembers what it started there. Both wait_all functions end in WaitForAll,
 * which watches the handles. own_coroutines stands apart: it uses no scope, and steps its routines
 * from tick.
 */
#include "toolkit/coroutines.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/waits.h"

namespace tarvelon {
namespace {

Task<> WaitForAll(std::vector<TaskHandle> started) {
    // Waiting for them in turn still ends with the last one, whatever order they end in. The
    // vector is a by-value parameter and so lives in the coroutine's frame, which keeps the
    // reference in the lambda valid while this is suspended.
    for (const TaskHandle& routine : started) {
        co_await WaitWhile([&routine] { return routine.IsRunning(); });
    }
}

}  // namespace

Task<> coroutine_extensions::wait_all(TaskScope& host, std::vector<Task<>> routines) {
    // This function is no coroutine itself, so the routines have been started by the time it
    // returns.
    std::vector<TaskHandle> started;
    started.reserve(routines.size());
    for (Task<>& routine : routines) {
        started.push_back(host.Start(std::move(routine)));
    }
    return WaitForAll(std::move(started));
}

coroutines& coroutines::instance() {
    return engine::Singleton<coroutines>();
}

void coroutines::create() {
    instance();
    log::Info("coroutine");
}

std::vector<coroutine> coroutines::execute(std::vector<Task<>> routines) {
    std::vector<coroutine> started;
    started.reserve(routines.size());
    for (Task<>& routine : routines) {
        started.push_back(execute(std::move(routine)));
    }
    return started;
}

Task<> coroutines::wait_all(std::vector<Task<>> routines) {
    const Task<> all = coroutine_extensions::wait_all(m_host, std::move(routines));
    co_await all;
}

void coroutines_container::stop_all() {
    // The list is emptied before the first stop, so a routine added meanwhile goes to the new list
    // and does not disturb this loop.
    for (const coroutine& routine : std::exchange(m_coroutines, {})) {
        routine.stop();
    }
}

bool own_coroutines::coroutine::step() {
    log::Info("coroutine.step");
    return true;
}

void own_coroutines::coroutine::reset() {
    log::Info("coroutine.reset");
}

bool own_coroutines::wait::step() {
    log::Info("wait.step");
    return false;
}

void own_coroutines::wait::reset() {
    log::Info("wait.reset");
}

void own_coroutines::tick() {
    // A step must not call execute on the same object, since adding to the vector could invalidate
    // this loop.
    for (const auto& routine : m_coroutines) {
        routine->step();
    }
}

}  // namespace tarvelon
