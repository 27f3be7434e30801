#include "toolkit/dormant/threading.h"

#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <utility>

namespace tarvelon::threading {
namespace {

void thread_function(const std::shared_ptr<task>& work) {
    // Most users may not raise a priority; the work is done all the same.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), PRIO_MIN);
    work->execute();
}

}  // namespace

void tasks::add(std::shared_ptr<task> in_task) {
    if (m_async) {
        m_batch.push_back(std::move(in_task));
    } else {
        in_task->execute();
    }
}

void tasks::wait() {
    std::vector<std::future<void>> threads;
    for (const auto& work : std::exchange(m_batch, {})) {
        threads.push_back(std::async(std::launch::async, thread_function, work));
    }
    // When one throws, the destructors of the others still wait for them.
    for (auto& thread : threads) {
        thread.get();
    }
}

}  // namespace tarvelon::threading
