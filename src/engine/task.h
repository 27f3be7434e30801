#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvelon {

template <class T>
class Task;

namespace detail {

class Fiber;

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    // The coroutine protocol calls these on the promise, so neither is static.
    // NOLINTBEGIN(readability-convert-member-functions-to-static)
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    // NOLINTEND(readability-convert-member-functions-to-static)
    void unhandled_exception() { failure = std::current_exception(); }

    void RethrowFailure() const {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T result) { value.emplace(std::move(result)); }

    T Take() {
        RethrowFailure();
        return std::move(*value);
    }

    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
    void Take() const { RethrowFailure(); }
};

}  // namespace detail

/// A flow that spans frames. It does nothing until another task awaits it or a `TaskScope` starts it, so its
/// parameters are taken by value. An exception reaches whoever awaits it.
///
/// g++ 12 frees temporaries inside a `co_await` expression twice. When an argument is an aggregate, a lambda or a
/// `?:` with a destructor, name the task first: `auto task = Load({id}); co_await task;`.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }

    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    auto operator co_await() const noexcept { return Awaiter{{}, _frame}; }

private:
    friend class detail::Fiber;

    struct Awaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
            frame.promise().caller = caller;
            return frame;
        }
        T await_resume() { return frame.promise().Take(); }

        std::coroutine_handle<promise_type> frame;
    };

    std::coroutine_handle<promise_type> _frame;
};

inline Task<void> detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

/// Names a started task without owning it. Safe to use after the task has ended, and when empty.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;

    /// Ends the task where it waits, with everything that it awaits; the destructors of its locals run.
    /// A task that cancels itself runs on to its next wait.
    void Cancel() const;

private:
    std::weak_ptr<detail::Fiber> _fiber;
};

/// Owns running tasks and cancels them when it dies. Declare it after the members that its tasks use.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    /// Runs the task up to its first wait before returning. An exception that escapes it is logged.
    TaskHandle Start(Task<> task);

    template <class T>
    TaskHandle Start(Task<T> task) {
        return Start(IgnoreResult(std::move(task)));
    }

    /// Cancels what is running and starts `task`: for a flow that supersedes its own earlier run.
    TaskHandle Restart(Task<> task);

    void CancelAll();
    bool IsBusy() const;

private:
    template <class T>
    static Task<> IgnoreResult(Task<T> task) {
        co_await task;
    }

    std::vector<TaskHandle> _tasks;
};

}  // namespace tarvelon
