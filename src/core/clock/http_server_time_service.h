#pragma once

#include "core/clock/i_server_time_service.h"
#include "core/clock/server_time_config.h"
#include "engine/ports/i_http_client.h"

namespace tarvelon {

/// Asks a web server for the time. The reply is a JSON object whose "timestamp" counts milliseconds since 1970.
/// When every attempt fails, the last one's error is thrown.
class HttpServerTimeService final : public IServerTimeService {
public:
    HttpServerTimeService(const ServerTimeConfig& config, IHttpClient& http) : _config(config), _http(http) {}

    Task<DateTime> GetServerTimeUtcAsync() override;

private:
    const ServerTimeConfig& _config;
    IHttpClient& _http;
};

}  // namespace tarvelon
