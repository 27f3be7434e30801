/*
 * Sets up the local services and connects them through the container. The build constants are read
 * first, then consent is bound, because the event journal asks it before each line. The other
 * services are built on the two journals, the preferences, the device, the content and the given
 * network. The services keep references to several of these, so the objects behind them must
 * outlive the services.
 */
#include "platform/local/local_services.h"

#include "engine/json.h"
#include "engine/ports/i_content.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_mediation.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_sign_in.h"
#include "platform/local/local_social.h"
#include "platform/local/local_time.h"
#include "platform/network/udp_client.h"
#include "services/developer_constants.h"
#include "toolkit/encryption_helper.h"

namespace tarvelon {
namespace {

void LoadBuildConstants(const IContent& content, const JsonText& overrides) {
    developer_constants& constants = developer_constants::instance();
    // The order matters: the overrides are read into the same object after the shipped constants.
    for (const std::string& text : {content.Read("services/build_constants.json").value_or("{}"), overrides.text}) {
        JsonReader::Parse(text, JsonRules::Strict, [&](const JsonReader& root) { ReadValue(root, constants); });
    }
    // Done after both texts are read, so that the cipher gets the overridden values.
    encryption_helper::configure({constants.cipher_pass_phrase, constants.cipher_salt});
}

template <class Port, class Service = Port>
Service& Bind(Container& ports, std::shared_ptr<Service> service) {
    ports.BindInstance<Port>(std::shared_ptr<Port>(service));
    return *service;
}

}  // namespace

void BindLocalServices(Container& ports, const ServiceSettings& settings, IHttpClient& network,
                       const std::filesystem::path& dataFolder, std::function<DateTime()> trueTime) {
    using std::make_shared;
    auto& preferences = ports.Resolve<IPreferences>();
    const auto& device = ports.Resolve<IDevice>();
    const auto& content = ports.Resolve<IContent>();
    // Comes before the first binding, so constants that cannot be read throw while `ports` is
    // still unchanged.
    LoadBuildConstants(content, settings.build_constants);
    if (!trueTime) {
        trueTime = [&device] { return device.UtcNow(); };
    }

    auto& consent = Bind<IConsentService>(ports, make_shared<LocalConsent>(settings.consent_status, preferences));
    // Copied into several services that write to the same file. This works because a journal keeps
    // no count of its own and asks the disk for the size each time.
    const Journal events(dataFolder / "events.jsonl", device, [&consent] { return consent.AllowsRecording(); });
    // Holds what the player sends on purpose, so it does not depend on the consent to recording.
    const Journal outbox(dataFolder / "outbox.jsonl", device, [] { return true; });
    const Attribution install{settings.install_network, settings.install_campaign};

    // Wraps `network` itself. The remote configuration below is also given `network` and thus does
    // not pass through the time service.
    Bind<IHttpClient>(ports, make_shared<LocalTimeService>(network, settings.time_url, trueTime));
    Bind<IUdpClient>(ports, make_shared<UdpClient>());
    // Gets the same `trueTime` as the time service, so that both tell the same time.
    Bind<IRemoteFunctions>(ports, make_shared<LocalRemoteFunctions>(trueTime));
    Bind<IRemoteConfigService>(ports, make_shared<LocalRemoteConfig>(settings, network, content));
    Bind<IAnalyticsService>(ports, make_shared<LocalAnalytics>(events, device));
    Bind<IOnlineServices>(ports, make_shared<LocalOnlineServices>(events));
    Bind<IAttributionService>(ports, make_shared<LocalAttribution>(events, preferences, install));
    Bind<ISocialService>(ports, make_shared<LocalSocial>(events, outbox, preferences, content));
    Bind<ISignInService>(ports, make_shared<LocalSignIn>(outbox, preferences));
    Bind<IMediationService>(ports, make_shared<LocalMediation>(settings));
}

}  // namespace tarvelon
