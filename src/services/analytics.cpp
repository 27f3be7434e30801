/*
 * Buffers event names in one shared queue and hands them to the analytics port from a coroutine.
 * Logging only appends; the dispatcher sends once the queue is open and not empty, so names logged
 * earlier are kept. Achievements are sent at once, and the rewarded-ad hook goes to mmp instead.
 */
#include "services/analytics.h"

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ports/i_analytics_service.h"
#include "engine/waits.h"
#include "services/mmp.h"

namespace tarvelon::analytics {
namespace {

struct Queue {
    bool open = false;
    std::vector<std::string> names;
};

void Send(const std::string& name) {
    engine::Port<IAnalyticsService>().LogEvent(name, {});
}

}  // namespace

void initialize() {
    engine::Singleton<Queue>().open = true;
}

void log_event(std::string name) {
    engine::Singleton<Queue>().names.push_back(std::move(name));
}

Task<> events_dispatcher() {
    auto& queue = engine::Singleton<Queue>();
    while (true) {
        co_await WaitUntil([&queue] { return queue.open && !queue.names.empty(); });
        // The exchange empties the queue before the loop, so a name logged during sending joins
        // the next batch and cannot invalidate this iteration.
        for (const std::string& name : std::exchange(queue.names, {})) {
            Send(name);
        }
    }
}

void on_rewarded_ad_watched() {
    mmp::on_rewarded_ad_watched();
}
void on_levels_completed() {
    log_event("game_finished");
}
void on_tutorial_start() {
    log_event("tutorial_begin");
}
void on_tutorial_step(const std::string& step) {
    log_event("tutorial_" + step);
}
void on_achievement(const std::string& name) {
    Send(name);
}

}  // namespace tarvelon::analytics
