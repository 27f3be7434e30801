#include "view/drawing/parallel.h"

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>

// Unless it is called from inside Qt's thread pool, QPainter hands every 64 rows of every shape to that pool and sleeps
// until they are filled. The waking takes longer than the filling, and doubles the cost of a frame. Qt 6.4 has no
// switch for this, so the program answers QPainter's question in Qt's place; nothing else in the game asks it.
bool QThreadPool::contains(const QThread*) const {  // NOLINT(*-convert-member-functions-to-static): Qt's own
    return true;
}

namespace tarvelon {

void ForEachInParallel(int count, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) {
            job(index);
        }
    };
    QSemaphore finished;
    const auto workAndReport = [&] {
        work();
        finished.release();
    };
    int started = 0;
    while (started < count - 1 && QThreadPool::globalInstance()->tryStart(workAndReport)) {
        ++started;
    }
    work();
    finished.acquire(started);
}

}  // namespace tarvelon
