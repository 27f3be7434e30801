#pragma once

#include "core/clock/i_server_time_service.h"
#include "core/clock/server_time_config.h"
#include "engine/ports/i_http_client.h"

namespace tarvelon {

/// Asks a web server for the time. The reply is a JSON object whose "timestamp" counts milliseconds since 1970.
/// When every attempt fails, the last one's error is thrown.
class HttpServerTimeService final : public IServerTimeService {
public:
    /// No true clock reads earlier than the day this version of the game was made: a reply of 0, of a negative time or
    /// of seconds in place of milliseconds lands before it, and taken for today it would fine the player for half a
    /// century. Such a reply counts as a failed attempt. Move it with each version.
    static constexpr DateTime MadeOn = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1);

    HttpServerTimeService(const ServerTimeConfig& config, IHttpClient& http) : _config(config), _http(http) {}

    Task<DateTime> GetServerTimeUtcAsync() override;

private:
    const ServerTimeConfig& _config;
    IHttpClient& _http;
};

}  // namespace tarvelon
