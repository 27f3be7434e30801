#pragma once

#include "ads/i_ad_breaks.h"
#include "ads/i_ads_service.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class ICutscenesService;
class IRemoteSettingsProvider;
class IShopService;

/// Starts the mediation client once the game scene is up, and shows an interstitial when a listed popup closes or a
/// caller asks: never to a player who has taken an offer, and never over a cut-scene. It lives with the scene.
class AdsService final : public IAdsService, public IInitializable {
public:
    AdsService(IShopService& shopService, IRemoteSettingsProvider& remoteSettingsProvider,
               ICurrentWorldDataProvider& currentWorldDataProvider, ICutscenesService& cutscenesService,
               IAdBreaks& breaks);

    void Initialize() override { _start.Start(Start()); }

    bool IsAdsReady() const override;
    bool IsAdsPlaying() const override;
    bool ShowInterstitial(const std::string& placement, std::function<void(bool)> onFinished) override;
    bool IsShowingInterstitial() const { return _interstitial.IsBusy(); }

private:
    Task<> Start();
    Task<> WaitForQuietMainScreen();
    void OnPopupClosed(std::string_view type, AdBreak kind);

    IShopService& _shopService;
    IRemoteSettingsProvider& _remoteSettingsProvider;
    ICurrentWorldDataProvider& _currentWorldDataProvider;
    ICutscenesService& _cutscenesService;
    IAdBreaks& _breaks;
    Subscription _popupCloses;
    TaskScope _interstitial;
    TaskScope _start;
};

}  // namespace tarvelon
