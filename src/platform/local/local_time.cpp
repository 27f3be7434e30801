/*
 * Answers time queries from the `_now` clock one frame after they are asked, as an HTTP reply or
 * as a remote function, and hands other requests to the client behind it.
 */
#include "platform/local/local_time.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/waits.h"

namespace tarvelon {
namespace {

constexpr int StatusOk = 200;

// Rounds towards the past, also before 1970: a moment 1.5 milliseconds earlier gives -2, where a
// plain cast would give -1.
std::int64_t UnixMilliseconds(DateTime moment) {
    return std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

}  // namespace

Task<HttpResponse> LocalTimeService::Send(HttpRequest request) {
    if (request.url == TimeServiceUrl) {
        if (_url.empty()) {
            return Answer();
        }
        request.url = _url;
    }
    return _network.Send(std::move(request));
}

Task<HttpResponse> LocalTimeService::Answer() const {
    co_await NextFrame();
    HttpResponse response;
    response.status = StatusOk;
    response.body = fmt::format(R"({{"timestamp":{}}})", UnixMilliseconds(_now()));
    co_return response;
}

Task<std::int64_t> LocalRemoteFunctions::Call(std::string name) {
    co_await NextFrame();
    if (!Has(name)) {
        throw std::runtime_error("There is no function " + name);
    }
    co_return UnixMilliseconds(_now());
}

}  // namespace tarvelon
