/*
 * Shows the extra worlds as pages and offers for the selected one what its lock state allows.
 * Awake builds the pages and ties UpdateChapterData to the selection, and OnEnable decides which
 * page to open on. UpdateChapterData is the one refresh: it turns the page index into a world and
 * a state, sets the controls by the state, then fills in the texts. Unlock and Restart change the
 * game and call it again, while Play switches the world and closes.
 */
#include "ui/popups/episodes/extra_episodes_popup.h"

#include "engine/lookup.h"
#include "engine/text.h"
#include "engine/waits.h"
#include "services/mmp.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui/popups/shop/buy_gold_popup.h"

namespace tarvelon {

using enum WorldLockState;

void ExtraEpisodesPopup::Construct(TarvelonWorldDataProvider& worlds, IGameStateDataProvider& game, IShopService& shop,
                                   TarvelonWorldReseter& reseter, IAdsService& adsService) {
    _worlds = &worlds;
    _game = &game;
    _shop = &shop;
    _reseter = &reseter;
    _adsService = &adsService;
}

void ExtraEpisodesPopup::Awake() {
    _unlockEpisodeButton->OnClick(this, &ExtraEpisodesPopup::Unlock);
    _playEpisodeButton->OnClick(this, [this] { _tasks.Restart(Play()); });
    _restartEpisodeButton->OnClick(this, &ExtraEpisodesPopup::Restart);
    _subscriptions += _pages->Selected.Subscribe(this, &ExtraEpisodesPopup::UpdateChapterData);
    BuildPages();
}

void ExtraEpisodesPopup::BuildPages() {
    for (const auto& world : _worlds->Registry().WorldModels) {
        if (world.IsExtraWorld()) {
            // These point into the registry's own list, which must not be rebuilt while the popup
            // lives.
            _episodes.push_back(&world);
        }
    }
    // Worlds come first, so a page index is also an index into _episodes. Three worlds and the
    // default five pages to come make eight pages.
    _pages->Resize(static_cast<int>(_episodes.size()) + _commingSoonItemsCount);
    for (int i = 0; i < _pages->ChapterViewsCount(); ++i) {
        ChapterUIView& page = _pages->GetChapterView(i);
        if (i < std::ssize(_episodes)) {
            page.Init(_episodes[i]->ChapterViews.front().Reference,
                      fmt::format("episode_extra_{}_name", _episodes[i]->WorldId));
        } else {
            page.Init({}, "episode_coming_soon");
            page.SetUnlocked(false);
        }
    }
}

void ExtraEpisodesPopup::OnEnable() {
    // An index below 0 means that no page has been selected yet. Staying on the present page
    // selects nothing, so the refresh is called by hand.
    if (!_game->HasNewExtraWorlds() && _pages->SelectedChapterIndex() >= 0) {
        UpdateChapterData();
        return;
    }
    const int worldId = _game->HasNewExtraWorlds() ? _game->NewAvailableExtraWorldId() : _game->FocusedExtraWorldId();
    const auto found = std::ranges::find(_episodes, worldId, &TarvelonWorldModel::WorldId);
    // A world id that is not among the episodes falls back to the first page.
    _pages->SelectChapter(found == _episodes.end() ? 0 : static_cast<int>(found - _episodes.begin()));
}

const TarvelonWorldModel* ExtraEpisodesPopup::SelectedWorld() const {
    // ItemAt gives a pointer to the stored pointer, hence the second step to reach the world.
    const auto* episode = ItemAt(_episodes, _pages->SelectedChapterIndex());
    return episode ? *episode : nullptr;
}

WorldLockState ExtraEpisodesPopup::StateOf(const TarvelonWorldModel* world) const {
    if (!world) {
        return Undefined;
    }
    // The world being played counts as ActiveNow, whatever lock state the provider would give for
    // it.
    return world->WorldId == _game->CurrentWorldId() ? ActiveNow : _worlds->GetWorldLockState(world->WorldId);
}

void ExtraEpisodesPopup::UpdateChapterData() {
    for (int i = 0; i < std::ssize(_episodes); ++i) {
        _pages->GetChapterView(i).SetUnlocked(_worlds->IsWorldUnlocked(_episodes[i]->WorldId));
    }
    const TarvelonWorldModel* world = SelectedWorld();
    const WorldLockState state = StateOf(world);
    ShowControls(state);
    if (!world) {
        _episodeDescription->SetKey("episode_coming_soon_desc");
        return;
    }
    DescribeWorld(*world, state);
    // A world that is still locked is not remembered, so the popup does not open on it next time
    // for having been looked at.
    if (state != RequirementsNotFulfilled) {
        _game->SetFocusedExtraWorldId(world->WorldId);
    }
}

void ExtraEpisodesPopup::ShowControls(WorldLockState state) {
    // A running download hides every button and the block for worlds to come, so nothing can be
    // started until it ends.
    const bool isFree = !_downloadingProgressRoot->IsDownloading();
    const bool isUnderWay = state == UnlockedContinue || state == UnlockedFinished;
    const bool isLastPage = _pages->SelectedChapterIndex() + 1 == _pages->ChapterViewsCount();
    _playEpisodeButton->setVisible(isFree && (isUnderWay || state == UnlockedNew));
    _playCaption->SetKey(isUnderWay ? "continue" : "episode_start");
    _unlockEpisodeButton->setVisible(isFree && state == AvailableToUnlock);
    _lockedEpisodeButton->setVisible(isFree && state == RequirementsNotFulfilled);
    _restartEpisodeButton->setVisible(isFree && state == UnlockedFinishedAndRewarded);
    // A page to come has no world and so the state Undefined. With three worlds and eight pages,
    // indexes 3 to 6 show the block, and the last page, 7, does not.
    _inDevBlock->setVisible(isFree && state == Undefined && !isLastPage);
    _episodeCompleteText->setVisible(state != Undefined && state != AvailableToUnlock &&
                                     state != RequirementsNotFulfilled);
    // Hidden first for every page. Only DescribeWorld, which runs later, can show it, so a page to
    // come does not keep the reward of the page before.
    _episodeRewardRoot->setVisible(false);
}

void ExtraEpisodesPopup::DescribeWorld(const TarvelonWorldModel& world, WorldLockState state) {
    const auto data = _worlds->GetWorldData(world.WorldId, false);
    _episodeDescription->SetKey(fmt::format("episode_extra_{}_description", world.WorldId));
    _episodeCompleteText->SetText(
        fmt::format("{} {}", Localize("episode_completed_percent"), PercentText(data->WorldCompletePercent())));
    _unlockPriceLbl->SetText(std::to_string(world.UnlockPrice));
    // The stored chapter id counts from 0 and the text from 1, so a required id of 2 reads as 3.
    _lockedEpisodeLbl->SetKey("blocked_extra_chapter", {std::to_string(world.MainWorldChapterIdRequired + 1)});
    // The reward is shown only for a run index of 0, and a world without any state yet counts as
    // such.
    _episodeRewardRoot->setVisible(state != UnlockedFinishedAndRewarded &&
                                   (!data->State || data->State->RunIndex == 0));
    _episodeReward->SetText(std::to_string(world.FinishWorldReward));
}

void ExtraEpisodesPopup::Unlock() {
    // A world must be selected here. The button is visible only for AvailableToUnlock, a state
    // that a page without a world never gets.
    const TarvelonWorldModel& world = *SelectedWorld();
    if (!_shop->Wallet().ConsumeGold(world.UnlockPrice)) {
        _uiService->Popups().Show<BuyGoldPopup>();
        return;
    }
    _worlds->UnlockWorld(world.WorldId);
    // A world that costs nothing is unlocked all the same, but not reported as spending.
    if (world.UnlockPrice > 0) {
        mmp::spend_scrolls("extra episode", std::to_string(world.WorldId), world.UnlockPrice,
                           _shop->Wallet().CurrentGold());
    }
    if (WorldDownload::IsRequired(world)) {
        _downloadingProgressRoot->Begin(world, WorldDownload::WhenOffline::AskToConnect, [this](bool isThere) {
            UpdateChapterData();
            if (!isThere) {
                CloseButtonEventHandler();
            }
        });
    }
    // Comes after Begin, so that ShowControls can see the running download and hide the buttons.
    // The callback refreshes once more when it ends, and closes the popup if the world did not
    // arrive.
    UpdateChapterData();
}

Task<> ExtraEpisodesPopup::Play() {
    // Taken before the first wait, since the selection may change while the ad is on.
    const int worldId = SelectedWorld()->WorldId;
    co_await ShowLocationChangeAd(_adsService);
    _game->SwitchToWorld(worldId);
    co_await Delay(ChooseWorldCloseTimeout);
    CloseButtonEventHandler();
}

void ExtraEpisodesPopup::Restart() {
    _reseter->ResetWorldState(SelectedWorld()->WorldId);
    UpdateChapterData();
}

}  // namespace tarvelon

#include "moc_extra_episodes_popup.cpp"
