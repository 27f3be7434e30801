#include "ui/popups/events/finish_event_popup.h"

#include <fmt/format.h>

#include "ads/i_ads_service.h"
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/waits.h"
#include "ui/popups/events/medals.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto PlayerPlaceDescKey = "event_place";

}  // namespace

void FinishEventPopup::Construct(const TarvelonWorldModelsRegistry& modelsRegistry,
                                 ICurrentWorldDataProvider& dataProvider, IGameStateDataProvider& gameState,
                                 IWorldBonusesService& bonusesService, ICardsService& cardsService,
                                 IAdsService& adsService) {
    _modelsRegistry = &modelsRegistry;
    _dataProvider = &dataProvider;
    _gameState = &gameState;
    _bonusesService = &bonusesService;
    _cardsService = &cardsService;
    _adsService = &adsService;
}

FinishEventPopup* FinishEventPopup::Init(int eventWorldId, int playerPlace, const RewardSet& rewards) {
    _playerPlace = playerPlace;
    _prize = rewards;
    _eventGraphics->SetSource(_modelsRegistry->GetWorldModel(eventWorldId)->EventData->PreviewReference);
    _placeText->SetKey(PlayerPlaceDescKey, {std::to_string(playerPlace)});
    _placeValue->SetText(std::to_string(playerPlace));
    _medal->SetSource(MedalOf(playerPlace));
    _medal->setVisible(!rewards.IsEmpty());
    _rewardsRoot->setVisible(!rewards.IsEmpty());
    _tapToCollect->setVisible(!rewards.IsEmpty());
    _tapToContinue->setVisible(rewards.IsEmpty());
    RewardItemView::ShowAll(_rewards, rewards.Rewards);
    return this;
}

void FinishEventPopup::CloseButtonEventHandler() {
    if (!std::exchange(_isClosing, true)) {
        BasePopup::CloseButtonEventHandler();
        _tasks.Start(OpenPrizeAndLeave(std::exchange(_prize, {}), _playerPlace));
    }
}

Task<> FinishEventPopup::OpenPrizeAndLeave(RewardSet prize, int place) {
    // Asked now: by the time the last chest is open, a player who was at home may have entered the next event.
    const bool mustLeave = _dataProvider->IsEvent();
    for (const RewardInfo& reward : prize.Rewards) {
        if (reward.NeedsOpening()) {
            Unpack(reward, place);
            co_await WaitForPopupsToClose();
        }
    }
    if (mustLeave) {
        co_await WaitForPopupsToClose();
        _adsService->ShowInterstitial(LocationChangePlacement, [gameState = _gameState](bool) {
            gameState->SwitchToWorld(gameState->MainWorldId());
        });
    }
}

// The main screen hears of either, and shows it.
void FinishEventPopup::Unpack(const RewardInfo& reward, int place) {
    if (reward.RewardType == Reward::CardsChest) {
        _cardsService->OpenCardsPack(CollectibleCardsModel::PackIndexOf(reward.RewardItemId));
    } else {
        _bonusesService->ApplyReward(reward, true, "event", fmt::format("leaderboard_{}", place), {});
    }
}

Task<> FinishEventPopup::WaitForPopupsToClose() {
    co_await NextFrame();
    co_await WaitWhile([this] { return _uiService->Popups().OpenedCount() > 0; });
}

}  // namespace tarvelon

#include "moc_finish_event_popup.cpp"
