/*
 * Drives started tasks as fibers. Awaiting a Wait stores the suspended coroutine and that wait in
 * the current fiber, and a later Poll resumes the coroutine once the wait is over. When the root
 * task is done or cancelled, Finish lets go of it and logs its failure.
 */
#include "engine/scheduler.h"

#include "engine/log.h"

namespace tarvelon::detail {
namespace {

Fiber* currentFiber = nullptr;  // NOLINT(*-avoid-non-const-global-variables): the one main thread's

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Fiber::Current().Suspend(waiting, *this);
}

Fiber::Fiber(Task<> root) : _root(std::move(root)), _waiting(_root->_frame) {}

Fiber& Fiber::Current() {
    return *currentFiber;
}

void Fiber::Suspend(std::coroutine_handle<> waiting, Wait& wait) {
    _waiting = waiting;
    _wait = &wait;
}

void Fiber::Poll(Phase phase) {
    try {
        if (_wait && _wait->IsOver(phase)) {
            Resume();
        }
    } catch (const std::exception& failure) {
        log::Exception(failure);
        Cancel();
    }
}

void Fiber::Resume() {
    if (!IsAlive()) {
        return;
    }
    // Keeps the fiber alive to the end of this call, even if the resumed code drops other
    // references to it.
    const auto keepAlive = shared_from_this();
    // A running task can start another, which resumes inside it, so the outer fiber is put back
    // afterwards.
    Fiber* const outer = std::exchange(currentFiber, this);
    // Cleared before resuming, because the wait lives in the task's frame and may be gone once the
    // task moves on.
    _wait = nullptr;
    _executing = true;
    _waiting.resume();
    _executing = false;
    currentFiber = outer;
    if (_cancelled || _root->_frame.done()) {
        Finish();
    }
}

void Fiber::Cancel() {
    _cancelled = true;
    // A task that is executing cannot be destroyed from within; Resume finishes it when control
    // comes back.
    if (_root && !_executing) {
        Finish();
    }
}

void Fiber::Finish() {
    // Taken out first: the destructors of the task's locals may come back to cancel it.
    const Task<> root = *std::exchange(_root, std::nullopt);
    _wait = nullptr;
    try {
        root._frame.promise().RethrowFailure();
    } catch (const std::exception& failure) {
        log::Exception(failure);
    }
}

Scheduler::~Scheduler() {
    for (const auto& fiber : std::exchange(_fibers, {})) {
        fiber->Cancel();
    }
}

void Scheduler::Poll(Phase phase) {
    // By index, since a resumed task may start others.
    for (std::size_t i = 0; i < _fibers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Fibers added during the pass are polled in it too.
        _fibers[i]->Poll(phase);
    }
    std::erase_if(_fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
}

}  // namespace tarvelon::detail
