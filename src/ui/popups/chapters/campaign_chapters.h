#pragma once

#include "ads/i_ads_service.h"
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/clock/i_time_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/i_worlds_data_provider.h"
#include "core/worlds/tarvelon_world_reseter.h"
#include "ui/popups/chapters/level_carousel.h"
#include "ui/popups/chapters/world_download.h"

namespace tarvelon {

/// The chapters of one campaign, and under the selected one the single thing that can be done there: watch its
/// progress, set off for it, wait for the move, enter it, come over from another world, or start the campaign anew.
class CampaignChapters : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(LevelCarousel, pages)
    TARVELON_FIELD(Label, chapterDescription)
    TARVELON_FIELD(Label, chapterFactor)
    TARVELON_FIELD(Button, unlockEpisodeButton)
    TARVELON_FIELD(Button, playCampaignButton)
    TARVELON_FIELD(Button, restartCampaignButton)
    TARVELON_FIELD(Button, retryBtn)
    TARVELON_FIELD(QQuickItem, lockedRoot)
    TARVELON_FIELD(QQuickItem, episodeProgressRoot)
    TARVELON_FIELD(Gauge, episodeProgressFill)
    TARVELON_FIELD(Label, episodeProgressText)
    TARVELON_FIELD(Label, episodeCompletedText)
    TARVELON_FIELD(WorldDownload, downloadBlockRoot)
    TARVELON_FIELD(QQuickItem, movingBlockRoot)
    TARVELON_FIELD(Gauge, movingProgressFill)
    TARVELON_FIELD(Label, movingTimeLeft)
    TARVELON_FIELD(Button, speedUpMovingButton)
    TARVELON_FIELD(Label, speedUpMovingButtonText)
    /// In the list of all campaigns a page tells neither its story, nor its factor, nor what keeps it locked.
    TARVELON_VALUE(bool, inList, false)

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService, ICurrentWorldDataProvider& currentWorld, IWorldsDataProvider& worlds,
                   IGameStateDataProvider& game, TarvelonWorldReseter& reseter, ITimeProvider& time, IShopService& shop,
                   IWorldBonusesService& bonuses, IAdsService& adsService);

    /// Shows a campaign at its current chapter, and fetches it if it is not on the device.
    void Show(int worldId, WorldDownload::WhenOffline whenOffline);

    void FocusOnCurrentChapter() { Focus(0); }
    void FocusOnNextChapter() { Focus(1); }
    void FocusOnCurrentOrNextIfAvailableChapter() { Focus(_world->CanUnlockNextChapter() ? 1 : 0); }

    Event<> ChapterEntered;
    /// The player is on the way to this campaign from another world.
    Event<> CampaignChosen;
    /// The player has arrived there, after the interstitial that may come on the way.
    Event<> CampaignEntered;
    Event<> Restarted;
    Event<> DownloadFailed;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Offer { Downloading, Retry, Restart, Progress, Play, Unlock, Moving, Locked };

    int WorldId() const { return _world->Model.WorldId; }
    bool IsCurrentWorld() const { return _currentWorld->CurrentWorldId() == WorldId(); }
    bool IsMoveStarted() const { return _world->State && _world->State->MovingChapterEndTimeSec > 0; }
    double MoveSecondsLeft() const;

    void BuildPages();
    void Focus(int chaptersAhead);
    Offer FindOffer(int chapterIndex) const;
    void UpdateChapterData();
    void DrawDescription(int chapterIndex);
    void DrawProgress(int chapterIndex);
    void DrawMoveTimer();

    void Act(Task<> action);
    Task<> Unlock();
    Task<> Play();
    Task<> SpeedUpMove();
    void EnterNextChapter();
    void Restart();
    void Download();

    UIService* _uiService = nullptr;
    ICurrentWorldDataProvider* _currentWorld = nullptr;
    IWorldsDataProvider* _worlds = nullptr;
    IGameStateDataProvider* _game = nullptr;
    TarvelonWorldReseter* _reseter = nullptr;
    ITimeProvider* _time = nullptr;
    IShopService* _shop = nullptr;
    IWorldBonusesService* _bonuses = nullptr;
    IAdsService* _adsService = nullptr;

    std::shared_ptr<TarvelonWorldData> _world;
    WorldDownload::WhenOffline _whenOffline = WorldDownload::WhenOffline::Fail;
    bool _isContentMissing = false;
    Offer _offer = Offer::Locked;
    TaskHandle _action;
};

}  // namespace tarvelon
