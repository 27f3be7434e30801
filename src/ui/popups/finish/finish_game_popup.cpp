/*
 * Presents a finished campaign and decides where its button leads. NextCampaign makes the choice,
 * and both OnEnable and Finish ask it. With a next campaign, PrepareNextCampaign fetches its world
 * if needed and OnNextCampaignFetched reveals either the button or the error. Without one, the
 * button is there from the start and opens a list of campaigns.
 */
#include "ui/popups/finish/finish_game_popup.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/text.h"
#include "ui/popups/chapters/chapters_all_popup.h"
#include "ui/popups/chapters/chapters_popup.h"
#include "ui/popups/chapters/world_travel.h"
#include "view/animation/tween.h"

namespace tarvelon {
namespace {

void FadeIn(Sprite& picture, const SpriteAssetMapping& art) {
    picture.SetSource(art.Reference);
    // Opacity drops to 0 before the tween, so art left visible by an earlier opening fades in
    // again.
    picture.setOpacity(0);
    tween::To(&picture, "opacity", 1.0, FinishGamePopup::AppearArtDuration);
}

}  // namespace

void FinishGamePopup::Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& game,
                                TarvelonWorldModelsRegistry& registry, IAdsService& adsService,
                                IWorldBonusesService& bonuses) {
    _world = &world;
    _game = &game;
    _registry = &registry;
    _adsService = &adsService;
    _bonuses = &bonuses;
}

void FinishGamePopup::Awake() {
    _finishButton->OnClick(this, [this] { _tasks.Restart(Finish()); });
    _retryBtn->OnClick(this, &FinishGamePopup::PrepareNextCampaign);
}

void FinishGamePopup::OnEnable() {
    const TarvelonWorldModel* next = NextCampaign();
    _finishCampaignRoot->setVisible(next != nullptr);
    _finishGameRoot->setVisible(next == nullptr);
    _errorRoot->setVisible(false);
    // With a next campaign the button waits for the fetch, so the player can't leave for a world
    // that isn't there yet.
    _finishButton->setVisible(next == nullptr);
    _textMiddle->SetKey("finish_game_popup_desc_small", {Localize(CampaignNameKey(_world->CurrentWorldId()))});
    FadeIn(*_currentCampaignFinishArt, _world->CurrentWorldModel().FinishWorldArt);
    if (next) {
        _nextCampaignHero->SetSource(next->MainCharacterHeadIcon.Reference);
        _nextCampaignName->SetKey(CampaignNameKey(next->WorldId));
        _nextCampaignDesc->SetKey(fmt::format("campaign_{}_preview_desc", next->WorldId));
        FadeIn(*_nextCampaignArt, next->PreviewWorldArt);
        PrepareNextCampaign();
    }
}

// Null when multiple campaigns are allowed or the run index is not 0; otherwise the registry's
// answer for NextWorldId.
const TarvelonWorldModel* FinishGamePopup::NextCampaign() const {
    const bool leadsOn = !remote_settings::Current().AllowMultCampaigns && _world->CurrentWorldState().RunIndex == 0;
    return leadsOn ? _registry->GetWorldModel(_world->CurrentWorldModel().NextWorldId) : nullptr;
}

// Dereferences NextCampaign(), so it needs one to exist; OnEnable calls it only then. The retry
// button runs it again, hence the old error is hidden first.
void FinishGamePopup::PrepareNextCampaign() {
    _errorRoot->setVisible(false);
    if (WorldDownload::IsRequired(*NextCampaign())) {
        _downloadBlockRoot->Begin(*NextCampaign(), WorldDownload::WhenOffline::AskToConnect,
                                  [this](bool isThere) { OnNextCampaignFetched(isThere); });
    } else {
        // A world that needs no download takes the same path as a fetched one, which reveals the
        // button at once.
        OnNextCampaignFetched(true);
    }
}

void FinishGamePopup::OnNextCampaignFetched(bool isThere) {
    _finishButton->setVisible(isThere);
    _errorRoot->setVisible(!isThere);
}

Task<> FinishGamePopup::Finish() {
    // Acts on the current world, so it must run before the switch below.
    _world->FinishCurrentWorldAndGatherReward();
    CloseButtonEventHandler();
    const TarvelonWorldModel* next = NextCampaign();
    if (!next) {
        OpenCampaigns();
        co_return;
    }
    _bonuses->GatherRewardForFinishingChapter(_world->CurrentChapterId());
    // Holds the switch back until the wait for the reward popups is over.
    co_await WaitForRewardPopups(_uiService);
    SwitchWorldAfterAd(*_adsService, *_game, next->WorldId);
}

// Finish comes here when NextCampaign() is null. One list is told to focus on the current world's
// successor, the other finds the campaign itself.
void FinishGamePopup::OpenCampaigns() {
    if (remote_settings::Current().AllowMultCampaigns) {
        _uiService->Popups().Show<ChaptersAllPopup>()->FocusOnCampaign(_world->CurrentWorldModel().NextWorldId);
    } else {
        _uiService->Popups().Show<ChaptersPopup>()->FocusOnNextAvailableCampaign();
    }
}

}  // namespace tarvelon

#include "moc_finish_game_popup.cpp"
