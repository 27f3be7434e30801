/*
 * Makes the real platform objects and binds them in the container that the caller passes. The
 * calls have an order: InstallContent first, because InstallPlatform resolves the PackedContent
 * made there, and InstallSound last. Inside InstallPlatform the objects feed one another: content
 * and preferences go to the string tables, the network client to the bundle source and the local
 * services. The device is the caller's and is bound by reference, so it must outlive what is made
 * here.
 */
#include "startup/platform_installer.h"

#include "engine/engine.h"
#include "platform/audio/sdl_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/content/bundle_store.h"
#include "platform/content/string_tables.h"
#include "platform/local/local_services.h"
#include "platform/storage/sqlite_preferences.h"
#include "startup/overlays/overlay_ports.h"

namespace tarvelon {
namespace {

/// Makes a `Class` that `ports` owns, and binds it as itself and as `Ports`.
template <class Class, class... Ports, class... Arguments>
Class& Add(Container& ports, Arguments&&... arguments) {
    const auto instance = std::make_shared<Class>(std::forward<Arguments>(arguments)...);
    // Binding the shared pointer keeps the object alive for the references bound next. Without
    // `Ports`, as for HttpClient, the fold below does nothing.
    ports.BindInstance(instance);
    (ports.BindInstance<Ports>(*instance), ...);
    return *instance;
}

std::unique_ptr<IBundleSource> BundleSource(const Settings& settings, HttpClient& network) {
    if (settings.bundles_url.empty()) {
        return std::make_unique<InstalledBundles>(PackedContent::InstalledFolder() / "bundles");
    }
    return std::make_unique<WebBundles>(network, settings.bundles_url, settings.slowest_download);
}

std::shared_ptr<IMixer> Mixer(bool hasSound) {
    // Open is not called at all without `hasSound`. A null from it leads to the silent mixer as
    // well.
    if (auto soundCard = hasSound ? SdlMixer::Open() : nullptr) {
        soundCard->PauseWith(engine::Loop());
        return soundCard;
    }
    return std::make_shared<SilentMixer>();
}

}  // namespace

const IContent& InstallContent(Container& ports) {
    return Add<PackedContent, IContent>(ports, PackedContent::InstalledFolder());
}

void InstallPlatform(Container& ports, Device& device, const Settings& settings,
                     const std::filesystem::path& dataFolder, bool hasSound) {
    // Comes first so that the opening runs beside the rest of this function.
    if (hasSound) {
        SdlMixer::BeginOpening();
    }
    ports.BindInstance<IDevice>(device);
    auto& content = ports.Resolve<PackedContent>();
    auto& preferences = Add<SqlitePreferences, IPreferences>(ports, dataFolder / "preferences.db");
    auto& network = Add<HttpClient>(ports, device);
    Add<StringTables, IStrings>(ports, content, preferences, device);
    // This bundles folder lies under `dataFolder` and is not the installed one that BundleSource
    // reads.
    Add<BundleStore, IBundles>(ports, content, BundleSource(settings, network), dataFolder / "bundles");
    Add<OverlayConsentForm, IConsentForm>(ports);
    Add<OverlayAdCard, IAdCard>(ports);
    BindLocalServices(ports, settings, network, dataFolder, [&device] { return device.TrueUtcNow(); });
}

void InstallSound(Container& ports, bool hasSound) {
    ports.BindInstance(Mixer(hasSound));
}

}  // namespace tarvelon
