#pragma once

#include "engine/ports/i_content.h"
#include "engine/ports/i_http_client.h"
#include "engine/ports/i_remote_config_service.h"
#include "platform/local/service_settings.h"

namespace tarvelon {

/// The remote configuration as one JSON object, from a web server or shipped with the game. A member that is not a
/// string is delivered as its JSON text.
class LocalRemoteConfig final : public IRemoteConfigService {
public:
    LocalRemoteConfig(const ServiceSettings& settings, IHttpClient& network, const IContent& content)
        : _url(settings.remote_config_url), _overrides(settings.remote_config), _network(network), _content(content) {}

    Task<std::optional<RemoteValues>> Fetch(std::chrono::milliseconds timeout) override;

private:
    std::string _url;
    JsonText _overrides;
    IHttpClient& _network;
    const IContent& _content;
};

}  // namespace tarvelon
