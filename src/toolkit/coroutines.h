#pragma once

#include <memory>
#include <vector>

#include "engine/task.h"

namespace tarvelon {

/// A started routine. Stopping it also stops the routine that it waits for; stopping an ended one does nothing.
class coroutine {
public:
    coroutine() = default;
    explicit coroutine(TaskHandle task) : m_coroutine(std::move(task)) {}

    void stop() const { m_coroutine.Cancel(); }

private:
    TaskHandle m_coroutine;
};

namespace coroutine_extensions {

/// Starts all `routines` on `host` now, and gives a routine that ends with the last of them.
Task<> wait_all(TaskScope& host, std::vector<Task<>> routines);

}  // namespace coroutine_extensions

/// Runs the routines of code that is no component, across scene changes. A routine is an engine task: its first step
/// runs inside `execute`, and a failure is logged and ends it alone.
class coroutines {
public:
    static coroutines& instance();
    /// Makes the runner exist before anything needs it.
    static void create();

    coroutine execute(Task<> routine) { return coroutine(m_host.Start(std::move(routine))); }
    std::vector<coroutine> execute(std::vector<Task<>> routines);
    Task<> wait_all(std::vector<Task<>> routines);

private:
    TaskScope m_host;
};

/// Routines on another's scope that can be stopped together.
class coroutines_container {
public:
    explicit coroutines_container(TaskScope& parent) : m_parent(parent) {}

    void execute(Task<> routine) { m_coroutines.emplace_back(m_parent.Start(std::move(routine))); }
    void stop_all();

private:
    TaskScope& m_parent;
    std::vector<coroutine> m_coroutines;
};

/// Steps its routines by hand, once a tick, whether or not they have ended.
class own_coroutines {
public:
    struct coroutine {
        virtual ~coroutine() = default;
        /// Whether the routine goes on.
        virtual bool step();
        virtual void reset();
    };
    struct wait : coroutine {
        bool step() override;
        void reset() override;
    };

    void execute(std::unique_ptr<coroutine> routine) { m_coroutines.push_back(std::move(routine)); }
    void tick();

private:
    std::vector<std::unique_ptr<coroutine>> m_coroutines;
};

}  // namespace tarvelon
