/*
 * Brings interstitials up through a chain of waits, then offers them when popups close and on
 * request. Vendor services, attribution and remote settings must be there before the mediation
 * client is initialized, and the client must be ready and the main screen quiet before the
 * attribution filter is applied; until then `IsAdsReady` is false. A request that passes starts a
 * reporting task and gives the facade a callback that completes the result this task waits for.
 */
#include "ads/ads_service.h"

#include "ads/ads.h"
#include "ads/mediation.h"
#include "core/cutscenes/i_cutscenes_service.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "core/remote_settings/remote_settings.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/completion.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/mmp.h"
#include "services/vendor_services.h"

namespace tarvelon {
namespace {

/// An empty or unreadable text lets no install through.
AttributionConfig ReadFilter(const std::string& text) {
    try {
        // Blank text gives an empty filter without an error in the log; with no sources, no
        // install can match.
        return Trim(text).empty() ? AttributionConfig() : FromJson<AttributionConfig>(text);
    } catch (const JsonError& failure) {
        log::Error("AdsService: InterstitialsAttributionFilter deserialization failed, message: {}", failure.what());
        return {};
    }
}

/// Takes no service: `onFinished` may end the scene.
Task<> Report(Completion<bool> result, std::string placement, bool hasPass, std::function<void(bool)> onFinished) {
    const bool shown = co_await result.Wait();
    if (onFinished) {
        onFinished(shown);
    }
    log::Info("AdsService: interstitial {}! Placement: {}.", shown ? "show" : "failed", placement);
    if (shown) {
        mmp::ad_watched(placement, hasPass, ad_type::interstitials);
    }
}

}  // namespace

AdsService::AdsService(IShopService& shopService, IRemoteSettingsProvider& remoteSettingsProvider,
                       ICurrentWorldDataProvider& currentWorldDataProvider, ICutscenesService& cutscenesService,
                       IAdBreaks& breaks)
    : _shopService(shopService),
      _remoteSettingsProvider(remoteSettingsProvider),
      _currentWorldDataProvider(currentWorldDataProvider),
      _cutscenesService(cutscenesService),
      _breaks(breaks) {}

bool AdsService::IsAdsReady() const {
    const ads& facade = ads::instance();
    return !_shopService.IsPlayerPayer() && !_cutscenesService.IsCutSceneRunningOrLoading() &&
           facade.is_interstitial_ads_available() && facade.is_interstitial_ads_cooldown_passed() &&
           facade.is_attribution_allows_initerstitial_ads() && !facade.is_watching();
}

bool AdsService::IsAdsPlaying() const {
    return ads::instance().is_watching();
}

bool AdsService::ShowInterstitial(const std::string& placement, std::function<void(bool)> onFinished) {
    // `IsShowingInterstitial` holds until the report of the last one has finished, which
    // `IsAdsReady` does not look at. A refusal tells `onFinished` before this call returns.
    if (!IsAdsReady() || IsShowingInterstitial()) {
        log::Info("AdsService: interstitial not ready! Placement: {}.", placement);
        if (onFinished) {
            onFinished(false);
        }
        return false;
    }
    const Completion<bool> result;
    // The pass is read now, because `Report` must not turn to the shop service once `onFinished`
    // has run. The task is started first, so it is already waiting when the watch answers.
    _interstitial.Start(Report(result, placement, _shopService.HasNoADSPass(), std::move(onFinished)));
    ads::instance().watch_interstitial_if_needed([result](bool shown) { result.Complete(shown); });
    return true;
}

Task<> AdsService::Start() {
    co_await WaitUntil([this] {
        return vendor_services::is_initialized() && mmp::is_initialized() && _remoteSettingsProvider.IsInit();
    });
    ads& facade = ads::instance();
    facade.initialize();
    mediation::instance().initialize(ads::is_interstitials_enabled());
    co_await WaitUntil([] { return mediation::instance().is_ready(); });
    co_await WaitForQuietMainScreen();
    // The cooldown is set in this call, so the first wait is counted from the quiet main screen
    // and not from launch.
    facade.initialize_interstitial_ads_and_reset_cooldown(
        ReadFilter(remote_settings::Current().InterstitialsAttributionFilter));
    // Subscribed last, so popups closed during start-up trigger nothing.
    _popupCloses = _breaks.PopupClosed.Subscribe(this, &AdsService::OnPopupClosed);
}

Task<> AdsService::WaitForQuietMainScreen() {
    // The waits run in order, and a condition that has passed is not checked again during the
    // later ones.
    co_await WaitUntil([this] { return _breaks.IsMainScreenOpen(); });
    co_await WaitWhile([this] { return _currentWorldDataProvider.HasAbsenceIncome(); });
    co_await WaitWhile([this] {
        return _cutscenesService.IsCutSceneRunningOrLoading() || _breaks.IsMainScreenHiddenOrInTransition();
    });
}

void AdsService::OnPopupClosed(std::string_view type, AdBreak kind) {
    // Asked first, so a skip is logged only when an interstitial could have been shown.
    if (!IsAdsReady()) {
        return;
    }
    if (kind == AdBreak::Excluded) {
        log::Info("AdsService: interstitial skipped for window type: {}.", type);
        return;
    }
    log::Info("AdsService: interstitial starts on closing window type: {}.", type);
    if (kind != AdBreak::None) {
        ShowInterstitial(kind == AdBreak::Window ? "close-window" : "close-popup", nullptr);
    }
}

}  // namespace tarvelon
