/*
 * Fetches the time over HTTP and accepts it only if it is plausible. `ReadTime` turns a failed
 * request, a missing field or a time out of range into an exception, which the loop in
 * `GetServerTimeUtcAsync` uses as its signal to try again.
 */
#include "core/clock/http_server_time_service.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/json.h"

namespace tarvelon {
namespace {

using std::chrono::milliseconds;

struct TimeReply {
    // Optional, so that a reply without the field is told apart from a timestamp of 0.
    std::optional<std::int64_t> timestamp;

    TARVELON_RECORD(timestamp)
};

DateTime ReadTime(const HttpResponse& response) {
    if (!response.Succeeded()) {
        throw std::runtime_error(response.error);
    }
    const auto timestamp = FromJson<TimeReply>(response.body).timestamp;
    if (!timestamp) {
        throw std::runtime_error("timestamp field not found in response");
    }
    const std::chrono::sys_time<milliseconds> time{milliseconds(*timestamp)};
    // Both limits are compared in milliseconds, before the value becomes a `DateTime`: a huge
    // number could overflow in a finer unit.
    if (time > floor<milliseconds>(LastDateTime)) {
        throw std::runtime_error("timestamp is outside the calendar");
    }
    if (time < floor<milliseconds>(HttpServerTimeService::MadeOn)) {
        throw std::runtime_error(fmt::format("timestamp {} is earlier than this version of the game", *timestamp));
    }
    return time;
}

}  // namespace

Task<DateTime> HttpServerTimeService::GetServerTimeUtcAsync() {
    for (int attempt = 1;; ++attempt) {
        auto request = _http.Send({.url = _config.Url});
        const HttpResponse response = co_await request;
        try {
            co_return ReadTime(response);
        } catch (const std::runtime_error&) {
            // The count is checked after a failure, so a `RetryCount` of 3 gives three requests,
            // and 0 or less still gives one. Attempts follow each other without a pause.
            if (attempt >= _config.RetryCount) {
                throw;
            }
        }
    }
}

}  // namespace tarvelon
