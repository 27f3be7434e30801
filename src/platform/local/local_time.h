#pragma once

#include <functional>

#include "engine/date_time.h"
#include "engine/ports/i_http_client.h"
#include "engine/ports/i_remote_functions.h"

namespace tarvelon {

using TrueTime = std::function<DateTime()>;

/// Stands in front of the network. A request for `TimeServiceUrl` goes to `url`, or is answered here when that is
/// empty; every other request passes through.
class LocalTimeService final : public IHttpClient {
public:
    LocalTimeService(IHttpClient& network, std::string url, TrueTime now)
        : _network(network), _url(std::move(url)), _now(std::move(now)) {}

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    Task<HttpResponse> Answer() const;

    IHttpClient& _network;
    std::string _url;
    TrueTime _now;
};

/// Has one function, "get_time": the milliseconds since 1970.
class LocalRemoteFunctions final : public IRemoteFunctions {
public:
    explicit LocalRemoteFunctions(TrueTime now) : _now(std::move(now)) {}

    bool Has(const std::string& name) const override { return name == "get_time"; }
    Task<std::int64_t> Call(std::string name) override;

private:
    TrueTime _now;
};

}  // namespace tarvelon
