#pragma once

#include "ads/i_ads_service.h"
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "ui/popups/chapters/world_download.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The end of a campaign. Where campaigns follow one another it presents the next, fetches it and leads there;
/// otherwise it leads to the list of campaigns. It has no other way out.
class FinishGamePopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Button, finishButton)
    TARVELON_FIELD(Label, textMiddle)
    TARVELON_FIELD(QQuickItem, finishCampaignRoot)
    TARVELON_FIELD(QQuickItem, finishGameRoot)
    TARVELON_FIELD(Sprite, currentCampaignFinishArt)
    TARVELON_FIELD(Sprite, nextCampaignArt)
    TARVELON_FIELD(Sprite, nextCampaignHero)
    TARVELON_FIELD(Label, nextCampaignName)
    TARVELON_FIELD(Label, nextCampaignDesc)
    TARVELON_FIELD(WorldDownload, downloadBlockRoot)
    TARVELON_FIELD(QQuickItem, errorRoot)
    TARVELON_FIELD(Button, retryBtn)

public:
    static constexpr double AppearArtDuration = 0.5;

    void Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& game,
                   TarvelonWorldModelsRegistry& registry, IAdsService& adsService, IWorldBonusesService& bonuses);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Null unless finishing leads straight on.
    const TarvelonWorldModel* NextCampaign() const;
    void PrepareNextCampaign();
    void OnNextCampaignFetched(bool isThere);
    Task<> Finish();
    void OpenCampaigns();

    ICurrentWorldDataProvider* _world = nullptr;
    IGameStateDataProvider* _game = nullptr;
    const TarvelonWorldModelsRegistry* _registry = nullptr;
    IAdsService* _adsService = nullptr;
    IWorldBonusesService* _bonuses = nullptr;
};

}  // namespace tarvelon
