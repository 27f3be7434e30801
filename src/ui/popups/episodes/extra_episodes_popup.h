#pragma once

#include "ads/i_ads_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "core/worlds/tarvelon_world_reseter.h"
#include "ui/popups/chapters/level_carousel.h"
#include "ui/popups/chapters/world_download.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// The extra worlds, a page each, and after them a few pages of worlds to come. It opens on one that has just become
/// available, or else where the player looked last.
class ExtraEpisodesPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(LevelCarousel, pages)
    TARVELON_VALUE(int, commingSoonItemsCount, 5)
    TARVELON_FIELD(Label, episodeDescription)
    TARVELON_FIELD(Label, episodeCompleteText)
    TARVELON_FIELD(Button, unlockEpisodeButton)
    TARVELON_FIELD(Label, unlockPriceLbl)
    TARVELON_FIELD(Button, playEpisodeButton)
    TARVELON_FIELD(Label, playCaption)
    TARVELON_FIELD(Button, restartEpisodeButton)
    TARVELON_FIELD(QQuickItem, lockedEpisodeButton)
    TARVELON_FIELD(Label, lockedEpisodeLbl)
    TARVELON_FIELD(QQuickItem, inDevBlock)
    TARVELON_FIELD(QQuickItem, episodeRewardRoot)
    TARVELON_FIELD(Label, episodeReward)
    TARVELON_FIELD(WorldDownload, downloadingProgressRoot)

public:
    static constexpr double ChooseWorldCloseTimeout = 0.1;

    void Construct(TarvelonWorldDataProvider& worlds, IGameStateDataProvider& game, IShopService& shop,
                   TarvelonWorldReseter& reseter, IAdsService& adsService);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Null on a page of a world to come.
    const TarvelonWorldModel* SelectedWorld() const;
    WorldLockState StateOf(const TarvelonWorldModel* world) const;

    void BuildPages();
    void UpdateChapterData();
    void ShowControls(WorldLockState state);
    void DescribeWorld(const TarvelonWorldModel& world, WorldLockState state);

    void Unlock();
    Task<> Play();
    void Restart();

    TarvelonWorldDataProvider* _worlds = nullptr;
    IGameStateDataProvider* _game = nullptr;
    IShopService* _shop = nullptr;
    TarvelonWorldReseter* _reseter = nullptr;
    IAdsService* _adsService = nullptr;
    std::vector<const TarvelonWorldModel*> _episodes;
};

}  // namespace tarvelon
