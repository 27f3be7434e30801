#pragma once

#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// Stands for the time service, wherever the settings say that it is.
inline constexpr const char* TimeServiceUrl = "service://time";

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::string contentType;
    double timeoutSeconds = 10;
    /// A streamed reply that brings fewer bytes than this a second, over any `slowSeconds`, fails as a time-out does.
    double leastBytesPerSecond = 0;
    double slowSeconds = 30;
};

struct HttpResponse {
    /// Empty on success. A failed connection, a time-out, an oversized reply and an error status all set it.
    std::string error;
    int status = 0;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// Whole requests with small replies. An answer arrives in a later frame, never inside the call.
class IHttpClient : public Interface {
public:
    /// Never throws. Cancelling the task aborts the request.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace tarvelon
