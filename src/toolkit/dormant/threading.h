#pragma once

#include <memory>
#include <vector>

namespace tarvelon::threading {

struct task {
    virtual ~task() = default;
    virtual void execute() = 0;
};

/// A batch of work, done either as it is added or all at once, a thread a task. It takes no locks.
class tasks {
public:
    explicit tasks(bool async) : m_async(async) {}

    void add(std::shared_ptr<task> in_task);

    /// Runs the batch to its end and empties it. Then throws the first failure, if a task had one.
    void wait();

private:
    bool m_async;
    std::vector<std::shared_ptr<task>> m_batch;
};

}  // namespace tarvelon::threading
