#pragma once

#include "engine/task.h"

namespace tarvelon::detail {

/// Where in a frame a waiting task is looked at.
enum class Phase { AfterUpdate, EndOfFrame };

/// The base of everything that suspends a task. It lives in the waiting task's frame, so waiting allocates nothing.
class Wait {
public:
    virtual bool IsOver(Phase phase) = 0;

    // The coroutine protocol calls these on the object, so none of them is static.
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

protected:
    ~Wait() = default;
};

/// One started task, with the chain of tasks that it awaits.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    explicit Fiber(Task<> root);

    /// The fiber whose code is executing; only to be asked from inside a task.
    static Fiber& Current();

    bool IsAlive() const { return _root && !_cancelled; }
    void Suspend(std::coroutine_handle<> waiting, Wait& wait);
    void Poll(Phase phase);
    void Resume();
    void Cancel();

private:
    void Finish();

    std::optional<Task<>> _root;
    std::coroutine_handle<> _waiting;
    Wait* _wait = nullptr;
    bool _executing = false;
    bool _cancelled = false;
};

/// Resumes waiting tasks, in the order they were started.
class Scheduler {
public:
    ~Scheduler();

    void Add(std::shared_ptr<Fiber> fiber) { _fibers.push_back(std::move(fiber)); }
    void Poll(Phase phase);

private:
    std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace tarvelon::detail
